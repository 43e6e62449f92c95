//===- ClassTest.cpp - Classes built in code ------------------------------===//
//
// What text cannot reach: handle types without a class symbol, class bodies
// without their block, and symbol-use checks run on their own.
//
//===----------------------------------------------------------------------===//

#include "FunctionFixture.h"

#include <functional>

using namespace mlir;
using namespace orvane::velk;

namespace {

class ClassTest : public FunctionFixture {
protected:
  ClassTest()
      : i32(intType(32)), classSym(FlatSymbolRefAttr::get(&context, "C")),
        handleOfC(ClassHandleType::get(&context, classSym)),
        handleOfNone(ClassHandleType::get(&context, SymbolRefAttr())),
        method(builder.getFunctionType({}, {})) {}

  /// Class @C with property @p and method @m; the body gets its block only
  /// when `withBlock` holds.
  ClassDeclOp createClass(bool withBlock = true) {
    auto decl = ClassDeclOp::create(builder, loc, "C", /*base=*/nullptr,
                                    /*implementedInterfaces=*/nullptr);
    if (!withBlock)
      return decl;
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPointToEnd(&decl.getBody().emplaceBlock());
    ClassPropertyDeclOp::create(builder, loc, "p", i32);
    ClassMethodDeclOp::create(builder, loc, "m", method, /*impl=*/nullptr);
    return decl;
  }

  /// Runs the symbol-use check of `op` on its own and returns its first
  /// diagnostic, if any.
  std::string verifySymbolUses(SymbolUserOpInterface op) {
    SymbolTableCollection symbolTables;
    (void)op.verifySymbolUses(symbolTables);
    return takeFirstDiagnostic();
  }

