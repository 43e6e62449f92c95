//===- VelkOpSyntax.cpp - Custom directives shared by several groups ------===//

#include "VelkOpSyntax.h"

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
  llvm::interleaveComma(types, printer);
}
