//===- VelkRealOps.td - Reals and math built-ins -----------*- tablegen -*-===//
//
// The real constant, real arithmetic and comparisons, conversions between
// reals and integers, the real math built-ins, the bit reinterpretation
// built-ins and `$clog2`.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_REALOPS_TD
#define VELK_REALOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "velk/VelkIntegerOps.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Constraints of this group
//===----------------------------------------------------------------------===//

// A builtin float of any float type. With no value type, the value is read
// without an expected type and printed with its own.
def ArbitraryFloatAttr
    : Attr<CPred<"::llvm::isa<::mlir::FloatAttr>($_self)">,
           "arbitrary float attribute"> {
  let storageType = "::mlir::FloatAttr";
  let returnType = "::llvm::APFloat";
  let convertFromStorage = "$_self.getValue()";
}

// Each of these accepts one type, so they are buildable: fixed results infer
// and unwritten operand types resolve.
def RealF64 : VelkTypeConstraint<
    CPred<"::orvane::velk::isRealType($_self, 64)">,
    "64-bit real type, aka. real", "RealType">,
    BuildableType<"::orvane::velk::RealType::get($_builder.getContext(), "
                  "::orvane::velk::RealWidth::f64)">;

def RealF32 : VelkTypeConstraint<
    CPred<"::orvane::velk::isRealType($_self, 32)">,
    "32-bit real type, aka. shortreal", "RealType">,
    BuildableType<"::orvane::velk::RealType::get($_builder.getContext(), "
                  "::orvane::velk::RealWidth::f32)">;

def TwoValuedI64 : FixedIntType<64, "TwoValued">;

//===----------------------------------------------------------------------===//
// Families
//===----------------------------------------------------------------------===//

// Two operands and a result of one real type. Not commutative: nothing
// reorders real arithmetic.
class Velk_RealBinaryOp<string mnemonic>
    : Velk_BinaryOp<mnemonic, [], AnyRealType>;

// Comparisons of two reals of one type. The result is always `i1`: the
// buildable result type infers it whatever the operands, and the domain
// relation, which asks the same of a real `lhs`, never fires after it.
class Velk_RealCompareOp<string mnemonic, list<Trait> traits = []>
    : Velk_CompareOp<mnemonic, traits, AnyRealType, BitType>;

// A real math system function of IEEE 1800: `f64` in, `f64` out. The parser
// reads any real type and leaves the width to the verifier.
class Velk_RealMathBIOp<string name, string meaning>
    : Velk_Op<"builtin." # name, [SameOperandsAndResultType]> {
  let summary = "`$" # name # "`: " # meaning;
  let description = "The real function `$" # name # "` of IEEE 1800 on a "
      # "`real`. It declares no effects, so it is never erased, merged or "
      # "moved.\n\n```mlir\n%r = velk.builtin." # name # " %x : f64\n```";
  let arguments = (ins RealF64:$input);
  let results = (outs RealF64:$result);
  let assemblyFormat = "$input attr-dict `:` type($input)";
}

// A bit pattern read as a real. The parser reads any integer type and leaves
// the width and domain to the verifier; the result is fixed.
class Velk_BitsToRealBIOp<string mnemonic, TypeConstraint bitsType,
                          TypeConstraint realType>
    : Velk_Op<"builtin." # mnemonic> {
  let arguments = (ins bitsType:$input);
  let results = (outs realType:$result);
  let assemblyFormat = "$input attr-dict `:` type($input)";
}

// A real's bit pattern: both types are fixed, so none is written.
class Velk_RealToBitsBIOp<string mnemonic, TypeConstraint realType,
                          TypeConstraint bitsType>
    : Velk_Op<"builtin." # mnemonic> {
  let arguments = (ins realType:$input);
  let results = (outs bitsType:$result);
  let assemblyFormat = "$input attr-dict";
}

//===----------------------------------------------------------------------===//
// Constant
//===----------------------------------------------------------------------===//

// Not constant-like: real values are never folded or materialized.
def Velk_ConstantRealOp : Velk_Op<"constant_real", [
    DeclareOpInterfaceMethods<InferTypeOpInterface>, Pure]> {
  let summary = "A real or shortreal literal";
  let description = [{
    The result is `f32` for an `f32` value and `f64` for an `f64` value; a
    value without a written type is `f64`. No other float type is accepted.

    ```mlir
    %r = velk.constant_real 1.500000e+00 : f64
    %s = velk.constant_real 2.500000e-01 : f32
    ```
  }];
  let arguments = (ins ArbitraryFloatAttr:$value);
  let results = (outs AnyRealType:$result);
  let assemblyFormat = "$value attr-dict";
}

