//===- CoroutineOps.cpp - Coroutines, fork/join and foreign calls ---------===//
//
// Hand-written hooks of the operations declared in VelkCoroutineOps.td.
//
//===----------------------------------------------------------------------===//

#include "VelkOpSyntax.h"
#include "VelkVerifiers.h"
#include "velk/VelkOps.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/Builders.h"
#include "mlir/Interfaces/FunctionImplementation.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

//===----------------------------------------------------------------------===//
// CoroutineOp
//===----------------------------------------------------------------------===//

// MLIR's function syntax, read step by step: its own parser keeps an
// `arg_attrs` or `res_attrs` of the attribute dictionary in place of what
// the signature says (or drops it without a word when it is no array).
ParseResult CoroutineOp::parse(OpAsmParser &parser, OperationState &result) {
  Builder &builder = parser.getBuilder();
  Properties &props = result.getOrAddProperties<Properties>();
  if (parseVisibilityAndSymbolName(parser, props.sym_visibility,
                                   props.sym_name))
    return failure();

  SmallVector<OpAsmParser::Argument> arguments;
  SmallVector<Type> resultTypes;
  SmallVector<DictionaryAttr> resultAttrs;
  bool isVariadic = false;
  if (function_interface_impl::parseFunctionSignatureWithArguments(
          parser, /*allowVariadic=*/false, arguments, isVariadic, resultTypes,
          resultAttrs))
    return failure();
  SmallVector<Type> argumentTypes;
  for (const OpAsmParser::Argument &argument : arguments)
    argumentTypes.push_back(argument.type);
  props.function_type =
      TypeAttr::get(builder.getFunctionType(argumentTypes, resultTypes));

  // The syntax sets every inherent attribute: the dictionary may hold none.
  if (parseAttrDictRefusing(parser, result.attributes, getAttributeNames(),
                            AttrDictKeyword::With))
    return failure();
  call_interface_impl::addArgAndResultAttrs(
      builder, result, arguments, resultAttrs, getArgAttrsAttrName(result.name),
      getResAttrsAttrName(result.name));

  // The printer leaves out an empty body, so an empty one cannot be read.
  Region *body = result.addRegion();
  SMLoc bodyLoc = parser.getCurrentLocation();
  OptionalParseResult parsed = parser.parseOptionalRegion(
      *body, arguments, /*enableNameShadowing=*/false);
  if (parsed.has_value() && failed(*parsed))
    return failure();
  if (parsed.has_value() && body->empty())
    return parser.emitError(bodyLoc, "expected non-empty function body");
  return success();
}

void CoroutineOp::print(OpAsmPrinter &p) {
  function_interface_impl::printFunctionOp(
      p, *this, /*isVariadic=*/false, getFunctionTypeAttrName(),
      getArgAttrsAttrName(), getResAttrsAttrName());
}

// The body is ordinary control flow with dominance.
RegionKind CoroutineOp::getRegionKind(unsigned) { return RegionKind::SSACFG; }

//===----------------------------------------------------------------------===//
// CallCoroutineOp
//===----------------------------------------------------------------------===//

// Compares one side of a call with the callee's signature. `kind` names the
// values ("operand", "result") and `expects` the callee's verb for their
// count.
static LogicalResult verifySignatureSide(Operation *call, StringRef kind,
                                         StringRef expects, TypeRange actual,
                                         TypeRange expected) {
  return verifyAgainstSignature(
      call, actual, expected,
      [&](InFlightDiagnostic &diag, size_t actualCount, size_t expectedCount) {
        diag << "has " << actualCount << " " << kind << "s, but callee "
             << expects << " " << expectedCount;
      },
      [&](InFlightDiagnostic &diag, size_t index, Type actualType,
          Type expectedType) {
        diag << kind << " " << index << " type mismatch: expected "
             << expectedType << ", got " << actualType;
      });
}

LogicalResult
CallCoroutineOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  auto callee =
      symbolTable.lookupNearestSymbolFrom<CoroutineOp>(*this, getCalleeAttr());
  if (!callee)
    return emitOpError("'")
           << getCallee() << "' does not reference a valid 'velk.coroutine'";

  FunctionType type = callee.getFunctionType();
  if (failed(verifySignatureSide(*this, "operand", "expects", getOperandTypes(),
                                 type.getInputs())))
    return failure();
  return verifySignatureSide(*this, "result", "returns", getResultTypes(),
                             type.getResults());
}

