//===- VelkTypes.td - Types of the velk dialect ------------*- tablegen -*-===//
//
// The 21 types, declared in the order in which the dialect registers them.
// Every concrete type derives from the hand-written `UnpackedType` or
// `PackedType` class, which supply the keyword syntax (`l8`, `f64`, `string`)
// for the types without a body of their own.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_TYPES_TD
#define VELK_TYPES_TD

include "velk/VelkDialect.td"
include "velk/VelkTypeInterfaces.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/Interfaces/MemorySlotInterfaces.td"

class VelkType<string name, list<Trait> traits = [],
               string baseCppClass = "::orvane::velk::UnpackedType">
    : TypeDef<Velk_Dialect, name, traits, baseCppClass>;

class VelkPackedType<string name, list<Trait> traits = []>
    : VelkType<name, traits, "::orvane::velk::PackedType">;

// A type parameter read in keyword form (or in full form after `!`) and
// checked to be of class `cppType`; written stripped.
class VelkTypeParameter<string cppType> : TypeParameter<cppType, ""> {
  let parser = "[&]() -> ::mlir::FailureOr<" # cppType # "> { " # cppType #
               " type; if ($_parser.parseCustomTypeWithFallback(type)) return "
               "::mlir::failure(); return type; }()";
  let printer = "$_printer.printStrippedAttrOrType($_self)";
}

// A size or bound: MLIR's reader of an `unsigned` takes a minus sign and
// wraps, so that `-2` would read as 4294967294.
def NonNegativeParameter : TypeParameter<"unsigned", ""> {
  let parser = "::orvane::velk::parseNonNegative($_parser)";
}

def StructLikeMembersParameter
    : ArrayRefParameter<"::orvane::velk::StructLikeMember", "members">;

//===----------------------------------------------------------------------===//
// Parameterless types
//===----------------------------------------------------------------------===//

def VoidType : VelkPackedType<"Void"> {
  let mnemonic = "void";
  let summary = "the SystemVerilog `void` type: no value, zero bits";
}

def StringType : VelkType<"String"> {
  let mnemonic = "string";
  let summary = "the SystemVerilog `string` type";
}

def ChandleType : VelkType<"Chandle"> {
  let mnemonic = "chandle";
  let summary = "the SystemVerilog `chandle` type, an opaque foreign handle";
}

def EventType : VelkType<"Event"> {
  let mnemonic = "event";
  let summary = "the SystemVerilog `event` type";
}

def NullType : VelkType<"Null"> {
  let mnemonic = "null";
  let summary = "the type of the null literal";
}

//===----------------------------------------------------------------------===//
// Class handles
//===----------------------------------------------------------------------===//

def ClassHandleType : VelkType<"ClassHandle"> {
  let mnemonic = "class";
  let summary = "a handle to an object of a class declaration";
  let description = [{
    Example: `!velk.class<@Packet>`, or a nested reference such as
    `!velk.class<@pkg::@Packet>`.
  }];
  let parameters = (ins "::mlir::SymbolRefAttr":$classSym);
  let assemblyFormat = "`<` $classSym `>`";
  // An empty name in the reference would print as text that does not read
  // back. A null reference, which only builders make, passes.
  let genVerifyDecl = 1;
}

def TimeType : VelkPackedType<"Time"> {
  let mnemonic = "time";
  let summary = "packed simulation time of 64 four-valued bits";
}

//===----------------------------------------------------------------------===//
// Integers and reals
//===----------------------------------------------------------------------===//

def IntType : VelkPackedType<"Int"> {
  let typeName = "velk.int";
  let summary = "a simple bit vector type";
  let description = [{
    An integer of any width from 0 to 4294967295 whose bits are either
    two-valued (`i8`) or four-valued (`l8`).
  }];
  let parameters = (ins "unsigned":$width, "::orvane::velk::Domain":$domain);
}

