//===- VelkStructureOps.td - Design structure and storage -*- tablegen -*-===//

#ifndef VELK_STRUCTUREOPS_TD
#define VELK_STRUCTUREOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "mlir/IR/EnumAttr.td"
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

#endif // VELK_STRUCTUREOPS_TD
