//===- BytecodeFuzzer.cpp - Fuzz target of the bytecode form --------------===//
//
// Reads the input as MLIR bytecode with the dialects of velk-opt. An input
// that reads and verifies must keep every property of `checkVerifiedModule`.
//
// MLIR's own bytecode reader does not survive every corrupt input (see the
// README); this target is run with crashes ignored and sorted afterwards by
// whether a frame of ours is on the stack.
//
//===----------------------------------------------------------------------===//

#include "FuzzCheck.h"

#include "mlir/Bytecode/BytecodeReader.h"
#include "llvm/Support/MemoryBuffer.h"

#include <cstddef>
#include <cstdint>

using namespace mlir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  llvm::StringRef input(reinterpret_cast<const char *>(data), size);
  llvm::MemoryBufferRef buffer(input, "input");
  // -1 keeps the input out of the corpus.
  if (!isBytecode(buffer) || velk_fuzz::hasHugeNumber(input))
    return -1;

  std::unique_ptr<MLIRContext> context = velk_fuzz::makeContext();
  velk_fuzz::Diagnostics diagnostics(*context);
  // MLIR's reader fails without a word on some corrupt files, so a silent
  // failure is no finding here; the text target holds our type and attribute
  // parsers, which read the text inside bytecode, to reporting every one.
  OwningOpRef<ModuleOp> module = velk_fuzz::readBytecode(
      buffer, context.get(), UnknownLoc::get(context.get()));
  if (!module)
    return 0;
  if (velk_fuzz::isOutOfScope(*module))
    return -1;
  velk_fuzz::checkVerifiedModule(*module, diagnostics);
  return 0;
}
