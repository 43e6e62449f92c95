//===- ConstantTest.cpp - Integer constants and their materialization -----===//

#include "FunctionFixture.h"

#include "mlir/IR/Verifier.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;
using llvm::APInt;

namespace {

using ConstantTest = FunctionFixture;

// Creates integer constants through each form of builder and through the dialect's materialization
// hook, then compares the stored attribute and type. Creation does not judge whether value and
// type fit; that is left to `verify`, whose messages collect in `diagnostics`. Tests that provoke
// a message therefore clear the list before they count messages again or expect none.
TEST_F(ConstantTest, SixtyFourBitBuilder) {
  struct Case {
    unsigned width;
    int64_t value;
    bool isSigned;
    APInt expected;
  };
  // Worked values: 300 = 256 + 44 keeps 44 in 8 bits, and -9 + 16 = 7 in 4 bits. At 70 bits, -1
  // fills all bits when signed but only the low 64 when unsigned. A zero-width type drops the
  // whole value.
  const Case cases[] = {
      {8, -1, true, APInt::getAllOnes(8)},
      {8, 200, false, APInt(8, 200)},
      // Signed values are truncated to the width...
      {8, 300, true, APInt(8, 44)},
      {4, -9, true, APInt(4, 7)},
      // ...or sign-extended beyond 64 bits, while unsigned ones are
      // zero-extended.
      {70, -1, true, APInt::getAllOnes(70)},
      {70, -1, false, APInt::getLowBitsSet(70, 64)},
      {64, INT64_MIN, true, APInt::getSignedMinValue(64)},
      {1, 1, false, APInt(1, 1)},
      {0, 5, true, APInt::getZero(0)},
  };
  for (const Case &c : cases) {
    // Names the failing case by its inputs, as all cases share the same two checks.
    SCOPED_TRACE(testing::Message()
                 << c.width << " " << c.value << " " << c.isSigned);
    auto op =
        ConstantOp::create(builder, loc, intType(c.width, Domain::FourValued),
                           c.value, c.isSigned);
    // The type allows unknown bits, but a value built from a 64-bit integer has none.
    EXPECT_EQ(op.getValue(), FVInt(c.expected));
    EXPECT_TRUE(succeeded(verify(op)));
  }
}

TEST_F(ConstantTest, Builders) {
  // A fully known APInt.
  auto fromAPInt = ConstantOp::create(builder, loc, intType(12), APInt(12, 5));
  EXPECT_EQ(fromAPInt.getValue(), FVInt(APInt(12, 5)));
  EXPECT_EQ(fromAPInt.getType(), intType(12));

  // One bit of the given domain.
  auto one = ConstantOp::create(builder, loc, Domain::FourValued, true);
  // This builder takes no type: it derives a one-bit type from the domain.
  EXPECT_EQ(one.getType(), intType(1, Domain::FourValued));
  EXPECT_EQ(one.getValue(), FVInt(APInt(1, 1)));
  auto zero = ConstantOp::create(builder, loc, Domain::TwoValued, false);
  // `intType` without a domain means two-valued.
  EXPECT_EQ(zero.getType(), intType(1));
  EXPECT_EQ(zero.getValue(), FVInt(APInt(1, 0)));

  // An attribute is taken as it is.
  auto attr = FVIntegerAttr::get(&context, FVInt::getAllX(3));
  auto fromAttr =
      ConstantOp::create(builder, loc, intType(3, Domain::FourValued), attr);
  EXPECT_EQ(fromAttr.getValueAttr(), attr);

  // One run over the module checks all the constants built above.
  ASSERT_TRUE(succeeded(verify(*module)));
  EXPECT_TRUE(diagnostics.empty());
}

TEST_F(ConstantTest, BuildersLeaveTheWidthToTheVerifier) {
  auto narrow = ConstantOp::create(builder, loc, intType(8, Domain::FourValued),
                                   FVInt(APInt(4, 3)));
  // The value stays at 4 bits; the builder does not extend it to the 8 bits of the type.
  EXPECT_EQ(narrow.getValue().getBitWidth(), 4u);
  EXPECT_TRUE(failed(verify(narrow)));
  // Stops the test before the index below could read past the end of the list.
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0],
            "attribute width 4 does not match return type's width 8");

  // Nor do they test unknown bits against a two-valued type: the verifier
  // refuses what the parser refuses.
  diagnostics.clear();
  auto unknown =
      ConstantOp::create(builder, loc, intType(2), FVInt::getAllX(2));
  // Both bits are X although the type is two-valued, and the builder keeps them.
  EXPECT_TRUE(unknown.getValue().hasUnknown());
  EXPECT_TRUE(failed(verify(unknown)));
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0], "value contains X or Z bits, but result type "
                            "'!velk.i2' only allows two-valued bits");
  diagnostics.clear();
}

