//===- VelkOpBase.td - Base of every velk operation --------*- tablegen -*-===//
//
// Every operation definition carries the same `Velk_` record prefix, so that
// the generated registration list follows the order of the class names.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_OPBASE_TD
#define VELK_OPBASE_TD

include "velk/VelkDialect.td"
include "mlir/IR/OpBase.td"

class Velk_Op<string mnemonic, list<Trait> traits = []>
    : Op<Velk_Dialect, mnemonic, traits>;

#endif // VELK_OPBASE_TD
