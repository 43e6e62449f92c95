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
include "mlir/Interfaces/SideEffectInterfaces.td"

class Velk_Op<string mnemonic, list<Trait> traits = []>
    : Op<Velk_Dialect, mnemonic, traits>;

// A value of `inputType` converted to a `resultType` the text writes; nothing
// is inferred.
class Velk_WrittenConversionOp<string mnemonic, TypeConstraint inputType,
                               TypeConstraint resultType,
                               list<Trait> traits = []>
    : Velk_Op<mnemonic, [Pure] # traits> {
  let arguments = (ins inputType:$input);
  let results = (outs resultType:$result);
  let assemblyFormat = "$input attr-dict `:` type($input) `->` type($result)";
}

#endif // VELK_OPBASE_TD
