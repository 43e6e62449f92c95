//===- FuzzCheck.cpp - What the fuzz targets require of the dialect -------===//

#include "FuzzCheck.h"
#include "VelkOptDialects.h"

#include "orvane/HW/HWDialect.h"
#include "velk/VelkDialect.h"
#include "velk/VelkTypes.h"

#include "mlir/Bytecode/BytecodeReader.h"
#include "mlir/Bytecode/BytecodeWriter.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Transforms/GreedyPatternRewriteDriver.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Support/xxhash.h"

#include <algorithm>
#include <cstdlib>

using namespace mlir;

namespace velk_fuzz {

namespace {
/// Diagnostics kept for a report; the rest are only counted.
constexpr size_t kKeptMessages = 16;

std::string bytecodeSeedDirectory;
std::string currentInputName;
} // namespace

std::unique_ptr<MLIRContext> makeContext() {
  static const DialectRegistry registry = [] {
    DialectRegistry registry;
    orvane::velk::registerVelkOptDialects(registry);
    return registry;
  }();
  return std::make_unique<MLIRContext>(registry,
                                       MLIRContext::Threading::DISABLED);
}

//===----------------------------------------------------------------------===//
// Diagnostics
//===----------------------------------------------------------------------===//

Diagnostics::Diagnostics(MLIRContext &context)
    : ScopedDiagnosticHandler(&context) {
  setHandler([this](Diagnostic &diag) {
    if (diag.getSeverity() == DiagnosticSeverity::Error)
      ++errors;
    if (messages.size() < kKeptMessages) {
      std::string text;
      llvm::raw_string_ostream os(text);
      os << diag.getLocation() << ": " << diag;
      for (const Diagnostic &note : diag.getNotes())
        os << "\n  note: " << note;
      messages.push_back(std::move(text));
    }
    return success();
  });
}

void Diagnostics::clear() {
  errors = 0;
  messages.clear();
}

std::string Diagnostics::text() const {
  if (messages.empty())
    return "(no diagnostic)";
  return llvm::join(messages, "\n");
}

//===----------------------------------------------------------------------===//
// Input limits
//===----------------------------------------------------------------------===//

bool hasHugeNumber(StringRef input) {
  for (size_t i = 0; i < input.size();) {
    if (!llvm::isDigit(input[i])) {
      ++i;
      continue;
    }
    unsigned radix = 10;
    if (input[i] == '0' && i + 1 < input.size() &&
        (input[i + 1] == 'x' || input[i + 1] == 'X')) {
      radix = 16;
      i += 2;
    }
    uint64_t value = 0;
    for (; i < input.size() && llvm::isHexDigit(input[i]); ++i) {
      if (radix == 10 && !llvm::isDigit(input[i]))
        break;
      value = value * radix + llvm::hexDigitValue(input[i]);
      if (value > kMaxBits)
        return true;
    }
  }
  return false;
}

/// The bit size of `type`, looking through references.
static std::optional<unsigned> getStorageBitSize(Type type) {
  while (auto ref = dyn_cast<orvane::velk::RefType>(type))
    type = ref.getNestedType();
  return orvane::velk::getBitSize(type);
}

bool hasHugeType(ModuleOp module) {
  auto isHuge = [](Type type) {
    std::optional<unsigned> bits = getStorageBitSize(type);
    return bits && *bits > kMaxBits;
  };
  WalkResult result = module->walk([&](Operation *op) {
    if (llvm::any_of(op->getResultTypes(), isHuge))
      return WalkResult::interrupt();
    for (Region &region : op->getRegions())
      for (Block &block : region)
        if (llvm::any_of(block.getArgumentTypes(), isHuge))
          return WalkResult::interrupt();
    return WalkResult::advance();
  });
  return result.wasInterrupted();
}

bool hasForeignEmptySymbol(ModuleOp module) {
  auto holdsEmptyReference = [](Attribute attr) {
    if (!attr)
      return false;
    return attr
        .walk([](SymbolRefAttr ref) {
          bool empty = ref.getRootReference().getValue().empty() ||
                       llvm::any_of(ref.getNestedReferences(),
                                    [](FlatSymbolRefAttr nested) {
                                      return nested.getValue().empty();
                                    });
          return empty ? WalkResult::interrupt() : WalkResult::advance();
        })
        .wasInterrupted();
  };
  WalkResult result = module->walk([&](Operation *op) {
    Dialect *dialect = op->getDialect();
    bool ours = dialect && llvm::isa<orvane::velk::VelkDialect,
                                     orvane::hw::HWDialect>(dialect);
    if (holdsEmptyReference(op->getDiscardableAttrDictionary()))
      return WalkResult::interrupt();
    if (ours)
      return WalkResult::advance();
    auto name =
        op->getAttrOfType<StringAttr>(SymbolTable::getSymbolAttrName());
    if ((name && name.getValue().empty()) ||
        holdsEmptyReference(op->getPropertiesAsAttribute()))
      return WalkResult::interrupt();
    return WalkResult::advance();
  });
  return result.wasInterrupted();
}

bool isOutOfScope(ModuleOp module) {
  return hasHugeType(module) || hasForeignEmptySymbol(module);
}

OwningOpRef<ModuleOp> readBytecode(llvm::MemoryBufferRef buffer,
                                   MLIRContext *context, Location loc) {
  Block block;
  ParserConfig config(context);
  if (failed(readBytecodeFile(buffer, &block, config)))
    return nullptr;
  return detail::constructContainerOpForParserIfNecessary<ModuleOp>(
      &block, context, loc);
}

//===----------------------------------------------------------------------===//
// Findings
//===----------------------------------------------------------------------===//

void setCurrentInputName(StringRef name) { currentInputName = name.str(); }

void reportFinding(StringRef property, StringRef details) {
  llvm::errs() << "==== velk fuzz finding: " << property << "\n";
  if (!currentInputName.empty())
    llvm::errs() << "input: " << currentInputName << "\n";
  llvm::errs() << details << "\n";
  llvm::errs().flush();
  std::abort();
}

void requireDiagnostic(const Diagnostics &diagnostics, StringRef stage) {
  if (!diagnostics.hasError())
    reportFinding((stage + " failed without reporting an error").str(),
                  diagnostics.text());
}

/// The first lines where `expected` and `actual` differ, with some context.
static std::string describeDifference(StringRef expected, StringRef actual) {
  SmallVector<StringRef> left, right;
  expected.split(left, '\n');
  actual.split(right, '\n');
  size_t first = 0;
  while (first < left.size() && first < right.size() &&
         left[first] == right[first])
    ++first;
  std::string text;
  llvm::raw_string_ostream os(text);
  size_t begin = first > 3 ? first - 3 : 0;
  auto show = [&](StringRef title, ArrayRef<StringRef> lines) {
    os << "--- " << title << " (from line " << begin + 1 << ")\n";
    for (size_t i = begin; i < std::min(lines.size(), first + 4); ++i)
      os << (i == first ? "> " : "  ") << lines[i] << "\n";
  };
  show("expected", left);
  show("actual", right);
  return text;
}

//===----------------------------------------------------------------------===//
// Properties
//===----------------------------------------------------------------------===//

/// Prints with locations: they are part of the IR and must read back too.
static std::string print(Operation *op, bool generic = false) {
  std::string text;
  llvm::raw_string_ostream os(text);
  OpPrintingFlags flags;
  flags.assumeVerified().enableDebugInfo();
  if (generic)
    flags.printGenericOpForm();
  op->print(os, flags);
  return text;
}

static void requireSame(StringRef what, StringRef expected, StringRef actual) {
  if (expected != actual)
    reportFinding(what, describeDifference(expected, actual));
}

/// Parses and verifies `text`, which some earlier step printed.
static OwningOpRef<ModuleOp> readBack(MLIRContext *context, StringRef what,
                                      const std::string &text,
                                      Diagnostics &diagnostics) {
  diagnostics.clear();
  ParserConfig config(context);
  OwningOpRef<ModuleOp> module =
      parseSourceString<ModuleOp>(text, config, what);
  if (!module)
    reportFinding((what + " does not read back").str(),
                  diagnostics.text() + "\n--- text:\n" + text);
  return module;
}

/// Requires `text` (printed by `what`) to read back and print the same.
static void requireCustomRoundTrip(MLIRContext *context, StringRef what,
                                   const std::string &text,
                                   Diagnostics &diagnostics) {
  OwningOpRef<ModuleOp> again = readBack(context, what, text, diagnostics);
  requireSame((what + " prints differently once read back").str(), text,
              print(*again));
}

static void requireBytecodeRoundTrip(ModuleOp module, const std::string &text,
                                     Diagnostics &diagnostics) {
  diagnostics.clear();
  std::string bytes;
  llvm::raw_string_ostream os(bytes);
  if (failed(writeBytecodeToFile(module, os)))
    reportFinding("bytecode cannot be written", diagnostics.text());

  // Resources in bytecode may ask for an alignment that only a fresh buffer
  // is sure to have.
  auto buffer = llvm::WritableMemoryBuffer::getNewUninitMemBuffer(
      bytes.size(), "bytecode", llvm::Align(64));
  std::copy(bytes.begin(), bytes.end(), buffer->getBufferStart());
  OwningOpRef<ModuleOp> again = readBytecode(
      buffer->getMemBufferRef(), module->getContext(), module->getLoc());
  if (!again)
    reportFinding("bytecode does not read back", diagnostics.text());
  requireSame("bytecode reads back to other text", text, print(*again));
}

static void requirePassesKeepReadableIR(ModuleOp module,
                                        Diagnostics &diagnostics) {
  MLIRContext *context = module->getContext();
  OwningOpRef<ModuleOp> work = module.clone();
  // The canonicalizer is bounded: an input whose rewrites do not come to
  // rest would otherwise run for as long as the fuzzer lets it.
  GreedyRewriteConfig config;
  config.setMaxIterations(4).setMaxNumRewrites(4096);
  PassManager passes(context);
  passes.addPass(createCanonicalizerPass(config));
  passes.addPass(createMem2Reg());
  passes.addPass(createSROA());
  passes.addPass(createCanonicalizerPass(config));
  diagnostics.clear();
  if (failed(passes.run(*work)))
    reportFinding("canonicalize, mem2reg and sroa fail or leave invalid IR",
                  diagnostics.text() + "\n--- input:\n" + print(module));
  requireCustomRoundTrip(context, "output of the passes", print(*work),
                         diagnostics);
}

void checkVerifiedModule(ModuleOp module, Diagnostics &diagnostics) {
  MLIRContext *context = module->getContext();
  std::string custom = print(module);
  requireCustomRoundTrip(context, "custom form", custom, diagnostics);

  std::string generic = print(module, /*generic=*/true);
  OwningOpRef<ModuleOp> fromGeneric =
      readBack(context, "generic form", generic, diagnostics);
  requireSame("generic form prints differently once read back", generic,
              print(*fromGeneric, /*generic=*/true));
  requireSame("generic form reads back to other custom text", custom,
              print(*fromGeneric));

  requireBytecodeRoundTrip(module, custom, diagnostics);
  requirePassesKeepReadableIR(module, diagnostics);
}

//===----------------------------------------------------------------------===//
// Bytecode seeds
//===----------------------------------------------------------------------===//

void setBytecodeSeedDirectory(StringRef directory) {
  bytecodeSeedDirectory = directory.str();
}

void writeBytecodeSeed(ModuleOp module, StringRef input) {
  if (bytecodeSeedDirectory.empty())
    return;
  SmallString<128> path(bytecodeSeedDirectory);
  llvm::sys::path::append(path, llvm::utohexstr(llvm::xxh3_64bits(input)) +
                                    ".mlirbc");
  std::error_code error;
  llvm::raw_fd_ostream os(path, error);
  if (error || failed(writeBytecodeToFile(module, os))) {
    llvm::errs() << "cannot write " << path << "\n";
    std::exit(2);
  }
}

} // namespace velk_fuzz
