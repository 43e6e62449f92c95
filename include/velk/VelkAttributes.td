//===- VelkAttributes.td - Attributes of the velk dialect --*- tablegen -*-===//

#ifndef VELK_ATTRIBUTES_TD
#define VELK_ATTRIBUTES_TD

include "velk/VelkDialect.td"
include "mlir/IR/AttrTypeBase.td"

def FVIntegerAttr : AttrDef<Velk_Dialect, "FVInteger"> {
  let mnemonic = "fvint";
  // Operation messages quote this sentence.
  let summary = "An attribute containing a four-valued integer";
  let description = [{
    A four-valued integer and its width: `#velk.fvint<42 : 8>`,
    `#velk.fvint<b01XZ : 4>`. The width is part of the identity.
  }];
  // Read by reference: a copy costs the width.
  let parameters = (ins
      AttrParameter<"::orvane::FVInt", "", "const ::orvane::FVInt &">:$value);
  // Uniqued on the whole value with the support library's hash.
  let genStorageClass = 0;
  let hasCustomAssemblyFormat = 1;
  let returnType = "const ::orvane::FVInt &";
  let convertFromStorage = "$_self.getValue()";
  let constBuilderCall =
      "::orvane::velk::FVIntegerAttr::get($_builder.getContext(), $0)";
}

#endif // VELK_ATTRIBUTES_TD
