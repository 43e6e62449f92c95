//===- FVIntSyntax.cpp - Text form and hash of four-valued integers -------===//

#include "orvane/Support/FVIntSyntax.h"

#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/OpImplementation.h"
#include "llvm/ADT/StringExtras.h"

#include <cstdio>

using namespace mlir;

namespace orvane {

/// The value bit (1) and unknown bit (2) of a bit digit; 4 for a character
/// that is none.
static unsigned bitDigitPair(char digit) {
  switch (digit) {
  case '0':
    return 0;
  case '1':
    return 1;
  case 'x':
  case 'X':
    return 2;
  case 'z':
  case 'Z':
    return 3;
  default:
    return 4;
  }
}

/// Reads the digits of a `b...` literal (after the `b`) into `result`, a
/// word of each plane at a time.
static bool parseBitDigits(StringRef digits, FVInt &result) {
  if (digits.empty())
    return false;
  unsigned width = digits.size();
  SmallVector<uint64_t> value(llvm::divideCeil(width, 64), 0),
      unknown(value.size(), 0);
  unsigned invalid = 0;
  for (unsigned bit = 0; bit < width; ++bit) {
    unsigned pair = bitDigitPair(digits[width - 1 - bit]);
    invalid |= pair & 4;
    value[bit / 64] |= uint64_t(pair & 1) << (bit % 64);
    unknown[bit / 64] |= uint64_t(pair >> 1 & 1) << (bit % 64);
  }
  if (invalid)
    return false;
  result = FVInt(llvm::APInt(width, value), llvm::APInt(width, unknown));
  return true;
}

//===----------------------------------------------------------------------===//
// Integer literals
//
// MLIR's integer reader converts decimal digits one at a time, each step a
// multiplication over the full width: a literal of n bits costs about n^3/64^2
// word operations (17 s for 65536 bits). Here decimal digits go 19 at a time,
// each step one pass of single-word multiplications over the value: about
// n^2/64^2, the cost of schoolbook conversion. Hexadecimal, which is what the
// printer writes for a wide magnitude, reads in one pass.
//===----------------------------------------------------------------------===//

namespace {
/// Decimal digits per chunk, and the chunk base 10^19.
constexpr unsigned kChunkDigits = 19;
constexpr uint64_t kChunkBase = 10'000'000'000'000'000'000ull;

/// Divides `high:low` (`high` below the base) by the chunk base, leaving the
/// remainder in `high`: the base has its top bit set, so a multiplication by
/// its reciprocal and two corrections stand for the division (Moeller and
/// Granlund, "Improved division by invariant integers", algorithm 4).
inline uint64_t divideByChunkBase(uint64_t &high, uint64_t low) {
  using u128 = unsigned __int128;
  constexpr uint64_t inverse =
      uint64_t(~u128(0) / kChunkBase - (u128(1) << 64));
  static_assert(kChunkBase >> 63, "the base must have its top bit set");
  u128 estimate = u128(inverse) * high + ((u128(high) << 64) | low);
  uint64_t quotient = uint64_t(estimate >> 64) + 1;
  uint64_t remainder = low - quotient * kChunkBase;
  if (remainder > uint64_t(estimate)) {
    --quotient;
    remainder += kChunkBase;
  }
  if (remainder >= kChunkBase) {
    ++quotient;
    remainder -= kChunkBase;
  }
  high = remainder;
  return quotient;
}

/// The text of one integer token of MLIR's lexer: decimal digits, or `0x`
/// and hexadecimal digits. Empty where the token is no integer (a decimal
/// number followed by `.` is a float).
StringRef scanIntegerToken(const char *start) {
  const char *end = start;
  if (!llvm::isDigit(*end))
    return {};
  if (end[0] == '0' && end[1] == 'x' && llvm::isHexDigit(end[2])) {
    end += 2;
    while (llvm::isHexDigit(*end))
      ++end;
    return StringRef(start, end - start);
  }
  while (llvm::isDigit(*end))
    ++end;
  if (*end == '.')
    return {};
  return StringRef(start, end - start);
}

/// The words, least significant first, of the number that `digits` (decimal
/// or `0x` hexadecimal) spell.
SmallVector<uint64_t> integerTokenWords(StringRef digits) {
  SmallVector<uint64_t> words;
  if (digits.consume_front("0x")) {
    words.resize(llvm::divideCeil(digits.size(), 16), 0);
    for (auto [i, digit] : llvm::enumerate(llvm::reverse(digits)))
      words[i / 16] |= uint64_t(llvm::hexDigitValue(digit)) << (4 * (i % 16));
    return words;
  }
  size_t first = digits.size() % kChunkDigits;
  if (first == 0)
    first = kChunkDigits;
  for (size_t pos = 0; pos < digits.size();) {
    size_t count = pos == 0 ? first : kChunkDigits;
    uint64_t chunk = 0, scale = 1;
    for (char digit : digits.substr(pos, count)) {
      chunk = chunk * 10 + (digit - '0');
      scale *= 10;
    }
    pos += count;
    // words = words * scale + chunk
    unsigned __int128 carry = chunk;
    for (uint64_t &word : words) {
      unsigned __int128 product = (unsigned __int128)word * scale + carry;
      word = uint64_t(product);
      carry = product >> 64;
    }
    if (carry)
      words.push_back(uint64_t(carry));
  }
  return words;
}

/// Steps the parser over the integer token that starts at `token` and ends
/// at `end`, without converting it: MLIR's readers would convert it at their
/// own cost. An integer read with no type steps over it and refuses it; that
/// refusal, reported at the token, is not the user's to see. Everything else
/// is, such as the lexer's report of what follows the token.
ParseResult skipIntegerToken(AsmParser &parser, SMLoc token, const char *end) {
  {
    Location at = parser.getEncodedSourceLoc(token);
    ScopedDiagnosticHandler quiet(parser.getContext(), [&](Diagnostic &diag) {
      return success(diag.getLocation() == at);
    });
    Attribute ignored;
    (void)parser.parseOptionalAttribute(ignored,
                                        NoneType::get(parser.getContext()));
  }
  if (parser.getCurrentLocation().getPointer() < end)
    return parser.emitError(token, "expected integer literal");
  return success();
}
} // namespace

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

