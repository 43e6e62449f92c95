//===- DialectSyntax.h - Type and attribute body syntax ---------*- C++ -*-===//

#ifndef VELK_LIB_DIALECTSYNTAX_H
#define VELK_LIB_DIALECTSYNTAX_H

#include "mlir/IR/DialectImplementation.h"

namespace orvane {
namespace velk {

/// Fails, with a report, when the parser has not read the whole body of a
/// type or attribute (`what`). MLIR hands a dialect the whole body and drops
/// what it leaves, so `!velk.l8<1>` would read as `!velk.l8`.
inline mlir::LogicalResult parseBodyEnd(mlir::DialectAsmParser &parser,
                                        llvm::StringRef what) {
  llvm::StringRef body = parser.getFullSymbolSpec();
  const char *rest = parser.getCurrentLocation().getPointer();
  if (rest >= body.end())
    return mlir::success();
  return parser.emitError(parser.getCurrentLocation())
         << "found trailing characters in " << what << " body: '"
         << llvm::StringRef(rest, body.end() - rest) << "'";
}

/// Reads an unsigned 32-bit number. MLIR's own reader takes a minus sign and
/// wraps (`-2` reads as 4294967294): a minus sign is refused where it stands.
inline mlir::ParseResult parseNonNegative(mlir::AsmParser &parser,
                                          unsigned &value) {
  llvm::SMLoc loc = parser.getCurrentLocation();
  if (succeeded(parser.parseOptionalMinus()))
    return parser.emitError(loc, "expected a non-negative integer");
  return parser.parseInteger(value);
}

inline mlir::FailureOr<unsigned> parseNonNegative(mlir::AsmParser &parser) {
  unsigned value;
  if (parseNonNegative(parser, value))
    return mlir::failure();
  return value;
}

} // namespace velk
} // namespace orvane

#endif // VELK_LIB_DIALECTSYNTAX_H