def RealType : VelkType<"Real"> {
  let typeName = "velk.real";
  let summary = "a SystemVerilog real type";
  let description = [{
    `f32` is `shortreal`, `f64` is `real`.
  }];
  let parameters = (ins "::orvane::velk::RealWidth":$width);
}

//===----------------------------------------------------------------------===//
// Arrays and containers
//===----------------------------------------------------------------------===//

def ArrayType : VelkPackedType<"Array", [ArrayLikeTypeInterface]> {
  let mnemonic = "array";
  let summary = "a packed array of fixed size";
  let description = [{ Example: `!velk.array<4 x l8>`. }];
  let parameters = (ins NonNegativeParameter:$size,
                        VelkTypeParameter<"PackedType">:$elementType);
  let assemblyFormat = "`<` $size `x` $elementType `>`";
  let builders = [
    TypeBuilderWithInferredContext<(ins "unsigned":$size,
                                        "PackedType":$elementType), [{
      return $_get(elementType.getContext(), size, elementType);
    }]>
  ];
}

def UnpackedArrayType : VelkType<"UnpackedArray", [ArrayLikeTypeInterface]> {
  let mnemonic = "uarray";
  let summary = "an unpacked array of fixed size";
  let description = [{ Example: `!velk.uarray<3 x string>`. }];
  let parameters = (ins NonNegativeParameter:$size,
                        VelkTypeParameter<"UnpackedType">:$elementType);
  let assemblyFormat = "`<` $size `x` $elementType `>`";
  let builders = [
    TypeBuilderWithInferredContext<(ins "unsigned":$size,
                                        "UnpackedType":$elementType), [{
      return $_get(elementType.getContext(), size, elementType);
    }]>
  ];
}

def OpenArrayType : VelkPackedType<"OpenArray", [ArrayLikeTypeInterface]> {
  let mnemonic = "open_array";
  let summary = "a packed array of open size";
  let description = [{ Example: `!velk.open_array<array<2 x i1>>`. }];
  let parameters = (ins VelkTypeParameter<"PackedType">:$elementType);
  let assemblyFormat = "`<` $elementType `>`";
  let builders = [
    TypeBuilderWithInferredContext<(ins "PackedType":$elementType), [{
      return $_get(elementType.getContext(), elementType);
    }]>
  ];
}

def OpenUnpackedArrayType
    : VelkType<"OpenUnpackedArray", [ArrayLikeTypeInterface]> {
  let mnemonic = "open_uarray";
  let summary = "an unpacked array of open size";
  let description = [{ Example: `!velk.open_uarray<uarray<2 x l8>>`. }];
  let parameters = (ins VelkTypeParameter<"UnpackedType">:$elementType);
  let assemblyFormat = "`<` $elementType `>`";
  let builders = [
    TypeBuilderWithInferredContext<(ins "UnpackedType":$elementType), [{
      return $_get(elementType.getContext(), elementType);
    }]>
  ];
}

def AssocArrayType : VelkType<"AssocArray", [ArrayLikeTypeInterface]> {
  let mnemonic = "assoc_array";
  let summary = "an associative array";
  let description = [{
    Element type first, index type second: `!velk.assoc_array<i32, string>`.
  }];
  let parameters = (ins VelkTypeParameter<"UnpackedType">:$elementType,
                        VelkTypeParameter<"UnpackedType">:$indexType);
  let assemblyFormat = "`<` $elementType `,` $indexType `>`";
  let builders = [
    TypeBuilderWithInferredContext<(ins "UnpackedType":$elementType,
                                        "UnpackedType":$indexType), [{
      return $_get(elementType.getContext(), elementType, indexType);
    }]>
  ];
}

