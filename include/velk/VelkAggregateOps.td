//===- VelkAggregateOps.td - Aggregates and conversions ----*- tablegen -*-===//
//
// Concatenation, extraction, struct, union and array construction and access,
// and the conversions between domains, widths, builtin integers and simple
// bit vectors.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_AGGREGATEOPS_TD
#define VELK_AGGREGATEOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/MemorySlotInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Type tests of this group
//===----------------------------------------------------------------------===//

def PackedTypeWithKnownSize : VelkTypeConstraint<
    And<[CPred<"::llvm::isa<::orvane::velk::PackedType>($_self)">,
         CPred<"::llvm::cast<::orvane::velk::PackedType>($_self)"
               ".getBitSize().has_value()">]>,
    "packed type with known size", "PackedType">;

def AnyStructType : VelkTypeConstraint<
    CPred<"::llvm::isa<::orvane::velk::StructType, "
          "::orvane::velk::UnpackedStructType>($_self)">,
    "packed or unpacked struct type", "UnpackedType">;

def AnyStructRefType : VelkRefOf<AnyStructType.predicate,
                                 "ref of packed or unpacked struct type">;

def AnyStaticArrayType : VelkTypeConstraint<
    CPred<"::llvm::isa<::orvane::velk::ArrayType, "
          "::orvane::velk::UnpackedArrayType>($_self)">,
    "packed or unpacked static array type", "UnpackedType">;

def FourValuedIntType : VelkTypeConstraint<
    CPred<"::orvane::velk::isIntType($_self, "
          "::orvane::velk::Domain::FourValued)">,
    "four-valued integer type", "IntType">;

//===----------------------------------------------------------------------===//
// Builtin-integer and simple-bit-vector conversions
//===----------------------------------------------------------------------===//

// A conversion whose result type follows from its operand's type through the
// class's `deriveResultType`, which also states the relation the verifier
// checks. Inference fails, and the parser reports at the operation name, when
// the operand's type has no such result; builders handed the wrong kind of
// operand thus fail instead of casting blindly.
class Velk_DerivedConversionOp<string mnemonic, TypeConstraint inputType,
                               TypeConstraint resultType, string relation>
    : Velk_Op<mnemonic, [Pure,
        PredOpTrait<relation, CPred<"$result.getType() == "
                                    "deriveResultType($input.getType())">>,
        DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let arguments = (ins inputType:$input);
  let results = (outs resultType:$result);
  let assemblyFormat = "$input attr-dict `:` type($input)";

  let extraClassDeclaration = [{
    /// The result type for an operand of type `input`; null when there is
    /// none, after a report at `loc` when one is given.
    static ::mlir::Type
    deriveResultType(::mlir::Type input,
                     ::std::optional<::mlir::Location> loc = ::std::nullopt);
  }];
  let extraClassDefinition = [{
    ::llvm::LogicalResult $cppClass::inferReturnTypes(
        ::mlir::MLIRContext *, ::std::optional<::mlir::Location> location,
        ::mlir::ValueRange operands, ::mlir::DictionaryAttr,
        ::mlir::OpaqueProperties, ::mlir::RegionRange,
        ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes) {
      return ::orvane::velk::inferFromFirstOperand(
          operands, inferredReturnTypes, [&](::mlir::Type input) {
            return deriveResultType(input, location);
          });
    }
  }];
}

def Velk_ToBuiltinIntOp : Velk_DerivedConversionOp<"to_builtin_int",
    TwoValuedIntType, AnyInteger,
    "result is builtin integer matching input type"> {
  let summary = "convert a two-valued integer to a builtin integer";
  let description = [{
    The way out to MLIR's own integers: the result is the signless builtin
    integer of the operand's width.

    ```mlir
    %r = velk.to_builtin_int %v : i8   // %r : i8 (builtin)
    ```
  }];
}

def Velk_FromBuiltinIntOp : Velk_DerivedConversionOp<"from_builtin_int",
    AnyInteger, TwoValuedIntType,
    "result is Velk integer matching input type"> {
  let summary = "convert a builtin integer to a two-valued integer";
  let description = [{
    The way in from MLIR's integers of any signedness: the result is the
    two-valued integer of the operand's width.

    ```mlir
    %r = velk.from_builtin_int %v : si8   // %r : !velk.i8
    ```
  }];
}

