//===- ControlTest.cpp - Building waits and assertions --------------------===//

#include "FunctionFixture.h"

#include "mlir/IR/Verifier.h"

#include <optional>

using namespace mlir;
using namespace orvane::velk;

namespace {

class ControlTest : public FunctionFixture {
protected:
  ControlTest() : l1(intType(1, Domain::FourValued)) {}

  /// Verifies `op` and returns every diagnostic it gave.
  std::vector<std::string> verifyDiagnostics(Operation *op) {
    (void)verify(op);
    return takeDiagnostics();
  }

  Type l1;
};

// The builders add a body region without a block: until the caller adds one,
// the wait fails.
TEST_F(ControlTest, WaitBuildersAddNoBlock) {
  Value clk = values({l1})[0];
  auto event = WaitEventOp::create(builder, loc);
  auto level = WaitLevelOp::create(builder, loc);
  for (Operation *wait : {event.getOperation(), level.getOperation()}) {
    EXPECT_TRUE(wait->getRegion(0).empty());
    std::string name = wait->getName().getStringRef().str();
    EXPECT_EQ(verifyDiagnostics(wait),
              std::vector<std::string>{"'" + name +
                                       "' op region #0 ('body') failed to "
                                       "verify constraint: region with 1 "
                                       "blocks"});
  }

  // A detection built with a null guard has none.
  builder.setInsertionPointToEnd(&event.getBody().emplaceBlock());
  auto detect =
      DetectEventOp::create(builder, loc, Edge::PosEdge, clk, Value());
  EXPECT_EQ(detect->getNumOperands(), 1u);
  EXPECT_EQ(verifyDiagnostics(event), std::vector<std::string>{});
}

// A label may be empty and is still there; an attribute of the wrong kind
// set as `defer` or `label` clears it.
TEST_F(ControlTest, WrongKindOfInherentAttributeClearsIt) {
  Value condition = values({l1})[0];
  auto procedure = ProcedureOp::create(builder, loc, ProcedureKind::Initial);
  builder.setInsertionPointToEnd(&procedure.getBody().emplaceBlock());
  auto assertion = AssertOp::create(builder, loc, DeferAssert::Final, condition,
                                    builder.getStringAttr(""));
  ReturnOp::create(builder, loc);
  EXPECT_EQ(assertion.getLabel(), std::optional<StringRef>(""));
  EXPECT_EQ(verifyDiagnostics(procedure), std::vector<std::string>{});

  assertion->setInherentAttr(builder.getStringAttr("label"),
                             builder.getI32IntegerAttr(0));
  EXPECT_EQ(assertion.getLabel(), std::nullopt);
  assertion->setInherentAttr(builder.getStringAttr("defer"),
                             builder.getStringAttr("final"));
  EXPECT_FALSE(assertion.getDeferAttr());
  EXPECT_EQ(
      verifyDiagnostics(procedure),
      std::vector<std::string>{"'velk.assert' op requires attribute 'defer'"});
}

} // namespace