  IntType i32;
  FlatSymbolRefAttr classSym;
  ClassHandleType handleOfC, handleOfNone;
  FunctionType method;
};

// Only the type's constructor makes a handle without a class symbol. No user
// looks anything up for it: each reports it.
TEST_F(ClassTest, HandleWithoutClassSymbol) {
  struct Case {
    const char *name;
    std::function<void()> build;
    const char *message;
  };
  // An upcast of a function argument of type `from` to `to`.
  auto upcast = [this](Type from, Type to) {
    return [this, from, to] {
      Value input = values({from})[0];
      ClassUpcastOp::create(builder, loc, to, input);
    };
  };
  const Case cases[] = {
      {"new", [this] { ClassNewOp::create(builder, loc, handleOfNone); },
       "'velk.class.new' op result type is missing a class symbol"},
      {"upcast from", upcast(handleOfNone, handleOfC),
       "'velk.class.upcast' op input type is missing a class symbol"},
      {"upcast to", upcast(handleOfC, handleOfNone),
       "'velk.class.upcast' op result type is missing a class symbol"},
      {"upcast to the same type", upcast(handleOfNone, handleOfNone), ""},
      {"property reference",
       [this] {
         Value instance = values({handleOfNone})[0];
         ClassPropertyRefOp::create(builder, loc, RefType::get(i32), instance,
                                    "p");
       },
       "'velk.class.property_ref' op instance type is missing a class "
       "symbol"},
      {"method load",
       [this] {
         Value object = values({handleOfNone})[0];
         VTableLoadMethodOp::create(builder, loc, method, object,
                                    FlatSymbolRefAttr::get(&context, "m"));
       },
       "'velk.vtable.load_method' op object type is missing a class symbol"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    module = ModuleOp::create(loc);
    builder.setInsertionPointToEnd(module->getBody());
    createClass();
    c.build();
    if (isa<func::FuncOp>(builder.getBlock()->getParentOp()))
      func::ReturnOp::create(builder, loc);
    EXPECT_EQ(verifyModule(), c.message);
  }
}

// A creation resolves its class in its own verifier, so verifying it alone,
// outside the module's symbol-use checks, finds a class that is missing or
// is no class.
TEST_F(ClassTest, CreationVerifiedAlone) {
  createClass();
  auto function = func::FuncOp::create(builder, loc, "g", method);
  function.setPrivate();
  auto creation = [&](StringRef name) {
    return ClassNewOp::create(
        builder, loc,
        ClassHandleType::get(&context, FlatSymbolRefAttr::get(&context, name)));
  };
  EXPECT_EQ(verifyOp(creation("C")), "");
  EXPECT_EQ(verifyOp(creation("Missing")),
            "'velk.class.new' op referenced class symbol `@Missing` was not "
            "found");
  EXPECT_EQ(verifyOp(creation("g")),
            "'velk.class.new' op symbol `@g` does not name a "
            "`velk.class.classdecl`");
  // Outside any symbol table nothing is found.
  OpBuilder detached(&context);
  auto lone = ClassNewOp::create(detached, loc, handleOfC);
  EXPECT_EQ(verifyOp(lone), "'velk.class.new' op referenced class symbol "
                            "`@C` was not found");
  lone->destroy();
}

// The builders add no block; the symbol table needs one, the body check
// does not.
TEST_F(ClassTest, BuiltClassNeedsItsBlock) {
  ClassDeclOp decl = createClass(/*withBlock=*/false);
  EXPECT_TRUE(decl.getBody().empty());
  EXPECT_EQ(verifyModule(), "'velk.class.classdecl' op Operations with a "
                            "'SymbolTable' must have exactly one block");
  decl.getBody().emplaceBlock();
  EXPECT_EQ(verifyModule(), "");
}

// Run on their own, the checks meet a class without its block: it has no
// members, rather than a symbol table to crash on.
TEST_F(ClassTest, MemberLookupInClassWithoutBlock) {
  createClass(/*withBlock=*/false);
  Value object = values({handleOfC})[0];
  auto ref =
      ClassPropertyRefOp::create(builder, loc, RefType::get(i32), object, "p");
  EXPECT_EQ(verifySymbolUses(ref),
            "'velk.class.property_ref' op no field `@p` in class @C");
  auto load = VTableLoadMethodOp::create(builder, loc, method, object,
                                         FlatSymbolRefAttr::get(&context, "m"));
  EXPECT_EQ(verifySymbolUses(load), "'velk.vtable.load_method' op no method "
                                    "`\"m\"` found in C or its bases");
}

// Run on their own, the checks report even what the operations' own
// verification refuses first.
TEST_F(ClassTest, SymbolUseChecksOnTheirOwn) {
  createClass();
  auto [handle, chandle] = [&] {
    SmallVector<Value> args = values({handleOfC, ChandleType::get(&context)});
    return std::make_pair(args[0], args[1]);
  }();
  Type ref = RefType::get(i32);
  struct Case {
    Operation *op;
    const char *message;
  };
  const Case cases[] = {
      {ClassUpcastOp::create(builder, loc, handleOfC, chandle),
       "'velk.class.upcast' op operand must be !velk.class<...>; got "
       "'!velk.chandle'"},
      {ClassUpcastOp::create(builder, loc, chandle.getType(), handle),
       "'velk.class.upcast' op result must be !velk.class<...>; got "
       "'!velk.chandle'"},
      {ClassPropertyRefOp::create(builder, loc, ref, chandle, "p"),
       "'velk.class.property_ref' op instance must be a !velk.class<@C> "
       "value, got '!velk.chandle'"},
      {ClassPropertyRefOp::create(builder, loc, ref, handle,
                                  FlatSymbolRefAttr()),
       "'velk.class.property_ref' op missing field symbol"},
      {ClassPropertyRefOp::create(builder, loc, i32, handle, "p"),
       "'velk.class.property_ref' op result must be a !velk.ref<T>"},
      {VTableOp::create(builder, loc, SymbolRefAttr()),
       "'velk.vtable' op requires 'sym_name' SymbolRefAttr"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(verifySymbolUses(cast<SymbolUserOpInterface>(c.op)), c.message);
  }
}

// An entry relies on its tables having passed their own check; run on its
// own, it reports the table that did not.
TEST_F(ClassTest, EntryInTableOfNoClass) {
  auto callee = func::FuncOp::create(builder, loc, "f", method);
  callee.setPrivate();
  auto table = VTableOp::create(builder, loc,
                                SymbolRefAttr::get(&context, "f", {classSym}));
  builder.setInsertionPointToEnd(&table.getBody().emplaceBlock());
  auto entry = VTableEntryOp::create(builder, loc, "m",
                                     FlatSymbolRefAttr::get(&context, "f"));
  EXPECT_EQ(verifySymbolUses(entry),
            "'velk.vtable' op root of sym_name must name a "
            "'velk.class.classdecl', got @f::@C");
}

} // namespace
