//===- ContainerOpsTest.cpp - Inferring builders of container operations --===//

#include "FunctionFixture.h"

using namespace mlir;
using namespace orvane::velk;

namespace {

class ContainerOpsTest : public FunctionFixture {
protected:
  ContainerOpsTest()
      : i32(intType(32)), l8(intType(8, Domain::FourValued)),
        queue(type("!velk.queue<l8, 4>")) {}

  /// The types `OpT` infers from `operands`; empty when inference fails.
  template <typename OpT>
  SmallVector<Type> inferred(ValueRange operands) {
    SmallVector<Type> types;
    if (failed(OpT::inferReturnTypes(&context, loc, operands, nullptr, nullptr,
                                     {}, types)))
      return {};
    return types;
  }

  IntType i32, l8;
  Type queue;
};

// The element type is read off operand 0 only when it is of the kind the
// operand's test accepts; on anything else, or on no operand, inference
// fails instead of casting.
TEST_F(ContainerOpsTest, ElementInferenceTestsTheOperandKind) {
  auto v = values({RefType::get(llvm::cast<UnpackedType>(queue)), queue,
                   RefType::get(i32)});
  Value queueRef = v[0], queueValue = v[1], intRef = v[2];

  EXPECT_EQ(inferred<QueuePopBackOp>(queueRef), SmallVector<Type>{l8});
  EXPECT_EQ(inferred<QueuePopFrontOp>(queueRef), SmallVector<Type>{l8});

  for (Value wrong : {queueValue, intRef}) {
    EXPECT_TRUE(inferred<QueuePopBackOp>(wrong).empty());
    EXPECT_TRUE(inferred<QueuePopFrontOp>(wrong).empty());
  }

  EXPECT_TRUE(inferred<QueuePopBackOp>({}).empty());
}

TEST_F(ContainerOpsTest, InferringBuildersRefuseOtherOperandKinds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto v = values({RefType::get(i32), queue});
  Value intRef = v[0], queueValue = v[1];
  const char *message = "Failed to infer result type\\(s\\)";
  EXPECT_DEATH(QueuePopBackOp::create(builder, loc, intRef), message);
  EXPECT_DEATH(QueuePopFrontOp::create(builder, loc, queueValue), message);
}

} // namespace
