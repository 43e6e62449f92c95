//===- ModuleImplementation.h - Text form of module signatures --*- C++ -*-===//
//
// The signature of a module-like operation:
//
//   signature := `(` (port (`,` port)*)? `)`
//   port      := `in` %arg loc? (`name` string)? `:` type
//              | `inout` %arg loc? (`name` string)? `:` type
//              | `out` name `:` type
//
// An input port is named by its body argument's SSA name; the `name` form
// carries a port name that the SSA name cannot (empty, not an identifier, or
// renamed by the printer to stay unique). Output names are bare identifiers,
// or strings when they need quoting. Types are written in full.
//
//===----------------------------------------------------------------------===//

#ifndef ORVANE_HW_MODULEIMPLEMENTATION_H
#define ORVANE_HW_MODULEIMPLEMENTATION_H

#include "orvane/HW/HWTypes.h"

#include "mlir/IR/OpImplementation.h"

namespace orvane {
namespace hw {
namespace module_like_impl {

/// One parsed port. For input and in-out ports the argument is the body
/// argument that stands for the port.
struct PortParse : mlir::OpAsmParser::Argument {
  mlir::StringAttr name;
  ModulePort::Direction direction;
};

/// Reads a signature into one record per port, in port order, and the module
/// type. Reports its own errors.
mlir::ParseResult parseModuleSignature(mlir::OpAsmParser &parser,
                                       llvm::SmallVectorImpl<PortParse> &ports,
                                       mlir::TypeAttr &moduleType);

/// Writes the signature of `moduleType`; the input ports are written with the
/// SSA names and locations of the entry block arguments of `body`. No port
/// attributes or locations are written: module-like operations of this
/// toolkit keep neither.
void printModuleSignatureNew(mlir::OpAsmPrinter &printer, mlir::Region &body,
                             ModuleType moduleType);

} // namespace module_like_impl
} // namespace hw
} // namespace orvane

#endif // ORVANE_HW_MODULEIMPLEMENTATION_H
