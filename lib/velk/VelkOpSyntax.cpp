//===- VelkOpSyntax.cpp - Custom directives shared by several groups ------===//

#include "VelkOpSyntax.h"
#include "velk/VelkOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace orvane::velk;

// The check below looks at the whole list, not just at what this call reads, so a caller must add
// the attributes its own syntax sets after this call; one of `written` already in `attributes`
// would be refused as if the dictionary held it.
ParseResult orvane::velk::parseAttrDictRefusing(
    OpAsmParser &parser, NamedAttrList &attributes, ArrayRef<StringRef> written,
    AttrDictKeyword keyword, std::optional<OperationName> inherentOf) {
  // Taken before the dictionary is consumed, since both later errors point back at its start.
  SMLoc dictLoc = parser.getCurrentLocation();
  if (keyword == AttrDictKeyword::With
          ? parser.parseOptionalAttrDictWithKeyword(attributes)
          : parser.parseOptionalAttrDict(attributes))
    return failure();
  for (StringRef name : written)
    if (attributes.get(name))
      return parser.emitError(dictLoc)
             << "'" << name
             << "' is an inferred attribute and should not be specified in "
                "the explicit attribute dictionary";
  if (!inherentOf)
    return success();
  // The callback runs only when an attribute is rejected, and supplies the start of the message,
  // to which the verifier appends its reason.
  return inherentOf->verifyInherentAttrs(attributes, [&]() {
    return parser.emitError(dictLoc)
           << "'" << inherentOf->getStringRef() << "' op ";
  });
}

ParseResult orvane::velk::parseInstanceAttrDict(OpAsmParser &parser,
                                                NamedAttrList &attributes) {
  // The printer below elides this same list of names, so a name it drops is one this parser
  // refuses and the two stay in step. No inherent attribute can be left to verify afterwards, so
  // no operation name is passed.
  return parseAttrDictRefusing(parser, attributes,
                               InstanceOp::getAttributeNames(),
                               AttrDictKeyword::Without);
}

void orvane::velk::printInstanceAttrDict(OpAsmPrinter &printer, Operation *,
                                         DictionaryAttr attributes) {
  printer.printOptionalAttrDict(attributes.getValue(),
                                InstanceOp::getAttributeNames());
}

ParseResult orvane::velk::parseVariadicTypes(OpAsmParser &parser,
                                             SmallVectorImpl<Type> &types) {
  Type type;
  OptionalParseResult first = parser.parseOptionalType(type);
  // The result has three states: no value means that no type starts here and the list is empty, a
  // failure means that a type began but is malformed.
  if (!first.has_value())
    return success();
  if (failed(*first))
    return failure();
  types.push_back(type);
  // Once a comma is consumed a type has to follow, so a trailing comma is an error.
  while (succeeded(parser.parseOptionalComma())) {
    if (parser.parseType(type))
      return failure();
    types.push_back(type);
  }
  return success();
}

void orvane::velk::printVariadicTypes(OpAsmPrinter &printer, Operation *,
                                      TypeRange types) {
  if (types.empty())
    return;
  printer << ' ';
  llvm::interleaveComma(types, printer);
}

ParseResult
orvane::velk::parseParenthesizedTypes(OpAsmParser &parser,
                                      SmallVectorImpl<Type> &types) {
  if (parser.parseLParen())
    return failure();
  if (succeeded(parser.parseOptionalRParen()))
    return success();
  // A token that starts no type is not an error in this call; it comes back with an empty list,
  // and the check for the closing parenthesis reports it.
  if (parseVariadicTypes(parser, types))
    return failure();
  return parser.parseRParen();
}

void orvane::velk::printParenthesizedTypes(OpAsmPrinter &printer, Operation *,
                                           TypeRange types) {
  printer << '(';
  llvm::interleaveComma(types, printer);
  printer << ')';
}