//===----------------------------------------------------------------------===//
// DPIFuncOp
//===----------------------------------------------------------------------===//

/// The direction an element of `dpi_arg_dirs` holds, if it holds one.
static std::optional<DPIArgDirection> getDirection(Attribute element) {
  if (auto direction = dyn_cast_if_present<DPIArgDirectionAttr>(element))
    return direction.getValue();
  return std::nullopt;
}

static bool takesInput(DPIArgDirection direction) {
  return direction == DPIArgDirection::In ||
         direction == DPIArgDirection::InOut;
}

static bool givesResult(DPIArgDirection direction) {
  return direction != DPIArgDirection::In;
}

/// The elements of an array property, none when it is absent.
static ArrayRef<Attribute> elementsOf(ArrayAttr array) {
  return array ? array.getValue() : ArrayRef<Attribute>();
}

/// Stores the arguments' directions and names and the function type they
/// give: in and inout arguments are inputs, out, inout and return arguments
/// results, each in argument order.
static void setArguments(Builder &builder, DPIFuncOp::Properties &props,
                         ArrayRef<DPIArgInfo> args) {
  SmallVector<Type> inputs, results;
  SmallVector<Attribute> directions, names;
  for (const DPIArgInfo &arg : args) {
    // A value outside the enumeration gives no type; the verifier rejects it.
    std::optional<DPIArgDirection> direction =
        symbolizeDPIArgDirection(static_cast<uint32_t>(arg.dir));
    if (direction && takesInput(*direction))
      inputs.push_back(arg.type);
    if (direction && givesResult(*direction))
      results.push_back(arg.type);
    directions.push_back(
        builder.getI32IntegerAttr(static_cast<uint32_t>(arg.dir)));
    names.push_back(arg.name);
  }
  props.function_type = TypeAttr::get(builder.getFunctionType(inputs, results));
  props.dpi_arg_dirs = builder.getArrayAttr(directions);
  props.dpi_arg_names = builder.getArrayAttr(names);
}

void DPIFuncOp::build(OpBuilder &builder, OperationState &state,
                      StringAttr symName, ArrayRef<DPIArgInfo> args,
                      ArrayAttr argumentLocs, StringAttr verilogName) {
  Properties &props = state.getOrAddProperties<Properties>();
  props.sym_name = symName;
  setArguments(builder, props, args);
  props.argument_locs = argumentLocs;
  props.verilogName = verilogName;
  state.addRegion();
}

void DPIFuncOp::getDPIArgTypes(SmallVectorImpl<Type> &types) {
  TypeAttr typeAttr = getFunctionTypeAttr();
  auto type = typeAttr ? dyn_cast<FunctionType>(typeAttr.getValue()) : nullptr;
  if (!type)
    return;
  ArrayRef<Type> inputs = type.getInputs(), results = type.getResults();
  size_t input = 0, result = 0;
  // An inout argument's type stands among both; it is taken from the inputs.
  for (Attribute element : elementsOf(getDpiArgDirsAttr())) {
    std::optional<DPIArgDirection> direction = getDirection(element);
    if (!direction)
      continue;
    if (takesInput(*direction)) {
      if (input < inputs.size())
        types.push_back(inputs[input]);
      ++input;
    } else if (result < results.size()) {
      types.push_back(results[result]);
    }
    if (givesResult(*direction))
      ++result;
  }
}

Type DPIFuncOp::cloneTypeWith(TypeRange inputs, TypeRange results) {
  return FunctionType::get(getContext(), inputs, results);
}

/// Whether `name` reads back after "%" as an SSA name: digits only, or a
/// letter or one of "$._-" followed by letters, digits and "$._-".
static bool isSSASuffixId(StringRef name) {
  if (name.empty())
    return false;
  if (llvm::all_of(name, llvm::isDigit))
    return true;
  auto isPunct = [](char c) { return StringRef("$._-").contains(c); };
  if (!llvm::isAlpha(name.front()) && !isPunct(name.front()))
    return false;
  return llvm::all_of(name.drop_front(),
                      [&](char c) { return llvm::isAlnum(c) || isPunct(c); });
}

