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

/// The fold of a conversion `op` of `input` to the type `input` already has:
/// `input` itself. Nothing for any other conversion.
inline mlir::OpFoldResult foldConversionToOwnType(mlir::Operation *op,
                                                  mlir::Value input) {
  if (input.getType() != op->getResult(0).getType())
    return {};
  return foldToValue(op, input);
}

/// The fold of a conversion `op` whose `input` is the result of its inverse
/// conversion `InverseOp`: the value that went into the inverse. Only the
/// class of the producing operation is tested. Nothing when `input` comes
/// from anything else.
template <typename InverseOp>
mlir::OpFoldResult foldInverseConversion(mlir::Operation *op,
                                         mlir::Value input) {
  if (auto inverse = input.getDefiningOp<InverseOp>())
    return foldToValue(op, inverse->getOperand(0));
  return {};
}

} // namespace velk
} // namespace orvane

#endif // VELK_LIB_VELKFOLDS_H