ParseResult orvane::velk::parseVisibilityAndSymbolName(OpAsmParser &parser,
                                                       StringAttr &visibility,
                                                       StringAttr &name) {
  // A scratch list, so the visibility reaches the caller only through `visibility`. The helper's
  // failure merely says that no keyword was there, which is why its result is dropped.
  NamedAttrList attrs;
  (void)impl::parseOptionalVisibilityKeyword(parser, attrs);
  visibility = llvm::dyn_cast_if_present<StringAttr>(
      attrs.get(SymbolTable::getVisibilityAttrName()));
  return parser.parseSymbolName(name);
}

bool orvane::velk::printVisibilityAndSymbolName(OpAsmPrinter &printer,
                                                StringAttr visibility,
                                                StringRef name) {
  printer << ' ';
  if (visibility)
    printer << visibility.getValue() << ' ';
  // Measured after the space and the visibility, so only the symbol name itself can move the
  // position. The position includes bytes still in the stream's buffer, so no flush is needed.
  uint64_t start = printer.getStream().tell();
  printer.printSymbolName(name);
  return printer.getStream().tell() != start;
}

ParseResult orvane::velk::parseRegionList(
    OpAsmParser &parser, SmallVectorImpl<std::unique_ptr<Region>> &regions) {
  auto region = std::make_unique<Region>();
  OptionalParseResult first = parser.parseOptionalRegion(*region);
  if (!first.has_value())
    return success();
  if (failed(*first))
    return failure();
  // Each region is handed over only once it has parsed; a failed or absent one is freed here and
  // never enters `regions`.
  regions.push_back(std::move(region));
  while (succeeded(parser.parseOptionalComma())) {
    region = std::make_unique<Region>();
    if (parser.parseRegion(*region))
      return failure();
    regions.push_back(std::move(region));
  }
  return success();
}

void orvane::velk::printRegionList(OpAsmPrinter &printer, Operation *,
                                   MutableArrayRef<Region> regions) {
  // The parser passes no entry arguments and adds no terminator, so both must stand in the printed
  // text.
  llvm::interleaveComma(regions, printer, [&](Region &region) {
    printer.printRegion(region, /*printEntryBlockArgs=*/true,
                        /*printBlockTerminators=*/true,
                        /*printEmptyBlock=*/true);
  });
}

/// Reads a case of `AttrT`'s enumeration as generated formats do: a bare
/// keyword of the enumeration, else a quoted string naming a case. An empty
/// string leaves `attr` null. The cases are numbered densely from 0.
template <typename AttrT>
static ParseResult parseEnumCase(OpAsmParser &parser, StringRef name,
                                 AttrT &attr) {
  using EnumT = typename AttrT::ValueType;
  // Collection stops at the first value without a name: with cases 0 and 1, value 2 gives an empty
  // string and ends the loop. A gap in the numbering would hide the later cases from the bare form
  // and from the error's list.
  SmallVector<StringRef> keywords;
  for (uint32_t value = 0;; ++value) {
    StringRef keyword = stringifyEnum(static_cast<EnumT>(value));
    if (keyword.empty())
      break;
    keywords.push_back(keyword);
  }

  SMLoc loc = parser.getCurrentLocation();
  StringRef text;
  // A word outside `keywords` is not consumed. It is no quoted string either, so it ends in the
  // error that lists the cases.
  if (failed(parser.parseOptionalKeyword(&text, keywords))) {
    StringAttr quoted;
    OptionalParseResult read = parser.parseOptionalAttribute(
        quoted, parser.getBuilder().getNoneType());
    if (!read.has_value())
      return parser.emitError(loc, "expected string or keyword containing one "
                                   "of the following enum values for "
                                   "attribute '")
             << name << "' [" << llvm::join(keywords, ", ") << "]";
    if (failed(*read))
      return failure();
    text = quoted.getValue();
  }
  if (text.empty())
    return success();
  // Quoted text has not been matched against `keywords`, so an unknown name in quotes is caught
  // here.
  std::optional<EnumT> value = symbolizeEnum<EnumT>(text);
  if (!value)
    return parser.emitError(loc, "invalid ")
           << name << " attribute specification: \"" << text << '"';
  attr = AttrT::get(parser.getContext(), *value);
  return success();
}

