//===- FVIntSyntax.cpp - Text form and hash of four-valued integers -------===//

#include "orvane/Support/FVIntSyntax.h"

#include "mlir/IR/OpImplementation.h"
#include "llvm/ADT/SmallString.h"

using namespace mlir;

namespace orvane {

/// Reads the digits of a `b...` literal (after the `b`) into `result`.
static bool parseBitDigits(StringRef digits, FVInt &result) {
  if (digits.empty())
    return false;
  unsigned width = digits.size();
  llvm::APInt value(width, 0), unknown(width, 0);
  for (auto [i, digit] : llvm::enumerate(digits)) {
    unsigned bit = width - 1 - i;
    switch (digit) {
    case '0':
      break;
    case '1':
      value.setBit(bit);
      break;
    case 'x':
    case 'X':
      unknown.setBit(bit);
      break;
    case 'z':
    case 'Z':
      value.setBit(bit);
      unknown.setBit(bit);
      break;
    default:
      return false;
    }
  }
  result = FVInt(std::move(value), std::move(unknown));
  return true;
}

ParseResult parseFVInt(AsmParser &parser, FVInt &result) {
  SMLoc loc = parser.getCurrentLocation();

  // A literal with unknown bits lexes as one bare identifier such as `b01XZ`.
  StringRef keyword;
  if (succeeded(parser.parseOptionalKeyword(&keyword))) {
    if (!keyword.consume_front("b") || !parseBitDigits(keyword, result))
      return parser.emitError(loc, "expected integer literal or 'b' followed "
                                   "by the digits 0, 1, X and Z");
    return success();
  }

  llvm::APInt number;
  OptionalParseResult parsed = parser.parseOptionalInteger(number);
  if (!parsed.has_value())
    return parser.emitError(loc, "expected integer literal or 'b' followed by "
                                 "the digits 0, 1, X and Z");
  if (failed(*parsed))
    return failure();

  // The integer reader gives a non-negative number a zero top bit; keep the
  // fewest bits that still hold the number with its sign.
  unsigned width = std::max(1u, number.getSignificantBits());
  result = FVInt(number.sextOrTrunc(width));
  return success();
}

void printFVInt(AsmPrinter &printer, const FVInt &value) {
  llvm::raw_ostream &os = printer.getStream();
  if (value.isFullyKnown()) {
    llvm::SmallString<32> digits;
    value.getRawValue().toStringUnsigned(digits, 10);
    os << digits;
    return;
  }
  os << 'b';
  const llvm::APInt &bits = value.getRawValue();
  const llvm::APInt &unknown = value.getRawUnknown();
  for (unsigned i = value.getBitWidth(); i-- > 0;) {
    if (unknown[i])
      os << (bits[i] ? 'Z' : 'X');
    else
      os << (bits[i] ? '1' : '0');
  }
}

llvm::hash_code hash_value(const FVInt &value) {
  return llvm::hash_combine(value.getBitWidth(), value.getRawValue(),
                            value.getRawUnknown());
}

} // namespace orvane
