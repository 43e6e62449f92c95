//===- VelkControlOps.td - Procedural control and timing -*- tablegen -*-===//

#ifndef VELK_CONTROLOPS_TD
#define VELK_CONTROLOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Procedure terminators
//===----------------------------------------------------------------------===//

// A plain terminator without operands: neither return-like nor a region-branch
// terminator, so nothing relates it to the results of the enclosing body.
class Velk_ProcedureTerminatorOp<string mnemonic, list<Trait> traits = []>
    : Velk_Op<mnemonic, !listconcat(traits, [Terminator])> {
  let assemblyFormat = "attr-dict";
}

def Velk_ReturnOp : Velk_ProcedureTerminatorOp<"return", [
    ParentOneOf<["ProcedureOp", "CoroutineOp"]>, Pure
  ]> {
  let summary = "Leaves a procedure or coroutine body";
  let description = [{
    Ends a block that stands directly in the body of a `velk.procedure` or a
    `velk.coroutine`. It carries no values, even where the coroutine declares
    results.

    Example:

    ```mlir
    velk.coroutine @wait() {
      velk.return
    }
    ```
  }];
}

def Velk_UnreachableOp : Velk_ProcedureTerminatorOp<"unreachable"> {
  let summary = "Ends a block that control never reaches";
  let description = [{
    Ends a block in any region. It declares no effects, so it is never
    erased.

    Example:

    ```mlir
    velk.procedure initial {
      velk.unreachable
    }
    ```
  }];
}

#endif // VELK_CONTROLOPS_TD