ParseResult orvane::velk::parseFieldLayout(OpAsmParser &parser,
                                           IntegerAttr &width,
                                           IntAlignAttr &alignment,
                                           IntPaddingAttr &padding) {
  const StringRef groups[] = {"width", "alignment", "padding"};
  // Always a tail of `groups`: the groups that may still follow.
  ArrayRef<StringRef> remaining = groups;
  // A comma commits the parser to a group, so a format cannot place another comma-led element
  // directly after this directive.
  while (succeeded(parser.parseOptionalComma())) {
    StringRef group;
    if (remaining.empty() ||
        failed(parser.parseOptionalKeyword(&group, remaining))) {
      InFlightDiagnostic diag =
          parser.emitError(parser.getCurrentLocation(), "expected ");
      if (remaining.empty())
        return diag << "no group after '" << groups[2] << "'";
      // With all three left this reads `'width', 'alignment' or 'padding'`; with two, `'alignment'
      // or 'padding'`.
      for (auto [i, keyword] : llvm::enumerate(remaining)) {
        if (i != 0)
          diag << (i + 1 == remaining.size() ? " or " : ", ");
        diag << "'" << keyword << "'";
      }
      return diag;
    }
    // Drops the group just read and those before it. After `alignment`, only `padding` remains, so
    // a later `width` fails with "expected 'padding'".
    remaining = remaining.drop_until([&](StringRef g) { return g == group; })
                    .drop_front();
    if (group == "width") {
      // The type is implied as i32, so the number stands bare; the printer leaves the type out to
      // match.
      if (parser.parseAttribute(width, parser.getBuilder().getI32Type()))
        return failure();
    } else if (group == "alignment") {
      if (parseEnumCase(parser, "alignment", alignment))
        return failure();
    } else if (parseEnumCase(parser, "padding", padding)) {
      return failure();
    }
  }
  return success();
}

void orvane::velk::printFieldLayout(OpAsmPrinter &printer, Operation *,
                                    IntegerAttr width, IntAlignAttr alignment,
                                    IntPaddingAttr padding) {
  if (width) {
    printer << ", width ";
    printer.printAttributeWithoutType(width);
  }
  if (alignment)
    printer << ", alignment " << stringifyIntAlign(alignment.getValue());
  if (padding)
    printer << ", padding " << stringifyIntPadding(padding.getValue());
}

ParseResult orvane::velk::parseFlushDescriptor(
    OpAsmParser &parser, std::optional<OpAsmParser::UnresolvedOperand> &fd,
    NamedAttrList &attributes) {
  OpAsmParser::UnresolvedOperand operand;
  OptionalParseResult read = parser.parseOptionalOperand(operand);
  // Without an operand `fd` stays as the caller passed it. One that is found is still unresolved,
  // and resolving it is left to the caller.
  if (read.has_value()) {
    if (failed(*read))
      return failure();
    fd = operand;
  }
  return parser.parseOptionalAttrDict(attributes);
}

void orvane::velk::printFlushDescriptor(OpAsmPrinter &printer, Operation *op,
                                        Value fd, DictionaryAttr attributes) {
  if (fd) {
    printer << ' ' << fd;
  } else if (!attributes || attributes.empty()) {
    // Only this case is ambiguous: a descriptor or a non-empty dictionary already ends the operand
    // position. The last operation of a block has no next node, and an operation without results
    // does not begin with a value name, so neither needs the braces.
    Operation *next = op->getNextNode();
    if (next && next->getNumResults() != 0) {
      printer << " {}";
      return;
    }
  }
  if (attributes)
    printer.printOptionalAttrDict(attributes.getValue());
}
