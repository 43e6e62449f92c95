//===- IntegerOpsTest.cpp - Builders and folds of integer operations ------===//

#include "FunctionFixture.h"

#include "mlir/IR/Verifier.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

namespace {

using IntegerOpsTest = FunctionFixture;

TEST_F(IntegerOpsTest, InferringBuildersDeriveTheResultType) {
  // In these names `l` marks a four-valued type and `i` a two-valued one, followed by the width.
  IntType l8 = intType(8, Domain::FourValued),
          i3 = intType(3, Domain::TwoValued);
  IntType l4 = intType(4, Domain::FourValued),
          i4 = intType(4, Domain::TwoValued);
  IntType l1 = intType(1, Domain::FourValued),
          i1 = intType(1, Domain::TwoValued);
  auto v = values(
      {l8, i3, l4, i4, TimeType::get(&context), StringType::get(&context)});

  EXPECT_EQ(AddOp::create(builder, loc, v[0], v[0]).getType(), l8);
  // A shift takes its type from the shifted value; the 3-bit two-valued amount has no say.
  EXPECT_EQ(ShlOp::create(builder, loc, v[0], v[1]).getType(), l8);
  EXPECT_EQ(NegOp::create(builder, loc, v[1]).getType(), i3);
  // Only lhs decides the domain of a comparison.
  EXPECT_EQ(EqOp::create(builder, loc, v[2], v[3]).getType(), l1);
  // With the operands swapped the two-valued side is lhs, so the result is two-valued although rhs
  // is four-valued.
  EXPECT_EQ(SltOp::create(builder, loc, v[3], v[2]).getType(), i1);
  // Case comparisons give a two-valued bit whatever they are given.
  EXPECT_EQ(CaseEqOp::create(builder, loc, v[2], v[2]).getType(), i1);
  EXPECT_EQ(ReduceOrOp::create(builder, loc, v[2]).getType(), l1);
  // The cast yields a four-valued bit for a time and a two-valued one for a string.
  EXPECT_EQ(BoolCastOp::create(builder, loc, v[4]).getType(), l1);
  EXPECT_EQ(BoolCastOp::create(builder, loc, v[5]).getType(), i1);
}

TEST_F(IntegerOpsTest, ConditionalBuilderLeavesRegionsEmpty) {
  IntType l8 = intType(8, Domain::FourValued);
  auto v = values({intType(1, Domain::TwoValued), l8});
  auto conditional = ConditionalOp::create(builder, loc, l8, v[0]);
  EXPECT_EQ(conditional.getType(), l8);
  EXPECT_TRUE(conditional.getTrueRegion().empty());
  EXPECT_TRUE(conditional.getFalseRegion().empty());

  // Filled by the caller, it verifies.
  for (Region *region :
       {&conditional.getTrueRegion(), &conditional.getFalseRegion()}) {
    // createBlock moves the builder into the region. The guard puts it back in the function body
    // after each pass, where the return below must go.
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPointToStart(builder.createBlock(region));
    YieldOp::create(builder, loc, v[1]);
  }
  // The function body needs a terminator before the module can verify.
  func::ReturnOp::create(builder, loc);
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(IntegerOpsTest, GlobalReferenceBuiltFromTheGlobal) {
  IntType l8 = intType(8, Domain::FourValued);
  // The global is created while the builder is still at the end of the module, before `values`
  // moves it into a function.
  auto global = GlobalVariableOp::create(builder, loc, "g", l8);
  EXPECT_EQ(global.getInitBlock(), nullptr);
  // No arguments are needed; the call only opens a function body for the reference.
  values({});
  // Name and type both come from the global: symbol "g", and a reference to its l8 type.
  auto ref = GetGlobalVariableOp::create(builder, loc, global);
  func::ReturnOp::create(builder, loc);
  EXPECT_EQ(ref.getGlobalName(), "g");
  EXPECT_EQ(ref.getType(), RefType::get(l8));
  EXPECT_TRUE(succeeded(verify(*module)));
}

// Unverified operations can hand the folds constants of another width.
TEST_F(IntegerOpsTest, FoldsIgnoreConstantsOfAnotherWidth) {
  IntType l8 = intType(8, Domain::FourValued);
  auto v = values({l8});
  Attribute narrow = FVIntegerAttr::get(&context, FVInt(APInt(4, 3)));
  Attribute wide = FVIntegerAttr::get(&context, FVInt(APInt(8, 3)));
  // The fold receives these constants directly, whatever the operation's real operands are: lhs is
  // 3 in 8 bits, rhs 3 in 4 bits. APInt arithmetic asserts on unequal widths, so the fold must
  // give up before computing.
  SmallVector<Attribute> operands = {wide, narrow};

  auto mul = MulOp::create(builder, loc, v[0], v[0]);
  EXPECT_FALSE(fold(mul, operands));
  auto divu = DivUOp::create(builder, loc, v[0], v[0]);
  EXPECT_FALSE(fold(divu, operands));
  auto divs = DivSOp::create(builder, loc, v[0], v[0]);
  EXPECT_FALSE(fold(divs, operands));

  // Both of the result's width: they fold.
  operands[1] = wide;
  // With both constants 8 bits wide the product is 3 * 3 = 9, which shows that the width alone
  // held the fold back.
  EXPECT_EQ(fold(mul, operands),
            OpFoldResult(FVIntegerAttr::get(&context, FVInt(APInt(8, 9)))));
}

} // namespace
