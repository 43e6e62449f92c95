//===- VelkInference.h - Helpers of result type inference -------*- C++ -*-===//

#ifndef VELK_LIB_VELKINFERENCE_H
#define VELK_LIB_VELKINFERENCE_H

#include "velk/VelkTypes.h"

#include <limits>

namespace orvane {
namespace velk {

/// The outcome of an inference of one result: `inferred` holds `type` alone,
/// or the inference fails when `type` is null.
inline mlir::LogicalResult
inferSingleType(mlir::Type type, llvm::SmallVectorImpl<mlir::Type> &inferred) {
  if (!type)
    return mlir::failure();
  inferred.assign(1, type);
  return mlir::success();
}

/// The inference of an operation's one result from the type of its first
/// operand: `infer` gives the result type, null when there is none. Fails
/// without operands or when `infer` gives null.
inline mlir::LogicalResult
inferFromFirstOperand(mlir::ValueRange operands,
                      llvm::SmallVectorImpl<mlir::Type> &inferred,
                      llvm::function_ref<mlir::Type(mlir::Type)> infer) {
  if (operands.empty())
    return mlir::failure();
  return inferSingleType(infer(operands[0].getType()), inferred);
}

/// The element type of `type` when it is a container of class
/// `ContainerType`; null for any other type.
template <typename ContainerType>
inline UnpackedType getElementType(mlir::Type type) {
  if (!llvm::isa_and_present<ContainerType>(type))
    return {};
  return llvm::cast<ArrayLikeTypeInterface>(type).getElementType();
}

/// The element type of the container of class `ContainerType` that a
/// reference of type `type` refers to; null for any other type.
template <typename ContainerType>
inline UnpackedType getReferredElementType(mlir::Type type) {
  auto ref = llvm::dyn_cast_if_present<RefType>(type);
  return ref ? getElementType<ContainerType>(ref.getNestedType())
             : UnpackedType();
}

/// The integer type as wide as the packed values of all `types` together,
/// four-valued when any of them is. `getPart` gives the packed value each
/// type stands for. Null when one has none, a part has no bit size, or the
/// width overflows.
inline IntType
inferConcatenatedType(mlir::MLIRContext *context, mlir::TypeRange types,
                      llvm::function_ref<PackedType(mlir::Type)> getPart) {
  uint64_t width = 0;
  Domain domain = Domain::TwoValued;
  for (mlir::Type type : types) {
    PackedType part = getPart(type);
    std::optional<unsigned> size = part ? part.getBitSize() : std::nullopt;
    if (!size)
      return {};
    width += *size;
    if (width > std::numeric_limits<unsigned>::max())
      return {};
    if (part.getDomain() == Domain::FourValued)
      domain = Domain::FourValued;
  }
  return IntType::get(context, width, domain);
}

} // namespace velk
} // namespace orvane

#endif // VELK_LIB_VELKINFERENCE_H