def Velk_PackedToSBVOp : Velk_DerivedConversionOp<"packed_to_sbv",
    PackedTypeWithKnownSize, SimpleBitVectorTypeWithArticle,
    "input type is simple bit vector equivalent of result"> {
  let summary = "view a packed value as its simple bit vector";
  let description = [{
    The result is the integer of the operand type's bit size and domain.

    ```mlir
    %r = velk.packed_to_sbv %v : struct<{a: l4, b: i2}>   // %r : !velk.l6
    ```
  }];
}

def Velk_SBVToPackedOp : Velk_Op<"sbv_to_packed", [Pure,
    TypesMatchWith<"result type is simple bit vector equivalent of input",
                   "result", "input",
                   "::llvm::cast<::orvane::velk::PackedType>($_self)"
                   ".getSimpleBitVector()">]> {
  let summary = "view a simple bit vector as a packed value";
  let description = [{
    The written type is the result; the operand is its simple bit vector.

    ```mlir
    %r = velk.sbv_to_packed %v : struct<{a: l4, b: i2}>   // %v : !velk.l6
    ```
  }];
  let arguments = (ins SimpleBitVectorTypeWithArticle:$input);
  let results = (outs PackedTypeWithKnownSize:$result);
  let assemblyFormat = "$input attr-dict `:` type($result)";
}

//===----------------------------------------------------------------------===//
// Structs
//===----------------------------------------------------------------------===//

def Velk_StructCreateOp : Velk_Op<"struct_create", [Pure]> {
  let summary = "build a struct value from one value per member";
  let description = [{
    ```mlir
    %s = velk.struct_create %a, %b : !velk.i8, !velk.l1 -> struct<{x: i8, y: l1}>
    ```
  }];
  let arguments = (ins Variadic<AnyUnpackedType>:$fields);
  let results = (outs AnyStructType:$result);
  let assemblyFormat = [{
    ($fields^)? attr-dict `:` `` custom<VariadicTypes>(type($fields)) `->`
    type($result)
  }];
  let hasVerifier = 1;
  let hasFolder = 1;
}

// Reads one member, named by `fieldName`, of a struct value or reference.
class Velk_StructFieldOp<string mnemonic, TypeConstraint inputType,
                         TypeConstraint resultType, list<Trait> traits = []>
    : Velk_Op<mnemonic, !listconcat([Pure], traits)> {
  let arguments = (ins StrAttr:$fieldName, inputType:$input);
  let results = (outs resultType:$result);
  let assemblyFormat = [{
    $input `,` $fieldName attr-dict `:` type($input) `->` type($result)
  }];
  let hasVerifier = 1;
}

def Velk_StructExtractOp : Velk_StructFieldOp<"struct_extract", AnyStructType,
                                              AnyUnpackedType> {
  let summary = "read one member of a struct value";
  let description = [{
    ```mlir
    %v = velk.struct_extract %s, "x" : struct<{x: i8, y: l1}> -> i8
    ```
  }];
  let hasFolder = 1;
}

// The accessor through which `--sroa` splits struct variables; its hooks
// live with the variable's in VelkMemorySlot.cpp.
def Velk_StructExtractRefOp : Velk_StructFieldOp<"struct_extract_ref",
    AnyStructRefType, AnyRefType,
    [DeclareOpInterfaceMethods<DestructurableAccessorOpInterface>]> {
  let summary = "refer to one member of a referenced struct";
  let description = [{
    ```mlir
    %m = velk.struct_extract_ref %r, "x" : <struct<{x: i8, y: l1}>> -> <i8>
    ```
  }];
}

def Velk_StructInjectOp : Velk_Op<"struct_inject", [Pure,
    AllTypesMatch<["input", "result"]>]> {
  let summary = "a copy of a struct value with one member replaced";
  let description = [{
    Chains of injections collapse: into one `velk.struct_create` when they fix
    every member, or into one injection per member when they write a member
    more than once.

    ```mlir
    %t = velk.struct_inject %s, "x", %v : struct<{x: i8, y: l1}>, i8
    ```
  }];
  let arguments = (ins AnyStructType:$input, StrAttr:$fieldName,
                       AnyUnpackedType:$newValue);
  let results = (outs AnyStructType:$result);
  let assemblyFormat = [{
    $input `,` $fieldName `,` $newValue attr-dict `:` type($input) `,`
    type($newValue)
  }];
  let hasVerifier = 1;
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
}

//===----------------------------------------------------------------------===//
// Concatenation and replication
//===----------------------------------------------------------------------===//

