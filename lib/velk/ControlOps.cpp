//===- ControlOps.cpp - Procedural control, timing and assertions ===//
//
// Hand-written hooks of the operations declared in VelkControlOps.td.
//
//===----------------------------------------------------------------------===//

#include "velk/VelkOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/PatternMatch.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;
