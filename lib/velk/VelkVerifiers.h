//===- VelkVerifiers.h - Checks that several verifiers share ----*- C++ -*-===//

#ifndef VELK_LIB_VELKVERIFIERS_H
#define VELK_LIB_VELKVERIFIERS_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Operation.h"
#include "mlir/IR/TypeRange.h"

#include <optional>

namespace orvane {
namespace velk {

/// Words a count mismatch: continues a diagnostic that has no text yet,
/// given the number of values and the number the signature has.
using SignatureCountWording = llvm::function_ref<void(
    mlir::InFlightDiagnostic &diag, size_t actualCount, size_t expectedCount)>;

/// Words a type mismatch at position `index`, in the same way.
using SignatureTypeWording =
    llvm::function_ref<void(mlir::InFlightDiagnostic &diag, size_t index,
                            mlir::Type actualType, mlir::Type expectedType)>;

/// Starts the diagnostic of a failed check, with no text yet: an operation
/// error, or a bare error where the caller's messages carry no prefix.
using SignatureDiagnostic = llvm::function_ref<mlir::InFlightDiagnostic()>;

/// Fails with the diagnostic `emit` starts when a group of values (operands,
/// results) does not have as many values as the signature.
inline mlir::LogicalResult verifySignatureCount(SignatureDiagnostic emit,
                                                size_t actualCount,
                                                size_t expectedCount,
                                                SignatureCountWording wording) {
  if (actualCount == expectedCount)
    return mlir::success();
  mlir::InFlightDiagnostic diag = emit();
  wording(diag, actualCount, expectedCount);
  return diag;
}

/// Fails with the diagnostic `emit` starts at the first position where the
/// types of the values differ from the signature's. Positions past the end of
/// the shorter list are not compared.
inline mlir::LogicalResult verifySignatureTypes(SignatureDiagnostic emit,
                                                mlir::TypeRange actual,
                                                mlir::TypeRange expected,
                                                SignatureTypeWording wording) {
  for (auto [index, actualType, expectedType] :
       llvm::enumerate(actual, expected)) {
    if (actualType == expectedType)
      continue;
    mlir::InFlightDiagnostic diag = emit();
    wording(diag, index, actualType, expectedType);
    return diag;
  }
  return mlir::success();
}

/// The check of one group of values against a signature, as instances check
/// their ports and calls their callee: the count first, then the first
/// position whose types differ. Only the first failure is reported, in the
/// caller's words. A caller that compares the counts of all its groups before
/// any type uses the two steps on their own.
inline mlir::LogicalResult verifyAgainstSignature(
    mlir::Operation *op, mlir::TypeRange actual, mlir::TypeRange expected,
    SignatureCountWording countWording, SignatureTypeWording typeWording) {
  auto emit = [op] { return op->emitOpError(); };
  if (mlir::failed(verifySignatureCount(emit, actual.size(), expected.size(),
                                        countWording)))
    return mlir::failure();
  return verifySignatureTypes(emit, actual, expected, typeWording);
}

/// Whether `root` or one of `nested` is the empty name, which prints as text
/// that no parser reads back.
inline bool hasEmptySymbol(mlir::StringAttr root,
                           llvm::ArrayRef<mlir::FlatSymbolRefAttr> nested) {
  return root.empty() || llvm::any_of(nested, [](mlir::FlatSymbolRefAttr part) {
           return part.getValue().empty();
         });
}

/// Whether a part of `ref` is empty; a null reference has none.
inline bool hasEmptySymbol(mlir::SymbolRefAttr ref) {
  return ref &&
         hasEmptySymbol(ref.getRootReference(), ref.getNestedReferences());
}

/// The same for each reference of a list of references.
inline bool hasEmptySymbol(mlir::ArrayAttr refs) {
  return refs && llvm::any_of(refs.getAsRange<mlir::SymbolRefAttr>(),
                              [](mlir::SymbolRefAttr ref) {
                                return hasEmptySymbol(ref);
                              });
}

/// The same for an optional attribute; an absent one has none.
template <typename AttrT>
inline bool hasEmptySymbol(std::optional<AttrT> attr) {
  return attr && hasEmptySymbol(*attr);
}

/// Whether a part of `ref` other than its leaf is empty.
inline bool hasEmptyScope(mlir::SymbolRefAttr ref) {
  return ref && !ref.getNestedReferences().empty() &&
         hasEmptySymbol(ref.getRootReference(),
                        ref.getNestedReferences().drop_back());
}

} // namespace velk
} // namespace orvane

#endif // VELK_LIB_VELKVERIFIERS_H
