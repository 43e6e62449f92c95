//===- ClassOps.cpp - Classes and virtual dispatch ------------------------===//
//
// Hand-written hooks of the operations declared in VelkClassOps.td: the class
// body check, the resolution of class symbols with the walk along the base
// chain, the creation's check of its class, and the symbol-use checks of
// upcasts, property references, virtual tables and method loads. The
// symbol-use checks resolve through the collection that symbol-use
// verification hands out, so each table is built once.
//
//===----------------------------------------------------------------------===//

#include "ChainWalk.h"
#include "velk/VelkOps.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

//===----------------------------------------------------------------------===//
// Class resolution
//===----------------------------------------------------------------------===//

namespace {
/// How a user words a class symbol that names nothing: the text before and
/// after the symbol.
struct ClassNotFoundWording {
  StringRef before, after;
};
} // namespace

static constexpr ClassNotFoundWording referencedClassNotFound{
    "referenced class symbol `", "` was not found"};
static constexpr ClassNotFoundWording implementingClassNotFound{
    "implementing class ", " not found"};

/// The symbols that one reference resolves, from the nearest symbol table
/// around its user (never from a class that names them). The table is found
/// once. With a collection its names come from `symbolTables`, which builds
/// each table once for all the references it serves: a name costs a hash
/// lookup, and a walk up a base chain one per class. Without one, each name
/// is looked for anew among the table's operations, which keeps no state
/// and so serves an operation's own verifier.
class ClassResolver {
public:
  ClassResolver(Operation *user, SymbolTableCollection &symbolTables)
      : symbolTables(&symbolTables),
        scope(SymbolTable::getNearestSymbolTable(user)),
        table(scope ? &symbolTables.getSymbolTable(scope) : nullptr) {}
  explicit ClassResolver(Operation *user)
      : scope(SymbolTable::getNearestSymbolTable(user)) {}

  /// The operation `name` names, or null.
  Operation *lookup(SymbolRefAttr name) {
    if (!scope)
      return nullptr;
    if (!symbolTables)
      return SymbolTable::lookupSymbolIn(scope, name);
    if (name.getNestedReferences().empty())
      return table->lookup(name.getRootReference());
    return symbolTables->lookupSymbolIn(scope, name);
  }

  /// The class `decl` extends, or null where it names none or no class.
  ClassDeclOp getBase(ClassDeclOp decl) {
    SymbolRefAttr base = decl.getBaseAttr();
    return base ? dyn_cast_if_present<ClassDeclOp>(lookup(base))
                : ClassDeclOp();
  }

private:
  SymbolTableCollection *symbolTables = nullptr;
  Operation *scope;
  SymbolTable *table = nullptr;
};

/// The class declaration that the handle type `type` names. Reports on
/// `user` a type without a class symbol ("`role` type is missing a class
/// symbol"), a symbol that names nothing, in `notFound`'s words, and one that
/// names something other than a class.
static FailureOr<ClassDeclOp>
resolveHandleClass(Operation *user, Type type, StringRef role,
                   ClassResolver &resolver, ClassNotFoundWording notFound) {
  auto handle = dyn_cast<ClassHandleType>(type);
  SymbolRefAttr name = handle ? handle.getClassSym() : SymbolRefAttr();
  if (!name)
    return user->emitOpError() << role << " type is missing a class symbol";
  Operation *symbol = resolver.lookup(name);
  if (!symbol)
    return user->emitOpError() << notFound.before << name << notFound.after;
  auto decl = dyn_cast<ClassDeclOp>(symbol);
  if (!decl)
    return user->emitOpError()
           << "symbol `" << name << "` does not name a `velk.class.classdecl`";
  return decl;
}

/// Walks the base chain from `start`, `start` first, and yields the first
/// class for which `stopAt` holds. The walk ends, yielding null, at a class
/// without a base, at a base that names nothing or no class, and once it has
/// gone round a circle: chains may run in one.
template <typename StopAt>
static ClassDeclOp findInBaseChain(ClassResolver &resolver, ClassDeclOp start,
                                   StopAt stopAt) {
  ClassDeclOp found;
  walkChain(
      start, [&](ClassDeclOp decl) { return resolver.getBase(decl); },
      [&](ClassDeclOp decl) {
        if (stopAt(decl))
          found = decl;
        return bool(found);
      });
  return found;
}

/// The member named `name` of `decl` itself, not of its bases. A body
/// without its one block has no members: MLIR's symbol table needs the block.
static Operation *lookupMember(ClassDeclOp decl, StringAttr name,
                               SymbolTableCollection &symbolTables) {
  if (!llvm::hasSingleElement(decl.getBody()))
    return nullptr;
  return symbolTables.lookupSymbolIn(decl, name);
}

