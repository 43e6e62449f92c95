//===- DialectTest.cpp - Loading the dialect ------------------------------===//

#include "velk/VelkDialect.h"
#include "velk/VelkTypes.h"

#include "mlir/IR/MLIRContext.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace orvane;

namespace {

TEST(DialectTest, LoadsHWAsDependentDialect) {
  MLIRContext context;
  EXPECT_EQ(context.getLoadedDialect("hw"), nullptr);
  context.loadDialect<velk::VelkDialect>();
  EXPECT_NE(context.getLoadedDialect<hw::HWDialect>(), nullptr);
  EXPECT_NE(context.getLoadedDialect("velk"), nullptr);
}

template <typename... Types>
unsigned countRegistered(MLIRContext &context) {
  return (... + (AbstractType::lookup(Types::name, &context) ? 1 : 0));
}

TEST(DialectTest, RegistersAllTypes) {
  MLIRContext context;
  context.loadDialect<velk::VelkDialect>();
  using namespace velk;
  unsigned registered =
      countRegistered<VoidType, StringType, ChandleType, EventType, NullType,
                      ClassHandleType, TimeType, IntType, RealType, ArrayType,
                      UnpackedArrayType, OpenArrayType, OpenUnpackedArrayType,
                      AssocArrayType, QueueType, StructType, UnpackedStructType,
                      UnionType, UnpackedUnionType, RefType, FormatStringType>(
          context);
  EXPECT_EQ(registered, 21u);
}

} // namespace
