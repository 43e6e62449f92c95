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

Operation *VelkDialect::materializeConstant(OpBuilder &builder,
                                            Attribute value, Type type,
                                            Location loc) {
  return nullptr;
}