//===----------------------------------------------------------------------===//
// Class declarations
//===----------------------------------------------------------------------===//

/// Fails with `message` on `op` when `body` holds an operation other than
/// one of `Allowed`.
template <typename... Allowed>
static LogicalResult verifyBodyOnlyHolds(Operation *op, Region &body,
                                         StringRef message) {
  for (Operation &nested : body.getOps())
    if (!isa<Allowed...>(nested))
      return op->emitOpError(message);
  return success();
}

// Runs before the members verify, so an unregistered operation is an
// offender too. The message names only properties, though methods pass.
LogicalResult ClassDeclOp::verify() {
  return verifyBodyOnlyHolds<ClassPropertyDeclOp, ClassMethodDeclOp>(
      *this, getBody(),
      "body may only contain 'velk.class.propertydecl' operations");
}

//===----------------------------------------------------------------------===//
// Objects
//===----------------------------------------------------------------------===//

// A creation checks its class in its own verifier, before any symbol use
// is checked, and so without the collection: each creation scans the
// table's operations for the name.
LogicalResult ClassNewOp::verify() {
  ClassResolver resolver(*this);
  return resolveHandleClass(*this, getType(), "result", resolver,
                            referencedClassNotFound);
}

LogicalResult
ClassUpcastOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  // The typed accessors would assert on what this check reports, so the
  // symbol-use checks read their values untyped.
  Type input = (*this)->getOperand(0).getType();
  auto inputType = dyn_cast<ClassHandleType>(input);
  if (!inputType)
    return emitOpError("operand must be !velk.class<...>; got ") << input;
  Type result = (*this)->getResult(0).getType();
  auto resultType = dyn_cast<ClassHandleType>(result);
  if (!resultType)
    return emitOpError("result must be !velk.class<...>; got ") << result;
  if (inputType == resultType)
    return success();

  // A handle type without a class symbol has nothing to look up.
  SymbolRefAttr source = inputType.getClassSym();
  if (!source)
    return emitOpError("input type is missing a class symbol");
  SymbolRefAttr destination = resultType.getClassSym();
  if (!destination)
    return emitOpError("result type is missing a class symbol");

  ClassResolver resolver(*this, symbolTables);
  Operation *sourceSymbol = resolver.lookup(source);
  Operation *destinationSymbol = resolver.lookup(destination);
  if (!sourceSymbol || !destinationSymbol)
    return emitOpError("failed to resolve class symbol(s): src=")
           << source << ", dst=" << destination;
  auto sourceClass = dyn_cast<ClassDeclOp>(sourceSymbol);
  auto destinationClass = dyn_cast<ClassDeclOp>(destinationSymbol);
  if (!sourceClass || !destinationClass)
    return emitOpError("symbol(s) do not name `velk.class.classdecl` ops: src=")
           << source << ", dst=" << destination;

  if (findInBaseChain(resolver, sourceClass, [&](ClassDeclOp decl) {
        return decl == destinationClass;
      }))
    return success();
  return emitOpError("cannot upcast from ")
         << source << " to " << destination
         << " (destination is not a base class)";
}

LogicalResult
ClassPropertyRefOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  Type instanceType = (*this)->getOperand(0).getType();
  if (!isa<ClassHandleType>(instanceType))
    return emitOpError("instance must be a !velk.class<@C> value, got ")
           << instanceType;
  ClassResolver resolver(*this, symbolTables);
  FailureOr<ClassDeclOp> decl = resolveHandleClass(
      *this, instanceType, "instance", resolver, referencedClassNotFound);
  if (failed(decl))
    return failure();

  FlatSymbolRefAttr property = getPropertyAttr();
  if (!property)
    return emitOpError("missing field symbol");
  Operation *member = lookupMember(*decl, property.getAttr(), symbolTables);
  if (!member)
    return emitOpError("no field `")
           << property << "` in class "
           << cast<ClassHandleType>(instanceType).getClassSym();
  auto field = dyn_cast<ClassPropertyDeclOp>(member);
  if (!field)
    return emitOpError("symbol `")
           << property << "` is not a `velk.class.propertydecl`";

  auto refType = dyn_cast<RefType>((*this)->getResult(0).getType());
  if (!refType)
    return emitOpError("result must be a !velk.ref<T>");
  Type nested = refType.getNestedType();
  if (nested != field.getPropertyType())
    return emitOpError("result element type (")
           << nested << ") does not match field type ("
           << field.getPropertyType() << ")";
  return success();
}

