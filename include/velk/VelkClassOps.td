//===- VelkClassOps.td - Classes and virtual dispatch ------*- tablegen -*-===//
//
// Class, property and method declarations, object creation, upcasts and
// property references, virtual tables and method loading, the null literal
// and the comparisons of nullable handles.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_CLASSOPS_TD
#define VELK_CLASSOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Tests of this group
//===----------------------------------------------------------------------===//

// A handle of any class, also of one without a class symbol.
def ClassHandle : VelkTypeConstraint<
    CPred<"::llvm::isa<::orvane::velk::ClassHandleType>($_self)">,
    "Class object handle type, pointing to an object on the heap.",
    "ClassHandleType">;

// Read and written in full form: the three kinds share no dialect class.
def NullableHandle : Type<
    CPred<"::llvm::isa<::orvane::velk::NullType, ::orvane::velk::ChandleType, "
          "::orvane::velk::ClassHandleType>($_self)">,
    "Nullable handle type">;

// The result of the null literal, inferred. The sentence spans two lines.
def NullLiteralType : VelkTypeConstraint<
    CPred<"::llvm::isa<::orvane::velk::NullType>($_self)">,
    "A type that represents null literals for chandles, classhandles,\n"
    "  and virtual interfaces", "NullType">,
    BuildableType<"::orvane::velk::NullType::get($_builder.getContext())">;

// A loaded method. The sentence is empty on purpose, and the class stays
// `::mlir::Type` so that any type parses and verification judges it.
def LoadedMethodType : Type<CPred<"::llvm::isa<::mlir::FunctionType>($_self)">,
                            "">;

//===----------------------------------------------------------------------===//
// Class declarations
//===----------------------------------------------------------------------===//

