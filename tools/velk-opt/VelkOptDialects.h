//===- VelkOptDialects.h - The dialects velk-opt registers ------*- C++ -*-===//
//
// One list for velk-opt and for the fuzz targets, which must read what
// velk-opt reads.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_OPT_VELKOPTDIALECTS_H
#define VELK_OPT_VELKOPTDIALECTS_H

#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Dialect/UB/IR/UBOps.h"
#include "mlir/IR/DialectRegistry.h"

#include "orvane/HW/HWDialect.h"
#include "velk/VelkDialect.h"

namespace orvane::velk {

/// Adds velk, hw and the upstream dialects velk IR is used with. `ub` is what
/// --remove-dead-values leaves in dead blocks: without it, its output would
/// not read back.
inline void registerVelkOptDialects(mlir::DialectRegistry &registry) {
  registry.insert<VelkDialect, hw::HWDialect, mlir::func::FuncDialect,
                  mlir::cf::ControlFlowDialect, mlir::ub::UBDialect>();
}

} // namespace orvane::velk

#endif // VELK_OPT_VELKOPTDIALECTS_H
