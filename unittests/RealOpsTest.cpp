//===- RealOpsTest.cpp - Builders and folds of real operations ------------===//

#include "FunctionFixture.h"

#include "mlir/IR/Verifier.h"

using namespace mlir;
using namespace orvane::velk;

namespace {

class RealOpsTest : public FunctionFixture {
protected:
  RealOpsTest()
      : f32(RealType::get(&context, RealWidth::f32)),
        f64(RealType::get(&context, RealWidth::f64)) {}

  /// The constant's inference on a properties record holding `value`, or on
  /// none at all when `value` is null.
  LogicalResult inferConstant(FloatAttr value, std::optional<Location> at,
                              SmallVectorImpl<Type> &inferred) {
    ConstantRealOp::Properties properties;
    properties.value = value;
    return ConstantRealOp::inferReturnTypes(
        &context, at, {}, {}, value ? &properties : nullptr, {}, inferred);
  }

  RealType f32, f64;
};

TEST_F(RealOpsTest, ConstantInfersTheRealTypeOfItsValue) {
  SmallVector<Type> inferred;
  ASSERT_TRUE(succeeded(
      inferConstant(builder.getF32FloatAttr(0.5), std::nullopt, inferred)));
  EXPECT_EQ(inferred, SmallVector<Type>{f32});
  EXPECT_EQ(ConstantRealOp::create(builder, loc, builder.getF64FloatAttr(2.0))
                .getType(),
            f64);
}

// Neither case may read a value that is not there or make a real type the
// printers cannot name; each reports when it is given a location.
TEST_F(RealOpsTest, ConstantInferenceFailsWithoutF32OrF64Value) {
  struct Case {
    FloatAttr value;
    const char *message;
  };
  Case cases[] = {
      {FloatAttr(), "'velk.constant_real' op requires attribute 'value'"},
      {builder.getF16FloatAttr(1.0), "value type 'f16' is neither f32 nor f64"},
      {FloatAttr::get(builder.getF128Type(), 1.0),
       "value type 'f128' is neither f32 nor f64"},
  };
  for (const Case &c : cases) {
    SmallVector<Type> inferred;
    EXPECT_TRUE(failed(inferConstant(c.value, std::nullopt, inferred)));
    EXPECT_TRUE(takeDiagnostics().empty());
    EXPECT_TRUE(failed(inferConstant(c.value, loc, inferred)));
    EXPECT_EQ(takeDiagnostics(), std::vector<std::string>{c.message});
    EXPECT_TRUE(inferred.empty());
  }
}

// The comparisons and bit reinterpretations fix their result type whatever
// they are handed; the verifier then names the operand.
TEST_F(RealOpsTest, InferringBuildersGiveTheFixedType) {
  IntType i1 = intType(1), i32 = intType(32), i64 = intType(64);
  auto v = values({f32, i1, i32, f64});

  EXPECT_EQ(EqRealOp::create(builder, loc, v[0], v[0]).getType(), i1);
  EXPECT_EQ(FgeOp::create(builder, loc, v[3], v[3]).getType(), i1);
  auto integerCompare = FltOp::create(builder, loc, v[1], v[1]);
  EXPECT_EQ(integerCompare.getType(), i1);
  EXPECT_EQ(BitstoshortrealBIOp::create(builder, loc, v[2]).getType(), f32);
  EXPECT_EQ(RealtobitsBIOp::create(builder, loc, v[3]).getType(), i64);
  EXPECT_EQ(ShortrealtobitsBIOp::create(builder, loc, v[0]).getType(), i32);
  auto narrowBits = BitstorealBIOp::create(builder, loc, v[2]);
  EXPECT_EQ(narrowBits.getType(), f64);

  EXPECT_TRUE(failed(verify(integerCompare)));
  EXPECT_TRUE(failed(verify(narrowBits)));
  EXPECT_EQ(takeDiagnostics(),
            (std::vector<std::string>{
                "'velk.flt' op operand #0 must be a SystemVerilog real type, "
                "but got '!velk.i1'",
                "'velk.builtin.bitstoreal' op operand #0 must be 64-bit "
                "two-valued integer type, but got '!velk.i32'"}));
}

// The math built-ins and `$clog2` take the operand's type.
TEST_F(RealOpsTest, SameTypeBuildersTakeTheOperandType) {
  IntType l8 = intType(8, Domain::FourValued);
  auto v = values({f64, l8});
  EXPECT_EQ(SqrtBIOp::create(builder, loc, v[0]).getType(), f64);
  EXPECT_EQ(Clog2BIOp::create(builder, loc, v[1]).getType(), l8);
}

// Only a value of the result type is an answer: never a constant.
TEST_F(RealOpsTest, ConvertRealFoldsOnlyToItsOperand) {
  auto v = values({f32});
  Attribute constant = builder.getF32FloatAttr(1.0);
  auto same = ConvertRealOp::create(builder, loc, f32, v[0]);
  EXPECT_EQ(fold(same, {constant}), OpFoldResult(v[0]));
  auto wider = ConvertRealOp::create(builder, loc, f64, v[0]);
  EXPECT_FALSE(fold(wider, {constant}));
}

} // namespace
