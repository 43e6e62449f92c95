//===- StructureTest.cpp - Modules, signatures and storage ----------------===//

#include "FunctionFixture.h"

#include "mlir/IR/PatternMatch.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

namespace {

class StructureTest : public FunctionFixture {
protected:
  StructureTest()
      : l8(intType(8, Domain::FourValued)), i1(intType(1, Domain::TwoValued)) {}

  StringAttr str(StringRef text) { return builder.getStringAttr(text); }

  /// The signature (in a : l8, out q : l8, inout b : i1, out r : i1).
  hw::ModuleType signature() {
    using Dir = hw::ModulePort::Direction;
    return hw::ModuleType::get(&context, {{str("a"), l8, Dir::Input},
                                          {str("q"), l8, Dir::Output},
                                          {str("b"), i1, Dir::InOut},
                                          {str("r"), i1, Dir::Output}});
  }

  IntType l8, i1;
};

TEST_F(StructureTest, ModuleTypeSplitsPortsByDirection) {
  hw::ModuleType type = signature();
  EXPECT_EQ(type.getNumInputs(), 2u);
  EXPECT_EQ(type.getNumOutputs(), 2u);
  EXPECT_EQ(type.getInputTypes(), (SmallVector<Type>{l8, i1}));
  EXPECT_EQ(type.getOutputTypes(), (SmallVector<Type>{l8, i1}));
  EXPECT_EQ(type.getInputNameAttr(1), str("b"));
  EXPECT_EQ(type.getOutputNameAttr(1), str("r"));
  // Past the end there is no port, hence no name.
  EXPECT_FALSE(type.getInputNameAttr(2));
  EXPECT_FALSE(type.getOutputNameAttr(2));
  EXPECT_EQ(type, signature());

  // Outputs first, in-outs among the inputs, a side without ports.
  using Dir = hw::ModulePort::Direction;
  auto mixed = hw::ModuleType::get(&context, {{str("x"), l8, Dir::Output},
                                              {str("y"), i1, Dir::InOut},
                                              {str("z"), i1, Dir::Output},
                                              {str("w"), l8, Dir::Input}});
  EXPECT_EQ(mixed.getNumInputs(), 2u);
  EXPECT_EQ(mixed.getInputTypes(), (SmallVector<Type>{i1, l8}));
  EXPECT_EQ(mixed.getOutputTypes(), (SmallVector<Type>{l8, i1}));
  EXPECT_EQ(mixed.getInputNameAttr(0), str("y"));
  EXPECT_EQ(mixed.getInputNameAttr(1), str("w"));
  EXPECT_EQ(mixed.getOutputNameAttr(0), str("x"));
  EXPECT_EQ(mixed.getOutputNameAttr(1), str("z"));
  auto inputsOnly = hw::ModuleType::get(&context, {{str("a"), l8, Dir::InOut}});
  EXPECT_EQ(inputsOnly.getNumOutputs(), 0u);
  EXPECT_TRUE(inputsOnly.getOutputTypes().empty());
  EXPECT_FALSE(inputsOnly.getOutputNameAttr(0));
  EXPECT_EQ(inputsOnly.getInputNameAttr(0), str("a"));
}

// A module and an instance built through the builders verify, and their text
// reads back to the same text.
TEST_F(StructureTest, BuiltModuleAndInstanceRoundTrip) {
  Location loc = builder.getUnknownLoc();
  auto mod = SVModuleOp::create(builder, loc, "m", signature());
  Block *body =
      builder.createBlock(&mod.getBodyRegion(), {}, {l8, i1}, {loc, loc});
  OutputOp::create(builder, loc, body->getArguments());
  EXPECT_EQ(mod.getOutputs().size(), 2u);

  builder.setInsertionPointToEnd(module->getBody());
  auto top = SVModuleOp::create(builder, loc, "top", signature());
  Block *topBody =
      builder.createBlock(&top.getBodyRegion(), {}, {l8, i1}, {loc, loc});
  auto inst = InstanceOp::create(
      builder, loc, TypeRange{l8, i1}, "u1", "m", topBody->getArguments(),
      builder.getStrArrayAttr({"a", "b"}), builder.getStrArrayAttr({"q", "r"}));
  OutputOp::create(builder, loc, inst.getResults());
  ASSERT_TRUE(succeeded(verify(*module)));

  std::string text = print(*module);
  EXPECT_NE(text.find("%u1.q, %u1.r = velk.instance \"u1\" @m"),
            std::string::npos)
      << text;
  OwningOpRef<ModuleOp> parsed = parseSourceString<ModuleOp>(text, &context);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(print(*parsed), text);
}

// An unused named net with an assignment is dissolved into a copy of the
// assignment; MLIR's dead-code removal erases such a net before any pattern
// runs, so the rule is driven directly.
TEST_F(StructureTest, UnusedNamedNetLeavesItsCopy) {
  Location loc = builder.getUnknownLoc();
  auto mod = SVModuleOp::create(builder, loc, "m", signature());
  Block *body =
      builder.createBlock(&mod.getBodyRegion(), {}, {l8, i1}, {loc, loc});
  auto net = NetOp::create(builder, loc, RefType::get(l8), str("n"),
                           NetKind::Wire, body->getArgument(0));
  auto unnamed = NetOp::create(builder, loc, RefType::get(l8), str(""),
                               NetKind::Wire, body->getArgument(0));
  auto var =
      VariableOp::create(builder, loc, RefType::get(l8), str("v"), Value());

  PatternRewriter rewriter(&context);
  rewriter.setInsertionPoint(net);
  ASSERT_TRUE(succeeded(NetOp::canonicalize(net, rewriter)));
  rewriter.setInsertionPoint(unnamed);
  ASSERT_TRUE(succeeded(NetOp::canonicalize(unnamed, rewriter)));
  // A variable without users and without driver: nothing changes.
  EXPECT_TRUE(failed(VariableOp::canonicalize(var, rewriter)));

  auto ops = llvm::map_to_vector(*body, [](Operation &op) { return &op; });
  ASSERT_EQ(ops.size(), 2u);
  auto copy = dyn_cast<AssignedVariableOp>(ops[0]);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy.getNameAttr(), str("n"));
  EXPECT_EQ(copy.getInput(), body->getArgument(0));
  EXPECT_EQ(ops[1], var.getOperation());
}

// A builder handed a value that is not a reference fails to infer the read's
// type instead of casting.
TEST_F(StructureTest, ReadInfersOnlyFromReferences) {
  Location loc = builder.getUnknownLoc();
  auto mod = SVModuleOp::create(builder, loc, "m", signature());
  Block *body =
      builder.createBlock(&mod.getBodyRegion(), {}, {l8, i1}, {loc, loc});
  auto var =
      VariableOp::create(builder, loc, RefType::get(l8), StringAttr(), Value());
  auto infer = [&](ValueRange operands) -> Type {
    SmallVector<Type> types = inferred<ReadOp>(operands);
    return types.empty() ? Type() : types.front();
  };
  EXPECT_EQ(infer(var.getResult()), l8);
  EXPECT_FALSE(infer(body->getArgument(0)));
  EXPECT_FALSE(infer({}));
}

} // namespace
