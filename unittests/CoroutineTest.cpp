//===- CoroutineTest.cpp - Building coroutines and their calls ------------===//

#include "FunctionFixture.h"

#include "mlir/IR/Verifier.h"

using namespace mlir;
using namespace orvane::velk;

namespace {

class CoroutineTest : public FunctionFixture {
protected:
  CoroutineTest()
      : i32(intType(32, Domain::TwoValued)),
        l1(intType(1, Domain::FourValued)) {}

  /// Verifies the module and returns the first diagnostic, if any.
  std::string verifyModule() {
    (void)verify(*module);
    std::vector<std::string> messages = takeDiagnostics();
    return messages.empty() ? "" : messages.front();
  }

  /// A coroutine of the given signature whose body only returns.
  CoroutineOp createCoroutine(StringRef name, FunctionType type) {
    auto coroutine =
        CoroutineOp::create(builder, builder.getUnknownLoc(), name, type);
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPointToEnd(coroutine.addEntryBlock());
    ReturnOp::create(builder, builder.getUnknownLoc());
    return coroutine;
  }

  Type i32, l1;
};

TEST_F(CoroutineTest, BuildersLeaveTheBodyEmpty) {
  auto type = builder.getFunctionType({i32}, {l1});
  auto coroutine =
      CoroutineOp::create(builder, builder.getUnknownLoc(), "c", type);
  EXPECT_EQ(coroutine.getSymName(), "c");
  EXPECT_EQ(coroutine.getFunctionType(), type);
  EXPECT_FALSE(coroutine.getSymVisibility());
  EXPECT_FALSE(coroutine.getArgAttrs());
  EXPECT_FALSE(coroutine.getResAttrs());
  EXPECT_TRUE(coroutine.getBody().empty());
  // Never a declaration: without a body it fails instead.
  EXPECT_FALSE(coroutine.isDeclaration());
  EXPECT_EQ(verifyModule(), "'velk.coroutine' op region #0 ('body') failed to "
                            "verify constraint: region with at least 1 blocks");
}

TEST_F(CoroutineTest, CallTakesSignatureFromCoroutine) {
  auto coroutine =
      createCoroutine("c", builder.getFunctionType({i32, i32}, {l1, i32}));
  Block &caller =
      createCoroutine("caller", builder.getFunctionType({i32}, {})).front();
  builder.setInsertionPointToStart(&caller);
  Value arg = caller.getArgument(0);
  auto call = CallCoroutineOp::create(builder, builder.getUnknownLoc(),
                                      coroutine, ValueRange{arg, arg});
  EXPECT_EQ(call.getCallee(), "c");
  EXPECT_EQ(call.getResultTypes(), coroutine.getResultTypes());
  EXPECT_EQ(verifyModule(), "");

  auto callOp = cast<CallOpInterface>(call.getOperation());
  EXPECT_EQ(callOp.resolveCallable(), coroutine.getOperation());
  EXPECT_EQ(callOp.getArgOperands().size(), 2u);
  // A call stores no argument or result attributes.
  callOp.setArgAttrsAttr(builder.getArrayAttr({}));
  EXPECT_FALSE(callOp.getArgAttrsAttr());
  EXPECT_FALSE(callOp.getResAttrsAttr());
}

TEST_F(CoroutineTest, NestedCalleeFromCallableLeavesNoCallee) {
  auto coroutine = createCoroutine("c", builder.getFunctionType({}, {}));
  builder.setInsertionPoint(coroutine.getBody().front().getTerminator());
  auto call = CallCoroutineOp::create(builder, builder.getUnknownLoc(),
                                      coroutine, ValueRange{});
  auto nested = SymbolRefAttr::get(builder.getStringAttr("c"),
                                   {FlatSymbolRefAttr::get(&context, "d")});
  cast<CallOpInterface>(call.getOperation()).setCalleeFromCallable(nested);
  EXPECT_FALSE(call.getCalleeAttr());
  EXPECT_EQ(verifyModule(), "'velk.call_coroutine' op requires attribute "
                            "'callee'");
}

} // namespace
