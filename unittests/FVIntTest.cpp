//===- FVIntTest.cpp - Four-valued integers and their literal text --------===//

#include "orvane/Support/FVInt.h"
#include "FunctionFixture.h"

#include "mlir/Parser/Parser.h"
#include "llvm/ADT/StringExtras.h"

#include <random>

using namespace orvane;
using llvm::APInt;

namespace {

using FVIntTest = velk::FunctionFixture;

/// Builds an FVInt from digits 0, 1, X, Z, most significant first.
FVInt bits(llvm::StringRef digits) {
  // The width is the digit count, so leading zeros count: "0X" is two bits wide, and an empty
  // string gives width 0.
  unsigned width = digits.size();
  APInt value(width, 0), unknown(width, 0);
  for (unsigned i = 0; i < width; ++i) {
    // The first character lands in the top bit: in "X1" the X goes to bit 1 and the 1 to bit 0.
    unsigned bit = width - 1 - i;
    char digit = digits[i];
    // Each digit is a pair of plane bits (value, unknown): 0 is (0,0), 1 is (1,0), X is (0,1), Z
    // is (1,1). "1Z0X" therefore gives value 1100 and unknown 0101. A character outside these four
    // reads as 0.
    if (digit == '1' || digit == 'Z')
      value.setBit(bit);
    if (digit == 'X' || digit == 'Z')
      unknown.setBit(bit);
  }
  return FVInt(value, unknown);
}

struct FVIntLiteralTest : velk::FunctionFixture {
  /// The literal `velk.constant` prints for `value`, once both the constant and
  /// `#velk.fvint` have read it back to the same bits.
  std::string printedLiteral(const FVInt &value) {
    // The attribute is read back on its own first. Attributes are uniqued in the context, so
    // equality with `attr` means the same width and the same two planes.
    auto attr = velk::FVIntegerAttr::get(&context, value);
    std::string text = print(attr);
    EXPECT_EQ(mlir::parseAttribute(text, &context), attr) << text;

    // The type takes its width from the value, and is four-valued because the value may hold X or
    // Z.
    auto type = velk::IntType::get(&context, value.getBitWidth(),
                                   velk::Domain::FourValued);
    auto op = velk::ConstantOp::create(builder, loc, type, attr);
    // The text is taken while the operation exists; erasing it then leaves nothing behind in the
    // fixture's module for the next call.
    std::string source = print(op);
    op.erase();
    // The source is a bare operation, so the parser wraps it in a module, and the constant is the
    // front of that module's body.
    auto parsed = mlir::parseSourceString<mlir::ModuleOp>(source, &context);
    EXPECT_TRUE(parsed) << source;
    // EXPECT_TRUE does not leave the function, so a failed parse has to return before `parsed` is
    // dereferenced.
    if (!parsed)
      return {};
    auto constant =
        llvm::dyn_cast<velk::ConstantOp>(&parsed->getBody()->front());
    EXPECT_TRUE(constant) << source;
    if (!constant)
      return {};
    EXPECT_EQ(constant.getValueAttr(), attr) << source;
    llvm::StringRef literal(source);
    // The literal runs from the end of this prefix to the next space. The constant is printed
    // alone, so its result is numbered %0.
    literal.consume_front("%0 = velk.constant ");
    return literal.take_until([](char c) { return c == ' '; }).str();
  }
};

TEST_F(FVIntTest, AllXAndConversionToAPInt) {
  EXPECT_EQ(FVInt::getAllX(0).getBitWidth(), 0u);
  FVInt x3 = FVInt::getAllX(3);
  EXPECT_EQ(x3, bits("XXX"));
  // X has a clear value bit and a set unknown bit, so all X is a zero value plane under an
  // all-ones unknown plane.
  EXPECT_TRUE(x3.getRawValue().isZero());
  EXPECT_TRUE(x3.getRawUnknown().isAllOnes());
  // The flag is the bit that stands in for each unknown digit; known digits keep their value.
  EXPECT_TRUE(x3.toAPInt(true).isAllOnes());
  EXPECT_TRUE(x3.toAPInt(false).isZero());
  // Z reads 1 or 0 the same way as X.
  EXPECT_EQ(bits("1Z0X").toAPInt(true), APInt(4, 0b1101));
  EXPECT_EQ(bits("1Z0X").toAPInt(false), APInt(4, 0b1000));
}

TEST_F(FVIntTest, ExtensionAndTruncation) {
  // Sign extension copies the top digit even when it is X or Z, while zero extension fills with
  // known 0.
  EXPECT_EQ(bits("X1").sext(4), bits("XXX1"));
  EXPECT_EQ(bits("X1").zext(4), bits("00X1"));
  EXPECT_EQ(bits("10").sext(4), bits("1110"));
  EXPECT_EQ(bits("Z0").sext(3), bits("ZZ0"));
  EXPECT_EQ(bits("XZ10").trunc(2), bits("10"));
  // The target width picks the operation: 5 extends the three digits, 2 drops the top one, and 3
  // leaves them alone.
  EXPECT_EQ(bits("X01").sextOrTrunc(5), bits("XXX01"));
  EXPECT_EQ(bits("X01").sextOrTrunc(2), bits("01"));
  EXPECT_EQ(bits("X01").sextOrTrunc(3), bits("X01"));
  // Width 0 extends to known zeros.
  EXPECT_EQ(FVInt().sext(3), bits("000"));
  EXPECT_EQ(FVInt().zext(2), bits("00"));
  EXPECT_EQ(bits("101").trunc(0).getBitWidth(), 0u);
}

TEST_F(FVIntTest, SignAndBitCounts) {
  EXPECT_FALSE(FVInt().isNegative());
  EXPECT_EQ(FVInt().getSignificantBits(), 0u);
  EXPECT_EQ(FVInt().getActiveBits(), 0u);

  // 255 as 9 bits: top bit 0.
  FVInt v255(APInt(9, 255));
  EXPECT_FALSE(v255.isNegative());
  EXPECT_EQ(v255.getActiveBits(), 8u);

  // All ones is negative with one significant bit.
  FVInt ones(APInt::getAllOnes(8));
  EXPECT_TRUE(ones.isNegative());
  EXPECT_EQ(ones.getSignificantBits(), 1u);

  // An unknown top bit is not a known 1; the counts take the larger plane.
  EXPECT_FALSE(bits("X000").isNegative());
  // The value plane here is 0000 and the unknown plane 1111, so the count of 4 comes from the
  // unknown plane.
  EXPECT_EQ(bits("XXXX").getActiveBits(), 4u);
  EXPECT_EQ(bits("0X00").getActiveBits(), 3u);
  EXPECT_EQ(bits("1X00").getSignificantBits(), 4u);
}

TEST_F(FVIntTest, Division) {
  FVInt seven(APInt(8, 7)), two(APInt(8, 2)), zero(APInt(8, 0));
  FVInt minusSeven(APInt(8, -7, /*isSigned=*/true));
  EXPECT_EQ(seven.udiv(two), FVInt(APInt(8, 3)));
  // Signed division truncates toward zero: -7 / 2 is -3, not -4.
  EXPECT_EQ(minusSeven.sdiv(two), FVInt(APInt(8, -3, /*isSigned=*/true)));

  struct Case {
    FVInt lhs, rhs;
  };
  FVInt withX = bits("0000X111");
  // A zero divisor, or one unknown digit on either side, makes the whole 8-bit quotient X; known
  // digits of the dividend do not survive.
  for (const Case &c : {Case{seven, zero}, Case{withX, two}, Case{seven, withX},
                        Case{withX, zero}}) {
    EXPECT_EQ(c.lhs.udiv(c.rhs), FVInt::getAllX(8));
    EXPECT_EQ(c.lhs.sdiv(c.rhs), FVInt::getAllX(8));
  }

  // INT_MIN / -1 wraps to INT_MIN.
  FVInt intMin(APInt::getSignedMinValue(8));
  FVInt minusOne(APInt::getAllOnes(8));
  EXPECT_EQ(intMin.sdiv(minusOne), intMin);

  // Width 0: the divisor is always zero.
  EXPECT_EQ(FVInt().udiv(FVInt()), FVInt::getAllX(0));
}

TEST_F(FVIntTest, SetAllXIfAnyUnknown) {
  FVInt known(APInt(4, 5));
  // The call changes its object in place, so it works on a copy and `known` stays usable as the
  // expected value.
  FVInt a = known;
  a.setAllXIfAnyUnknown(FVInt(APInt(4, 3)));
  EXPECT_EQ(a, known);
  // One Z in the argument is enough, and the result is X in every bit, not Z.
  a.setAllXIfAnyUnknown(bits("000Z"));
  EXPECT_EQ(a, FVInt::getAllX(4));
  // An unknown digit in the object itself also counts, even when the argument is fully known.
  FVInt b = bits("1X01");
  b.setAllXIfAnyUnknown(known);
  EXPECT_EQ(b, FVInt::getAllX(4));
}

TEST_F(FVIntTest, EqualityComparesWidthFirst) {
  // APInt's own comparison asserts on unequal widths, so the widths have to be compared before the
  // planes.
  EXPECT_NE(FVInt(APInt(4, 1)), FVInt(APInt(8, 1)));
  // X and Z share the unknown bit and differ only in the value plane: 00 against 01.
  EXPECT_NE(bits("0X"), bits("0Z"));
  EXPECT_EQ(bits("0X"), bits("0X"));
}

TEST_F(FVIntLiteralTest, RoundTripAtEveryWidth) {
  std::vector<FVInt> values = {
      FVInt(),
      FVInt(APInt(1, 0)),
      FVInt(APInt(1, 1)),
      FVInt(APInt(8, 255)),
      FVInt(APInt(8, 128)),
      FVInt(APInt(9, 255)),
      FVInt(APInt(64, -1, /*isSigned=*/true)),
      FVInt(APInt::getSignedMinValue(65)),
      FVInt(APInt(200, 12345)),
      bits("X"),
      bits("Z"),
      bits("01XZ"),
      bits("ZZZZ0000"),
      bits("0000000X"),
      FVInt::getAllX(70),
      FVInt::getAllZ(3),
  };
  for (const FVInt &value : values) {
    auto attr = velk::FVIntegerAttr::get(&context, value);
    std::string text = print(attr);
    mlir::Attribute parsed = mlir::parseAttribute(text, &context);
    // ASSERT stops the test here, because the cast below needs a non-null attribute.
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(parsed, attr) << text;
    EXPECT_EQ(llvm::cast<velk::FVIntegerAttr>(parsed).getValue(), value)
        << text;
  }
}

TEST_F(FVIntLiteralTest, Text) {
  struct Case {
    const char *text;
    FVInt value;
  };
  // Text shorter than the width is extended. The number 255 fills 16 bits with zeros above it and
  // -1 fills with ones, while a leading X or Z digit repeats upward: bX1 at width 4 is XXX1.
  // Digits are read in either case.
  for (const Case &c : std::initializer_list<Case>{
           {"#velk.fvint<255 : 8>", FVInt(APInt::getAllOnes(8))},
           {"#velk.fvint<255 : 16>", FVInt(APInt(16, 255))},
           {"#velk.fvint<-1 : 5>", FVInt(APInt::getAllOnes(5))},
           {"#velk.fvint<0 : 0>", FVInt()},
           {"#velk.fvint<bX1 : 4>", bits("XXX1")},
           {"#velk.fvint<bz01 : 5>", bits("ZZZ01")},
           {"#velk.fvint<b01xZ : 4>", bits("01XZ")},
       }) {
    mlir::Attribute parsed = mlir::parseAttribute(c.text, &context);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(llvm::cast<velk::FVIntegerAttr>(parsed).getValue(), c.value)
        << c.text;
  }
  // Printing uses upper-case digits, and known values print unsigned here: 200 at width 8, not
  // -56.
  EXPECT_EQ(print(velk::FVIntegerAttr::get(&context, bits("01XZ"))),
            "#velk.fvint<b01XZ : 4>");
  EXPECT_EQ(print(velk::FVIntegerAttr::get(&context, FVInt(APInt(8, 200)))),
            "#velk.fvint<200 : 8>");
}

/// Random planes of `width` bits; with `unknown`, random X and Z bits too.
FVInt randomBits(unsigned width, bool unknown, unsigned seed) {
  // The seed fixes the sequence, so a failing value comes back on the next run.
  std::mt19937_64 random(seed);
  llvm::SmallVector<uint64_t> value, mask;
  // One 64-bit word is drawn per started word: width 65 takes two. APInt drops the bits above the
  // width, here 63 of the second word.
  for (unsigned i = 0, e = llvm::divideCeil(width, 64); i < e; ++i) {
    value.push_back(random());
    mask.push_back(unknown ? random() : 0);
  }
  if (width == 0)
    return FVInt();
  return FVInt(APInt(width, value), APInt(width, mask));
}

TEST_F(FVIntLiteralTest, WideValuesPrintShortAndReadBack) {
  // The widths sit on both sides of the 64-bit word boundaries and of 1024, the last width that
  // prints in the long form.
  for (unsigned width :
       {1u, 2u, 3u, 63u, 64u, 65u, 128u, 1024u, 1025u, 1088u, 1089u, 2000u}) {
    bool wide = width > 1024;
    unsigned hexDigits = llvm::divideCeil(width, 4);
    struct Kind {
      const char *name;
      FVInt value;
      // The text above 1024 bits; empty where only its length is bounded.
      std::string wideText;
    };
    // -6 does not fit the smallest widths, hence the implicit truncation: at width 3 it becomes
    // 010. The least value is one set top bit, so its first hex digit depends on (width - 1) % 4:
    // width 1025 gives 1 and 256 zeros, width 1088 gives 8 and 271 zeros.
    const Kind kinds[] = {
        {"-6",
         FVInt(APInt(width, -6, /*isSigned=*/true,
                     /*implicitTrunc=*/true)),
         "-6"},
        {"zero", FVInt(APInt::getZero(width)), "0"},
        {"all ones", FVInt(APInt::getAllOnes(width)), "-1"},
        {"least", FVInt(APInt::getSignedMinValue(width)),
         "-0x" + std::string(1, "1248"[(width - 1) % 4]) +
             std::string((width - 1) / 4, '0')},
        {"greatest", FVInt(APInt::getSignedMaxValue(width)), ""},
        {"random known", randomBits(width, false, width), ""},
        {"random 0/1/X/Z", randomBits(width, true, width), ""},
        {"all X", FVInt::getAllX(width), "bX"},
        {"all Z", FVInt::getAllZ(width), "bZ"},
        {"X over zeros", FVInt(APInt::getZero(width), APInt(width, 1)), "b0X"},
        {"Z over ones",
         FVInt(APInt::getAllOnes(width), APInt::getOneBitSet(width, 0)), "b1Z"},
    };
    for (const Kind &kind : kinds) {
      SCOPED_TRACE(testing::Message() << kind.name << " at " << width);
      // The helper also checks the round trip, so kinds without an expected text are still read
      // back.
      std::string text = printedLiteral(kind.value);
      if (!wide) {
        // As before: the unsigned number, or one digit per bit.
        if (kind.value.isFullyKnown())
          EXPECT_EQ(text, llvm::toString(kind.value.getRawValue(), 10, false));
        else
          EXPECT_EQ(text.size(), width + 1);
        continue;
      }
      // At width 1025 a known value may take 257 hex digits plus 3 characters, 260 in all, and one
      // with unknown digits 1026.
      if (!kind.wideText.empty())
        EXPECT_EQ(text, kind.wideText);
      // Sign, `0x` and four bits a digit; or `b` and a digit a bit.
      EXPECT_LE(text.size(),
                kind.value.isFullyKnown() ? hexDigits + 3 : width + 1);
    }
  }
}

TEST_F(FVIntLiteralTest, ShortValuesPrintAsBefore) {
  struct Case {
    FVInt value;
    std::string text;
  };
  // The 64-bit and 65-bit entries share one text, since the literal alone does not carry the
  // width. Width 1024 still prints -6 as a large unsigned number.
  for (const Case &c : std::initializer_list<Case>{
           {FVInt(APInt(8, 250)), "250"},
           {FVInt(APInt::getAllOnes(64)), "18446744073709551615"},
           {FVInt(APInt::getLowBitsSet(65, 64)), "18446744073709551615"},
           {FVInt(APInt(200, 12345)), "12345"},
           {bits("0000000X"), "b0000000X"},
           {bits("ZZZZ0000"), "bZZZZ0000"},
           {FVInt::getAllX(64), "b" + std::string(64, 'X')},
           {FVInt(APInt(1024, -6, /*isSigned=*/true)),
            llvm::toString(APInt(1024, -6, /*isSigned=*/true), 10, false)},
           {FVInt::getAllX(1024), "b" + std::string(1024, 'X')},
       }) {
    EXPECT_EQ(printedLiteral(c.value), c.text);
  }
}

TEST_F(FVIntLiteralTest, UniquedByValueAndWidth) {
  auto a = velk::FVIntegerAttr::get(&context, FVInt(APInt(8, 3)));
  auto b = velk::FVIntegerAttr::get(&context, FVInt(APInt(8, 3)));
  // The width is part of the identity: 3 in 16 bits is a different attribute from 3 in 8 bits.
  auto c = velk::FVIntegerAttr::get(&context, FVInt(APInt(16, 3)));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

} // namespace
