//===- CustomDirectives.cpp - Port lists and implicit names ---------------===//

#include "orvane/Support/CustomDirectives.h"

#include "mlir/IR/Builders.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;

namespace orvane {

/// Reads a parenthesized port list, each entry a name, `:` and what
/// `parseRest` reads; collects the names.
static ParseResult parsePortList(OpAsmParser &parser, ArrayAttr &names,
                                 function_ref<ParseResult()> parseRest) {
  // Names are gathered apart from what parseRest appends to its caller's vectors; as each entry
  // runs parseRest once, position i refers to the same port in all of them.
  SmallVector<Attribute> nameList;
  auto parsePort = [&]() -> ParseResult {
    std::string name;
    if (parser.parseKeywordOrString(&name) || parser.parseColon() ||
        parseRest())
      return failure();
    nameList.push_back(StringAttr::get(parser.getContext(), name));
    return success();
  };
  if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren, parsePort))
    return failure();
  // Set only once the whole list has been read; an empty list '()' gives an empty array, not a
  // null attribute.
  names = ArrayAttr::get(parser.getContext(), nameList);
  return success();
}

/// Writes a parenthesized port list of `count` entries, each a name, `: ` and
/// what `printRest` writes. Ports past the end of `names`, or whose entry is
/// not a string, get the empty name.
static void printPortList(OpAsmPrinter &printer, ArrayAttr names, size_t count,
                          function_ref<void(size_t)> printRest) {
  printer << '(';
  llvm::interleaveComma(llvm::seq<size_t>(0, count), printer, [&](size_t i) {
    StringAttr name;
    if (names && i < names.size())
      name = dyn_cast<StringAttr>(names[i]);
    // The empty name prints as a quoted empty string, so the entry still starts with a name that
    // parsePortList can read.
    printer.printKeywordOrString(name ? name.getValue() : "");
    printer << ": ";
    printRest(i);
  });
  printer << ')';
}

ParseResult
parseInputPortList(OpAsmParser &parser,
                   SmallVectorImpl<OpAsmParser::UnresolvedOperand> &inputs,
                   SmallVectorImpl<Type> &types, ArrayAttr &names) {
  return parsePortList(parser, names, [&]() -> ParseResult {
    // Each vector grows before its element is read, so after a failure they may hold an unfinished
    // last entry.
    if (parser.parseOperand(inputs.emplace_back()) ||
        parser.parseColonType(types.emplace_back()))
      return failure();
    return success();
  });
}

void printInputPortList(OpAsmPrinter &printer, Operation *, OperandRange inputs,
                        TypeRange types, ArrayAttr names) {
  // The operand count sets the number of entries, so types needs at least as many elements.
  printPortList(printer, names, inputs.size(), [&](size_t i) {
    printer << inputs[i] << " : ";
    printer.printType(types[i]);
  });
}

ParseResult parseOutputPortList(OpAsmParser &parser,
                                SmallVectorImpl<Type> &types,
                                ArrayAttr &names) {
  return parsePortList(
      parser, names, [&]() { return parser.parseType(types.emplace_back()); });
}

void printOutputPortList(OpAsmPrinter &printer, Operation *, TypeRange types,
                         ArrayAttr names) {
  printPortList(printer, names, types.size(),
                [&](size_t i) { printer.printType(types[i]); });
}

ParseResult parseOptionalExplicitName(OpAsmParser &parser,
                                      std::optional<std::string> &name) {
  if (failed(parser.parseOptionalKeyword("name")))
    return success();
  // emplace engages the optional before the string is read, so 'name ""' yields an empty string,
  // distinct from no name at all. It is engaged after a failed read too, so callers must test the
  // result first.
  return parser.parseString(&name.emplace());
}

void printExplicitNameUnlessCarried(OpAsmPrinter &printer,
                                    StringRef printedSSAName, StringRef name) {
  // Compares without the leading '%', so the printed text must not be empty. A value renamed to
  // '%x_0' does not carry x, and ' name "x"' is written.
  if (printedSSAName.drop_front() == name)
    return;
  printer << " name ";
  printer.printString(name);
}

std::string getPrintedSSAName(OpAsmPrinter &printer, Value value) {
  std::string text;
  llvm::raw_string_ostream os(text);
  // Printing into a local string leaves the printer's own output untouched, so a caller can
  // inspect the name before deciding what to write.
  printer.printOperand(value, os);
  return text;
}

ParseResult parseImplicitSSAName(OpAsmParser &parser, StringAttr &name) {
  std::optional<std::string> explicitName;
  if (parseOptionalExplicitName(parser, explicitName))
    return failure();
  if (explicitName) {
    name = StringAttr::get(parser.getContext(), *explicitName);
    return success();
  }
  // A numeric SSA name (or none) carries no name.
  StringRef ssaName = parser.getResultName(0).first;
  // '%x' gives x, while '%12' leaves name as it was. An explicit name has already returned above
  // and so overrides either.
  if (!ssaName.empty() && !llvm::all_of(ssaName, llvm::isDigit))
    name = StringAttr::get(parser.getContext(), ssaName);
  return success();
}

void printImplicitSSAName(OpAsmPrinter &printer, Operation *op,
                          StringAttr name) {
  // The result count is tested here because getResult(0) below needs a result to exist.
  if (!name || op->getNumResults() == 0)
    return;
  printExplicitNameUnlessCarried(
      printer, getPrintedSSAName(printer, op->getResult(0)), name.getValue());
}

} // namespace orvane