TEST_F(ConstantTest, FoldsToItsAttribute) {
  auto op = ConstantOp::create(builder, loc, intType(5, Domain::FourValued),
                               FVInt::getAllX(5));
  SmallVector<OpFoldResult> results;
  // A constant has no operands, so this form of `fold`, which takes no operand attributes, is
  // enough.
  ASSERT_TRUE(succeeded(op->fold(results)));
  ASSERT_EQ(results.size(), 1u);
  // The result must be the attribute itself: a fold to a value would give null from this cast.
  EXPECT_EQ(dyn_cast<Attribute>(results[0]), Attribute(op.getValueAttr()));
}

TEST_F(ConstantTest, MaterializeConstant) {
  auto *dialect = context.getLoadedDialect<VelkDialect>();
  Attribute fv4 = FVIntegerAttr::get(&context, FVInt(APInt(4, 9)));
  Attribute builtin = builder.getI32IntegerAttr(9);
  Type l4 = intType(4, Domain::FourValued);
  Type l8 = intType(8, Domain::FourValued);
  Type time = TimeType::get(&context);
  Type string = StringType::get(&context);

  // An integer constant keeps its attribute, also at the wrong width.
  for (Type type : {l4, l8}) {
    auto op = dyn_cast_or_null<ConstantOp>(
        dialect->materializeConstant(builder, fv4, type, loc));
    // The hook returns null when it refuses, and the cast also gives null for another kind of
    // operation, so this covers both.
    ASSERT_TRUE(op);
    // For `l8` the attribute is still the 4-bit one. The operation is not verified here, since the
    // widths disagree.
    EXPECT_EQ(op.getValueAttr(), fv4);
    EXPECT_EQ(op.getType(), type);
  }

  // A time constant takes any integer attribute; the verifier catches all
  // but ui64.
  Attribute ui64 = builder.getIntegerAttr(builder.getIntegerType(64, false), 9);
  for (Attribute attr : {ui64, builtin}) {
    auto op = dyn_cast_or_null<ConstantTimeOp>(
        dialect->materializeConstant(builder, attr, time, loc));
    ASSERT_TRUE(op);
    EXPECT_EQ(op.getValueAttr(), attr);
    EXPECT_EQ(op.getType(), time);
    // Only `ui64` verifies. The `i32` attribute fails and leaves the single message counted after
    // the loop.
    EXPECT_EQ(succeeded(verify(op)), attr == ui64);
  }
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0], "'velk.constant_time' op attribute 'value' failed "
                            "to satisfy constraint: 64-bit unsigned integer "
                            "attribute");
  diagnostics.clear();

  // Every other pair is refused, silently.
  const std::pair<Attribute, Type> refused[] = {
      {builtin, l4},
      {fv4, time},
      {fv4, string},
      {builtin, string},
      {fv4, builder.getI4Type()},
      {builder.getStringAttr("9"), l4},
  };
  for (auto [index, pair] : llvm::enumerate(refused)) {
    SCOPED_TRACE(index);
    // The pairs mix attributes and types that were accepted above in other combinations: `builtin`
    // works for time but not for `l4`, and `fv4` the other way round.
    auto [attr, type] = pair;
    EXPECT_EQ(dialect->materializeConstant(builder, attr, type, loc), nullptr);
  }
  // A null result already tells the caller that no constant can be made, so a diagnostic would
  // turn a skipped fold into an error.
  EXPECT_TRUE(diagnostics.empty());
}

} // namespace
