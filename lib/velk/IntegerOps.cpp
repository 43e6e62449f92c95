//===- IntegerOps.cpp - Integer constants, arithmetic, logic and conditionals ===//
//
// Hand-written hooks of the operations declared in VelkIntegerOps.td.
//
//===----------------------------------------------------------------------===//

#include "velk/VelkOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/PatternMatch.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;