ParseResult DPIFuncOp::parse(OpAsmParser &parser, OperationState &result) {
  MLIRContext *context = parser.getContext();
  Builder builder(context);
  Properties &props = result.getOrAddProperties<Properties>();

  if (parseVisibilityAndSymbolName(parser, props.sym_visibility,
                                   props.sym_name))
    return failure();

  SmallVector<DPIArgInfo> args;
  SmallVector<Attribute> locations;
  bool anyLocation = false;
  auto parseArgument = [&]() -> ParseResult {
    SMLoc directionLoc = parser.getCurrentLocation();
    StringRef keyword;
    if (parser.parseKeyword(&keyword))
      return failure();
    std::optional<DPIArgDirection> direction =
        symbolizeDPIArgDirection(keyword);
    if (!direction)
      return parser.emitError(directionLoc,
                              "expected DPI argument direction keyword");

    // In and inout arguments are named like the values passed in; a name
    // that cannot follow "%" is a quoted string.
    std::string argName;
    if (takesInput(*direction)) {
      OpAsmParser::UnresolvedOperand operand;
      if (failed(parser.parseOptionalString(&argName))) {
        if (parser.parseOperand(operand, /*allowResultNumber=*/false))
          return failure();
        argName = operand.name.drop_front().str();
      }
    } else if (parser.parseKeywordOrString(&argName)) {
      return failure();
    }

    Type type;
    std::optional<Location> location;
    if (parser.parseColonType(type))
      return failure();
    SMLoc locationLoc = parser.getCurrentLocation();
    if (parser.parseOptionalLocationSpecifier(location))
      return failure();
    // An alias not defined yet reads as a stand-in that MLIR replaces only
    // in operations and block arguments: here it would silently turn into
    // an unknown location.
    if (location && isa<OpaqueLoc>(*location))
      return parser.emitError(locationLoc, "location alias of a DPI argument "
                                           "must be defined before its use");
    anyLocation |= location.has_value();
    locations.push_back(location ? *location : UnknownLoc::get(context));
    args.push_back({builder.getStringAttr(argName), type, *direction});
    return success();
  };
  if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren,
                                     parseArgument, " in DPI argument list"))
    return failure();

  setArguments(builder, props, args);
  if (anyLocation)
    props.argument_locs = builder.getArrayAttr(locations);
  result.addRegion();

  return parseAttrDictRefusing(parser, result.attributes,
                               {getSymNameAttrName(result.name),
                                getFunctionTypeAttrName(result.name),
                                getDpiArgDirsAttrName(result.name),
                                getDpiArgNamesAttrName(result.name),
                                getArgumentLocsAttrName(result.name),
                                getSymVisibilityAttrName(result.name)},
                               AttrDictKeyword::With, result.name);
}

/// Prints ` loc(...)` where locations are printed. MLIR's parser resolves an
/// alias defined below its use only for operations and block arguments, not
/// for a location held in an attribute, so the alias walk is handed the
/// location as a block argument's: MLIR visits that only where locations are
/// printed, and gives it an alias defined above the operation. A location
/// specifier would be visited whatever the flags say, leaving an unused alias
/// in text printed without locations.
static void printArgumentLocation(OpAsmPrinter &printer, bool aliasWalk,
                                  Location location) {
  if (!aliasWalk) {
    printer.printOptionalLocationSpecifier(location);
    return;
  }
  Block carrier;
  BlockArgument argument =
      carrier.addArgument(NoneType::get(location->getContext()), location);
  printer.printRegionArgument(argument, {}, /*omitType=*/true);
}

void DPIFuncOp::print(OpAsmPrinter &printer) {
  bool aliasWalk = !printVisibilityAndSymbolName(
      printer, getSymVisibilityAttr(), getSymName());

  // Each position is read only where it exists, so that a declaration the
  // verifier would reject still prints.
  SmallVector<Type> types;
  getDPIArgTypes(types);
  ArrayRef<Attribute> names = elementsOf(getDpiArgNamesAttr());
  ArrayRef<Attribute> locations = elementsOf(getArgumentLocsAttr());
  printer << '(';
  for (auto [index, element] :
       llvm::enumerate(elementsOf(getDpiArgDirsAttr()))) {
    if (index)
      printer << ", ";
    std::optional<DPIArgDirection> direction = getDirection(element);
    if (direction)
      printer << stringifyDPIArgDirection(*direction);
    printer << ' ';

    auto name =
        index < names.size() ? dyn_cast<StringAttr>(names[index]) : nullptr;
    StringRef text = name ? name.getValue() : "";
    if (direction && takesInput(*direction)) {
      if (isSSASuffixId(text))
        printer << '%' << text;
      else
        printer.printString(text);
    } else {
      printer.printKeywordOrString(text);
    }

    // MLIR's alias walk cannot take a null type, so a missing one is only
    // named.
    printer << " : ";
    if (index < types.size())
      printer.printType(types[index]);
    else
      printer << "<<NULL TYPE>>";
    if (index < locations.size())
      if (auto location = dyn_cast<LocationAttr>(locations[index]);
          location && !isa<UnknownLoc>(location))
        printArgumentLocation(printer, aliasWalk, location);
  }
  printer << ')';

  printer.printOptionalAttrDictWithKeyword(
      (*this)->getAttrs(),
      {getSymNameAttrName(), getSymVisibilityAttrName(),
       getFunctionTypeAttrName(), getDpiArgDirsAttrName(),
       getDpiArgNamesAttrName(), getArgumentLocsAttrName()});
}

