//===- VelkStringOps.td - Strings --------------------------*- tablegen -*-===//

#ifndef VELK_STRINGOPS_TD
#define VELK_STRINGOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "velk/VelkEnums.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Types of the string methods
//===----------------------------------------------------------------------===//

// A character.
def TwoValuedI8 : FixedIntType<8, "TwoValued">;

// The SystemVerilog `integer` that atoi and its kin yield and itoa and its
// kin take.
def FourValuedI32 : FixedIntType<32, "FourValued">;

// String storage that the in-place updates write; of class `RefType`, so
// formats write its body alone (`<string>`).
def StringRefType
    : VelkRefTo<"StringType", "ref of the SystemVerilog `string` type">;

//===----------------------------------------------------------------------===//
// Methods
//===----------------------------------------------------------------------===//

// A string method. It declares no effects, so an unused one stays and two
// identical ones are not merged.
class Velk_StringMethodOp<string mnemonic, list<Trait> traits = []>
    : Velk_Op<"string." # mnemonic, traits>;

//===----------------------------------------------------------------------===//
// Constants and concatenation
//===----------------------------------------------------------------------===//

// Not constant-like and without a fold: nothing treats the text as bits.
def Velk_ConstantStringOp : Velk_Op<"constant_string", [Pure]> {
  let summary = "A string literal as an integer value";
  let description = [{
    The text held in an integer of the creator's choice, where SystemVerilog
    uses a literal as an integral value. No rule relates the length of the
    text to the width, and the dialect defines no encoding.

    ```mlir
    %0 = velk.constant_string "abcd" : i32
    ```
  }];
  let arguments = (ins StrAttr:$value);
  let results = (outs SimpleBitVectorTypeWithArticle:$result);
  let assemblyFormat = "$value attr-dict `:` type($result)";
}

def Velk_StringConcatOp : Velk_Op<"string.concat"> {
  let summary = "Strings joined in operand order";
  let description = [{
    Any number of strings, none included.

    ```mlir
    %2 = velk.string.concat (%0, %1)
    ```
  }];
  let arguments = (ins Variadic<AnyStringType>:$inputs);
  let results = (outs AnyStringType:$result);
  let assemblyFormat = "` ` `(` $inputs `)` attr-dict";
}

//===----------------------------------------------------------------------===//
// Comparisons
//===----------------------------------------------------------------------===//

def Velk_StringCmpOp : Velk_Op<"string_cmp", [Pure, SameTypeOperands]> {
  let summary = "Compares two strings with an equality or relational operator";
  let description = [{
    ```mlir
    %2 = velk.string_cmp lt %0, %1 : string -> i1
    ```
  }];
  let arguments = (ins StringCmpPredicate:$predicate, AnyStringType:$lhs,
                       AnyStringType:$rhs);
  let results = (outs BitType:$result);
  let assemblyFormat = [{
    $predicate $lhs `,` $rhs attr-dict `:` type($lhs) `->` type($result)
  }];
}

// The `compare` and `icompare` methods: an `int` below, equal to or above
// zero.
class Velk_StringCompareMethodOp<string mnemonic>
    : Velk_StringMethodOp<mnemonic> {
  let arguments = (ins AnyStringType:$lhs, AnyStringType:$rhs);
  let results = (outs TwoValuedI32:$result);
  let assemblyFormat = "$lhs `,` $rhs attr-dict";
}

def Velk_StringCompareOp : Velk_StringCompareMethodOp<"compare"> {
  let summary = "Compares two strings, `compare`";
  let description = [{
    ```mlir
    %2 = velk.string.compare %0, %1
    ```
  }];
}

