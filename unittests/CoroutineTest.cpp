//===- CoroutineTest.cpp - Building coroutines, foreign functions, calls --===//

#include "FunctionFixture.h"

using namespace mlir;
using namespace orvane::velk;

namespace {

// Builds coroutines, foreign function declarations and the calls to them, and checks what the
// builders derive, what they leave unset and what the verifier then reports. A callable is created
// first and its call placed inside a function or coroutine body, because the call finds its callee
// by symbol name. The call interface is tested on the same operations, including setters that
// store nothing and a callee that does not fit.
class CoroutineTest : public FunctionFixture {
protected:
  CoroutineTest()
      : i32(intType(32, Domain::TwoValued)),
        l1(intType(1, Domain::FourValued)) {}

  /// A coroutine of the given signature whose body only returns.
  CoroutineOp createCoroutine(StringRef name, FunctionType type) {
    auto coroutine =
        CoroutineOp::create(builder, builder.getUnknownLoc(), name, type);
    // Restores the insertion point on return, so that a second coroutine is created beside the
    // first and not inside its body.
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPointToEnd(coroutine.addEntryBlock());
    // The return carries no operands even when the signature has results, and such a coroutine
    // still verifies.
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
  // Visibility and the attribute arrays stay unset rather than empty.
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
  // The body already ends in its return, so the call has to go in front of it.
  builder.setInsertionPointToStart(&caller);
  Value arg = caller.getArgument(0);
  // The result types come from the coroutine's signature, so only operands are passed. The single
  // `i32` argument is used twice to fill both inputs.
  auto call = CallCoroutineOp::create(builder, builder.getUnknownLoc(),
                                      coroutine, ValueRange{arg, arg});
  EXPECT_EQ(call.getCallee(), "c");
  EXPECT_EQ(call.getResultTypes(), coroutine.getResultTypes());
  EXPECT_EQ(verifyModule(), "");

  auto callOp = cast<CallOpInterface>(call.getOperation());
  // Resolution goes from the stored name back to the operation through the symbol table.
  EXPECT_EQ(callOp.resolveCallable(), coroutine.getOperation());
  EXPECT_EQ(callOp.getArgOperands().size(), 2u);
  // A call stores no argument or result attributes.
  callOp.setArgAttrsAttr(builder.getArrayAttr({}));
  EXPECT_FALSE(callOp.getArgAttrsAttr());
  EXPECT_FALSE(callOp.getResAttrsAttr());
}

TEST_F(CoroutineTest, NestedCalleeFromCallableLeavesNoCallee) {
  auto coroutine = createCoroutine("c", builder.getFunctionType({}, {}));
  // Places the call before the return of the coroutine it calls, so the coroutine calls itself.
  builder.setInsertionPoint(coroutine.getBody().front().getTerminator());
  auto call = CallCoroutineOp::create(builder, builder.getUnknownLoc(),
                                      coroutine, ValueRange{});
  auto nested = SymbolRefAttr::get(builder.getStringAttr("c"),
                                   {FlatSymbolRefAttr::get(&context, "d")});
  cast<CallOpInterface>(call.getOperation()).setCalleeFromCallable(nested);
  // The nested reference `@c::@d` is not shortened to `@c`: the attribute is cleared, and the
  // verifier reports it missing.
  EXPECT_FALSE(call.getCalleeAttr());
  EXPECT_EQ(verifyModule(), "'velk.call_coroutine' op requires attribute "
                            "'callee'");
}

// Fixture for foreign function declarations, whose function type is derived from a list of named
// arguments with directions.
class DPITest : public FunctionFixture {
protected:
  DPITest()
      : i32(intType(32, Domain::TwoValued)),
        l1(intType(1, Domain::FourValued)) {}

  DPIArgInfo arg(StringRef name, Type type, DPIArgDirection dir) {
    return {builder.getStringAttr(name), type, dir};
  }

  // The symbol name is fixed to `sum`, which the call test refers to. Locations and foreign name
  // default to null, which leaves them unset.
  DPIFuncOp createDPI(ArrayRef<DPIArgInfo> args, ArrayAttr locations = {},
                      StringAttr verilogName = {}) {
    return DPIFuncOp::create(builder, loc, builder.getStringAttr("sum"), args,
                             locations, verilogName);
  }

