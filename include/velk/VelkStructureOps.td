//===- VelkStructureOps.td - Design structure and storage -*- tablegen -*-===//

#ifndef VELK_STRUCTUREOPS_TD
#define VELK_STRUCTUREOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "mlir/IR/EnumAttr.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Procedures
//===----------------------------------------------------------------------===//

def ProcedureKind : I32EnumAttr<"ProcedureKind", "Procedure kind", [
    I32EnumAttrCase<"Initial", 0, "initial">,
    I32EnumAttrCase<"Final", 1, "final">,
    I32EnumAttrCase<"Always", 2, "always">,
    I32EnumAttrCase<"AlwaysComb", 3, "always_comb">,
    I32EnumAttrCase<"AlwaysLatch", 4, "always_latch">,
    I32EnumAttrCase<"AlwaysFF", 5, "always_ff">
  ]> {
  let cppNamespace = "::orvane::velk";
}

def Velk_ProcedureOp : Velk_Op<"procedure", [
    NoRegionArguments, RecursiveMemoryEffects, RecursivelySpeculatable
  ]> {
  let summary = "A procedure: an initial, final or always block";
  let description = [{
    Holds the procedural code of one SystemVerilog procedure. The body is an
    ordinary control-flow region that may use values defined around the
    procedure; it has no implicit terminator, so every block ends in a
    terminator of the builder's choice, such as `velk.return`. The procedure
    has no effects of its own: it has exactly those of its body.

    Example:

    ```mlir
    velk.procedure always_comb {
      velk.return
    }
    ```
  }];

  let arguments = (ins ProcedureKind:$kind);
  let regions = (region AnyRegion:$body);
  let assemblyFormat = "$kind attr-dict-with-keyword $body";
}

//===----------------------------------------------------------------------===//
// Global variables
//===----------------------------------------------------------------------===//

def Velk_GlobalVariableOp : Velk_Op<"global_variable", [
    NoRegionArguments, SingleBlock, IsolatedFromAbove, Symbol]> {
  let summary = "Global variable";
  let description = [{
    Storage outside every module, named by a symbol. The optional initializer
    computes the initial value and ends in `velk.yield`.

    ```mlir
    velk.global_variable @g : !velk.l8 init {
      %0 = velk.constant 42 : l8
      velk.yield %0 : l8
    }
    ```
  }];
  let arguments = (ins SymbolNameAttr:$sym_name,
                       TypeAttrOf<AnyUnpackedType>:$type);
  let regions = (region MaxSizedRegion<1>:$initRegion);
  let assemblyFormat = [{
    $sym_name attr-dict `:` $type (`init` $initRegion^)?
  }];
  let hasRegionVerifier = 1;
  let extraClassDeclaration = [{
    /// The initializer's block; null when there is no initializer.
    ::mlir::Block *getInitBlock() {
      return getInitRegion().empty() ? nullptr : &getInitRegion().front();
    }
  }];
}

def Velk_GetGlobalVariableOp : Velk_Op<"get_global_variable", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>, Pure]> {
  let summary = "Reference to a global variable";
  let description = [{
    ```mlir
    %r = velk.get_global_variable @g : <l8>
    ```
  }];
  let arguments = (ins FlatSymbolRefAttr:$global_name);
  let results = (outs AnyRefType:$result);
  let assemblyFormat = "$global_name attr-dict `:` type($result)";
  let builders = [OpBuilder<(ins "GlobalVariableOp":$global)>];
}

#endif // VELK_STRUCTUREOPS_TD
