//===- VelkIntegerOps.td - Integer operations --------------*- tablegen -*-===//
//
// The integer constant, arithmetic, powers, bitwise logic, shifts,
// comparisons, negation, reductions and the boolean cast, and the conditional
// expression with its yield.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_INTEGEROPS_TD
#define VELK_INTEGEROPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Families
//===----------------------------------------------------------------------===//

// Two operands and a result of one integer type, or of one `type`. `traits`
// come first so that the commutative trait precedes purity.
class Velk_BinaryOp<string mnemonic, list<Trait> traits = [],
                    TypeConstraint type = SimpleBitVectorTypeNoArticle>
    : Velk_Op<mnemonic, traits # [Pure, SameOperandsAndResultType]> {
  let arguments = (ins type:$lhs, type:$rhs);
  let results = (outs type:$result);
  let assemblyFormat = "$lhs `,` $rhs attr-dict `:` type($result)";
}

// One operand and a result of the same integer type, or of one `type`.
class Velk_UnaryOp<string mnemonic,
                   TypeConstraint type = SimpleBitVectorTypeNoArticle>
    : Velk_Op<mnemonic, [Pure, SameOperandsAndResultType]> {
  let arguments = (ins type:$input);
  let results = (outs type:$result);
  let assemblyFormat = "$input attr-dict `:` type($input)";
}

// A shifted value and an amount of any integer type.
class Velk_ShiftOp<string mnemonic>
    : Velk_Op<mnemonic, [Pure, TypesMatchWith<"value and result types must "
                                              "match", "value", "result",
                                              "$_self">]> {
  let arguments = (ins SimpleBitVectorTypeNoArticle:$value,
                       SimpleBitVectorTypeNoArticle:$amount);
  let results = (outs SimpleBitVectorTypeNoArticle:$result);
  let assemblyFormat =
      "$value `,` $amount attr-dict `:` type($value) `,` type($amount)";
}

// Comparisons whose one-bit result carries the operands' domain.
class Velk_CompareOp<string mnemonic, list<Trait> traits = [],
                     TypeConstraint operandType = SimpleBitVectorTypeNoArticle,
                     TypeConstraint resultType = SingleBitType>
    : Velk_Op<mnemonic, [Pure] # traits # [SameTypeOperands,
                                           SingleBitOfDomain<"lhs">]> {
  let arguments = (ins operandType:$lhs, operandType:$rhs);
  let results = (outs resultType:$result);
  let assemblyFormat =
      "$lhs `,` $rhs attr-dict `:` type($lhs) `->` type($result)";
}

// Case comparisons: the result is always a two-valued bit.
class Velk_CaseCompareOp<string mnemonic>
    : Velk_Op<mnemonic, [Pure, Commutative, SameTypeOperands]> {
  let arguments = (ins SimpleBitVectorTypeNoArticle:$lhs,
                       SimpleBitVectorTypeNoArticle:$rhs);
  let results = (outs BitType:$result);
  let assemblyFormat = "$lhs `,` $rhs attr-dict `:` type($lhs)";
}

// A single bit of the operand's domain computed from the whole operand.
class Velk_ReduceOp<string mnemonic,
                    Type inputType = SimpleBitVectorTypeNoArticle>
    : Velk_Op<mnemonic, [Pure, SingleBitOfDomain<"input">]> {
  let arguments = (ins inputType:$input);
  let results = (outs SingleBitType:$result);
  let assemblyFormat = "$input attr-dict `:` type($input) `->` type($result)";
}

//===----------------------------------------------------------------------===//
// Constant
//===----------------------------------------------------------------------===//

