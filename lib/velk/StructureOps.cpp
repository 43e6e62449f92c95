//===- StructureOps.cpp - Design structure and storage --------------------===//
//
// Hand-written hooks of the operations declared in VelkStructureOps.td; their
// memory-slot hooks are in VelkMemorySlot.cpp.
//
//===----------------------------------------------------------------------===//

#include "VelkInference.h"
#include "VelkOpSyntax.h"
#include "VelkVerifiers.h"
#include "velk/VelkOps.h"

#include "orvane/HW/ModuleImplementation.h"
#include "orvane/Support/CustomDirectives.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/PatternMatch.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

//===----------------------------------------------------------------------===//
// Global variables
//===----------------------------------------------------------------------===//

LogicalResult GlobalVariableOp::verifyRegions() {
  // The single-block check has already refused an empty block; this hook
  // does not rely on it.
  Block *init = getInitBlock();
  if (init && (init->empty() || !isa<YieldOp>(init->back())))
    return emitOpError() << "must have a 'velk.yield' terminator";
  return success();
}

void GetGlobalVariableOp::build(OpBuilder &builder, OperationState &state,
                                GlobalVariableOp global) {
  build(builder, state, RefType::get(global.getType()), global.getSymName());
}

LogicalResult
GetGlobalVariableOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  Operation *symbol =
      symbolTable.lookupNearestSymbolFrom(*this, getGlobalNameAttr());
  if (!symbol)
    return emitOpError() << "references unknown symbol " << getGlobalNameAttr();
  auto global = dyn_cast<GlobalVariableOp>(symbol);
  if (!global)
    return emitOpError() << "must reference a 'velk.global_variable', but "
                         << getGlobalNameAttr() << " is a '"
                         << symbol->getName() << "'";
  Type nested = getType().getNestedType();
  if (nested != global.getType())
    return emitOpError() << "returns a " << nested << " reference, but "
                         << getGlobalNameAttr() << " is of type "
                         << global.getType();
  return success();
}

/// Offers `name` as the SSA name of `result` unless it is absent or empty.
static void offerName(Value result, StringAttr name,
                      OpAsmSetValueNameFn setNameFn) {
  if (name && !name.empty())
    setNameFn(result, name.getValue());
}

/// Compares the types of an operation's operands or results (`what`) with
/// a module's input or output port types (`side`).
static LogicalResult checkPortTypes(Operation *op, StringRef what,
                                    TypeRange actual, StringRef moduleRole,
                                    SVModuleOp module, StringRef side,
                                    ArrayRef<Type> expected) {
  return verifyAgainstSignature(
      op, actual, expected,
      [&](InFlightDiagnostic &diag, size_t actualCount, size_t expectedCount) {
        diag << "has " << actualCount << " " << what << "s, but " << moduleRole
             << " module @" << module.getSymName() << " has " << expectedCount
             << " " << side << "s";
      },
      [&](InFlightDiagnostic &diag, size_t index, Type type, Type port) {
        diag << what << " " << index << " (" << type << ") does not match "
             << side << " type (" << port << ") of module @"
             << module.getSymName();
      });
}

//===----------------------------------------------------------------------===//
// SVModuleOp
//===----------------------------------------------------------------------===//

ParseResult SVModuleOp::parse(OpAsmParser &parser, OperationState &result) {
  MLIRContext *context = parser.getContext();
  Properties &props = result.getOrAddProperties<Properties>();

  if (parseVisibilityAndSymbolName(parser, props.sym_visibility,
                                   props.sym_name))
    return failure();

  SmallVector<hw::module_like_impl::PortParse> ports;
  TypeAttr moduleType;
  if (hw::module_like_impl::parseModuleSignature(parser, ports, moduleType))
    return failure();
  props.module_type = moduleType;

  // The syntax sets every inherent attribute: the dictionary may hold none.
  if (parseAttrDictRefusing(parser, result.attributes, getAttributeNames(),
                            AttrDictKeyword::With))
    return failure();

  SmallVector<OpAsmParser::Argument> args;
  for (hw::module_like_impl::PortParse &port : ports)
    if (port.direction != hw::ModulePort::Direction::Output)
      args.push_back(port);
  Region *body = result.addRegion();
  if (parser.parseRegion(*body, args, /*enableNameShadowing=*/false))
    return failure();

  Builder builder(context);
  ensureTerminator(*body, builder, result.location);
  return success();
}

