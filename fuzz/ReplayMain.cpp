//===- ReplayMain.cpp - Runs a fuzz target over files, without fuzzing ----===//
//
// The replaying form of a fuzz target: every argument is an input file or a
// directory of them (not descended into), replayed in sorted order through
// `LLVMFuzzerTestOneInput`. A finding aborts with its report. Options:
//   --write-bytecode=DIR  writes the bytecode of every text input that reads
//                         and verifies to DIR (the bytecode target's seeds);
//   --list-operations     prints the operations the fuzz context registers
//                         (for the dictionary) and exits.
//
//===----------------------------------------------------------------------===//

#include "FuzzCheck.h"

#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv) {
  std::vector<std::string> inputs;
  for (llvm::StringRef arg : llvm::ArrayRef(argv + 1, argc - 1)) {
    if (arg == "--list-operations") {
      std::unique_ptr<mlir::MLIRContext> context = velk_fuzz::makeContext();
      context->loadAllAvailableDialects();
      for (mlir::RegisteredOperationName name :
           context->getRegisteredOperations())
        llvm::outs() << name.getStringRef() << "\n";
      return 0;
    }
    if (arg.consume_front("--write-bytecode=")) {
      velk_fuzz::setBytecodeSeedDirectory(arg);
      continue;
    }
    if (!llvm::sys::fs::is_directory(arg)) {
      inputs.push_back(arg.str());
      continue;
    }
    std::error_code error;
    for (llvm::sys::fs::directory_iterator it(arg, error), end;
         it != end && !error; it.increment(error))
      if (!llvm::sys::fs::is_directory(it->path()))
        inputs.push_back(it->path());
    if (error) {
      llvm::errs() << "cannot list " << arg << ": " << error.message() << "\n";
      return 2;
    }
  }
  llvm::sort(inputs);

  for (const std::string &path : inputs) {
    auto buffer = llvm::MemoryBuffer::getFile(path);
    if (!buffer) {
      llvm::errs() << "cannot read " << path << "\n";
      return 2;
    }
    velk_fuzz::setCurrentInputName(path);
    llvm::StringRef bytes = (*buffer)->getBuffer();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()),
                           bytes.size());
  }
  llvm::outs() << "replayed " << inputs.size() << " inputs\n";
  return 0;
}