def Velk_ConstantOp : Velk_Op<"constant", [Pure, ConstantLike]> {
  let summary = "a four-valued integer constant";
  let description = [{
    The literal is read in the width of the result type: a narrower literal is
    sign-extended, a wider one is narrowed when the bits it needs fit. X and Z
    bits are accepted only with a four-valued result type. Above 1024 bits the
    printed literal is as short as that extension allows: a signed number,
    hexadecimal where its magnitude needs more than 64 bits, or bit digits
    without their leading run.

    ```mlir
    %0 = velk.constant 42 : i8
    %1 = velk.constant b01XZ : l4
    %2 = velk.constant -1 : l16
    %3 = velk.constant -0x10000000000000001 : i2000
    %4 = velk.constant bX : l4096
    ```
  }];
  let arguments = (ins FVIntegerAttr:$value);
  let results = (outs SimpleBitVectorTypeWithArticle:$result);

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasFolder = 1;

  // None of these adjusts the width: a mismatch is left to the verifier.
  let builders = [
    OpBuilder<(ins "IntType":$type, "const ::orvane::FVInt &":$value)>,
    OpBuilder<(ins "IntType":$type, "const ::llvm::APInt &":$value)>,
    // Signed values are truncated or sign-extended to the width, unsigned
    // ones zero-extended.
    OpBuilder<(ins "IntType":$type, "int64_t":$value, "bool":$isSigned)>,
    // A one-bit 0 or 1 of the given domain.
    OpBuilder<(ins "Domain":$domain, "bool":$value)>,
  ];
}

//===----------------------------------------------------------------------===//
// Arithmetic
//===----------------------------------------------------------------------===//

def Velk_AddOp : Velk_BinaryOp<"add", [Commutative]> {
  let summary = "Integer addition";
  let description = [{
    Adds two integers of one type, modulo two to the power of the width.

    ```mlir
    %r = velk.add %a, %b : l8
    ```
  }];
}

def Velk_SubOp : Velk_BinaryOp<"sub"> {
  let summary = "Integer subtraction";
  let description = [{
    Subtracts `rhs` from `lhs`. Subtracting a known zero folds to `lhs`.

    ```mlir
    %r = velk.sub %a, %b : i32
    ```
  }];
  let hasFolder = 1;
}

def Velk_MulOp : Velk_BinaryOp<"mul", [Commutative]> {
  let summary = "Integer multiplication";
  let description = [{
    Multiplies two integers of one type, modulo two to the power of the width.
    Two constants fold; any unknown bit in either makes the product all X.

    ```mlir
    %r = velk.mul %a, %b : l8
    ```
  }];
  let hasFolder = 1;
}

def Velk_DivUOp : Velk_BinaryOp<"divu"> {
  let summary = "Unsigned integer division";
  let description = [{
    Divides `lhs` by `rhs`, both read as unsigned numbers. Two constants fold;
    an unknown bit or a zero divisor gives all X.

    ```mlir
    %r = velk.divu %a, %b : l8
    ```
  }];
  let hasFolder = 1;
}

def Velk_DivSOp : Velk_BinaryOp<"divs"> {
  let summary = "Signed integer division";
  let description = [{
    Divides `lhs` by `rhs`, both read as two's-complement numbers, rounding
    toward zero. Two constants fold; an unknown bit or a zero divisor gives
    all X.

    ```mlir
    %r = velk.divs %a, %b : l8
    ```
  }];
  let hasFolder = 1;
}

def Velk_ModUOp : Velk_BinaryOp<"modu"> {
  let summary = "Unsigned integer remainder";
  let description = [{
    The remainder of `lhs` divided by `rhs`, both read as unsigned numbers.

    ```mlir
    %r = velk.modu %a, %b : l8
    ```
  }];
}

