//===- ControlOps.cpp - Terminators and time values -----------------------===//
//
// Hand-written hooks of the operations declared in VelkControlOps.td.
//
//===----------------------------------------------------------------------===//

#include "VelkFolds.h"
#include "velk/VelkOps.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

//===----------------------------------------------------------------------===//
// Time values
//===----------------------------------------------------------------------===//

OpFoldResult ConstantTimeOp::fold(FoldAdaptor) { return getValueAttr(); }

OpFoldResult TimeToLogicOp::fold(FoldAdaptor adaptor) {
  // The value that went in, X and Z bits untouched.
  if (OpFoldResult input =
          foldInverseConversion<LogicToTimeOp>(*this, getInput()))
    return input;
  if (auto time = dyn_cast_or_null<IntegerAttr>(adaptor.getInput()))
    return FVIntegerAttr::get(getContext(), FVInt(time.getValue()));
  return {};
}

OpFoldResult LogicToTimeOp::fold(FoldAdaptor adaptor) {
  if (OpFoldResult input =
          foldInverseConversion<TimeToLogicOp>(*this, getInput()))
    return input;
  if (auto logic = dyn_cast_or_null<FVIntegerAttr>(adaptor.getInput())) {
    // X and Z bits both read as 0.
    APInt bits = logic.getValue().toAPInt(false);
    auto type = IntegerType::get(getContext(), bits.getBitWidth(),
                                 IntegerType::Unsigned);
    return IntegerAttr::get(type, bits);
  }
  return {};
}
