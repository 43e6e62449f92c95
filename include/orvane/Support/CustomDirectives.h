//===- CustomDirectives.h - Port lists and implicit names -------*- C++ -*-===//
//
// Text forms that operation formats of the toolkit's dialects share.
//
// Instance port lists: inputs `(a: %x : !velk.l8, b: %y : !velk.i1)`, outputs
// `(q: !velk.l8)`; names are bare identifiers, or strings when they need
// quoting; types are written in full.
//
// Implicit SSA names: the `name` of an operation's single result is carried
// by the result's SSA name (`%x = ...` names it "x"; a numeric SSA name means
// no name) and takes no text. A name the SSA name cannot carry (empty, not an
// identifier, or renamed by the printer to stay unique) is written as the
// keyword `name` and a string.
//
//===----------------------------------------------------------------------===//

#ifndef ORVANE_SUPPORT_CUSTOMDIRECTIVES_H
#define ORVANE_SUPPORT_CUSTOMDIRECTIVES_H

#include "mlir/IR/OpImplementation.h"

namespace orvane {

/// Reads `(` (name `:` %operand `:` type (`,` ...)*)? `)`.
mlir::ParseResult parseInputPortList(
    mlir::OpAsmParser &parser,
    llvm::SmallVectorImpl<mlir::OpAsmParser::UnresolvedOperand> &inputs,
    llvm::SmallVectorImpl<mlir::Type> &types, mlir::ArrayAttr &names);

/// Writes the input port list; a port without an entry in `names` is written
/// with the empty name.
void printInputPortList(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                        mlir::OperandRange inputs, mlir::TypeRange types,
                        mlir::ArrayAttr names);

/// Reads `(` (name `:` type (`,` ...)*)? `)`.
mlir::ParseResult parseOutputPortList(mlir::OpAsmParser &parser,
                                      llvm::SmallVectorImpl<mlir::Type> &types,
                                      mlir::ArrayAttr &names);

/// Writes the output port list; a port without an entry in `names` is
/// written with the empty name.
void printOutputPortList(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                         mlir::TypeRange types, mlir::ArrayAttr names);

/// Reads the keyword form `name "<text>"` when the keyword `name` comes next;
/// otherwise consumes nothing and leaves `name` empty.
mlir::ParseResult parseOptionalExplicitName(mlir::OpAsmParser &parser,
                                            std::optional<std::string> &name);

/// Writes ` name "<text>"` unless `printedSSAName` (`%x`) already carries
/// `name`.
void printExplicitNameUnlessCarried(mlir::OpAsmPrinter &printer,
                                    llvm::StringRef printedSSAName,
                                    llvm::StringRef name);

/// The text under which `value` prints, such as `%x` or `%0`.
std::string getPrintedSSAName(mlir::OpAsmPrinter &printer, mlir::Value value);

/// Reads an implicit SSA name; `name` stays null when there is none. Consumes
/// no token unless the keyword `name` comes next.
mlir::ParseResult parseImplicitSSAName(mlir::OpAsmParser &parser,
                                       mlir::StringAttr &name);

/// Writes nothing when `op`'s result prints as `%<name>` (or `name` is null),
/// else the `name` form.
void printImplicitSSAName(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          mlir::StringAttr name);

} // namespace orvane

#endif // ORVANE_SUPPORT_CUSTOMDIRECTIVES_H
