//===- VelkCoroutineOps.td - Coroutines, fork/join, DPI ----*- tablegen -*-===//

#ifndef VELK_COROUTINEOPS_TD
#define VELK_COROUTINEOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "velk/VelkEnums.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/CallInterfaces.td"
include "mlir/Interfaces/FunctionInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

// A region that must hold code: the body of a coroutine, which is never a
// mere declaration, and each branch of a fork.
def NonEmptyRegion : MinSizedRegion<1>;

// Neither calls nor foreign declarations store argument or result
// attributes.
defvar NoArgAndResultAttrs = [{
    ::mlir::ArrayAttr getArgAttrsAttr() { return nullptr; }
    ::mlir::ArrayAttr getResAttrsAttr() { return nullptr; }
    void setArgAttrsAttr(::mlir::ArrayAttr) {}
    void setResAttrsAttr(::mlir::ArrayAttr) {}
    ::mlir::Attribute removeArgAttrsAttr() { return nullptr; }
    ::mlir::Attribute removeResAttrsAttr() { return nullptr; }
}];

// A call of the function that the flat symbol `callee` names, with every
// operand an argument of the callee.
class Velk_SymbolCallOp<string mnemonic, list<Trait> traits = []>
    : Velk_Op<mnemonic, !listconcat([
        CallOpInterface, DeclareOpInterfaceMethods<SymbolUserOpInterface>
      ], traits)> {
  let extraClassDeclaration = !strconcat([{
    // CallOpInterface
    ::mlir::CallInterfaceCallable getCallableForCallee() {
      return getCalleeAttr();
    }
    // Only a flat reference fits `callee`: anything else leaves it unset,
    // which verification then reports.
    void setCalleeFromCallable(::mlir::CallInterfaceCallable callee) {
      (*this)->setAttr(getCalleeAttrName(),
                       ::llvm::dyn_cast_if_present<::mlir::SymbolRefAttr>(
                           callee));
    }
    operand_range getArgOperands() { return getOperands(); }
    ::mlir::MutableOperandRange getArgOperandsMutable() {
      return ::mlir::MutableOperandRange(getOperation());
    }
  }], NoArgAndResultAttrs);
}

//===----------------------------------------------------------------------===//
// Coroutines and their calls
//===----------------------------------------------------------------------===//

def Velk_CoroutineOp : Velk_Op<"coroutine", [
    IsolatedFromAbove, FunctionOpInterface,
    DeclareOpInterfaceMethods<RegionKindInterface>, RecursiveMemoryEffects,
    NonEmptySymbolName<>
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

def Velk_CallCoroutineOp : Velk_SymbolCallOp<"call_coroutine"> {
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

//===----------------------------------------------------------------------===//
// Foreign (DPI) functions and their calls
//===----------------------------------------------------------------------===//

def Velk_DPIFuncOp : Velk_Op<"func.dpi", [
    IsolatedFromAbove, Symbol, OpAsmOpInterface, FunctionOpInterface,
    NonEmptySymbolName<>
  ]> {
  let summary = "Declares a foreign (DPI import) function";
  let description = [{
    Declares a function the design imports through the SystemVerilog Direct
    Programming Interface. Each argument has a direction, a name and a type:
    `in` arguments are inputs, `out` and `return` arguments results, and an
    `inout` argument both. A `return` argument stands for the return value
    and comes last. The function type is derived from the arguments, inputs
    and results in argument order. The declaration has no body.

    Example:

    ```mlir
    velk.func.dpi private @sum(in %a : !velk.i32, inout %acc : !velk.i32,
                               out carry : !velk.i1, return result : !velk.i32)
    ```
  }];

  let arguments = (ins
    SymbolNameAttr:$sym_name,
    FunctionTypeAttr:$function_type,
    ArrayAttr:$dpi_arg_dirs,
    ArrayAttr:$dpi_arg_names,
    OptionalAttr<LocationArrayAttr>:$argument_locs,
    OptionalAttr<StrAttr>:$verilogName,
    OptionalAttr<StrAttr>:$sym_visibility
  );
  // Always empty: a declaration has no body.
  let regions = (region MaxSizedRegion<0>:$body);

  let builders = [
    OpBuilder<(ins "::mlir::StringAttr":$symName,
                   "::llvm::ArrayRef<DPIArgInfo>":$args,
                   "::mlir::ArrayAttr":$argumentLocs,
                   "::mlir::StringAttr":$verilogName)>
  ];

  let extraClassDeclaration = !strconcat([{
    /// Appends one type per argument, taken from `function_type` by the
    /// arguments' directions.
    void getDPIArgTypes(::llvm::SmallVectorImpl<::mlir::Type> &types);

    // CallableOpInterface: there is no body to call.
    ::mlir::Region *getCallableRegion() { return nullptr; }
    ::llvm::ArrayRef<::mlir::Type> getArgumentTypes() {
      return getFunctionType().getInputs();
    }
    ::llvm::ArrayRef<::mlir::Type> getResultTypes() {
      return getFunctionType().getResults();
    }

    // FunctionOpInterface
    ::mlir::Type cloneTypeWith(::mlir::TypeRange inputs,
                               ::mlir::TypeRange results);
  }], NoArgAndResultAttrs);

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def Velk_FuncDPICallOp : Velk_SymbolCallOp<"func.dpi.call"> {
  let summary = "Calls a foreign function or a func.func";
  let description = [{
    Calls the `velk.func.dpi` or `func.func` that `callee` names in the
    nearest enclosing symbol table. Against a foreign declaration, operands
    and results must match its function type: the `in` and `inout` arguments
    go in, the `out`, `inout` and `return` arguments come back. A `func.func`
    callee is not compared. A call may have any effect.

    Example:

    ```mlir
    %0:3 = velk.func.dpi.call @sum(%a, %acc)
        : (!velk.i32, !velk.i32) -> (!velk.i32, !velk.i1, !velk.i32)
    ```
  }];

  let arguments = (ins FlatSymbolRefAttr:$callee,
                       Variadic<NonTokenType>:$inputs);
  let results = (outs Variadic<NonTokenType>);

  let assemblyFormat = [{
    $callee `(` $inputs `)` attr-dict `:` functional-type($inputs, results)
  }];
}

#endif // VELK_COROUTINEOPS_TD
