//===- VelkDialect.cpp - The velk dialect ---------------------------------===//

#include "velk/VelkDialect.h"
#include "velk/VelkOps.h"

using namespace mlir;
using namespace orvane::velk;

#include "velk/VelkDialect.cpp.inc"

void VelkDialect::initialize() {
  registerTypes();
  registerAttributes();
  addOperations<
#define GET_OP_LIST
#include "velk/VelkOps.cpp.inc"
      >();
}

Operation *VelkDialect::materializeConstant(OpBuilder &builder, Attribute value,
                                            Type type, Location loc) {
  // The type decides first; the attribute goes in unchanged, so a wrong
  // width shows when the constant is verified.
  if (isa<IntType>(type)) {
    if (auto attr = dyn_cast<FVIntegerAttr>(value))
      return ConstantOp::create(builder, loc, type, attr);
    return nullptr;
  }
  // The attribute's own integer type is left to the verifier.
  if (isa<TimeType>(type)) {
    if (auto attr = dyn_cast<IntegerAttr>(value))
      return ConstantTimeOp::create(builder, loc, type, attr);
    return nullptr;
  }
  return nullptr;
}
