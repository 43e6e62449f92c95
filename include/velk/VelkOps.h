//===- VelkOps.h - Operations of the velk dialect ---------------*- C++ -*-===//

#ifndef VELK_VELKOPS_H
#define VELK_VELKOPS_H

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/CallInterfaces.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/FunctionInterfaces.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/MemorySlotInterfaces.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#include "orvane/HW/HWTypes.h"
#include "velk/VelkAttributes.h"
#include "velk/VelkDialect.h"
#include "velk/VelkTypes.h"

namespace orvane::velk {

/// One argument of a foreign function, as `DPIFuncOp`'s builder takes it.
struct DPIArgInfo {
  mlir::StringAttr name;
  mlir::Type type;
  DPIArgDirection dir;
};

} // namespace orvane::velk

#define GET_OP_CLASSES
#include "velk/VelkOps.h.inc"

#endif // VELK_VELKOPS_H