// Joins its operands into one value as wide as all of them together; the
// result type is inferred, four-valued when any operand is.
class Velk_ConcatenationOp<string mnemonic, Type operandType,
                           Type resultType>
    : Velk_Op<mnemonic, [Pure,
                         DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let arguments = (ins Variadic<operandType>:$values);
  let results = (outs resultType:$result);
  let assemblyFormat = [{
    ($values^)? attr-dict `:` custom<ParenthesizedTypes>(type($values)) `->`
    type($result)
  }];
}

def Velk_ConcatOp : Velk_ConcatenationOp<"concat",
                                         SimpleBitVectorTypeWithArticle,
                                         SimpleBitVectorTypeWithArticle> {
  let summary = "concatenate simple bit vectors";
  let description = [{
    ```mlir
    %r = velk.concat %a, %b : (!velk.l8, !velk.i4) -> l12
    ```
  }];
}

def Velk_ConcatRefOp : Velk_ConcatenationOp<"concat_ref", AnyRefType,
                                            AnyRefType> {
  let summary = "concatenate references to packed values of known size";
  let description = [{
    ```mlir
    %r = velk.concat_ref %x, %y : (!velk.ref<l8>, !velk.ref<i4>) -> <l12>
    ```
  }];
}

def Velk_ReplicateOp : Velk_WrittenConversionOp<"replicate",
    SimpleBitVectorTypeWithArticle, SimpleBitVectorTypeWithArticle> {
  let summary = "repeat a simple bit vector";
  let description = [{
    The creator states the result; nothing relates it to the operand.

    ```mlir
    %r = velk.replicate %a : l4 -> l8
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Bit and element extraction
//===----------------------------------------------------------------------===//

// Nothing relates the position or the stated result type to the input.
class Velk_ExtractionOp<string mnemonic, TypeConstraint type>
    : Velk_Op<mnemonic, [Pure]> {
  let arguments = (ins type:$input, I32Attr:$lowBit);
  let results = (outs type:$result);
  let assemblyFormat = [{
    $input `from` $lowBit attr-dict `:` type($input) `->` type($result)
  }];
}

class Velk_DynamicExtractionOp<string mnemonic, TypeConstraint type>
    : Velk_Op<mnemonic, [Pure]> {
  let arguments = (ins type:$input, AnyUnpackedType:$index);
  let results = (outs type:$result);
  let assemblyFormat = [{
    $input `from` $index attr-dict `:` type($input) `,` type($index) `->`
    type($result)
  }];
}

def Velk_ExtractOp : Velk_ExtractionOp<"extract", AnyUnpackedType> {
  let summary = "a part of a value at a constant position";
  let description = [{
    ```mlir
    %r = velk.extract %a from 3 : l8 -> l2
    ```
  }];
}

def Velk_ExtractRefOp : Velk_ExtractionOp<"extract_ref", AnyRefType> {
  let summary = "refer to a part of referenced storage at a constant position";
  let description = [{
    ```mlir
    %r = velk.extract_ref %p from 3 : <l8> -> <l2>
    ```
  }];
}

def Velk_DynExtractOp : Velk_DynamicExtractionOp<"dyn_extract",
                                                 AnyUnpackedType> {
  let summary = "a part of a value at a computed position";
  let description = [{
    ```mlir
    %r = velk.dyn_extract %a from %i : l8, i3 -> l1
    ```
  }];
}

def Velk_DynExtractRefOp : Velk_DynamicExtractionOp<"dyn_extract_ref",
                                                    AnyRefType> {
  let summary = "refer to a part of referenced storage at a computed position";
  let description = [{
    ```mlir
    %r = velk.dyn_extract_ref %p from %i : <l8>, i3 -> <l1>
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Domain and width conversions
//===----------------------------------------------------------------------===//

def Velk_ConversionOp
    : Velk_WrittenConversionOp<"conversion", NonTokenType, NonTokenType> {
  let summary = "convert a value to another type";
  let description = [{
    Any two types but tokens; consumers give the conversion its meaning.
    Both types are written in full.

    ```mlir
    %r = velk.conversion %v : !velk.l8 -> !velk.i8
    ```
  }];
  let hasFolder = 1;
}

// Changes the width of a simple bit vector and keeps its domain.
class Velk_WidthConversionOp<string mnemonic, string comparison,
                             string relation>
    : Velk_WrittenConversionOp<mnemonic, SimpleBitVectorTypeWithArticle,
                               SimpleBitVectorTypeWithArticle, [
        AllMatchSameOperatorTrait<["input", "result"],
            "::llvm::cast<::orvane::velk::IntType>($_self.getType())"
            ".getDomain()", "domain">,
        PredOpTrait<relation,
            CPred<"::llvm::cast<::orvane::velk::IntType>($result.getType())"
                  ".getWidth() " # comparison # " ::llvm::cast<"
                  "::orvane::velk::IntType>($input.getType()).getWidth()">>]> {
  let hasFolder = 1;
}

def Velk_TruncOp : Velk_WidthConversionOp<"trunc", "<",
    "result width must be smaller than input width"> {
  let summary = "keep the low bits of a simple bit vector";
  let description = [{
    ```mlir
    %r = velk.trunc %v : l8 -> l4
    ```
  }];
}

def Velk_ZExtOp : Velk_WidthConversionOp<"zext", ">",
    "result width must be larger than input width"> {
  let summary = "widen a simple bit vector with known zeros";
  let description = [{
    ```mlir
    %r = velk.zext %v : l4 -> l8
    ```
  }];
}

def Velk_SExtOp : Velk_WidthConversionOp<"sext", ">",
    "result width must be larger than input width"> {
  let summary = "widen a simple bit vector with copies of its top bit";
  let description = [{
    An X or Z on top is copied as it is.

    ```mlir
    %r = velk.sext %v : l4 -> l8
    ```
  }];
}

def Velk_IntToLogicOp : Velk_DerivedConversionOp<"int_to_logic",
    TwoValuedIntType, FourValuedIntType,
    "result matches input with four-valued domain"> {
  let summary = "a two-valued integer as the four-valued one of its width";
  let description = [{
    ```mlir
    %r = velk.int_to_logic %v : i8   // %r : !velk.l8
    ```
  }];
  let hasFolder = 1;
}

def Velk_LogicToIntOp : Velk_DerivedConversionOp<"logic_to_int",
    FourValuedIntType, TwoValuedIntType,
    "result matches input with two-valued domain"> {
  let summary = "a four-valued integer as the two-valued one of its width";
  let description = [{
    X and Z bits become 0.

    ```mlir
    %r = velk.logic_to_int %v : l8   // %r : !velk.i8
    ```
  }];
  let hasFolder = 1;
}

//===----------------------------------------------------------------------===//
// Arrays
//===----------------------------------------------------------------------===//

def Velk_ArrayCreateOp : Velk_Op<"array_create", [Pure, SameTypeOperands]> {
  let summary = "build a fixed-size array from one value per element";
  let description = [{
    ```mlir
    %a = velk.array_create %x, %y : !velk.l8, !velk.l8 -> array<2 x l8>
    ```
  }];
  let arguments = (ins Variadic<AnyUnpackedType>:$elements);
  let results = (outs AnyStaticArrayType:$result);
  let assemblyFormat = [{
    ($elements^)? attr-dict `:` `` custom<VariadicTypes>(type($elements))
    `->` type($result)
  }];
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Unions
//===----------------------------------------------------------------------===//

def Velk_UnionCreateOp : Velk_Op<"union_create", [Pure]> {
  let summary = "a union value made from one member's value";
  let description = [{
    The member is named in the attribute dictionary.

    ```mlir
    %u = velk.union_create %x {fieldName = "a"} : l8 -> union<{a: l8, b: i8}>
    ```
  }];
  let arguments = (ins AnyUnpackedType:$input, StrAttr:$fieldName);
  let results = (outs AnyUnpackedType:$result);
  let assemblyFormat = "$input attr-dict `:` type($input) `->` type($result)";
  let hasVerifier = 1;
}

// Reads a union member. Declares no effects, so it is neither erased nor
// hoisted when unused.
class Velk_UnionFieldOp<string mnemonic, TypeConstraint type>
    : Velk_Op<mnemonic> {
  let arguments = (ins StrAttr:$fieldName, type:$input);
  let results = (outs type:$result);
  let assemblyFormat = [{
    $input `,` $fieldName attr-dict `:` type($input) `->` type($result)
  }];
  let hasVerifier = 1;
}

def Velk_UnionExtractOp : Velk_UnionFieldOp<"union_extract", AnyUnpackedType> {
  let summary = "read one member of a union value";
  let description = [{
    ```mlir
    %v = velk.union_extract %u, "a" : union<{a: l8, b: i8}> -> l8
    ```
  }];
}

def Velk_UnionExtractRefOp : Velk_UnionFieldOp<"union_extract_ref",
                                               AnyRefType> {
  let summary = "refer to one member of a referenced union";
  let description = [{
    ```mlir
    %r = velk.union_extract_ref %p, "a" : <union<{a: l8, b: i8}>> -> <l8>
    ```
  }];
}

#endif // VELK_AGGREGATEOPS_TD
