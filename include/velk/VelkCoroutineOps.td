//===- VelkCoroutineOps.td - Coroutines and their calls ----*- tablegen -*-===//

#ifndef VELK_COROUTINEOPS_TD
#define VELK_COROUTINEOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/CallInterfaces.td"
include "mlir/Interfaces/FunctionInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

// A body that must hold code: a coroutine is never a mere declaration.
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

#endif // VELK_COROUTINEOPS_TD
