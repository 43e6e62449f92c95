//===- CoroutineOps.cpp - Coroutines, fork/join and foreign calls ===//
//
// Hand-written hooks of the operations declared in VelkCoroutineOps.td.
//
//===----------------------------------------------------------------------===//

#include "velk/VelkOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/PatternMatch.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;