  Type i32, l1;
};

TEST_F(DPITest, BuilderDerivesTheFunctionTypeFromTheArguments) {
  DPIFuncOp dpi = createDPI({arg("a", i32, DPIArgDirection::In),
                             arg("acc", i32, DPIArgDirection::InOut),
                             arg("carry", l1, DPIArgDirection::Out),
                             arg("result", i32, DPIArgDirection::Return)},
                            /*locations=*/{}, builder.getStringAttr("c_sum"));
  // Inputs are the In and InOut arguments `a` and `acc`; results are InOut, Out and Return, so
  // `acc`, `carry` and `result`. Four arguments thus give five types.
  EXPECT_EQ(dpi.getFunctionType(),
            builder.getFunctionType({i32, i32}, {i32, l1, i32}));
  // Directions are stored as integers in argument order: In is 0, Out 1, InOut 2 and Return 3.
  EXPECT_EQ(print(dpi.getDpiArgDirs()), "[0 : i32, 2 : i32, 1 : i32, 3 : i32]");
  EXPECT_EQ(print(dpi.getDpiArgNames()), R"(["a", "acc", "carry", "result"])");
  EXPECT_FALSE(dpi.getArgumentLocs());
  EXPECT_FALSE(dpi.getSymVisibility());
  EXPECT_TRUE(dpi.getBody().empty());

  // The inverse: one type per argument, the inout one taken once.
  SmallVector<Type> types;
  dpi.getDPIArgTypes(types);
  // `acc` is listed once here although the function type holds it on both sides.
  EXPECT_EQ(types, (SmallVector<Type>{i32, i32, l1, i32}));

  // A public declaration verifies: it is not counted as one.
  EXPECT_FALSE(dpi.isDeclaration());
  EXPECT_EQ(verifyOp(*module), "");
  EXPECT_EQ(print(dpi),
            "velk.func.dpi @sum(in %a : !velk.i32, inout %acc : !velk.i32, "
            "out carry : !velk.l1, return result : !velk.i32) attributes "
            "{verilogName = \"c_sum\"}");
}

// The builder stores what it is given; the verifier reports what does not
// fit, and nothing asserts on the way.
TEST_F(DPITest, BuilderLeavesMismatchesToTheVerifier) {
  DPIFuncOp shortLocations = createDPI(
      {arg("a", i32, DPIArgDirection::In), arg("b", i32, DPIArgDirection::In)},
      builder.getArrayAttr({FileLineColLoc::get(&context, "a", 1, 2)}));
  // One location for two arguments is stored without padding.
  EXPECT_EQ(shortLocations.getArgumentLocsAttr().size(), 1u);
  EXPECT_EQ(verifyOp(shortLocations), "'velk.func.dpi' op argument locations "
                                      "must have one entry per argument");

  DPIFuncOp badDirection =
      createDPI({arg("a", i32, static_cast<DPIArgDirection>(7))});
  // The value 7 names no direction, so the argument enters neither the inputs nor the results.
  EXPECT_EQ(badDirection.getFunctionType(), builder.getFunctionType({}, {}));
  SmallVector<Type> types;
  badDirection.getDPIArgTypes(types);
  // The inverse gives up with no types instead of guessing one for the unknown direction.
  EXPECT_TRUE(types.empty());
  EXPECT_EQ(verifyOp(badDirection), "'velk.func.dpi' op argument direction #0 "
                                    "is not a DPI argument direction");
}

TEST_F(DPITest, DeclarationIsAnExternalFunction) {
  DPIFuncOp dpi = createDPI({arg("a", i32, DPIArgDirection::InOut)});
  auto function = cast<FunctionOpInterface>(dpi.getOperation());
  // The operation is external as a function although `isDeclaration` says false, so callers must
  // choose the query they mean.
  EXPECT_TRUE(function.isExternal());
  // A null region tells users of the call interface that there is no body to look into.
  EXPECT_FALSE(function.getCallableRegion());
  EXPECT_EQ(function.getArgumentTypes(), ArrayRef<Type>{i32});
  // The single inout argument is both an input and a result.
  EXPECT_EQ(function.getResultTypes(), ArrayRef<Type>{i32});
  // Only computes a new type; the declaration keeps its own.
  EXPECT_EQ(function.cloneTypeWith({l1}, {}),
            builder.getFunctionType({l1}, {}));
  // No argument or result attributes are stored.
  function.setArgAttrsAttr(
      builder.getArrayAttr({builder.getDictionaryAttr({})}));
  EXPECT_FALSE(function.getArgAttrsAttr());
  EXPECT_FALSE(function.getResAttrsAttr());
}

TEST_F(DPITest, CallResolvesItsDeclaration) {
  DPIFuncOp dpi = createDPI({arg("a", i32, DPIArgDirection::In),
                             arg("r", l1, DPIArgDirection::Return)});
  // Also opens the function that holds the call. It needs the return created below before the
  // module can verify.
  SmallVector<Value> inputs = values({i32});
  // The callee is given by name, so the result types must be spelled out: one `l1` for the Return
  // argument.
  auto call = FuncDPICallOp::create(builder, loc, TypeRange{l1}, "sum", inputs);
  func::ReturnOp::create(builder, loc);
  EXPECT_EQ(verifyOp(*module), "");

  auto callOp = cast<CallOpInterface>(call.getOperation());
  // The string `sum` leads back to the declaration built above.
  EXPECT_EQ(callOp.resolveCallable(), dpi.getOperation());
  EXPECT_EQ(callOp.getArgOperands().size(), 1u);
  callOp.setArgAttrsAttr(builder.getArrayAttr({}));
  EXPECT_FALSE(callOp.getArgAttrsAttr());

  // Only a flat reference fits the callee.
  auto nested = SymbolRefAttr::get(builder.getStringAttr("sum"),
                                   {FlatSymbolRefAttr::get(&context, "a")});
  callOp.setCalleeFromCallable(nested);
  // As with coroutine calls, a reference that does not fit clears the callee instead of keeping
  // the old one.
  EXPECT_FALSE(call.getCalleeAttr());
  EXPECT_EQ(verifyOp(call), "'velk.func.dpi.call' op requires attribute "
                            "'callee'");
}

} // namespace