LogicalResult DPIFuncOp::verify() {
  ArrayRef<Attribute> directions = getDpiArgDirs().getValue();
  ArrayRef<Attribute> names = getDpiArgNames().getValue();
  if (directions.size() != names.size())
    return emitOpError("argument directions and names must have the same size");

  // The printer and the calls read the arguments by position: each array
  // must hold what the directions call for.
  SmallVector<DPIArgDirection> kinds;
  for (auto [index, element] : llvm::enumerate(directions)) {
    std::optional<DPIArgDirection> direction = getDirection(element);
    if (!direction)
      return emitOpError("argument direction #")
             << index << " is not a DPI argument direction";
    kinds.push_back(*direction);
  }
  for (auto [index, element] : llvm::enumerate(names))
    if (!isa_and_present<StringAttr>(element))
      return emitOpError("argument name #")
             << index << " is not a string attribute";

  FunctionType type = getFunctionType();
  ArrayRef<Type> inputs = type.getInputs(), results = type.getResults();
  size_t input = 0, result = 0;
  bool matches = true;
  for (DPIArgDirection direction : kinds) {
    // An inout argument's type stands among both lists.
    if (direction == DPIArgDirection::InOut && input < inputs.size() &&
        result < results.size())
      matches &= inputs[input] == results[result];
    input += takesInput(direction);
    result += givesResult(direction);
  }
  if (!matches || input != inputs.size() || result != results.size())
    return emitOpError("function type does not match the argument directions");

  if (ArrayAttr locations = getArgumentLocsAttr();
      locations && locations.size() != directions.size())
    return emitOpError("argument locations must have one entry per argument");

  for (auto [index, direction] : llvm::enumerate(kinds))
    if (direction == DPIArgDirection::Return && index + 1 != kinds.size())
      return emitOpError("'return' argument must be the last argument");
  return success();
}

//===----------------------------------------------------------------------===//
// FuncDPICallOp
//===----------------------------------------------------------------------===//

LogicalResult
FuncDPICallOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  Operation *callee =
      symbolTable.lookupNearestSymbolFrom(*this, getCalleeAttr());
  if (!callee)
    return emitError("cannot find function declaration '")
           << getCallee() << "'";
  // Plain functions are called as they are declared, unchecked.
  if (isa<func::FuncOp>(callee))
    return success();
  auto declaration = dyn_cast<DPIFuncOp>(callee);
  if (!declaration)
    return emitError("callee must be 'velk.func.dpi' or 'func.func' but got '")
           << callee->getName() << "'";

  // Both counts come before any type; the messages carry no prefix.
  FunctionType type = declaration.getFunctionType();
  auto emit = [this] { return emitError(); };
  auto countWording = [](StringRef values) {
    return [values](InFlightDiagnostic &diag, size_t actualCount,
                    size_t expectedCount) {
      diag << "expects " << expectedCount << " DPI " << values << ", but got "
           << actualCount;
    };
  };
  auto typeWording = [](StringRef values) {
    return [values](InFlightDiagnostic &diag, size_t, Type actualType,
                    Type expectedType) {
      diag << values << " type mismatch: expected " << expectedType
           << ", but got " << actualType;
    };
  };
  auto operandCount = countWording("operands");
  auto resultCount = countWording("results");
  auto operandType = typeWording("operand");
  auto resultType = typeWording("result");
  if (failed(verifySignatureCount(emit, getNumOperands(), type.getNumInputs(),
                                  operandCount)) ||
      failed(verifySignatureCount(emit, getNumResults(), type.getNumResults(),
                                  resultCount)) ||
      failed(verifySignatureTypes(emit, getOperandTypes(), type.getInputs(),
                                  operandType)))
    return failure();
  return verifySignatureTypes(emit, getResultTypes(), type.getResults(),
                              resultType);
}