//===----------------------------------------------------------------------===//
// Arithmetic
//===----------------------------------------------------------------------===//

def Velk_AddRealOp : Velk_RealBinaryOp<"fadd"> {
  let summary = "Real addition";
  let description = [{
    Adds two reals of one type. Nothing evaluates it, constants included.

    ```mlir
    %r = velk.fadd %a, %b : f64
    ```
  }];
}

def Velk_SubRealOp : Velk_RealBinaryOp<"fsub"> {
  let summary = "Real subtraction";
  let description = [{
    Subtracts `rhs` from `lhs`.

    ```mlir
    %r = velk.fsub %a, %b : f64
    ```
  }];
}

def Velk_MulRealOp : Velk_RealBinaryOp<"fmul"> {
  let summary = "Real multiplication";
  let description = [{
    Multiplies two reals of one type.

    ```mlir
    %r = velk.fmul %a, %b : f32
    ```
  }];
}

def Velk_DivRealOp : Velk_RealBinaryOp<"fdiv"> {
  let summary = "Real division";
  let description = [{
    Divides `lhs` by `rhs`.

    ```mlir
    %r = velk.fdiv %a, %b : f64
    ```
  }];
}

def Velk_PowRealOp : Velk_RealBinaryOp<"fpow"> {
  let summary = "Real power";
  let description = [{
    `lhs` raised to the power `rhs`, the `**` of two reals.

    ```mlir
    %r = velk.fpow %a, %b : f64
    ```
  }];
}

