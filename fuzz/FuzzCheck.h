//===- FuzzCheck.h - What the fuzz targets require of the dialect -*- C++
//-*-===//
//
// The two fuzz targets read an input (text or bytecode) and, when it reads
// and verifies, require of the module what a user of the dialect relies on:
// its custom text (with and without locations), its generic text and its
// bytecode read back to the same text, and each general pass of velk-opt
// leaves IR that verifies and whose text does the same. Everything printed is
// read back in a fresh context with only the dialects velk-opt registers, as
// a new velk-opt process would read it. An input that fails to read must say
// why in a diagnostic. Every breach is a finding: it is reported on stderr
// and the process aborts.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_FUZZ_FUZZCHECK_H
#define VELK_FUZZ_FUZZCHECK_H

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/MemoryBufferRef.h"

#include <memory>
#include <string>
#include <vector>

namespace velk_fuzz {

/// The widest integer and the largest bit size the targets take on. Every
/// bit costs memory and time (a constant of the widest type holds two
/// 512 MiB planes), so wider inputs are skipped rather than reported.
constexpr uint64_t kMaxBits = 1 << 16;

/// A fresh context with the dialects `velk-opt` registers, without threads.
std::unique_ptr<mlir::MLIRContext> makeContext();

/// Collects the diagnostics of a context instead of printing them.
class Diagnostics : public mlir::ScopedDiagnosticHandler {
public:
  explicit Diagnostics(mlir::MLIRContext &context);

  /// Forgets what was collected so far.
  void clear();
  /// Whether an error was reported since the last `clear`.
  bool hasError() const { return errors != 0; }
  /// The collected messages, one a line, with their locations.
  std::string text() const;

private:
  unsigned errors = 0;
  std::vector<std::string> messages;
};

/// Whether `input` holds a number above `kMaxBits` (decimal or hex).
bool hasHugeNumber(llvm::StringRef input);

/// Whether a value of `module` has a type of more than `kMaxBits` bits.
bool hasHugeType(mlir::ModuleOp module);

/// Whether `module` holds an empty symbol name or reference that MLIR itself
/// lets verify and then prints as text it cannot read back: the name of an
/// operation of another dialect, or a symbol reference in a discardable
/// attribute.
bool hasForeignEmptySymbol(mlir::ModuleOp module);

/// Whether an attribute of `module` is a dictionary that holds one name
/// twice: MLIR's bytecode reader builds one, and prints it as text its own
/// parser refuses.
bool hasRepeatedDictionaryName(mlir::ModuleOp module);

/// Whether the targets skip `module`: `hasHugeType`, `hasForeignEmptySymbol`
/// or `hasRepeatedDictionaryName`.
bool isOutOfScope(mlir::ModuleOp module);

/// Reads `buffer` as bytecode; several top-level operations are wrapped in a
/// module at `loc`. Null if it does not read.
mlir::OwningOpRef<mlir::ModuleOp> readBytecode(llvm::MemoryBufferRef buffer,
                                               mlir::MLIRContext *context,
                                               mlir::Location loc);

/// Reports a finding (what failed, and the texts involved) and aborts.
[[noreturn]] void reportFinding(llvm::StringRef property,
                                llvm::StringRef details);

/// A failed read or verification must have reported an error.
void requireDiagnostic(const Diagnostics &diagnostics, llvm::StringRef stage);

/// Checks every property of a verified module; returns only when all hold.
void checkVerifiedModule(mlir::ModuleOp module, Diagnostics &diagnostics);

/// Where the replaying build writes the bytecode of every text input that
/// verifies (the seeds of the bytecode target); empty: nowhere.
void setBytecodeSeedDirectory(llvm::StringRef directory);
void writeBytecodeSeed(mlir::ModuleOp module, llvm::StringRef input);

/// The input being replayed, named in the report of a finding.
void setCurrentInputName(llvm::StringRef name);

} // namespace velk_fuzz

#endif // VELK_FUZZ_FUZZCHECK_H