def QueueType : VelkType<"Queue", [ArrayLikeTypeInterface]> {
  let mnemonic = "queue";
  let summary = "a queue with a bound";
  let description = [{ Example: `!velk.queue<l8, 0>`. }];
  let parameters = (ins VelkTypeParameter<"UnpackedType">:$elementType,
                        NonNegativeParameter:$bound);
  let assemblyFormat = "`<` $elementType `,` $bound `>`";
  let builders = [
    TypeBuilderWithInferredContext<(ins "UnpackedType":$elementType,
                                        "unsigned":$bound), [{
      return $_get(elementType.getContext(), elementType, bound);
    }]>
  ];
}

//===----------------------------------------------------------------------===//
// Structs and unions
//===----------------------------------------------------------------------===//

class VelkStructLikeType<string name, string keyword, bit packed, bit union>
    : VelkType<name, [StructLikeTypeInterface,
                      DeclareTypeInterfaceMethods<DestructurableTypeInterface>],
               !if(packed, "::orvane::velk::PackedType",
                           "::orvane::velk::UnpackedType")> {
  let mnemonic = keyword;
  let parameters = (ins StructLikeMembersParameter:$members);
  // The storage also maps each name to its first member, so that a lookup by
  // name needs no scan of the members.
  let storageClass = "StructLikeTypeStorage";
  let genStorageClass = 0;
  let assemblyFormat = "`<` custom<Members>($members) `>`";
  let genVerifyDecl = packed;
  // MLIR's default `get` verifies in assertion builds; ours never does, only
  // `getChecked` (and so the parser) refuses unpacked members.
  let skipDefaultBuilders = packed;
  let builders = !if(packed, [TypeBuilder<(ins
      "::llvm::ArrayRef<::orvane::velk::StructLikeMember>":$members)>], []);
  let extraClassDeclaration =
      "bool isUnion() const { return " # !if(union, "true", "false") # "; }\n"
      "std::optional<uint32_t> getFieldIndex(::mlir::StringAttr name) const;\n"
      "bool hasMember(::mlir::StringAttr name, ::mlir::Type type) const;";
}

def StructType : VelkStructLikeType<"Struct", "struct", 1, 0> {
  let summary = "a packed struct";
  let description = [{ Example: `!velk.struct<{a: i1, b: l8}>`. }];
}

def UnpackedStructType : VelkStructLikeType<"UnpackedStruct", "ustruct", 0, 0> {
  let summary = "an unpacked struct";
  let description = [{ Example: `!velk.ustruct<{name: string, age: i32}>`. }];
}

def UnionType : VelkStructLikeType<"Union", "union", 1, 1> {
  let summary = "a packed union";
  let description = [{ Example: `!velk.union<{a: i8, b: l8}>`. }];
}

def UnpackedUnionType : VelkStructLikeType<"UnpackedUnion", "uunion", 0, 1> {
  let summary = "an unpacked union";
  let description = [{ Example: `!velk.uunion<{s: string, n: i32}>`. }];
}

//===----------------------------------------------------------------------===//
// References and format strings
//===----------------------------------------------------------------------===//

// The summary stays empty: operand messages about references read
// "must be , but got".
def RefType : VelkType<"Ref",
    [DeclareTypeInterfaceMethods<DestructurableTypeInterface>]> {
  let mnemonic = "ref";
  let description = [{
    A reference to storage holding a value of the nested type, as variables,
    nets and by-reference accessors yield it: `!velk.ref<l8>`.
  }];
  let parameters = (ins VelkTypeParameter<"UnpackedType">:$nestedType);
  let assemblyFormat = "`<` $nestedType `>`";
  let builders = [
    TypeBuilderWithInferredContext<(ins "UnpackedType":$nestedType), [{
      return $_get(nestedType.getContext(), nestedType);
    }]>
  ];
  let extraClassDeclaration = [{
    /// The position of the first member named `name` of the referenced
    /// struct; absent for any other nested type.
    std::optional<uint32_t> getFieldIndex(::mlir::StringAttr name) const;
  }];
}

def FormatStringType : VelkType<"FormatString", [], "::mlir::Type"> {
  let mnemonic = "format_string";
  let summary = "a format string type";
}

#endif // VELK_TYPES_TD