void SVModuleOp::print(OpAsmPrinter &printer) {
  printVisibilityAndSymbolName(printer, getSymVisibilityAttr(), getSymName());
  hw::module_like_impl::printModuleSignatureNew(printer, getBodyRegion(),
                                                getModuleType());
  printer.printOptionalAttrDictWithKeyword(
      (*this)->getAttrs(), {getSymNameAttrName(), getModuleTypeAttrName(),
                            getSymVisibilityAttrName()});
  printer << ' ';
  printer.printRegion(getBodyRegion(), /*printEntryBlockArgs=*/false,
                      /*printBlockTerminators=*/true);
}

// The signature is the only text of the body's arguments: a body that
// differs from it would print text that does not read back.
LogicalResult SVModuleOp::verify() {
  Region &body = getBodyRegion();
  if (body.empty())
    return success();
  return verifyAgainstSignature(
      *this, body.front().getArgumentTypes(), getModuleType().getInputTypes(),
      [](InFlightDiagnostic &diag, size_t, size_t inputCount) {
        diag << "entry block must have " << inputCount
             << " arguments to match the module signature";
      },
      [](InFlightDiagnostic &diag, size_t i, Type argType, Type portType) {
        diag << "type of entry block argument #" << i << " (" << argType
             << ") must match the type of input port #" << i << " ("
             << portType << ")";
      });
}

OutputOp SVModuleOp::getOutputOp() {
  return cast<OutputOp>(getBody()->getTerminator());
}

void SVModuleOp::getAsmBlockArgumentNames(Region &region,
                                          OpAsmSetValueNameFn setNameFn) {
  auto moduleType = dyn_cast_or_null<hw::ModuleType>(
      getModuleTypeAttr() ? getModuleTypeAttr().getValue() : Type());
  if (&region != &getBodyRegion() || !moduleType)
    return;
  // Unverified bodies may have more arguments than the type has inputs:
  // those stay unnamed.
  for (BlockArgument arg : region.getArguments())
    offerName(arg, moduleType.getInputNameAttr(arg.getArgNumber()), setNameFn);
}

//===----------------------------------------------------------------------===//
// OutputOp
//===----------------------------------------------------------------------===//

LogicalResult OutputOp::verify() {
  auto module = cast<SVModuleOp>((*this)->getParentOp());
  return checkPortTypes(*this, "operand", getOperandTypes(), "enclosing",
                        module, "output",
                        module.getModuleType().getOutputTypes());
}

//===----------------------------------------------------------------------===//
// InstanceOp
//===----------------------------------------------------------------------===//

// The port lists write one name per port: other counts would not read back.
LogicalResult InstanceOp::verify() {
  if (getInputNames().size() != getInputs().size())
    return emitOpError() << "has " << getInputs().size() << " operands, but "
                         << getInputNames().size() << " input names";
  if (getOutputNames().size() != getNumResults())
    return emitOpError() << "has " << getNumResults() << " results, but "
                         << getOutputNames().size() << " output names";
  return success();
}

void InstanceOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  ArrayAttr outputNames = getOutputNamesAttr();
  StringAttr instanceName = getInstanceNameAttr();
  if (!outputNames || !instanceName)
    return;
  for (auto [result, attr] : llvm::zip(getResults(), outputNames)) {
    auto name = dyn_cast<StringAttr>(attr);
    if (name && !name.empty())
      setNameFn(result,
                (instanceName.getValue() + "." + name.getValue()).str());
  }
}

