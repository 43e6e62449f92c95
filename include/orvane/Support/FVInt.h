//===- FVInt.h - Four-valued integers ---------------------------*- C++ -*-===//
//
// A four-valued integer holds one of 0, 1, X or Z in each bit. It is stored as
// two equal-width bit planes: `value` and `unknown`. A bit is known when its
// unknown bit is 0, and is then the value bit. X is value 0 / unknown 1, Z is
// value 1 / unknown 1. No operation here tells X from Z: each either works
// plane by plane or treats every unknown bit alike.
//
//===----------------------------------------------------------------------===//

#ifndef ORVANE_SUPPORT_FVINT_H
#define ORVANE_SUPPORT_FVINT_H

#include "llvm/ADT/APInt.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace orvane {

class FVInt {
public:
  /// A fully known zero of width 0.
  FVInt() : value(llvm::APInt::getZero(0)), unknown(llvm::APInt::getZero(0)) {}

  /// A fully known number.
  FVInt(llvm::APInt &&value)
      : value(std::move(value)), unknown(this->value.getBitWidth(), 0) {}
  FVInt(const llvm::APInt &value)
      : value(value), unknown(value.getBitWidth(), 0) {}

  /// A number with explicit value and unknown planes of equal width.
  FVInt(llvm::APInt value, llvm::APInt unknown)
      : value(std::move(value)), unknown(std::move(unknown)) {
    assert(this->value.getBitWidth() == this->unknown.getBitWidth() &&
           "FVInt planes must have the same width");
  }

  FVInt(const FVInt &) = default;
  FVInt(FVInt &&) = default;
  FVInt &operator=(const FVInt &) = default;
  FVInt &operator=(FVInt &&) = default;

  /// Every bit X: value plane 0, unknown plane all ones.
  static FVInt getAllX(unsigned width) {
    return FVInt(llvm::APInt::getZero(width), llvm::APInt::getAllOnes(width));
  }

  /// Every bit Z: value plane and unknown plane all ones.
  static FVInt getAllZ(unsigned width) {
    return FVInt(llvm::APInt::getAllOnes(width),
                 llvm::APInt::getAllOnes(width));
  }

  unsigned getBitWidth() const { return value.getBitWidth(); }
  const llvm::APInt &getRawValue() const { return value; }
  const llvm::APInt &getRawUnknown() const { return unknown; }

  bool hasUnknown() const { return !unknown.isZero(); }
  bool isFullyKnown() const { return unknown.isZero(); }

  /// True when the top bit is a known 1; false for width 0.
  bool isNegative() const {
    unsigned width = getBitWidth();
    if (width == 0)
      return false;
    return value[width - 1] && !unknown[width - 1];
  }

  /// The larger of the two planes' signed significant-bit counts.
  unsigned getSignificantBits() const {
    if (getBitWidth() == 0)
      return 0;
    return std::max(value.getSignificantBits(), unknown.getSignificantBits());
  }

  /// The larger of the two planes' active-bit counts.
  unsigned getActiveBits() const {
    return std::max(value.getActiveBits(), unknown.getActiveBits());
  }

  /// Both planes sign-extended: the top bit's pair repeats.
  FVInt sext(unsigned width) const {
    assert(width >= getBitWidth() && "sext must not narrow");
    if (getBitWidth() == 0)
      return FVInt(llvm::APInt::getZero(width), llvm::APInt::getZero(width));
    return FVInt(value.sext(width), unknown.sext(width));
  }

  /// Both planes zero-extended: the new bits are known 0.
  FVInt zext(unsigned width) const {
    assert(width >= getBitWidth() && "zext must not narrow");
    return FVInt(value.zext(width), unknown.zext(width));
  }

  /// Both planes truncated to their low bits.
  FVInt trunc(unsigned width) const {
    assert(width <= getBitWidth() && "trunc must not widen");
    return FVInt(value.trunc(width), unknown.trunc(width));
  }

  FVInt sextOrTrunc(unsigned width) const {
    return width > getBitWidth() ? sext(width) : trunc(width);
  }

  /// The value plane with every unknown bit read as 1 (true) or 0 (false).
  llvm::APInt toAPInt(bool unknownBitMapping) const {
    return unknownBitMapping ? (value | unknown) : (value & ~unknown);
  }

  /// Unsigned quotient; all X if either side has an unknown bit or the
  /// divisor is zero.
  FVInt udiv(const FVInt &other) const {
    assert(getBitWidth() == other.getBitWidth() && "width mismatch");
    if (hasUnknown() || other.hasUnknown() || other.value.isZero())
      return getAllX(getBitWidth());
    return FVInt(value.udiv(other.value));
  }

  /// Signed quotient, truncated toward zero; all X under the same conditions
  /// as `udiv`.
  FVInt sdiv(const FVInt &other) const {
    assert(getBitWidth() == other.getBitWidth() && "width mismatch");
    if (hasUnknown() || other.hasUnknown() || other.value.isZero())
      return getAllX(getBitWidth());
    return FVInt(value.sdiv(other.value));
  }

  /// Become all X when this value or `other` has any unknown bit.
  void setAllXIfAnyUnknown(const FVInt &other) {
    if (hasUnknown() || other.hasUnknown())
      *this = getAllX(getBitWidth());
  }

  /// Equal when the widths match and both planes hold the same bits.
  bool operator==(const FVInt &other) const {
    return getBitWidth() == other.getBitWidth() && value == other.value &&
           unknown == other.unknown;
  }
  bool operator!=(const FVInt &other) const { return !(*this == other); }

private:
  llvm::APInt value;
  llvm::APInt unknown;
};

} // namespace orvane

#endif // ORVANE_SUPPORT_FVINT_H
