//===- FVIntSyntax.h - Text form and hash of FVInt --------------*- C++ -*-===//
//
// The literal text of an `FVInt`:
//  - a fully known value is a decimal integer, optionally negative on input;
//    it reads with the fewest bits that hold it in two's complement with a
//    sign bit (255 is a 9-bit number, -1 and 0 are 1-bit numbers);
//  - a value with any X or Z bit is `b` followed by one digit per bit, most
//    significant first, each of 0, 1, X or Z (x and z read as well); it reads
//    with exactly as many bits as it has digits.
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