//===----------------------------------------------------------------------===//
// Virtual tables
//===----------------------------------------------------------------------===//

/// The class that the root of `table`'s `sym_name` names, resolved from the
/// table; reported on the table otherwise. The nested names are free text.
static FailureOr<ClassDeclOp>
resolveTableClass(VTableOp table, SymbolTableCollection &symbolTables) {
  SymbolRefAttr symName = table.getSymNameAttr();
  if (!symName)
    return table.emitOpError("requires 'sym_name' SymbolRefAttr");
  StringAttr root = symName.getRootReference();
  Operation *symbol = symbolTables.lookupNearestSymbolFrom(table, root);
  if (!symbol)
    return table.emitOpError("cannot resolve root class symbol '")
           << root << "' for sym_name " << symName;
  auto decl = dyn_cast<ClassDeclOp>(symbol);
  if (!decl)
    return table.emitOpError(
               "root of sym_name must name a 'velk.class.classdecl', got ")
           << symName;
  return decl;
}

LogicalResult VTableOp::verifyRegions() {
  return verifyBodyOnlyHolds<VTableOp, VTableEntryOp>(
      *this, getBody(),
      "body may only contain 'velk.vtable' or 'velk.vtable_entry' ops");
}

LogicalResult VTableOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return resolveTableClass(*this, symbolTables);
}

LogicalResult
VTableEntryOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  SymbolRefAttr target = getTargetAttr();
  Operation *function =
      target ? symbolTables.lookupNearestSymbolFrom(*this, target) : nullptr;
  if (!isa_and_present<func::FuncOp>(function))
    return emitOpError("cannot resolve target symbol to a function operation ")
           << target;

  auto table = dyn_cast_if_present<VTableOp>((*this)->getParentOp());
  if (!table)
    return emitOpError("must be nested directly inside a 'velk.vtable' op");

  // The target must be some enclosing table's implementation, and every
  // table further out that implements the method must agree. `impl` and
  // `target` compare as references, never by what they resolve to.
  StringAttr name = getNameAttr();
  bool found = false;
  for (; table; table = dyn_cast_if_present<VTableOp>(table->getParentOp())) {
    // The tables have passed their own check when the walk gets here; run
    // alone, this check reports a table that did not.
    FailureOr<ClassDeclOp> decl = resolveTableClass(table, symbolTables);
    if (failed(decl))
      return failure();
    // Members have unique names, so the class's own table finds the one
    // method that may implement the entry.
    auto method = dyn_cast_if_present<ClassMethodDeclOp>(
        name ? lookupMember(*decl, name, symbolTables) : nullptr);
    if (!method || !method.getImplAttr())
      continue;
    if (method.getImplAttr() == target)
      found = true;
    else if (found)
      return emitOpError("Target ")
             << target << " should be overridden by " << table.getSymNameAttr();
  }
  if (!found)
    return emitOpError("Parent class does not point to any implementation!");
  return success();
}

LogicalResult
VTableLoadMethodOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  // Without a class there is nothing to search: that fails before the
  // method name is looked at.
  ClassResolver resolver(*this, symbolTables);
  FailureOr<ClassDeclOp> decl =
      resolveHandleClass(*this, (*this)->getOperand(0).getType(), "object",
                         resolver, implementingClassNotFound);
  if (failed(decl))
    return failure();

  // Only the leaf names the method; the rest is never resolved.
  SymbolRefAttr methodSym = getMethodSymAttr();
  StringAttr name = methodSym ? methodSym.getLeafReference() : StringAttr();
  if (!name || name.empty())
    return emitOpError("empty method name");

  // The nearest class of the chain with a member of that name decides, be
  // the member a method or not.
  Operation *member = nullptr;
  findInBaseChain(resolver, *decl, [&](ClassDeclOp candidate) {
    member = lookupMember(candidate, name, symbolTables);
    return member != nullptr;
  });
  if (!member)
    return emitOpError("no method `")
           << name << "` found in " << decl->getSymName() << " or its bases";
  auto method = dyn_cast<ClassMethodDeclOp>(member);
  if (!method)
    return emitOpError("`") << name << "` is not a method declaration";

  TypeAttr signature = method.getFunctionTypeAttr();
  Type resultType = getResult().getType();
  if (!signature || resultType != signature.getValue())
    return emitOpError("result type ")
           << resultType << " does not match method erased ABI "
           << (signature ? signature.getValue() : Type());
  return success();
}
