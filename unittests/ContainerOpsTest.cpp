//===- ContainerOpsTest.cpp - Inferring builders of container operations --===//

#include "FunctionFixture.h"

#include "mlir/IR/Verifier.h"

using namespace mlir;
using namespace orvane::velk;

namespace {

// Checks how queue and array operations get their result types, in three ways. `inferred` asks for
// the types without building anything and gives an empty list on refusal. The inferring builders
// abort when inference fails, so they run in death tests. Operations with a fixed result type are
// built on mismatched operands, which only verification then reports.
class ContainerOpsTest : public FunctionFixture {
protected:
  ContainerOpsTest()
      : i32(intType(32)), l8(intType(8, Domain::FourValued)),
        queue(type("!velk.queue<l8, 4>")),
        assoc(type("!velk.assoc_array<i32, string>")) {}

  IntType i32, l8;
  // Parsed from text, these are plain types, so they need a cast to `UnpackedType` before a
  // reference to them can be made.
  Type queue, assoc;
};

// The element type is read off operand 0 only when it is of the kind the
// operand's test accepts; on anything else, or on no operand, inference
// fails instead of casting.
TEST_F(ContainerOpsTest, ElementInferenceTestsTheOperandKind) {
  // Both containers appear by value and behind a reference, so each operation can be given the
  // form it does not take.
  auto v = values({RefType::get(llvm::cast<UnpackedType>(queue)), queue,
                   RefType::get(i32), assoc,
                   RefType::get(llvm::cast<UnpackedType>(assoc))});
  Value queueRef = v[0], queueValue = v[1], intRef = v[2], assocValue = v[3],
        assocRef = v[4];

  // Popping works through a reference and gives the element type `l8`; the bound 4 has no part in
  // the result.
  EXPECT_EQ(inferred<QueuePopBackOp>(queueRef), SmallVector<Type>{l8});
  EXPECT_EQ(inferred<QueuePopFrontOp>(queueRef), SmallVector<Type>{l8});
  // The result is the element type `i32` and not the key type `string`. The reference form below
  // wraps the same element type in a reference.
  EXPECT_EQ(inferred<AssocArrayExtractOp>(assocValue), SmallVector<Type>{i32});
  EXPECT_EQ(inferred<AssocArrayExtractRefOp>(assocRef),
            SmallVector<Type>{RefType::get(i32)});

  // One queue without its reference, one reference to no container, and one reference to the wrong
  // container.
  for (Value wrong : {queueValue, intRef, assocRef}) {
    EXPECT_TRUE(inferred<QueuePopBackOp>(wrong).empty());
    EXPECT_TRUE(inferred<QueuePopFrontOp>(wrong).empty());
  }
  for (Value wrong : {assocRef, queueValue})
    EXPECT_TRUE(inferred<AssocArrayExtractOp>(wrong).empty());
  for (Value wrong : {assocValue, intRef, queueRef})
    EXPECT_TRUE(inferred<AssocArrayExtractRefOp>(wrong).empty());

  // Reading operand 0 of an empty range would be out of bounds, so inference has to test for an
  // operand first.
  EXPECT_TRUE(inferred<QueuePopBackOp>({}).empty());
  EXPECT_TRUE(inferred<AssocArrayExtractOp>({}).empty());
  EXPECT_TRUE(inferred<AssocArrayExtractRefOp>({}).empty());
}

TEST_F(ContainerOpsTest, InferringBuildersRefuseOtherOperandKinds) {
  // Runs each death test in a freshly started process instead of a plain fork, which is unreliable
  // once other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto v = values({RefType::get(i32), assoc});
  Value intRef = v[0], assocValue = v[1];
  // The text is a regular expression, hence the escaped parentheses.
  const char *message = "Failed to infer result type\\(s\\)";
  EXPECT_DEATH(QueuePopBackOp::create(builder, loc, intRef), message);
  EXPECT_DEATH(QueuePopFrontOp::create(builder, loc, assocValue), message);
  // The second operand only fills the index position; the container operand already makes
  // inference fail.
  EXPECT_DEATH(AssocArrayExtractOp::create(builder, loc, intRef, intRef),
               message);
  EXPECT_DEATH(
      AssocArrayExtractRefOp::create(builder, loc, assocValue, assocValue),
      message);
}

// Fixed result types are inferred whatever the operands; verification then
// judges the operands.
TEST_F(ContainerOpsTest, FixedResultsIgnoreTheOperands) {
  auto v =
      values({RefType::get(llvm::cast<UnpackedType>(assoc)), i32,
              type("!velk.uarray<2 x i8>"), type("!velk.open_uarray<i8>")});
  Value assocRef = v[0], index = v[1], array = v[2], openArray = v[3];

  // The array is keyed by `string` but indexed with an `i32`. The result type is `i32` all the
  // same, and the mismatch surfaces in `verify` below.
  auto exists = AssocArrayExistsOp::create(builder, loc, assocRef, index);
  EXPECT_EQ(exists.getType(), i32);
  auto cmp =
      UArrayCmpOp::create(builder, loc, UArrayCmpPredicate::Ne, array, array);
  EXPECT_EQ(cmp.getType(), intType(1));
  EXPECT_EQ(cmp.getPredicate(), UArrayCmpPredicate::Ne);
  EXPECT_EQ(OpenUArrayDeleteOp::create(builder, loc, openArray).getType(),
            VoidType::get(&context));

  EXPECT_TRUE(failed(verify(exists)));
  EXPECT_EQ(takeDiagnostics(),
            std::vector<std::string>{
                "'velk.assoc_array.exists' op failed to verify that "
                "associative array index and given index must match"});
}

} // namespace
