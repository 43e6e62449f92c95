//===- VelkFolds.h - Helpers of the operation folders -----------*- C++ -*-===//

#ifndef VELK_LIB_VELKFOLDS_H
#define VELK_LIB_VELKFOLDS_H

#include "mlir/IR/OpDefinition.h"

namespace orvane {
namespace velk {

/// `value` as the fold of `op`, unless it is a result of `op` itself. In a
/// graph region an operation may feed itself, and MLIR reads a fold to the
/// operation's own result as a change made in place, which its folding
/// drivers then retry without end.
inline mlir::OpFoldResult foldToValue(mlir::Operation *op, mlir::Value value) {
  if (!value || value.getDefiningOp() == op)
    return {};
  return value;
}

} // namespace velk
} // namespace orvane

#endif // VELK_LIB_VELKFOLDS_H
