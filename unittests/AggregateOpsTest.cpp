//===- AggregateOpsTest.cpp - Builders and folds of aggregate operations --===//

#include "FunctionFixture.h"

#include "mlir/IR/Verifier.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

namespace {

// Folds and infers aggregate and conversion operations built in code, with hand-picked constants
// instead of a pass around them. The tests take operands from `values`, build operations on them
// and give `fold` one attribute per operand, where null means the operand is not known to be
// constant. A fold answers with an attribute or with an existing value, so the tests cast to the
// kind they expect. Inference is tested without building the operation: an empty type list is a
// refusal.
class AggregateOpsTest : public FunctionFixture {
protected:
  // Keeps the members in the given order and does not drop repeated names, which the edge-shape
  // test relies on. A member type that is no `UnpackedType` asserts in the cast.
  StructType structType(ArrayRef<std::pair<StringRef, Type>> members) {
    SmallVector<StructLikeMember> list;
    for (auto [name, type] : members)
      list.push_back(
          {builder.getStringAttr(name), llvm::cast<UnpackedType>(type)});
    return StructType::get(&context, list);
  }

  // Attributes are uniqued in the context, so two calls with the same value give equal attributes
  // and the tests can compare them directly.
  Attribute constant(uint64_t value) {
    return FVIntegerAttr::get(&context, FVInt(APInt(8, value)));
  }
};

TEST_F(AggregateOpsTest, StructFoldsPassDictionaries) {
  IntType i8 = intType(8, Domain::TwoValued);
  StructType xy = structType({{"x", i8}, {"y", i8}});
  auto v = values({i8, i8, xy});
  StringAttr x = builder.getStringAttr("x"), y = builder.getStringAttr("y");
  Attribute c1 = constant(1), c2 = constant(2), c3 = constant(3);

  auto create = StructCreateOp::create(builder, loc, xy, {v[0], v[1]});
  // The inner cast picks the attribute out of the fold result, the outer one the dictionary. Both
  // let null through, so a declined fold fails the assertion below instead of crashing here.
  auto dict = llvm::dyn_cast_if_present<DictionaryAttr>(
      llvm::dyn_cast_if_present<Attribute>(fold(create, {c1, c2})));
  ASSERT_TRUE(dict);
  EXPECT_EQ(dict.get(x), c1);
  EXPECT_EQ(dict.get(y), c2);
  // One operand without a constant: no fold.
  EXPECT_FALSE(fold(create, {c1, nullptr}));

  // A member read from the dictionary; without that entry the create below
  // still answers.
  auto extract = StructExtractOp::create(builder, loc, i8, "y", create);
  // With {x = 1, y = 2} for the struct operand, the member name alone selects 2.
  EXPECT_EQ(llvm::dyn_cast_if_present<Attribute>(fold(extract, {dict})), c2);
  auto partial = DictionaryAttr::get(&context, {builder.getNamedAttr(x, c1)});
  // The answer is the operand `v[1]` itself and not `c2`: this fold call gets no constant for the
  // operands of the create.
  EXPECT_EQ(llvm::dyn_cast_if_present<Value>(fold(extract, {partial})), v[1]);

  // Injection replaces an entry or adds a missing one.
  auto inject = StructInjectOp::create(builder, loc, v[2], "y", v[0]);
  // The struct operand `v[2]` has no defining operation, so the old entries can come only from the
  // dictionary passed in: {x = 1, y = 2} with 3 for `y` becomes {x = 1, y = 3}.
  auto injected = llvm::dyn_cast_if_present<DictionaryAttr>(
      llvm::dyn_cast_if_present<Attribute>(fold(inject, {dict, c3})));
  ASSERT_TRUE(injected);
  EXPECT_EQ(injected.get(x), c1);
  EXPECT_EQ(injected.get(y), c3);
  auto added = llvm::dyn_cast_if_present<DictionaryAttr>(
      llvm::dyn_cast_if_present<Attribute>(fold(inject, {partial, c3})));
  ASSERT_TRUE(added);
  EXPECT_EQ(added.get(y), c3);
  // Neither a constant that is no dictionary nor a missing new value folds.
  EXPECT_FALSE(fold(inject, {c1, c3}));
  EXPECT_FALSE(fold(inject, {dict, nullptr}));
}

TEST_F(AggregateOpsTest, StructCreateFoldsEdgeShapes) {
  IntType i8 = intType(8, Domain::TwoValued);
  auto v = values({i8, i8});

  auto empty = StructCreateOp::create(builder, loc, structType({}), {});
  auto emptyDict = llvm::dyn_cast_if_present<DictionaryAttr>(
      llvm::dyn_cast_if_present<Attribute>(fold(empty, {})));
  // An empty dictionary is still a non-null attribute, which tells a fold to no members from a
  // fold that declined.
  ASSERT_TRUE(emptyDict);
  EXPECT_TRUE(emptyDict.empty());

  // A repeated name keeps the first member's constant, as lookups do.
  auto repeated = StructCreateOp::create(
      builder, loc, structType({{"x", i8}, {"x", i8}}), {v[0], v[1]});
  auto dict = llvm::dyn_cast_if_present<DictionaryAttr>(
      llvm::dyn_cast_if_present<Attribute>(
          fold(repeated, {constant(1), constant(2)})));
  ASSERT_TRUE(dict);
  // The constants 1 and 2 both belong to `x`; a dictionary attribute holds a name once, so one
  // entry with the value 1 remains.
  EXPECT_EQ(dict.size(), 1u);
  EXPECT_EQ(dict.get("x"), constant(1));
}

// Canonicalization of the injection would hide this from a lit test.
TEST_F(AggregateOpsTest, StructExtractDoesNotLookBelowAnotherInjection) {
  IntType i8 = intType(8, Domain::TwoValued);
  StructType xy = structType({{"x", i8}, {"y", i8}});
  auto v = values({i8, i8, i8});
  auto create = StructCreateOp::create(builder, loc, xy, {v[0], v[1]});
  auto inject = StructInjectOp::create(builder, loc, create, "x", v[2]);
  auto extractY = StructExtractOp::create(builder, loc, i8, "y", inject);
  // The injection writes `x`, so `y` still comes from `v[1]` of the create, yet the fold declines
  // instead of walking down to it. Reading `x` below succeeds because the injection names that
  // very member.
  EXPECT_FALSE(fold(extractY, {nullptr}));
  auto extractX = StructExtractOp::create(builder, loc, i8, "x", inject);
  EXPECT_EQ(llvm::dyn_cast_if_present<Value>(fold(extractX, {nullptr})), v[2]);
}

// The pattern takes any injection as its root, also one whose only use is
// the next injection of its chain.
TEST_F(AggregateOpsTest, StructInjectPatternRewritesInnerInjection) {
  IntType i8 = intType(8, Domain::TwoValued);
  StructType xyz = structType({{"x", i8}, {"y", i8}, {"z", i8}});
  auto v = values({xyz, i8, i8});
  auto first = StructInjectOp::create(builder, loc, v[0], "x", v[1]);
  auto inner = StructInjectOp::create(builder, loc, first, "x", v[2]);
  auto outer = StructInjectOp::create(builder, loc, inner, "y", v[1]);

  PatternRewriter rewriter(&context);
  rewriter.setInsertionPoint(inner);
  ASSERT_TRUE(succeeded(StructInjectOp::canonicalize(inner, rewriter)));
  auto rebuilt = outer.getInput().getDefiningOp<StructInjectOp>();
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(rebuilt.getInput(), v[0]);
  EXPECT_EQ(rebuilt.getFieldName(), "x");
  EXPECT_EQ(rebuilt.getNewValue(), v[2]);
  // The rebuilt chain writes each member once: nothing more to do.
  EXPECT_TRUE(failed(StructInjectOp::canonicalize(outer, rewriter)));
}

TEST_F(AggregateOpsTest, ConversionInferenceRefusesOperandsItCannotConvert) {
  IntType l8 = intType(8, Domain::FourValued);
  // One bit above the limit: 16777215 + 1 = 16777216, the width that the message below quotes.
  IntType tooWide = intType(IntegerType::kMaxWidth + 1, Domain::TwoValued);
  auto open = OpenArrayType::get(l8);
  auto v = values({l8, tooWide, open, builder.getI8Type()});

  // The tag argument only carries the operation's type for `decltype`; the null handle itself is
  // never used.
  auto infers = [&](auto opTag, Value operand) {
    return !inferred<decltype(opTag)>(operand).empty();
  };
  EXPECT_FALSE(infers(ToBuiltinIntOp(), v[0]));
  EXPECT_FALSE(infers(ToBuiltinIntOp(), v[1]));
  EXPECT_FALSE(infers(FromBuiltinIntOp(), v[0]));
  EXPECT_FALSE(infers(PackedToSBVOp(), v[2]));
  EXPECT_FALSE(infers(PackedToSBVOp(), v[3]));
  EXPECT_FALSE(infers(IntToLogicOp(), v[0]));
  EXPECT_FALSE(infers(LogicToIntOp(), v[3]));
  // The two accepted operands show that the refusals above depend on the operand, and they must
  // add no message to the count below.
  EXPECT_TRUE(infers(FromBuiltinIntOp(), v[3]));
  EXPECT_TRUE(infers(LogicToIntOp(), v[0]));
  std::vector<std::string> messages = takeDiagnostics();
  ASSERT_EQ(messages.size(), 7u);
  // Messages arrive in call order, so index 1 belongs to the second call, the one with the too
  // wide integer.
  EXPECT_EQ(messages[1], "'input' must be two-valued integer type of at most "
                         "16777215 bits, but got '!velk.i16777216'");
}

// The memory-slot hooks build the conversion from a known result type.
TEST_F(AggregateOpsTest, SBVToPackedFromResultType) {
  StructType s = structType({{"a", intType(4, Domain::FourValued)},
                             {"b", intType(2, Domain::TwoValued)}});
  // The input is as wide as the members together, 4 + 2 = 6 bits, and four-valued because `a` is.
  auto v = values({intType(6, Domain::FourValued)});
  auto op = SBVToPackedOp::create(builder, loc, s, v[0]);
  EXPECT_EQ(op.getType(), s);
  EXPECT_EQ(op.getInput(), v[0]);
  EXPECT_TRUE(succeeded(verify(op)));
}

TEST_F(AggregateOpsTest, WidthChangesDeclineConstantsOfAnotherWidth) {
  IntType l4 = intType(4, Domain::FourValued),
          l8 = intType(8, Domain::FourValued);
  auto v = values({l4, l8});
  auto trunc = TruncOp::create(builder, loc, l4, v[1]);
  auto zext = ZExtOp::create(builder, loc, l8, v[0]);
  auto sext = SExtOp::create(builder, loc, l8, v[0]);
  Attribute c4 = FVIntegerAttr::get(&context, FVInt::getAllX(4));
  Attribute c8 = FVIntegerAttr::get(&context, FVInt::getAllX(8));
  // The truncation reads 8 bits but is handed a 4-bit constant; the extensions below get the
  // opposite mismatch.
  EXPECT_FALSE(fold(trunc, {c4}));
  EXPECT_FALSE(fold(zext, {c8}));
  EXPECT_FALSE(fold(sext, {c8}));
  // At the right width the fold works: the sign bit is X, so extending four X bits gives eight.
  EXPECT_EQ(llvm::dyn_cast_if_present<Attribute>(fold(sext, {c4})), c8);

  // Unverified operations whose widths go the wrong way decline as well.
  auto widening = TruncOp::create(builder, loc, l8, v[0]);
  auto narrowing = ZExtOp::create(builder, loc, l4, v[1]);
  // Each constant matches its operand's width here, so it is the result width that makes the fold
  // decline.
  EXPECT_FALSE(fold(widening, {c4}));
  EXPECT_FALSE(fold(narrowing, {c8}));
}

TEST_F(AggregateOpsTest, ConcatenationInference) {
  IntType widest =
      intType(std::numeric_limits<unsigned>::max(), Domain::TwoValued);
  IntType i1 = intType(1, Domain::TwoValued);
  auto v = values(
      {widest, i1, RefType::get(i1), RefType::get(TimeType::get(&context))});
  auto infer = [&](auto opTag, ValueRange operands) {
    // Inference reports failure as an empty list, which becomes a null type so that it can be
    // tested as false.
    SmallVector<Type> types = inferred<decltype(opTag)>(operands);
    return types.empty() ? Type() : types.front();
  };
  EXPECT_EQ(infer(ConcatOp(), {v[0]}), widest);
  // An overflowing sum would otherwise wrap to a narrow width.
  EXPECT_FALSE(infer(ConcatOp(), {v[0], v[1]}));
  EXPECT_FALSE(infer(ConcatOp(), {v[2]}));
  // The time operand accounts for 64 of the 65 bits and for the four-valued domain, since `i1` is
  // a single two-valued bit.
  EXPECT_EQ(infer(ConcatRefOp(), {v[3], v[2]}),
            RefType::get(intType(65, Domain::FourValued)));
  EXPECT_FALSE(infer(ConcatRefOp(), {v[1]}));
}

TEST_F(AggregateOpsTest, LowBitIsUnsigned) {
  IntType l8 = intType(8, Domain::FourValued);
  auto v = values({l8, RefType::get(l8)});
  // The largest 32-bit value would read back as -1 through a signed accessor. The operation is not
  // verified, so the position may lie far outside the 8-bit input.
  auto extract = ExtractOp::create(builder, loc, l8, v[0], 4294967295u);
  EXPECT_EQ(extract.getLowBit(), 4294967295u);
  auto extractRef =
      ExtractRefOp::create(builder, loc, v[1].getType(), v[1], 7u);
  EXPECT_EQ(extractRef.getLowBit(), 7u);
  // The stored attribute is signless, so the unsigned reading comes from the accessor and not from
  // the attribute's type.
  EXPECT_TRUE(extract.getLowBitAttr().getType().isSignlessInteger(32));
}

} // namespace
