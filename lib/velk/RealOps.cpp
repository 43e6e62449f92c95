//===- RealOps.cpp - Reals and math built-ins -----------------------------===//
//
// Hand-written hooks of the operations declared in VelkRealOps.td.
//
//===----------------------------------------------------------------------===//

#include "VelkFolds.h"
#include "velk/VelkOps.h"

#include "mlir/IR/Diagnostics.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

//===----------------------------------------------------------------------===//
// ConstantRealOp
//===----------------------------------------------------------------------===//

// The real type of the value's float type. Only f32 and f64 have one: any
// other width would make a real type that every printer writes as `f64`.
LogicalResult ConstantRealOp::inferReturnTypes(
    MLIRContext *context, std::optional<Location> location, ValueRange,
    DictionaryAttr, OpaqueProperties properties, RegionRange,
    SmallVectorImpl<Type> &inferredReturnTypes) {
  // Builders may hand over no properties at all.
  auto *props = properties.as<Properties *>();
  FloatAttr value = props ? props->value : FloatAttr();
  if (!value)
    return emitOptionalError(location, "'", getOperationName(),
                             "' op requires attribute 'value'");

  Type floatType = value.getType();
  RealWidth width;
  if (floatType.isF32())
    width = RealWidth::f32;
  else if (floatType.isF64())
    width = RealWidth::f64;
  else
    return emitOptionalError(location, "value type ", floatType,
                             " is neither f32 nor f64");
  inferredReturnTypes.assign(1, RealType::get(context, width));
  return success();
}

//===----------------------------------------------------------------------===//
// ConvertRealOp
//===----------------------------------------------------------------------===//

OpFoldResult ConvertRealOp::fold(FoldAdaptor) {
  return foldConversionToOwnType(*this, getInput());
}