def Velk_StringICompareOp : Velk_StringCompareMethodOp<"icompare"> {
  let summary = "Compares two strings ignoring case, `icompare`";
  let description = [{
    ```mlir
    %2 = velk.string.icompare %0, %1
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Queries and case conversion
//===----------------------------------------------------------------------===//

// A method of one string with no other operand.
class Velk_StringUnaryMethodOp<string mnemonic, TypeConstraint resultType>
    : Velk_StringMethodOp<mnemonic> {
  let arguments = (ins AnyStringType:$str);
  let results = (outs resultType:$result);
  let assemblyFormat = "$str attr-dict";
}

def Velk_StringLenOp : Velk_StringUnaryMethodOp<"len", TwoValuedI32> {
  let summary = "The number of characters of a string, `len`";
  let description = [{
    ```mlir
    %n = velk.string.len %s
    ```
  }];
}

def Velk_StringGetOp : Velk_StringMethodOp<"get"> {
  let summary = "The character at a position, `getc`";
  let description = [{
    ```mlir
    %c = velk.string.get %s[%i]
    ```
  }];
  let arguments = (ins AnyStringType:$str, TwoValuedI32:$index);
  let results = (outs TwoValuedI8:$result);
  let assemblyFormat = "$str `[` $index `]` attr-dict";
}

def Velk_StringSubstrOp : Velk_StringMethodOp<"substr"> {
  let summary = "The characters from one position to another, `substr`";
  let description = [{
    ```mlir
    %t = velk.string.substr %s[%a : %b]
    ```
  }];
  let arguments = (ins AnyStringType:$str, TwoValuedI32:$start,
                       TwoValuedI32:$end);
  let results = (outs AnyStringType:$result);
  let assemblyFormat = "$str `[` $start `:` $end `]` attr-dict";
}

def Velk_StringToUpperOp : Velk_StringUnaryMethodOp<"toupper", AnyStringType> {
  let summary = "The string in upper case, `toupper`";
  let description = [{
    ```mlir
    %u = velk.string.toupper %s
    ```
  }];
}

def Velk_StringToLowerOp : Velk_StringUnaryMethodOp<"tolower", AnyStringType> {
  let summary = "The string in lower case, `tolower`";
  let description = [{
    ```mlir
    %l = velk.string.tolower %s
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Numbers read from strings
//===----------------------------------------------------------------------===//

// The number a string starts with. The result type is written, though of the
// integers only `l32` verifies; the parser takes the written one.
class Velk_StringToNumberOp<string mnemonic,
                            TypeConstraint resultType = FourValuedI32>
    : Velk_StringMethodOp<mnemonic> {
  let arguments = (ins AnyStringType:$str);
  let results = (outs resultType:$result);
  let assemblyFormat = "$str attr-dict `:` type($result)";
}

def Velk_StringAtoiOp : Velk_StringToNumberOp<"atoi"> {
  let summary = "The decimal number a string starts with, `atoi`";
  let description = [{
    ```mlir
    %n = velk.string.atoi %s : l32
    ```
  }];
}

def Velk_StringAtohexOp : Velk_StringToNumberOp<"atohex"> {
  let summary = "The hexadecimal number a string starts with, `atohex`";
  let description = [{
    ```mlir
    %n = velk.string.atohex %s : l32
    ```
  }];
}

def Velk_StringAtooctOp : Velk_StringToNumberOp<"atooct"> {
  let summary = "The octal number a string starts with, `atooct`";
  let description = [{
    ```mlir
    %n = velk.string.atooct %s : l32
    ```
  }];
}

def Velk_StringAtobinOp : Velk_StringToNumberOp<"atobin"> {
  let summary = "The binary number a string starts with, `atobin`";
  let description = [{
    ```mlir
    %n = velk.string.atobin %s : l32
    ```
  }];
}

def Velk_StringAtorealOp : Velk_StringToNumberOp<"atoreal", AnyRealType> {
  let summary = "The real number a string starts with, `atoreal`";
  let description = [{
    Either real width; the written one is the result's.

    ```mlir
    %r = velk.string.atoreal %s : f64
    ```
  }];
}

//===----------------------------------------------------------------------===//
// In-place updates
//===----------------------------------------------------------------------===//

// Replaces the string in `dst` by the text of a number.
class Velk_NumberToStringOp<string mnemonic, TypeConstraint inputType>
    : Velk_StringMethodOp<mnemonic> {
  let arguments = (ins StringRefType:$dst, inputType:$input);
  let assemblyFormat = [{
    $dst `,` $input attr-dict `:` type($dst) `,` type($input)
  }];
}

def Velk_StringPutOp : Velk_StringMethodOp<"put"> {
  let summary = "Stores a character at a position of a string, `putc`";
  let description = [{
    ```mlir
    velk.string.put %dst[%i], %c : <string>
    ```
  }];
  let arguments = (ins StringRefType:$dst, TwoValuedI32:$index,
                       TwoValuedI8:$character);
  let assemblyFormat = [{
    $dst `[` $index `]` `,` $character attr-dict `:` type($dst)
  }];
}

def Velk_StringItoaOp : Velk_NumberToStringOp<"itoa", FourValuedI32> {
  let summary = "Stores the decimal text of an integer, `itoa`";
  let description = [{
    ```mlir
    velk.string.itoa %dst, %n : <string>, l32
    ```
  }];
}

def Velk_StringHextoaOp : Velk_NumberToStringOp<"hextoa", FourValuedI32> {
  let summary = "Stores the hexadecimal text of an integer, `hextoa`";
  let description = [{
    ```mlir
    velk.string.hextoa %dst, %n : <string>, l32
    ```
  }];
}

def Velk_StringOcttoaOp : Velk_NumberToStringOp<"octtoa", FourValuedI32> {
  let summary = "Stores the octal text of an integer, `octtoa`";
  let description = [{
    ```mlir
    velk.string.octtoa %dst, %n : <string>, l32
    ```
  }];
}

def Velk_StringBintoaOp : Velk_NumberToStringOp<"bintoa", FourValuedI32> {
  let summary = "Stores the binary text of an integer, `bintoa`";
  let description = [{
    ```mlir
    velk.string.bintoa %dst, %n : <string>, l32
    ```
  }];
}

def Velk_StringRealtoaOp : Velk_NumberToStringOp<"realtoa", AnyRealType> {
  let summary = "Stores the text of a real number, `realtoa`";
  let description = [{
    ```mlir
    velk.string.realtoa %dst, %r : <string>, f64
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Conversions
//===----------------------------------------------------------------------===//

def Velk_IntToStringOp : Velk_Op<"int_to_string", [Pure]> {
  let summary = "A two-valued integer as a string";
  let description = [{
    ```mlir
    %s = velk.int_to_string %i : i32
    ```
  }];
  let arguments = (ins TwoValuedIntType:$input);
  let results = (outs AnyStringType:$result);
  let assemblyFormat = "$input attr-dict `:` type($input)";
}

// The width comes from the written result type, so nothing is inferred.
def Velk_StringToIntOp : Velk_Op<"string_to_int", [Pure]> {
  let summary = "A string as a two-valued integer of a chosen width";
  let description = [{
    ```mlir
    %i = velk.string_to_int %s : i32
    ```
  }];
  let arguments = (ins AnyStringType:$input);
  let results = (outs TwoValuedIntType:$result);
  let assemblyFormat = "$input attr-dict `:` type($result)";
}

def Velk_FormatStringToStringOp : Velk_Op<"fstring_to_string", [Pure]> {
  let summary = "The text a format string renders, as a string";
  let description = [{
    ```mlir
    %s = velk.fstring_to_string %fmt
    ```
  }];
  let arguments = (ins AnyFormatStringType:$fmt);
  let results = (outs AnyStringType:$result);
  let assemblyFormat = "$fmt attr-dict";
}

#endif // VELK_STRINGOPS_TD