def Velk_NegRealOp : Velk_UnaryOp<"fneg", AnyRealType> {
  let summary = "Real negation";
  let description = [{
    The operand with its sign flipped, of the operand's type.

    ```mlir
    %r = velk.fneg %a : f64
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Comparisons
//===----------------------------------------------------------------------===//

def Velk_EqRealOp : Velk_RealCompareOp<"feq", [Commutative]> {
  let summary = "Real equality";
  let description = [{
    Whether `lhs` equals `rhs`.

    ```mlir
    %r = velk.feq %a, %b : f64 -> i1
    ```
  }];
}

def Velk_NeRealOp : Velk_RealCompareOp<"fne", [Commutative]> {
  let summary = "Real inequality";
  let description = [{
    Whether `lhs` differs from `rhs`.

    ```mlir
    %r = velk.fne %a, %b : f64 -> i1
    ```
  }];
}

def Velk_FltOp : Velk_RealCompareOp<"flt"> {
  let summary = "Real less-than";
  let description = [{
    Whether `lhs` is less than `rhs`.

    ```mlir
    %r = velk.flt %a, %b : f64 -> i1
    ```
  }];
}

def Velk_FleOp : Velk_RealCompareOp<"fle"> {
  let summary = "Real less-than-or-equal";
  let description = [{
    Whether `lhs` is less than or equal to `rhs`.

    ```mlir
    %r = velk.fle %a, %b : f32 -> i1
    ```
  }];
}

def Velk_FgtOp : Velk_RealCompareOp<"fgt"> {
  let summary = "Real greater-than";
  let description = [{
    Whether `lhs` is greater than `rhs`.

    ```mlir
    %r = velk.fgt %a, %b : f64 -> i1
    ```
  }];
}

def Velk_FgeOp : Velk_RealCompareOp<"fge"> {
  let summary = "Real greater-than-or-equal";
  let description = [{
    Whether `lhs` is greater than or equal to `rhs`.

    ```mlir
    %r = velk.fge %a, %b : f64 -> i1
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Conversions
//===----------------------------------------------------------------------===//

def Velk_ConvertRealOp
    : Velk_WrittenConversionOp<"convert_real", AnyRealType, AnyRealType> {
  let summary = "A real brought to the same or the other real width";
  let description = [{
    Folds to its operand when both types are the same.

    ```mlir
    %r = velk.convert_real %s : f32 -> f64
    ```
  }];
  let hasFolder = 1;
}

def Velk_RealToIntOp
    : Velk_WrittenConversionOp<"real_to_int", AnyRealType, TwoValuedIntType> {
  let summary = "A real brought to a two-valued integer";
  let description = [{
    The integer may have any width.

    ```mlir
    %i = velk.real_to_int %r : f64 -> i32
    ```
  }];
}

def Velk_SIntToRealOp
    : Velk_WrittenConversionOp<"sint_to_real", TwoValuedIntType, AnyRealType> {
  let summary = "A two-valued integer, read as signed, brought to a real";
  let description = [{
    The integer may have any width.

    ```mlir
    %r = velk.sint_to_real %i : i32 -> f64
    ```
  }];
}

def Velk_UIntToRealOp
    : Velk_WrittenConversionOp<"uint_to_real", TwoValuedIntType, AnyRealType> {
  let summary = "A two-valued integer, read as unsigned, brought to a real";
  let description = [{
    The integer may have any width.

    ```mlir
    %r = velk.uint_to_real %i : i8 -> f32
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Real math built-ins
//===----------------------------------------------------------------------===//

def Velk_SinBIOp : Velk_RealMathBIOp<"sin", "sine">;
def Velk_CosBIOp : Velk_RealMathBIOp<"cos", "cosine">;
def Velk_TanBIOp : Velk_RealMathBIOp<"tan", "tangent">;
def Velk_AsinBIOp : Velk_RealMathBIOp<"asin", "arc sine">;
def Velk_AcosBIOp : Velk_RealMathBIOp<"acos", "arc cosine">;
def Velk_AtanBIOp : Velk_RealMathBIOp<"atan", "arc tangent">;
def Velk_SinhBIOp : Velk_RealMathBIOp<"sinh", "hyperbolic sine">;
def Velk_CoshBIOp : Velk_RealMathBIOp<"cosh", "hyperbolic cosine">;
def Velk_TanhBIOp : Velk_RealMathBIOp<"tanh", "hyperbolic tangent">;
def Velk_AsinhBIOp : Velk_RealMathBIOp<"asinh", "inverse hyperbolic sine">;
def Velk_AcoshBIOp : Velk_RealMathBIOp<"acosh", "inverse hyperbolic cosine">;
def Velk_AtanhBIOp : Velk_RealMathBIOp<"atanh", "inverse hyperbolic tangent">;
def Velk_ExpBIOp : Velk_RealMathBIOp<"exp", "e raised to the operand">;
def Velk_LnBIOp : Velk_RealMathBIOp<"ln", "natural logarithm">;
def Velk_Log10BIOp : Velk_RealMathBIOp<"log10", "decimal logarithm">;
def Velk_SqrtBIOp : Velk_RealMathBIOp<"sqrt", "square root">;
def Velk_FloorBIOp
    : Velk_RealMathBIOp<"floor", "the largest integral real not above the "
                                 "operand">;
def Velk_CeilBIOp
    : Velk_RealMathBIOp<"ceil", "the smallest integral real not below the "
                                "operand">;

//===----------------------------------------------------------------------===//
// Bit reinterpretation built-ins
//===----------------------------------------------------------------------===//

def Velk_BitstorealBIOp
    : Velk_BitsToRealBIOp<"bitstoreal", TwoValuedI64, RealF64> {
  let summary = "`$bitstoreal`: 64 bits read as a `real`";
  let description = [{
    The operand is an `i64`, the result an `f64`.

    ```mlir
    %r = velk.builtin.bitstoreal %bits : i64
    ```
  }];
}

def Velk_BitstoshortrealBIOp
    : Velk_BitsToRealBIOp<"bitstoshortreal", TwoValuedI32, RealF32> {
  let summary = "`$bitstoshortreal`: 32 bits read as a `shortreal`";
  let description = [{
    The operand is an `i32`, the result an `f32`.

    ```mlir
    %r = velk.builtin.bitstoshortreal %bits : i32
    ```
  }];
}

def Velk_RealtobitsBIOp
    : Velk_RealToBitsBIOp<"realtobits", RealF64, TwoValuedI64> {
  let summary = "`$realtobits`: the 64 bits of a `real`";
  let description = [{
    The operand is an `f64`, the result an `i64`.

    ```mlir
    %bits = velk.builtin.realtobits %r
    ```
  }];
}

def Velk_ShortrealtobitsBIOp
    : Velk_RealToBitsBIOp<"shortrealtobits", RealF32, TwoValuedI32> {
  let summary = "`$shortrealtobits`: the 32 bits of a `shortreal`";
  let description = [{
    The operand is an `f32`, the result an `i32`.

    ```mlir
    %bits = velk.builtin.shortrealtobits %s
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Ceiling logarithm
//===----------------------------------------------------------------------===//

def Velk_Clog2BIOp : Velk_Op<"builtin.clog2", [SameOperandsAndResultType]> {
  let summary = "`$clog2`: the ceiling of the base-2 logarithm";
  let description = [{
    The result has the operand's type, width and domain included. It declares
    no effects and never folds, not even on a constant.

    ```mlir
    %r = velk.builtin.clog2 %x : l8
    ```
  }];
  let arguments = (ins SimpleBitVectorTypeWithArticle:$input);
  let results = (outs SimpleBitVectorTypeWithArticle:$result);
  let assemblyFormat = "$input attr-dict `:` type($input)";
}

#endif // VELK_REALOPS_TD
