//===- FVIntSyntax.h - Text form and hash of FVInt --------------*- C++ -*-===//
//
// The literal text of an `FVInt`, read:
//  - a fully known value is an integer, decimal or `0x` hexadecimal,
//    optionally negative; it reads with the fewest bits that hold it in two's
//    complement with a sign bit (255 and 0xff are 9-bit numbers, -1 and 0 are
//    1-bit numbers);
//  - a value with any X or Z bit is `b` followed by one digit per bit, most
//    significant first, each of 0, 1, X or Z (x and z read as well); it reads
//    with exactly as many bits as it has digits.
// A user of the literal brings it to its width by sign extension (the top
// digit repeats, an X or Z included) or by dropping high bits it does not
// need.
//
// Printed, a value of at most 1024 bits is its unsigned number in decimal,
// or with an X or Z bit one digit per bit. Wider, the text is as short as
// that extension allows: a known value is its unsigned number when it is not
// negative, else its signed one (`-6`), in decimal when the magnitude fits 64
// bits and in hexadecimal above; a value with an X or Z bit leaves out the
// leading digits equal to its top digit but one (`bX` for all X, `b0X1` for
// X1 above zeros). Printing is linear in the width, and so is reading all
// but decimal numbers above 64 bits, which cost the square of the width.
//
//===----------------------------------------------------------------------===//

#ifndef ORVANE_SUPPORT_FVINTSYNTAX_H
#define ORVANE_SUPPORT_FVINTSYNTAX_H

#include "orvane/Support/FVInt.h"

#include "mlir/Support/LLVM.h"
#include "llvm/ADT/Hashing.h"

namespace mlir {
class AsmParser;
class AsmPrinter;
} // namespace mlir

namespace orvane {

/// Reads an `FVInt` literal; reports its own errors.
mlir::ParseResult parseFVInt(mlir::AsmParser &parser, FVInt &result);

/// Writes `value` as a literal that `parseFVInt` reads back to the same bits.
void printFVInt(mlir::AsmPrinter &printer, const FVInt &value);

/// Uniquing hash: equal for equal `FVInt`s (width included).
llvm::hash_code hash_value(const FVInt &value);

} // namespace orvane

#endif // ORVANE_SUPPORT_FVINTSYNTAX_H
