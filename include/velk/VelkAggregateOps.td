//===- VelkAggregateOps.td - Slicing, aggregates, conversions -*- tablegen -*-===//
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

def AnyStructRefType : VelkTypeConstraint<
    And<[CPred<"::llvm::isa<::orvane::velk::RefType>($_self)">,
         CPred<"::llvm::isa<::orvane::velk::StructType, "
               "::orvane::velk::UnpackedStructType>(::llvm::cast<"
               "::orvane::velk::RefType>($_self).getNestedType())">]>,
    "ref of packed or unpacked struct type", "RefType">;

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
      if (operands.empty())
        return ::mlir::failure();
      ::mlir::Type type = deriveResultType(operands[0].getType(), location);
      if (!type)
        return ::mlir::failure();
      inferredReturnTypes.assign(1, type);
      return ::mlir::success();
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
    PackedTypeWithKnownSize, AnySimpleBitVectorType,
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
  let arguments = (ins AnySimpleBitVectorType:$input);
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
    $fields attr-dict `:` custom<VariadicTypes>(type($fields)) `->`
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

def Velk_StructExtractRefOp : Velk_StructFieldOp<"struct_extract_ref",
                                                 AnyStructRefType, AnyRefType> {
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

#endif // VELK_AGGREGATEOPS_TD
