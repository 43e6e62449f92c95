//===- FuzzCheck.cpp - What the fuzz targets require of the dialect -------===//

#include "FuzzCheck.h"
#include "VelkOptDialects.h"

#include "orvane/HW/HWDialect.h"
#include "velk/VelkDialect.h"
#include "velk/VelkOps.h"
#include "velk/VelkTypes.h"

#include "mlir/Bytecode/BytecodeReader.h"
#include "mlir/Bytecode/BytecodeWriter.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Interfaces/CallInterfaces.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Transforms/GreedyPatternRewriteDriver.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/ADT/DenseSet.h"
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

/// Whether `attr` is or holds an attribute of kind `T` for which `matches`
/// holds.
template <typename T, typename Matches>
static bool holdsAttr(Attribute attr, Matches matches) {
  return attr && attr.walk([&](T nested) {
                       return matches(nested) ? WalkResult::interrupt()
                                              : WalkResult::advance();
                     })
                     .wasInterrupted();
}

bool hasForeignEmptySymbol(ModuleOp module) {
  auto holdsEmptyReference = [](Attribute attr) {
    return holdsAttr<SymbolRefAttr>(attr, [](SymbolRefAttr ref) {
      return ref.getRootReference().getValue().empty() ||
             llvm::any_of(ref.getNestedReferences(),
                          [](FlatSymbolRefAttr nested) {
                            return nested.getValue().empty();
                          });
    });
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

bool hasRepeatedDictionaryName(ModuleOp module) {
  auto repeats = [](DictionaryAttr dict) {
    return llvm::adjacent_find(dict.getValue(),
                               [](NamedAttribute lhs, NamedAttribute rhs) {
                                 return lhs.getName() == rhs.getName();
                               }) != dict.getValue().end();
  };
  auto holdsRepeat = [&](Attribute attr) {
    return holdsAttr<DictionaryAttr>(attr, repeats);
  };
  return module
      ->walk([&](Operation *op) {
        return holdsRepeat(op->getDiscardableAttrDictionary()) ||
                       holdsRepeat(op->getPropertiesAsAttribute())
                   ? WalkResult::interrupt()
                   : WalkResult::advance();
      })
      .wasInterrupted();
}

bool isOutOfScope(ModuleOp module) {
  return hasHugeType(module) || hasForeignEmptySymbol(module) ||
         hasRepeatedDictionaryName(module);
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

namespace {
/// How a module is printed. Locations are part of the IR and must read back
/// too; without them, the text is what velk-opt prints by default.
enum class Form { Custom, CustomWithoutLocations, Generic };

/// A module read back in a context of its own, with only the dialects
/// velk-opt registers: a pass may load more into the context it runs in, and
/// text that reads back only there does not read in a new velk-opt.
struct FreshModule {
  std::unique_ptr<MLIRContext> context;
  OwningOpRef<ModuleOp> module;
};
} // namespace

static std::string print(Operation *op, Form form = Form::Custom) {
  std::string text;
  llvm::raw_string_ostream os(text);
  OpPrintingFlags flags;
  flags.assumeVerified();
  if (form != Form::CustomWithoutLocations)
    flags.enableDebugInfo();
  if (form == Form::Generic)
    flags.printGenericOpForm();
  op->print(os, flags);
  return text;
}

static void requireSame(StringRef what, StringRef expected, StringRef actual) {
  if (expected != actual)
    reportFinding(what, describeDifference(expected, actual));
}

/// Parses and verifies `text`, which some earlier step printed, in a fresh
/// context.
static FreshModule readBack(StringRef what, const std::string &text) {
  FreshModule fresh{makeContext(), nullptr};
  Diagnostics diagnostics(*fresh.context);
  ParserConfig config(fresh.context.get());
  fresh.module = parseSourceString<ModuleOp>(text, config, what);
  if (!fresh.module)
    reportFinding((what + " does not read back").str(),
                  diagnostics.text() + "\n--- text:\n" + text);
  return fresh;
}

/// Every known location `root` holds, one a line: of each operation, of each
/// block argument and inside attributes and properties. A location a printer
/// leaves out would read back as another one, or none, while both texts
/// still agree.
static std::string describeLocations(Operation *root) {
  std::string text;
  llvm::raw_string_ostream os(text);
  AsmState state(root->getContext());
  auto add = [&](LocationAttr location) {
    if (isa<UnknownLoc>(location))
      return;
    location.print(os, state);
    os << '\n';
  };
  auto addNested = [&](Attribute attr) {
    if (attr)
      attr.walk([&](LocationAttr location) { add(location); });
  };
  root->walk([&](Operation *op) {
    add(op->getLoc());
    for (Region &region : op->getRegions())
      for (Block &block : region)
        for (BlockArgument argument : block.getArguments())
          add(argument.getLoc());
    addNested(op->getRawDictionaryAttrs());
    addNested(op->getPropertiesAsAttribute());
  });
  return text;
}

/// Requires `again`, read back from what `module` printed, to hold every
/// location of `module`.
static void requireSameLocations(StringRef what, Operation *module,
                                 Operation *again) {
  requireSame((what + " reads back with other locations").str(),
              describeLocations(module), describeLocations(again));
}

/// Requires `module`, printed in `form`, to read back in a fresh context and
/// print the same again; printed with locations, to keep every one.
static void requireFixedPoint(StringRef what, Operation *module, Form form) {
  std::string text = print(module, form);
  FreshModule again = readBack(what, text);
  if (form == Form::Custom)
    requireSameLocations(what, module, *again.module);
  requireSame((what + " prints differently once read back").str(), text,
              print(*again.module, form));
}

/// Both custom forms of `module` are fixed points of reading and printing.
static void requireCustomRoundTrips(StringRef what, Operation *module) {
  requireFixedPoint(what, module, Form::Custom);
  requireFixedPoint((what + " without locations").str(), module,
                    Form::CustomWithoutLocations);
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
  std::unique_ptr<MLIRContext> context = makeContext();
  Diagnostics readDiagnostics(*context);
  OwningOpRef<ModuleOp> again = readBytecode(
      buffer->getMemBufferRef(), context.get(), UnknownLoc::get(context.get()));
  if (!again)
    reportFinding("bytecode does not read back", readDiagnostics.text());
  requireSameLocations("bytecode", module, *again);
  requireSame("bytecode reads back to other text", text, print(*again));
}

/// A canonicalizer that comes to rest: an input whose rewrites do not would
/// otherwise run for as long as the fuzzer lets it.
static void addBoundedCanonicalizer(OpPassManager &passes) {
  GreedyRewriteConfig config;
  config.setMaxIterations(4).setMaxNumRewrites(4096);
  passes.addPass(createCanonicalizerPass(config));
}

/// Whether every operation that MLIR's remove-dead-values left with a null
/// operand is a call of a public callee (README, "What it does not do"): the
/// pass erases a value that such a call alone passes to an unused argument,
/// which it may not drop from the callee, and keeps the call's operand.
static bool leftNullOperandsOfPublicCallees(ModuleOp module) {
  bool any = false, other = false;
  module->walk([&](Operation *op) {
    if (llvm::all_of(op->getOperands(), [](Value value) { return value; }))
      return;
    any = true;
    auto call = dyn_cast<CallOpInterface>(op);
    auto callee = call ? dyn_cast_if_present<SymbolRefAttr>(
                             call.getCallableForCallee())
                       : SymbolRefAttr();
    auto target =
        callee ? SymbolTable::lookupNearestSymbolFrom<SymbolOpInterface>(
                     op, callee)
               : SymbolOpInterface();
    if (!target || !target.isPublic())
      other = true;
  });
  return any && !other;
}

namespace {
/// A pipeline of the general passes velk-opt offers, run on its own, and
/// the failure of MLIR's own that it is excused, if any.
struct Pipeline {
  const char *name;
  void (*build)(OpPassManager &);
  bool (*excused)(ModuleOp) = nullptr;
};
} // namespace

/// Adds the pass that `create` makes, with its default options.
template <std::unique_ptr<Pass> (*create)()>
static void addPass(OpPassManager &passes) {
  passes.addPass(create());
}

static const Pipeline kPipelines[] = {
    {"canonicalize, mem2reg, sroa and canonicalize",
     [](OpPassManager &passes) {
       addBoundedCanonicalizer(passes);
       passes.addPass(createMem2Reg());
       passes.addPass(createSROA());
       addBoundedCanonicalizer(passes);
     }},
    {"cse", addPass<createCSEPass>},
    {"sccp", addPass<createSCCPPass>},
    {"inline",
     [](OpPassManager &passes) {
       passes.addPass(createInlinerPass({}, addBoundedCanonicalizer));
     }},
    {"symbol-dce", addPass<createSymbolDCEPass>},
    {"loop-invariant-code-motion", addPass<createLoopInvariantCodeMotionPass>},
    {"control-flow-sink", addPass<createControlFlowSinkPass>},
    {"topological-sort", addPass<createTopologicalSortPass>},
    {"remove-dead-values", addPass<createRemoveDeadValuesPass>,
     leftNullOperandsOfPublicCallees},
};

/// The names of the symbols that MLIR's symbol passes may erase while the
/// module still relies on them (README, "What it does not do"): class
/// declarations that are not public, which handle types and the nested names
/// of virtual tables name out of MLIR's sight, and whatever a symbol
/// reference inside a class body names, since the inliner looks a reference
/// up once, from the class, and counts no use of it elsewhere.
static llvm::DenseSet<StringAttr> symbolsPassesMayMisjudge(ModuleOp module) {
  llvm::DenseSet<StringAttr> names;
  module->walk([&](orvane::velk::ClassDeclOp classDecl) {
    if (!cast<SymbolOpInterface>(classDecl.getOperation()).isPublic())
      names.insert(classDecl.getSymNameAttr());
    for (Operation &member : classDecl.getBody().getOps())
      if (std::optional<SymbolTable::UseRange> uses =
              SymbolTable::getSymbolUses(&member))
        for (const SymbolTable::SymbolUse &use : *uses)
          names.insert(use.getSymbolRef().getRootReference());
  });
  return names;
}

/// Whether a pass erased one of `names`.
static bool erasedAny(ModuleOp module,
                      const llvm::DenseSet<StringAttr> &names) {
  llvm::DenseSet<StringAttr> left;
  module->walk(
      [&](SymbolOpInterface symbol) { left.insert(symbol.getNameAttr()); });
  return llvm::any_of(names,
                      [&](StringAttr name) { return !left.contains(name); });
}

static void requirePassesKeepReadableIR(ModuleOp module,
                                        Diagnostics &diagnostics) {
  MLIRContext *context = module->getContext();
  llvm::DenseSet<StringAttr> misjudged = symbolsPassesMayMisjudge(module);
  for (const Pipeline &pipeline : kPipelines) {
    OwningOpRef<ModuleOp> work = module.clone();
    PassManager passes(context);
    pipeline.build(passes);
    diagnostics.clear();
    if (failed(passes.run(*work))) {
      if (erasedAny(*work, misjudged) ||
          (pipeline.excused && pipeline.excused(*work)))
        continue;
      reportFinding(
          (Twine(pipeline.name) + " fails or leaves invalid IR").str(),
          diagnostics.text() + "\n--- input:\n" + print(module));
    }
    requireCustomRoundTrips((Twine("output of ") + pipeline.name).str(),
                            work->getOperation());
  }
}

void checkVerifiedModule(ModuleOp module, Diagnostics &diagnostics) {
  requireCustomRoundTrips("custom form", module);

  std::string custom = print(module);
  std::string generic = print(module, Form::Generic);
  FreshModule fromGeneric = readBack("generic form", generic);
  requireSameLocations("generic form", module, *fromGeneric.module);
  requireSame("generic form prints differently once read back", generic,
              print(*fromGeneric.module, Form::Generic));
  requireSame("generic form reads back to other custom text", custom,
              print(*fromGeneric.module));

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
