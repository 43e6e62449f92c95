//===- DialectTest.cpp - Loading the dialect ------------------------------===//

#include "FunctionFixture.h"

#include "llvm/Support/TypeName.h"

#include <algorithm>

using namespace mlir;
using namespace orvane;

namespace {

using DialectTest = velk::FunctionFixture;

// The fixture loads hw itself: a fresh context shows what velk brings along.
TEST_F(DialectTest, LoadsHWAsDependentDialect) {
  MLIRContext fresh;
  EXPECT_EQ(fresh.getLoadedDialect("hw"), nullptr);
  fresh.loadDialect<velk::VelkDialect>();
  EXPECT_NE(fresh.getLoadedDialect<hw::HWDialect>(), nullptr);
  EXPECT_NE(fresh.getLoadedDialect("velk"), nullptr);
}

template <typename... Types> unsigned countRegistered(MLIRContext &context) {
  return (... + (AbstractType::lookup(Types::name, &context) ? 1 : 0));
}

TEST_F(DialectTest, RegistersAllTypes) {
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

template <typename... Ops> llvm::SmallVector<llvm::StringRef> classNames() {
  return {llvm::getTypeName<Ops>()...};
}

// The dialect registers its operations in the order of this list, which must
// be the byte order of the class names. ODS sorts it by record name, so this
// holds only while every operation record carries the same prefix.
TEST_F(DialectTest, RegistersOperationsInClassNameOrder) {
  llvm::SmallVector<llvm::StringRef> names = classNames<
#define GET_OP_LIST
#include "velk/VelkOps.cpp.inc"
      >();
  auto unsorted = std::is_sorted_until(names.begin(), names.end());
  EXPECT_EQ(unsorted, names.end()) << unsorted->str() << " is out of order";
}

} // namespace
