//===- TextFuzzer.cpp - Fuzz target of the text form ----------------------===//
//
// Reads the input as MLIR text with the dialects of velk-opt. An input that
// fails to read must report an error; one that reads and verifies must keep
// every property of `checkVerifiedModule`.
//
//===----------------------------------------------------------------------===//

#include "FuzzCheck.h"

#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/SourceMgr.h"

#include <cstddef>
#include <cstdint>

using namespace mlir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  llvm::StringRef input(reinterpret_cast<const char *>(data), size);
  // -1 keeps the input out of the corpus.
  if (velk_fuzz::hasHugeNumber(input))
    return -1;

  std::unique_ptr<MLIRContext> context = velk_fuzz::makeContext();
  velk_fuzz::Diagnostics diagnostics(*context);
  // MLIR's lexer reads up to a terminating nul: give it a buffer that has
  // one.
  llvm::SourceMgr sourceMgr;
  sourceMgr.AddNewSourceBuffer(llvm::MemoryBuffer::getMemBufferCopy(input),
                               llvm::SMLoc());
  ParserConfig config(context.get(), /*verifyAfterParse=*/false);
  OwningOpRef<ModuleOp> module = parseSourceFile<ModuleOp>(sourceMgr, config);
  if (!module) {
    velk_fuzz::requireDiagnostic(diagnostics, "reading the text");
    return 0;
  }
  if (velk_fuzz::isOutOfScope(*module))
    return -1;
  if (failed(verify(*module))) {
    velk_fuzz::requireDiagnostic(diagnostics, "verification");
    return 0;
  }
  velk_fuzz::writeBytecodeSeed(*module, input);
  velk_fuzz::checkVerifiedModule(*module, diagnostics);
  return 0;
}
