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
