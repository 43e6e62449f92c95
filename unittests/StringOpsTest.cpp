//===- StringOpsTest.cpp - Result inference of the string builders --------===//

#include "FunctionFixture.h"

using namespace mlir;
using namespace orvane::velk;

namespace {

using StringOpsTest = FunctionFixture;

// The builders that take no result type give each shape its fixed type, and
// the operands do not change it: here they are all of the wrong type.
TEST_F(StringOpsTest, InferringBuildersGiveTheFixedType) {
  Value v = values({intType(8, Domain::FourValued)}).front();
  Type string = StringType::get(&context);

  EXPECT_EQ(
      StringCmpOp::create(builder, loc, StringCmpPredicate::lt, v, v).getType(),
      intType(1));
  EXPECT_EQ(StringCompareOp::create(builder, loc, v, v).getType(), intType(32));
  EXPECT_EQ(StringLenOp::create(builder, loc, v).getType(), intType(32));
  EXPECT_EQ(StringGetOp::create(builder, loc, v, v).getType(), intType(8));
  EXPECT_EQ(StringAtoiOp::create(builder, loc, v).getType(),
            intType(32, Domain::FourValued));
  EXPECT_EQ(StringSubstrOp::create(builder, loc, v, v, v).getType(), string);
  EXPECT_EQ(StringToUpperOp::create(builder, loc, v).getType(), string);
  EXPECT_EQ(IntToStringOp::create(builder, loc, v).getType(), string);
  EXPECT_EQ(FormatStringToStringOp::create(builder, loc, v).getType(), string);
  // The concatenation infers only through the generic builder.
  EXPECT_EQ(StringConcatOp::create(builder, loc, ValueRange{v, v},
                                   ArrayRef<NamedAttribute>{})
                .getType(),
            string);
  EXPECT_EQ(FormatStringOp::create(builder, loc, v, IntegerAttr(),
                                   IntAlignAttr(), IntPaddingAttr())
                .getType(),
            FormatStringType::get(&context));
}

} // namespace
