//===- VelkTypeInterfaces.td - Shared type questions -------*- tablegen -*-===//
//
// Where several type classes answer one question, they answer it through one
// of these interfaces, so that an operation asks the interface instead of
// switching over the classes.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_TYPEINTERFACES_TD
#define VELK_TYPEINTERFACES_TD

include "mlir/IR/Interfaces.td"

def ArrayLikeTypeInterface : TypeInterface<"ArrayLikeTypeInterface"> {
  let cppNamespace = "::orvane::velk";
  let description = [{
    A type whose values hold elements of one type: the fixed-size and the
    open arrays, packed and unpacked, the associative arrays and the queues.
  }];
  let methods = [
    InterfaceMethod<"The type of every element.",
      "::orvane::velk::UnpackedType", "getElementType">
  ];
}

def StructLikeTypeInterface : TypeInterface<"StructLikeTypeInterface"> {
  let cppNamespace = "::orvane::velk";
  let description = [{
    A struct or a union, packed or unpacked: an ordered list of named members.
    Names may repeat; a lookup by name finds the first member of that name.
  }];
  let methods = [
    InterfaceMethod<"The members, in order.",
      "::llvm::ArrayRef<::orvane::velk::StructLikeMember>", "getMembers">,
    InterfaceMethod<[{
        Whether the members share one storage (a union) rather than follow
        each other (a struct).
      }],
      "bool", "isUnion">,
    InterfaceMethod<"The position of the first member named `name`.",
      "std::optional<uint32_t>", "getFieldIndex",
      (ins "::mlir::StringAttr":$name)>,
    InterfaceMethod<"Whether some member has this name and this type.",
      "bool", "hasMember", (ins "::mlir::StringAttr":$name,
                                "::mlir::Type":$type)>
  ];
  let extraClassDeclaration = [{
    /// `type` when it is a struct, packed or unpacked; null for a union and
    /// for any other type.
    static StructLikeTypeInterface getIfStruct(::mlir::Type type) {
      auto structLike =
          ::llvm::dyn_cast_if_present<StructLikeTypeInterface>(type);
      return structLike && !structLike.isUnion() ? structLike : nullptr;
    }
    /// `type` when it is a union, packed or unpacked; null otherwise.
    static StructLikeTypeInterface getIfUnion(::mlir::Type type) {
      auto structLike =
          ::llvm::dyn_cast_if_present<StructLikeTypeInterface>(type);
      return structLike && structLike.isUnion() ? structLike : nullptr;
    }
    /// The position of the first member named `name` when `type` is a
    /// struct; none for a union and for any other type.
    static std::optional<uint32_t>
    getStructFieldIndex(::mlir::Type type, ::mlir::StringAttr name) {
      if (StructLikeTypeInterface structType = getIfStruct(type))
        return structType.getFieldIndex(name);
      return std::nullopt;
    }
  }];
}

#endif // VELK_TYPEINTERFACES_TD
