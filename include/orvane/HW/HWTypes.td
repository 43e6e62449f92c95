//===- HWTypes.td - Types of the hardware dialect ----------*- tablegen -*-===//

#ifndef ORVANE_HW_TYPES_TD
#define ORVANE_HW_TYPES_TD

include "orvane/HW/HWDialect.td"
include "mlir/IR/AttrTypeBase.td"

def HW_ModuleType : TypeDef<HW_Dialect, "Module"> {
  let mnemonic = "modty";
  let summary = "module type";
  let description = [{
    The signature of a hardware module: its ports in order, each with a name,
    a type and a direction. Input and in-out ports are the module's inputs,
    output ports its outputs.

    Example: `!hw.modty<in a : !velk.l8, inout b : !velk.l1, out q : !velk.l8>`.
  }];
  let parameters = (ins ArrayRefParameter<"::orvane::hw::ModulePort">:$ports);
  // The storage also keeps each side's ports in order, so that a question
  // about input or output port `i` needs no scan of the ports.
  let storageClass = "ModuleTypeStorage";
  let genStorageClass = 0;
  let hasCustomAssemblyFormat = 1;
  let extraClassDeclaration = [{
    size_t getNumInputs() const;
    size_t getNumOutputs() const;

    /// The types of the input (and in-out) ports, and of the output ports,
    /// each in port order.
    ::llvm::SmallVector<::mlir::Type> getInputTypes() const;
    ::llvm::SmallVector<::mlir::Type> getOutputTypes() const;

    /// The name of input or output port `index`; null when there is no such
    /// port.
    ::mlir::StringAttr getInputNameAttr(size_t index) const;
    ::mlir::StringAttr getOutputNameAttr(size_t index) const;
  }];
}

#endif // ORVANE_HW_TYPES_TD