  bool negative = succeeded(parser.parseOptionalMinus());
  SMLoc tokenLoc = parser.getCurrentLocation();
  StringRef digits = scanIntegerToken(tokenLoc.getPointer());
  llvm::APInt number;
  if (digits.empty()) {
    // No integer token: MLIR's reader gives its own messages.
    if (negative)
      return parser.emitError(tokenLoc, "expected integer value");
    OptionalParseResult parsed = parser.parseOptionalInteger(number);
    if (!parsed.has_value())
      return parser.emitError(loc, "expected integer literal or 'b' followed "
                                   "by the digits 0, 1, X and Z");
    if (failed(*parsed))
      return failure();
  } else {
    if (skipIntegerToken(parser, tokenLoc, digits.end()))
      return failure();
    SmallVector<uint64_t> words = integerTokenWords(digits);
    // One word more than the digits need: the top bit is 0, the sign.
    words.push_back(0);
    number = llvm::APInt(words.size() * 64, words);
    if (negative)
      number.negate();
  }

  // Keep the fewest bits that still hold the number with its sign.
  unsigned width = std::max(1u, number.getSignificantBits());
  result = FVInt(number.sextOrTrunc(width));
  return success();
}

/// `value` in unsigned decimal: 19 digits per single-word division pass.
static void printUnsignedDecimal(llvm::raw_ostream &os,
                                 const llvm::APInt &value) {
  SmallVector<uint64_t> words(value.getRawData(),
                              value.getRawData() + value.getNumWords());
  SmallVector<uint64_t> chunks;
  do {
    while (!words.empty() && words.back() == 0)
      words.pop_back();
    uint64_t remainder = 0;
    for (uint64_t &word : llvm::reverse(words))
      word = divideByChunkBase(remainder, word);
    chunks.push_back(remainder);
  } while (llvm::any_of(words, [](uint64_t word) { return word != 0; }));

  os << chunks.back();
  char padded[kChunkDigits + 1];
  for (uint64_t chunk : llvm::drop_begin(llvm::reverse(chunks))) {
    snprintf(padded, sizeof(padded), "%019llu", (unsigned long long)chunk);
    os << padded;
  }
}

/// The digits of `number` (non-negative): decimal when it fits 64 bits, else
/// `0x` and hexadecimal, four bits a digit.
static void printMagnitude(llvm::raw_ostream &os, const llvm::APInt &number) {
  unsigned active = number.getActiveBits();
  if (active <= 64) {
    os << number.getZExtValue();
    return;
  }
  std::string text(2 + llvm::divideCeil(active, 4), '0');
  text[1] = 'x';
  const uint64_t *words = number.getRawData();
  for (size_t i = 0, e = text.size() - 2; i < e; ++i)
    text[text.size() - 1 - i] =
        llvm::hexdigit((words[i / 16] >> (4 * (i % 16))) & 15, true);
  os << text;
}

/// The bit digits of `value` below `count`, most significant first.
static void printBitDigits(llvm::raw_ostream &os, const FVInt &value,
                           unsigned count) {
  const uint64_t *bits = value.getRawValue().getRawData();
  const uint64_t *unknown = value.getRawUnknown().getRawData();
  static constexpr char digits[] = {'0', '1', 'X', 'Z'};
  std::string text(count, '0');
  for (unsigned i = 0; i < count; ++i) {
    unsigned pair = ((bits[i / 64] >> (i % 64)) & 1) |
                    (((unknown[i / 64] >> (i % 64)) & 1) << 1);
    text[count - 1 - i] = digits[pair];
  }
  os << text;
}

void printFVInt(AsmPrinter &printer, const FVInt &value) {
  llvm::raw_ostream &os = printer.getStream();
  const llvm::APInt &bits = value.getRawValue();
  unsigned width = value.getBitWidth();
  // Up to this width a value keeps the text it has always had, which costs
  // little: its unsigned number in decimal, or one digit per bit.
  constexpr unsigned kFullTextWidth = 1024;
  if (width <= kFullTextWidth) {
    if (value.isFullyKnown()) {
      printUnsignedDecimal(os, bits);
      return;
    }
    os << 'b';
    printBitDigits(os, value, width);
    return;
  }
  // Wider, the text is as short as the reader's sign extension allows.
  if (value.isFullyKnown()) {
    if (!bits.isNegative()) {
      printMagnitude(os, bits);
      return;
    }
    os << '-';
    printMagnitude(os, -bits);
    return;
  }
  os << 'b';
  printBitDigits(os, value, value.getSignificantBits());
}

llvm::hash_code hash_value(const FVInt &value) {
  return llvm::hash_combine(value.getBitWidth(), value.getRawValue(),
                            value.getRawUnknown());
}

} // namespace orvane