def Velk_ModSOp : Velk_BinaryOp<"mods"> {
  let summary = "Signed integer remainder";
  let description = [{
    The remainder of `lhs` divided by `rhs`, both read as two's-complement
    numbers.

    ```mlir
    %r = velk.mods %a, %b : l8
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Powers
//===----------------------------------------------------------------------===//

class Velk_PowOp<string mnemonic> : Velk_BinaryOp<mnemonic> {
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
}

def Velk_PowUOp : Velk_PowOp<"powu"> {
  let summary = "Unsigned integer power";
  let description = [{
    Raises `lhs` to the power of `rhs`, both read as unsigned numbers. A known
    base of 1 or a known exponent of 0 folds to 1; a constant base of 2 becomes
    a left shift of 1 by the exponent.

    ```mlir
    %r = velk.powu %a, %b : l8
    ```
  }];
}

def Velk_PowSOp : Velk_PowOp<"pows"> {
  let summary = "Signed integer power";
  let description = [{
    Raises `lhs` to the power of `rhs`, both read as two's-complement numbers.
    A known base of 1 or a known exponent of 0 folds to 1; a constant base of
    2 becomes a left shift of 1 by the exponent, or 0 for a negative exponent.

    ```mlir
    %r = velk.pows %a, %b : i32
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Bitwise logic
//===----------------------------------------------------------------------===//

def Velk_AndOp : Velk_BinaryOp<"and", [Commutative]> {
  let summary = "Bitwise and";
  let description = [{
    ```mlir
    %r = velk.and %a, %b : l8
    ```
  }];
}

def Velk_OrOp : Velk_BinaryOp<"or", [Commutative]> {
  let summary = "Bitwise or";
  let description = [{
    ```mlir
    %r = velk.or %a, %b : l8
    ```
  }];
}

def Velk_XorOp : Velk_BinaryOp<"xor", [Commutative]> {
  let summary = "Bitwise exclusive or";
  let description = [{
    ```mlir
    %r = velk.xor %a, %b : l8
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Shifts
//===----------------------------------------------------------------------===//

def Velk_ShlOp : Velk_ShiftOp<"shl"> {
  let summary = "Shift left";
  let description = [{
    Shifts `value` left by `amount`, filling with zeros. The amount may have
    any width and domain; the result has the type of `value`.

    ```mlir
    %r = velk.shl %v, %n : l8, i3
    ```
  }];
}

def Velk_ShrOp : Velk_ShiftOp<"shr"> {
  let summary = "Logical shift right";
  let description = [{
    Shifts `value` right by `amount`, filling with zeros.

    ```mlir
    %r = velk.shr %v, %n : l8, i3
    ```
  }];
}

def Velk_AShrOp : Velk_ShiftOp<"ashr"> {
  let summary = "Arithmetic shift right";
  let description = [{
    Shifts `value` right by `amount`, repeating its top bit.

    ```mlir
    %r = velk.ashr %v, %n : l8, i3
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Equality and wildcard equality
//===----------------------------------------------------------------------===//

def Velk_EqOp : Velk_CompareOp<"eq", [Commutative]> {
  let summary = "Logical equality";
  let description = [{
    The `==` operator: X when an unknown bit decides the outcome.

    ```mlir
    %r = velk.eq %a, %b : l8 -> l1
    ```
  }];
}

def Velk_NeOp : Velk_CompareOp<"ne", [Commutative]> {
  let summary = "Logical inequality";
  let description = [{
    The `!=` operator.

    ```mlir
    %r = velk.ne %a, %b : l8 -> l1
    ```
  }];
}

def Velk_WildcardEqOp : Velk_CompareOp<"wildcard_eq"> {
  let summary = "Wildcard equality";
  let description = [{
    The `==?` operator: X and Z bits of `rhs` match anything.

    ```mlir
    %r = velk.wildcard_eq %a, %b : l8 -> l1
    ```
  }];
}

def Velk_WildcardNeOp : Velk_CompareOp<"wildcard_ne"> {
  let summary = "Wildcard inequality";
  let description = [{
    The `!=?` operator.

    ```mlir
    %r = velk.wildcard_ne %a, %b : l8 -> l1
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Case equality
//===----------------------------------------------------------------------===//

def Velk_CaseEqOp : Velk_CaseCompareOp<"case_eq"> {
  let summary = "Case equality";
  let description = [{
    The `===` operator: X and Z compare as themselves; the result is always a
    two-valued bit.

    ```mlir
    %r = velk.case_eq %a, %b : l8
    ```
  }];
}

def Velk_CaseNeOp : Velk_CaseCompareOp<"case_ne"> {
  let summary = "Case inequality";
  let description = [{
    The `!==` operator.

    ```mlir
    %r = velk.case_ne %a, %b : l8
    ```
  }];
}

def Velk_CaseZEqOp : Velk_CaseCompareOp<"casez_eq"> {
  let summary = "Item comparison of a casez statement";
  let description = [{
    Z bits on either side match anything.

    ```mlir
    %r = velk.casez_eq %a, %b : l8
    ```
  }];
}

def Velk_CaseXZEqOp : Velk_CaseCompareOp<"casexz_eq"> {
  let summary = "Item comparison of a casex statement";
  let description = [{
    X and Z bits on either side match anything.

    ```mlir
    %r = velk.casexz_eq %a, %b : l8
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Relational comparisons
//===----------------------------------------------------------------------===//

class Velk_RelationalOp<string mnemonic, string relation>
    : Velk_CompareOp<mnemonic> {
  let summary = relation;
  let description = [{
    ```mlir
    %r = velk.}] # mnemonic # [{ %a, %b : l8 -> l1
    ```
  }];
}

def Velk_UltOp : Velk_RelationalOp<"ult", "Unsigned less than">;
def Velk_UleOp : Velk_RelationalOp<"ule", "Unsigned less than or equal">;
def Velk_UgtOp : Velk_RelationalOp<"ugt", "Unsigned greater than">;
def Velk_UgeOp : Velk_RelationalOp<"uge", "Unsigned greater than or equal">;
def Velk_SltOp : Velk_RelationalOp<"slt", "Signed less than">;
def Velk_SleOp : Velk_RelationalOp<"sle", "Signed less than or equal">;
def Velk_SgtOp : Velk_RelationalOp<"sgt", "Signed greater than">;
def Velk_SgeOp : Velk_RelationalOp<"sge", "Signed greater than or equal">;

//===----------------------------------------------------------------------===//
// Negation and bitwise not
//===----------------------------------------------------------------------===//

def Velk_NegOp : Velk_UnaryOp<"neg"> {
  let summary = "Arithmetic negation";
  let description = [{
    ```mlir
    %r = velk.neg %a : l8
    ```
  }];
}

def Velk_NotOp : Velk_UnaryOp<"not"> {
  let summary = "Bitwise not";
  let description = [{
    ```mlir
    %r = velk.not %a : l8
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Reductions and boolean cast
//===----------------------------------------------------------------------===//

def Velk_ReduceAndOp : Velk_ReduceOp<"reduce_and"> {
  let summary = "And of all bits";
  let description = [{
    ```mlir
    %r = velk.reduce_and %a : l8 -> l1
    ```
  }];
}

def Velk_ReduceOrOp : Velk_ReduceOp<"reduce_or"> {
  let summary = "Or of all bits";
  let description = [{
    ```mlir
    %r = velk.reduce_or %a : l8 -> l1
    ```
  }];
}

def Velk_ReduceXorOp : Velk_ReduceOp<"reduce_xor"> {
  let summary = "Exclusive or of all bits";
  let description = [{
    ```mlir
    %r = velk.reduce_xor %a : l8 -> l1
    ```
  }];
}

def Velk_BoolCastOp : Velk_ReduceOp<"bool_cast", AnyUnpackedType> {
  let summary = "Truth value of any value";
  let description = [{
    A single bit that is 1 when the value is non-zero, in the value's domain.
    A cast of a one-bit value is that value.

    ```mlir
    %r = velk.bool_cast %s : string -> i1
    ```
  }];
  let hasFolder = 1;
}

//===----------------------------------------------------------------------===//
// Conditional expression
//===----------------------------------------------------------------------===//

def Velk_ConditionalOp : Velk_Op<"conditional", [NoRegionArguments,
                                                 RecursiveMemoryEffects]> {
  let summary = "Conditional expression";
  let description = [{
    The `?:` operator: `trueRegion` computes the result when the condition
    holds, `falseRegion` otherwise. Each region is one block ending in
    `velk.yield`.

    ```mlir
    %r = velk.conditional %c : l1 -> l8 {
      velk.yield %a : l8
    } {
      velk.yield %b : l8
    }
    ```
  }];
  let arguments = (ins SingleBitType:$condition);
  let results = (outs AnyUnpackedType:$result);
  let regions = (region SingleBlockRegion:$trueRegion,
                        SingleBlockRegion:$falseRegion);
  let assemblyFormat = [{
    $condition attr-dict `:` type($condition) `->` type($result)
    $trueRegion $falseRegion
  }];
}

def Velk_YieldOp : Velk_Op<"yield", [
    ParentOneOf<["ConditionalOp", "GlobalVariableOp"]>, Pure, Terminator]> {
  let summary = "Value of a conditional branch or a global initializer";
  let description = [{
    Hands its operand out of the region; its type must be what the parent
    produces.

    ```mlir
    velk.yield %v : l8
    ```
  }];
  let arguments = (ins AnyUnpackedType:$value);
  let assemblyFormat = "attr-dict $value `:` type($value)";
  let hasVerifier = 1;
}

#endif // VELK_INTEGEROPS_TD
