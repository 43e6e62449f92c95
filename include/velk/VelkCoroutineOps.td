//===- VelkCoroutineOps.td - Coroutines and fork/join ------*- tablegen -*-===//

#ifndef VELK_COROUTINEOPS_TD
#define VELK_COROUTINEOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "velk/VelkEnums.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/CallInterfaces.td"
include "mlir/Interfaces/FunctionInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

// A region that must hold code: the body of a coroutine, which is never a
// mere declaration, and each branch of a fork.
def NonEmptyRegion : MinSizedRegion<1>;

//===----------------------------------------------------------------------===//
// Coroutines and their calls
//===----------------------------------------------------------------------===//

def Velk_CoroutineOp : Velk_Op<"coroutine", [
    IsolatedFromAbove, FunctionOpInterface,
    DeclareOpInterfaceMethods<RegionKindInterface>, RecursiveMemoryEffects
  ]> {
  let summary = "A coroutine: a task or function that may suspend";
  let description = [{
    Declares a named coroutine with a function signature and a body. The
    entry block takes the arguments; the blocks end in terminators such as
    `velk.return`, which carries no values, so the declared results are not
    compared with the body. A coroutine always has a body: it is never a
    mere declaration.

    Example:

    ```mlir
    velk.coroutine private @delay(%n: !velk.i32) -> !velk.l1 {
      velk.return
    }
    ```
  }];

  let arguments = (ins
    SymbolNameAttr:$sym_name,
    FunctionTypeAttr:$function_type,
    OptionalAttr<StrAttr>:$sym_visibility,
    OptionalAttr<DictArrayAttr>:$arg_attrs,
    OptionalAttr<DictArrayAttr>:$res_attrs
  );
  let regions = (region NonEmptyRegion:$body);

  let builders = [
    OpBuilder<(ins "::mlir::StringAttr":$name, "::mlir::TypeAttr":$type), [{
      build($_builder, $_state, name, type, /*sym_visibility=*/nullptr,
            /*arg_attrs=*/nullptr, /*res_attrs=*/nullptr);
    }]>,
    OpBuilder<(ins "::llvm::StringRef":$name, "::mlir::FunctionType":$type), [{
      build($_builder, $_state, $_builder.getStringAttr(name),
            ::mlir::TypeAttr::get(type));
    }]>
  ];

  let extraClassDeclaration = [{
    // CallableOpInterface
    ::mlir::Region *getCallableRegion() { return &getBody(); }
    ::llvm::ArrayRef<::mlir::Type> getArgumentTypes() {
      return getFunctionType().getInputs();
    }
    ::llvm::ArrayRef<::mlir::Type> getResultTypes() {
      return getFunctionType().getResults();
    }
  }];

  let hasCustomAssemblyFormat = 1;
}

def Velk_CallCoroutineOp : Velk_Op<"call_coroutine", [
    CallOpInterface, DeclareOpInterfaceMethods<SymbolUserOpInterface>
  ]> {
  let summary = "Calls a coroutine";
  let description = [{
    Calls the `velk.coroutine` that `callee` names in the nearest enclosing
    symbol table. Operands and results must match the coroutine's signature
    type for type. A call may suspend and has whatever effects the callee
    has, so it is never erased.

    Example:

    ```mlir
    %0 = velk.call_coroutine @delay(%n) : (!velk.i32) -> !velk.l1
    ```
  }];

  let arguments = (ins FlatSymbolRefAttr:$callee,
                       Variadic<NonTokenType>:$operands);
  let results = (outs Variadic<NonTokenType>);

  let builders = [
    OpBuilder<(ins "CoroutineOp":$callee, "::mlir::ValueRange":$operands), [{
      build($_builder, $_state, callee.getFunctionType().getResults(),
            ::mlir::SymbolRefAttr::get(callee), operands);
    }]>
  ];

  let extraClassDeclaration = [{
    // CallOpInterface
    ::mlir::CallInterfaceCallable getCallableForCallee() {
      return getCalleeAttr();
    }
    void setCalleeFromCallable(::mlir::CallInterfaceCallable callee);
    operand_range getArgOperands() { return getOperands(); }
    ::mlir::MutableOperandRange getArgOperandsMutable() {
      return getOperandsMutable();
    }

    // A call stores no argument or result attributes.
    ::mlir::ArrayAttr getArgAttrsAttr() { return nullptr; }
    ::mlir::ArrayAttr getResAttrsAttr() { return nullptr; }
    void setArgAttrsAttr(::mlir::ArrayAttr) {}
    void setResAttrsAttr(::mlir::ArrayAttr) {}
    ::mlir::Attribute removeArgAttrsAttr() { return nullptr; }
    ::mlir::Attribute removeResAttrsAttr() { return nullptr; }
  }];

  let assemblyFormat = [{
    $callee `(` $operands `)` attr-dict `:` functional-type($operands, results)
  }];
}

//===----------------------------------------------------------------------===//
// Fork/join blocks
//===----------------------------------------------------------------------===//

// The branches are ordinary code with dominance: the graph-region trait alone
// gives no region-kind interface, so MLIR's checks treat them as SSACFG. A
// branch whose one block is empty prints its label, so it reads back as a
// block.
def Velk_ForkJoinOp : Velk_Op<"fork", [NoTerminator, HasOnlyGraphRegion]> {
  let summary = "A fork-join block: branches that start together";
  let description = [{
    Starts every branch at once; the join kind says whether the block waits
    for all branches, for any one, or for none. Each branch is a region of
    at least one block that may use values defined around the fork. A
    single-block branch needs no terminator; a branch may end in
    `velk.complete`. A fork may have any effect, so it is never erased.

    Example:

    ```mlir
    velk.fork join_any {
      velk.complete
    }, {
      velk.wait_fork
    }
    ```
  }];

  let arguments = (ins JoinKind:$kind);
  let regions = (region VariadicRegion<NonEmptyRegion>:$body);
  let assemblyFormat = "$kind attr-dict-with-keyword custom<RegionList>($body)";
}

def Velk_CompleteOp : Velk_Op<"complete", [
    HasParent<"ForkJoinOp">, Terminator, Pure
  ]> {
  let summary = "Ends a branch of a fork";
  let description = [{
    Ends a branch of the enclosing `velk.fork`, as the last operation of its
    block.

    Example:

    ```mlir
    velk.complete
    ```
  }];
  let assemblyFormat = "attr-dict";
}

def Velk_WaitForkOp : Velk_Op<"wait_fork"> {
  let summary = "Waits for the forked branches";
  let description = [{
    Waits until the branches that forks have started and left running have
    ended. It may stand in any block and is never erased.

    Example:

    ```mlir
    velk.wait_fork
    ```
  }];
  let assemblyFormat = "attr-dict";
}

#endif // VELK_COROUTINEOPS_TD
