//===- DialectTest.cpp - Loading the dialect ------------------------------===//

#include "velk/VelkDialect.h"
#include "velk/VelkOps.h"
#include "velk/VelkTypes.h"

#include "mlir/IR/MLIRContext.h"
#include "llvm/Support/TypeName.h"

#include <algorithm>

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

template <typename... Ops>
llvm::SmallVector<llvm::StringRef> classNames() {
  return {llvm::getTypeName<Ops>()...};
}

// The dialect registers its operations in the order of this list, which must
// be the byte order of the class names. ODS sorts it by record name, so this
// holds only while every operation record carries the same prefix.
TEST(DialectTest, RegistersOperationsInClassNameOrder) {
  llvm::SmallVector<llvm::StringRef> names = classNames<
#define GET_OP_LIST
#include "velk/VelkOps.cpp.inc"
      >();
  auto unsorted = std::is_sorted_until(names.begin(), names.end());
  EXPECT_EQ(unsorted, names.end()) << unsorted->str() << " is out of order";
}

} // namespace