LogicalResult InstanceOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  Operation *target =
      symbolTable.lookupNearestSymbolFrom(*this, getModuleNameAttr());
  if (!target)
    return emitOpError("references unknown symbol @") << getModuleName();
  auto module = dyn_cast<SVModuleOp>(target);
  if (!module)
    return emitOpError("must reference a 'velk.module', but @")
           << getModuleName() << " is a '" << target->getName() << "'";

  hw::ModuleType moduleType = module.getModuleType();
  if (failed(checkPortTypes(*this, "operand", getOperandTypes(), "target",
                            module, "input", moduleType.getInputTypes())))
    return failure();
  return checkPortTypes(*this, "result", getResultTypes(), "target", module,
                        "output", moduleType.getOutputTypes());
}

//===----------------------------------------------------------------------===//
// Storage declarations
//===----------------------------------------------------------------------===//

namespace {
/// What the users of a variable or net are, as far as dissolving it goes.
struct StorageUsers {
  /// The one `velk.assign` that drives the storage, if any.
  ContinuousAssignOp driver;
  /// Whether every user other than the driver is a `velk.read`.
  bool onlyReads = true;
};
} // namespace

/// Classifies the users of `storage`; fails when one stands in another block
/// or when more than one `velk.assign` drives it.
static FailureOr<StorageUsers> classifyUsers(Operation *storage) {
  StorageUsers users;
  Value ref = storage->getResult(0);
  for (OpOperand &use : ref.getUses()) {
    Operation *user = use.getOwner();
    if (user->getBlock() != storage->getBlock())
      return failure();
    if (auto assign = dyn_cast<ContinuousAssignOp>(user);
        assign && assign.getDst() == ref) {
      if (users.driver)
        return failure();
      users.driver = assign;
      continue;
    }
    if (!isa<ReadOp>(user))
      users.onlyReads = false;
  }
  return users;
}

/// Whether `value` is read from `ref` itself, as in storage driven by its
/// own value; dissolving such storage would replace the read by itself.
static bool isReadOf(Value value, Value ref) {
  auto read = value.getDefiningOp<ReadOp>();
  return read && read.getInput() == ref;
}

/// Replaces `storage`, whose remaining users are reads, by `value` (wrapped
/// in a named copy when `name` is not empty) and erases it.
static void dissolveStorage(Operation *storage, Value value, StringAttr name,
                            PatternRewriter &rewriter) {
  Value ref = storage->getResult(0);
  assert(!isReadOf(value, ref) && "storage driven by its own value");
  if (name && !name.empty())
    value =
        AssignedVariableOp::create(rewriter, storage->getLoc(), name, value);
  for (Operation *read : llvm::make_early_inc_range(ref.getUsers()))
    rewriter.replaceOp(read, value);
  rewriter.eraseOp(storage);
}

//===----------------------------------------------------------------------===//
// VariableOp
//===----------------------------------------------------------------------===//

void VariableOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  offerName(getResult(), getNameAttr(), setNameFn);
}

LogicalResult VariableOp::canonicalize(VariableOp op,
                                       PatternRewriter &rewriter) {
  // Where operations run in order, an initial value is the first blocking
  // assignment.
  Value initial = op.getInitial();
  if (initial && mayHaveSSADominance(*op->getParentRegion())) {
    rewriter.modifyOpInPlace(op, [&] { op.getInitialMutable().clear(); });
    rewriter.setInsertionPointAfter(op);
    BlockingAssignOp::create(rewriter, initial.getLoc(), op.getResult(),
                             initial);
    return success();
  }

  // A variable driven by one continuous assignment and otherwise only read
  // is the driven value.
  FailureOr<StorageUsers> users = classifyUsers(op);
  if (failed(users) || !users->driver || !users->onlyReads)
    return failure();
  Value value = users->driver.getSrc();
  if (isReadOf(value, op.getResult()))
    return failure();
  rewriter.eraseOp(users->driver);
  dissolveStorage(op, value, op.getNameAttr(), rewriter);
  return success();
}

