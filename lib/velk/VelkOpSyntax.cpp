//===- VelkOpSyntax.cpp - Custom directives shared by several groups ------===//

#include "VelkOpSyntax.h"

#include "mlir/IR/SymbolTable.h"

using namespace mlir;

ParseResult orvane::velk::parseVariadicTypes(OpAsmParser &parser,
                                             SmallVectorImpl<Type> &types) {
  Type type;
  OptionalParseResult first = parser.parseOptionalType(type);
  if (!first.has_value())
    return success();
  if (failed(*first))
    return failure();
  types.push_back(type);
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
  NamedAttrList attrs;
  (void)impl::parseOptionalVisibilityKeyword(parser, attrs);
  visibility = llvm::dyn_cast_if_present<StringAttr>(
      attrs.get(SymbolTable::getVisibilityAttrName()));
  return parser.parseSymbolName(name);
}

ParseResult orvane::velk::parseRegionList(
    OpAsmParser &parser, SmallVectorImpl<std::unique_ptr<Region>> &regions) {
  auto region = std::make_unique<Region>();
  OptionalParseResult first = parser.parseOptionalRegion(*region);
  if (!first.has_value())
    return success();
  if (failed(*first))
    return failure();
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
  llvm::interleaveComma(regions, printer, [&](Region &region) {
    printer.printRegion(region, /*printEntryBlockArgs=*/true,
                        /*printBlockTerminators=*/true,
                        /*printEmptyBlock=*/true);
  });
}