def Velk_ClassDeclOp : Velk_Op<"class.classdecl", [
    Symbol, SymbolTable, IsolatedFromAbove, SingleBlock, NoTerminator,
    NonEmptySymbolName<>, NoEmptySymbolIn<"base">,
    NoEmptySymbolIn<"implementedInterfaces">]> {
  let summary = "A class declaration";
  let description = [{
    Declares a class: its name, the class it extends, the interface classes
    it implements, and a body of property and method declarations, which
    share one name space. Neither `base` nor the interfaces are resolved
    here: the operations that walk the base chain do that, and a chain may
    run in a circle.

    The builders leave the body without a block; the class verifies only
    once the caller adds one. The parser always adds it.

    Example:

    ```mlir
    velk.class.classdecl @Shape implements [@Drawable] {
      velk.class.propertydecl @area : !velk.i32
      velk.class.methoddecl @getArea -> @Shape_getArea
          : (!velk.class<@Shape>) -> !velk.i32
    }
    velk.class.classdecl @Square extends @Shape {
    }
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name,
                       OptionalAttr<SymbolRefAttr>:$base,
                       OptionalAttr<SymbolRefArrayAttr>:$implementedInterfaces);
  let regions = (region AnyRegion:$body);
  let assemblyFormat = [{
    $sym_name (`extends` $base^)? (`implements` $implementedInterfaces^)?
    attr-dict-with-keyword $body
  }];
  let hasVerifier = 1;
}

// A member of a class body.
class Velk_ClassMemberOp<string mnemonic, list<Trait> traits = []>
    : Velk_Op<"class." # mnemonic, !listconcat([
        HasParent<"ClassDeclOp">, Symbol, NonEmptySymbolName<>], traits)>;

def Velk_ClassPropertyDeclOp : Velk_ClassMemberOp<"propertydecl"> {
  let summary = "A property of a class";
  let description = [{
    Declares a data member by name and type. The type is written in full, so
    `i32` is the builtin integer type and `!velk.i32` the dialect's.

    Example:

    ```mlir
    velk.class.propertydecl @area : !velk.i32
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name, TypeAttr:$type);
  let assemblyFormat = "$sym_name `:` $type attr-dict";
  let extraClassDeclaration = [{
    /// The type of the property, which property references must match;
    /// null while `type` is absent.
    ::mlir::Type getPropertyType() {
      ::mlir::TypeAttr type = getTypeAttr();
      return type ? type.getValue() : ::mlir::Type();
    }
  }];
}

def Velk_ClassMethodDeclOp
    : Velk_ClassMemberOp<"methoddecl", [NoEmptySymbolIn<"impl">]> {
  let summary = "A method of a class";
  let description = [{
    Declares a method by name and signature, optionally naming the function
    that implements it. `impl` is never resolved.

    Example:

    ```mlir
    velk.class.methoddecl @getArea -> @Shape_getArea
        : (!velk.class<@Shape>) -> !velk.i32
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name,
                       FunctionTypeAttr:$function_type,
                       OptionalAttr<SymbolRefAttr>:$impl);
  let assemblyFormat = "$sym_name (`->` $impl^)? `:` $function_type attr-dict";
}

//===----------------------------------------------------------------------===//
// Objects
//===----------------------------------------------------------------------===//

def Velk_ClassNewOp : Velk_Op<"class.new", [MemoryEffects<[MemAlloc]>]> {
  let summary = "Creates an object of a class";
  let description = [{
    Allocates an object of the class that the result type names and yields a
    handle to it. The class is resolved when the operation verifies, so it
    may be declared further down. The allocation is tied to no value: an
    unused creation stays.

    Example:

    ```mlir
    %0 = velk.class.new : <@Square>
    ```
  }];

  let results = (outs ClassHandle:$result);
  let assemblyFormat = "`:` type($result) attr-dict";
  let hasVerifier = 1;
}

def Velk_ClassUpcastOp : Velk_Op<"class.upcast", [
    Pure, DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "Converts a handle to a handle of a base class";
  let description = [{
    The result's class must be the input's class or one up its `extends`
    chain; implemented interfaces do not count.

    Example:

    ```mlir
    %1 = velk.class.upcast %0 : <@Square> to <@Shape>
    ```
  }];

  let arguments = (ins ClassHandle:$input);
  let results = (outs ClassHandle:$result);
  let assemblyFormat = "$input `:` type($input) `to` type($result) attr-dict";
}

def Velk_ClassPropertyRefOp : Velk_Op<"class.property_ref", [
    Pure, DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "A reference to a property of an object";
  let description = [{
    Yields a reference to the property `property` of the object behind
    `instance`. The property must be declared in the handle's own class, not
    in a base, and the reference must hold exactly the property's type.

    Example:

    ```mlir
    %2 = velk.class.property_ref %1[@area] : <@Shape> -> <i32>
    ```
  }];

  let arguments = (ins ClassHandle:$instance, FlatSymbolRefAttr:$property);
  let results = (outs AnyRefType:$result);
  let assemblyFormat = [{
    $instance `[` $property `]` `:` type($instance) `->` type($result)
    attr-dict
  }];
}

//===----------------------------------------------------------------------===//
// Virtual tables
//===----------------------------------------------------------------------===//

// No symbol: `sym_name` is a reference, of which only the root is resolved,
// and several tables may carry the same one.
def Velk_VTableOp : Velk_Op<"vtable", [
    SingleBlock, NoTerminator, IsolatedFromAbove,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    NoEmptySymbolIn<"sym_name">]> {
  let summary = "A virtual table of a class";
  let description = [{
    The root of `sym_name` names a class declaration. The body holds entries
    and nested tables; an entry is judged against the classes of all the
    tables directly around it.

    Example:

    ```mlir
    velk.vtable @Dog::@vtable {
      velk.vtable @Animal::@vtable {
        velk.vtable_entry @speak -> @Dog_speak
      }
      velk.vtable_entry @speak -> @Dog_speak
    }
    ```
  }];

  let arguments = (ins SymbolRefAttr:$sym_name);
  let regions = (region AnyRegion:$body);
  let assemblyFormat = "$sym_name attr-dict-with-keyword $body";
  let hasRegionVerifier = 1;
}

def Velk_VTableEntryOp : Velk_Op<"vtable_entry", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    NonEmptySymbolName<"name">]> {
  let summary = "One method slot of a virtual table";
  let description = [{
    Names the `func.func` that implements the method `name` for the classes
    of the enclosing tables. Some table's class must give `target` as the
    method's `impl`, and every table further out whose class implements the
    method must give the same.

    Example:

    ```mlir
    velk.vtable_entry @speak -> @Dog_speak
    ```
  }];

  let arguments = (ins SymbolNameAttr:$name, SymbolRefAttr:$target);
  let assemblyFormat = "$name `->` $target attr-dict";
}

def Velk_VTableLoadMethodOp : Velk_Op<"vtable.load_method", [
    Pure, DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    NoEmptyScopeIn<"methodSym">]> {
  let summary = "Loads a method of an object's class";
  let description = [{
    Yields the method that the leaf of `methodSym` names, declared in the
    object's class or the nearest base that declares a member of that name.
    The result type must be the method's signature.

    Example:

    ```mlir
    %m = velk.vtable.load_method %d : @Animal::@speak of <@Dog>
        -> (!velk.class<@Dog>) -> ()
    ```
  }];

  let arguments = (ins ClassHandle:$object, SymbolRefAttr:$methodSym);
  let results = (outs LoadedMethodType:$result);
  let assemblyFormat = [{
    $object `:` $methodSym `of` type($object) `->` type($result) attr-dict
  }];
}

//===----------------------------------------------------------------------===//
// The null literal and handle comparisons
//===----------------------------------------------------------------------===//

// Not constant-like: nothing folds into a null literal.
def Velk_NullOp : Velk_Op<"null", [Pure]> {
  let summary = "The null literal";
  let description = [{
    Example:

    ```mlir
    %n = velk.null
    ```
  }];

  let results = (outs NullLiteralType:$result);
  let assemblyFormat = "attr-dict";
}

// Two nullable handles of any kinds, tested each on its own.
class Velk_HandleCompareOp<string mnemonic, string typesFormat>
    : Velk_Op<mnemonic, [Commutative, Pure]> {
  let arguments = (ins NullableHandle:$lhs, NullableHandle:$rhs);
  let results = (outs BitType:$result);
  let assemblyFormat = "$lhs `,` $rhs attr-dict `:` " # typesFormat;
}

// Equality: the result type is written.
class Velk_HandleEqualityOp<string mnemonic>
    : Velk_HandleCompareOp<mnemonic,
                           "type($lhs) `:` type($rhs) `->` type($result)">;

// Case equality: the result type is not written.
class Velk_HandleCaseEqualityOp<string mnemonic>
    : Velk_HandleCompareOp<mnemonic, "type($lhs) `,` type($rhs)">;

def Velk_HandleEqOp : Velk_HandleEqualityOp<"handle_eq"> {
  let summary = "Handle equality";
  let description = [{
    Example:

    ```mlir
    %e = velk.handle_eq %obj, %n : !velk.class<@C> : !velk.null -> i1
    ```
  }];
}

def Velk_HandleNeOp : Velk_HandleEqualityOp<"handle_ne"> {
  let summary = "Handle inequality";
  let description = [{
    Example:

    ```mlir
    %d = velk.handle_ne %p, %q : !velk.chandle : !velk.chandle -> i1
    ```
  }];
}

def Velk_HandleCaseEqOp : Velk_HandleCaseEqualityOp<"handle_case_eq"> {
  let summary = "Handle case equality";
  let description = [{
    Example:

    ```mlir
    %s = velk.handle_case_eq %obj, %other : !velk.class<@C>, !velk.class<@D>
    ```
  }];
}

def Velk_HandleCaseNeOp : Velk_HandleCaseEqualityOp<"handle_case_ne"> {
  let summary = "Handle case inequality";
  let description = [{
    Example:

    ```mlir
    %s = velk.handle_case_ne %obj, %n : !velk.class<@C>, !velk.null
    ```
  }];
}

#endif // VELK_CLASSOPS_TD
