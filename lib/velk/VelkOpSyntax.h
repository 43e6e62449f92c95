//===- VelkOpSyntax.h - Custom directives of operation formats --*- C++ -*-===//
//
// Parsers and printers that operation formats name through `custom<...>`.
// The generated operation definitions call them by unqualified name, so they
// are declared here, before those definitions are included.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_LIB_VELKOPSYNTAX_H
#define VELK_LIB_VELKOPSYNTAX_H

#include "velk/VelkEnums.h"

#include "mlir/IR/OpImplementation.h"

// `custom<ImplicitSSAName>`: the optional `name` of variables, nets and
// assigned variables; `custom<InputPortList>` and `custom<OutputPortList>`:
// the ports of instances.
#include "orvane/Support/CustomDirectives.h"

namespace orvane {
namespace velk {

/// Whether an attribute dictionary is led by the `attributes` keyword.
enum class AttrDictKeyword { Without, With };

/// Reads an operation's optional attribute dictionary into `attributes` and
/// fails at the dictionary when it holds one of `written`, in that order: the
/// operation's syntax sets those itself, and a dictionary entry would replace
/// what the syntax said. With `inherentOf`, the dictionary's inherent
/// attributes of that operation are then verified, errors again at the
/// dictionary.
mlir::ParseResult parseAttrDictRefusing(
    mlir::OpAsmParser &parser, mlir::NamedAttrList &attributes,
    llvm::ArrayRef<llvm::StringRef> written, AttrDictKeyword keyword,
    std::optional<mlir::OperationName> inherentOf = std::nullopt);

/// `custom<InstanceAttrDict>(attr-dict)`: the attribute dictionary of
/// `velk.instance`, which the instance and module names and the port lists
/// set every inherent attribute of; the dictionary may hold none of them.
mlir::ParseResult parseInstanceAttrDict(mlir::OpAsmParser &parser,
                                        mlir::NamedAttrList &attributes);
void printInstanceAttrDict(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                           mlir::DictionaryAttr attributes);

/// `custom<AttributeOfKind>($attr)`: an attribute read as written, with no
/// type implied, that must be of the attribute's kind, else "invalid kind of
/// attribute specified" at its start; printed as read. Generated formats
/// read a string attribute with the none type, which turns a number in its
/// place into MLIR's "integer literal not valid for specified type".
template <typename AttrT>
mlir::ParseResult parseAttributeOfKind(mlir::OpAsmParser &parser, AttrT &attr) {
  return parser.parseAttribute(attr);
}
template <typename AttrT>
void printAttributeOfKind(mlir::OpAsmPrinter &printer, mlir::Operation *,
                          AttrT attr) {
  printer.printAttribute(attr);
}

/// The types of a variadic operand group as a comma-separated list of full
/// types (`!velk.l8, !velk.i1`). The list may be empty, so an operation
/// without operands reads back what it prints. The printer writes the space
/// in front of a non-empty list itself; formats write it as
/// `` `:` `` custom<VariadicTypes>(...) ``.
mlir::ParseResult parseVariadicTypes(mlir::OpAsmParser &parser,
                                     llvm::SmallVectorImpl<mlir::Type> &types);
void printVariadicTypes(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                        mlir::TypeRange types);

/// The same list in parentheses: `(!velk.l8, !velk.i4)`, or `()`.
mlir::ParseResult
parseParenthesizedTypes(mlir::OpAsmParser &parser,
                        llvm::SmallVectorImpl<mlir::Type> &types);
void printParenthesizedTypes(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                             mlir::TypeRange types);

/// The head of a symbol's hand-written form: MLIR's optional visibility
/// keyword, which leaves `visibility` null when absent, then the symbol name.
mlir::ParseResult parseVisibilityAndSymbolName(mlir::OpAsmParser &parser,
                                               mlir::StringAttr &visibility,
                                               mlir::StringAttr &name);
/// Prints that head after a space: ` private @name`, or ` @name`. Returns
/// whether the name reached the output: MLIR's alias walk, which runs a
/// printer over the operation before the real one, writes no symbol names.
bool printVisibilityAndSymbolName(mlir::OpAsmPrinter &printer,
                                  mlir::StringAttr visibility,
                                  llvm::StringRef name);

/// A list of regions separated by ", ", none included. An empty block is
/// printed with its label: `{ }` alone would read back as a region without
/// blocks.
mlir::ParseResult
parseRegionList(mlir::OpAsmParser &parser,
                llvm::SmallVectorImpl<std::unique_ptr<mlir::Region>> &regions);
void printRegionList(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                     llvm::MutableArrayRef<mlir::Region> regions);

/// `custom<QueueRef>(type($queue), type($element))`: the type of a reference
/// to a queue, whose element type becomes the other type. A reference to
/// anything else fails at the operation name, before any operand is resolved.
mlir::ParseResult parseQueueRef(mlir::OpAsmParser &parser, mlir::Type &queueRef,
                                mlir::Type &element);
void printQueueRef(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                   mlir::Type queueRef, mlir::Type element);

/// The optional field of a string fragment, each group led by a comma and
/// written only when present, in this order: `, width 10`, `, alignment left`,
/// `, padding zero`. Each group is read at most once and only after the
/// groups before it in this order, so every combination reads back as
/// printed. The cases read as generated formats read them: a bare keyword or
/// a quoted string, the empty one leaving the attribute unset.
mlir::ParseResult parseFieldLayout(mlir::OpAsmParser &parser,
                                   mlir::IntegerAttr &width,
                                   IntAlignAttr &alignment,
                                   IntPaddingAttr &padding);
void printFieldLayout(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                      mlir::IntegerAttr width, IntAlignAttr alignment,
                      IntPaddingAttr padding);

/// The optional descriptor of `velk.builtin.fflush`, then its attribute
/// dictionary. Without a descriptor the parser would take the first result
/// of the next operation for one, so before an operation with results the
/// printer writes an empty dictionary: `velk.builtin.fflush {}`.
mlir::ParseResult
parseFlushDescriptor(mlir::OpAsmParser &parser,
                     std::optional<mlir::OpAsmParser::UnresolvedOperand> &fd,
                     mlir::NamedAttrList &attributes);
void printFlushDescriptor(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          mlir::Value fd, mlir::DictionaryAttr attributes);

} // namespace velk
} // namespace orvane

#endif // VELK_LIB_VELKOPSYNTAX_H
