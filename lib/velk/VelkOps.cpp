//===- VelkOps.cpp - Generated operation definitions ----------------------===//
//
// The generated classes of every subsystem's operations. Their hand-written
// hooks live in one source per subsystem.
//
//===----------------------------------------------------------------------===//

#include "velk/VelkOps.h"
#include "VelkInference.h"
#include "VelkOpSyntax.h"
#include "VelkVerifiers.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"

using namespace mlir;
using namespace orvane::velk;

#define GET_OP_CLASSES
#include "velk/VelkOps.cpp.inc"