//===----------------------------------------------------------------------===//
// NetOp
//===----------------------------------------------------------------------===//

void NetOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  offerName(getResult(), getNameAttr(), setNameFn);
}

LogicalResult NetOp::canonicalize(NetOp op, PatternRewriter &rewriter) {
  FailureOr<StorageUsers> users = classifyUsers(op);
  if (failed(users))
    return failure();

  // The single driver becomes the net declaration assignment.
  bool changed = false;
  if (ContinuousAssignOp driver = users->driver) {
    if (op.getAssignment())
      return failure();
    rewriter.modifyOpInPlace(
        op, [&] { op.getAssignmentMutable().assign(driver.getSrc()); });
    rewriter.eraseOp(driver);
    changed = true;
  }

  // A net that is otherwise only read is its assigned value.
  Value value = op.getAssignment();
  if (!users->onlyReads || !value || isReadOf(value, op.getResult()))
    return success(changed);
  dissolveStorage(op, value, op.getNameAttr(), rewriter);
  return success();
}

//===----------------------------------------------------------------------===//
// AssignedVariableOp
//===----------------------------------------------------------------------===//

void AssignedVariableOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  offerName(getResult(), getNameAttr(), setNameFn);
}

/// The signature of the module whose body holds `block`, if it is one.
static hw::ModuleType getEnclosingModuleType(Block *block) {
  auto module = dyn_cast_or_null<SVModuleOp>(block->getParentOp());
  if (!module || !module.getModuleTypeAttr())
    return {};
  return dyn_cast<hw::ModuleType>(module.getModuleTypeAttr().getValue());
}

LogicalResult AssignedVariableOp::canonicalize(AssignedVariableOp op,
                                               PatternRewriter &rewriter) {
  StringAttr name = op.getNameAttr();
  Value input = op.getInput();

  // A copy of a copy of the same name.
  if (auto copy = input.getDefiningOp<AssignedVariableOp>();
      copy && copy != op && copy.getNameAttr() == name) {
    rewriter.replaceOp(op, copy);
    return success();
  }

  // A copy of the module input port of the same name.
  if (auto arg = dyn_cast<BlockArgument>(input)) {
    if (hw::ModuleType moduleType = getEnclosingModuleType(arg.getOwner())) {
      StringAttr portName = moduleType.getInputNameAttr(arg.getArgNumber());
      if (portName && portName == name) {
        rewriter.replaceOp(op, input);
        return success();
      }
    }
  }

  // A copy feeding the module output port of the same name. A copy of its
  // own result (graph regions allow it) has nothing else to stand for.
  if (input == op.getResult())
    return failure();
  for (OpOperand &use : op->getUses()) {
    if (!isa<OutputOp>(use.getOwner()))
      continue;
    hw::ModuleType moduleType =
        getEnclosingModuleType(use.getOwner()->getBlock());
    if (!moduleType)
      return failure();
    StringAttr portName = moduleType.getOutputNameAttr(use.getOperandNumber());
    if (portName && portName == name) {
      rewriter.replaceOp(op, input);
      return success();
    }
  }
  return failure();
}

//===----------------------------------------------------------------------===//
// ReadOp
//===----------------------------------------------------------------------===//

LogicalResult ReadOp::inferReturnTypes(MLIRContext *, std::optional<Location>,
                                       ValueRange operands, DictionaryAttr,
                                       OpaqueProperties, RegionRange,
                                       SmallVectorImpl<Type> &inferred) {
  return inferFromFirstOperand(operands, inferred, [](Type type) -> Type {
    auto ref = dyn_cast<RefType>(type);
    return ref ? ref.getNestedType() : Type();
  });
}
