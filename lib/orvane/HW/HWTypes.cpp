//===- HWTypes.cpp - Types of the hardware dialect ------------------------===//

#include "orvane/HW/HWTypes.h"
#include "orvane/HW/HWDialect.h"

#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvane::hw;

// Gives module types their uniqued storage, their text form and their lookups by side.
// ModuleType::parse gathers ports with the help of parseDirection and hands them to
// ModuleType::get, which hashes and compares them through ModuleTypeStorage, so equal port lists
// share one storage object. When that object is built, construct splits the ports once into input
// and output positions, and the getters for one side answer from those index arrays instead of
// scanning the ports. print writes the form that parse reads, so a change to one, direction
// keywords included, needs the same change in the other.
llvm::hash_code orvane::hw::hash_value(const ModulePort &port) {
  return llvm::hash_combine(port.name, port.type, port.dir);
}

StringRef orvane::hw::stringifyDirection(ModulePort::Direction dir) {
  switch (dir) {
  case ModulePort::Direction::Input:
    return "in";
  case ModulePort::Direction::Output:
    return "out";
  case ModulePort::Direction::InOut:
    return "inout";
  }
  // The switch has no default, so a compiler can warn about an enumerator added without a keyword;
  // only a value outside the enumeration gets here.
  llvm_unreachable("unknown port direction");
}

ParseResult orvane::hw::parseDirection(AsmParser &parser,
                                       ModulePort::Direction &dir) {
  // Taken before the keyword is consumed, so that the error below points at the rejected word and
  // not at what follows it.
  SMLoc loc = parser.getCurrentLocation();
  StringRef keyword;
  if (parser.parseKeyword(&keyword))
    return failure();
  std::optional<ModulePort::Direction> parsed =
      llvm::StringSwitch<std::optional<ModulePort::Direction>>(keyword)
          .Case("in", ModulePort::Direction::Input)
          .Case("out", ModulePort::Direction::Output)
          .Case("inout", ModulePort::Direction::InOut)
          .Default(std::nullopt);
  if (!parsed)
    return parser.emitError(loc, "expected port direction 'in', 'out' or "
                                 "'inout', but found '")
           << keyword << "'";
  dir = *parsed;
  return success();
}

namespace orvane::hw::detail {
/// The ports of a module type and, per side, the position among all ports
/// of each of that side's ports, computed once when the type is uniqued.
struct ModuleTypeStorage : public mlir::TypeStorage {
  using KeyTy = std::tuple<ArrayRef<ModulePort>>;

  ModuleTypeStorage(ArrayRef<ModulePort> ports, ArrayRef<unsigned> inputs,
                    ArrayRef<unsigned> outputs)
      : ports(ports), inputs(inputs), outputs(outputs) {}

  KeyTy getAsKey() const { return KeyTy(ports); }

  bool operator==(const KeyTy &key) const { return ports == std::get<0>(key); }

  // Must agree with operator==: equal port lists need equal hashes, or the uniquer could create a
  // second storage for the same type. The index arrays follow from the ports and stay out of the
  // key.
  static llvm::hash_code hashKey(const KeyTy &key) {
    return llvm::hash_combine(std::get<0>(key));
  }

  static ModuleTypeStorage *construct(mlir::TypeStorageAllocator &allocator,
                                      KeyTy &&key) {
    // The key's array belongs to the caller and may be a temporary, such as the list built in
    // ModuleType::parse, so the storage keeps its own copy in the context's allocator.
    ArrayRef<ModulePort> ports = allocator.copyInto(std::get<0>(key));
    SmallVector<unsigned> inputs, outputs;
    // For (in a, out q, in b) this gives inputs {0, 2} and outputs {1}. A port that is not an
    // output counts as an input.
    for (auto [index, port] : llvm::enumerate(ports))
      (port.isOutput() ? outputs : inputs).push_back(index);
    return new (allocator.allocate<ModuleTypeStorage>())
        ModuleTypeStorage(ports, allocator.copyInto(ArrayRef(inputs)),
                          allocator.copyInto(ArrayRef(outputs)));
  }

  /// The ports of one side (inputs when `outputs` is false).
  ArrayRef<unsigned> side(bool outputSide) const {
    return outputSide ? outputs : inputs;
  }

  ArrayRef<ModulePort> ports;
  ArrayRef<unsigned> inputs;
  ArrayRef<unsigned> outputs;
};
} // namespace orvane::hw::detail

#define GET_TYPEDEF_CLASSES
#include "orvane/HW/HWTypes.cpp.inc"

// Defined here because addTypes needs the complete ModuleTypeStorage, which the struct above
// provides.
void HWDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "orvane/HW/HWTypes.cpp.inc"
      >();
}

//===----------------------------------------------------------------------===//
// ModuleType
//===----------------------------------------------------------------------===//

// `<` (dir name `:` type (`,` dir name `:` type)*)? `>`, types in full form.
Type ModuleType::parse(AsmParser &parser) {
  SmallVector<ModulePort> ports;
  auto parsePort = [&]() -> ParseResult {
    std::string name;
    ModulePort port;
    if (parseDirection(parser, port.dir) ||
        parser.parseKeywordOrString(&name) || parser.parseColonType(port.type))
      return failure();
    port.name = StringAttr::get(parser.getContext(), name);
    ports.push_back(port);
    return success();
  };
  // The angle brackets are required but the ports are not: '<>' reads as a module type without
  // ports. The null type returned on failure tells the caller that parsing failed.
  if (parser.parseCommaSeparatedList(AsmParser::Delimiter::LessGreater,
                                     parsePort))
    return {};
  return ModuleType::get(parser.getContext(), ports);
}

void ModuleType::print(AsmPrinter &printer) const {
  printer << '<';
  llvm::interleaveComma(getPorts(), printer, [&](const ModulePort &port) {
    printer << stringifyDirection(port.dir) << ' ';
    printer.printKeywordOrString(port.name.getValue());
    printer << " : ";
    printer.printType(port.type);
  });
  printer << '>';
}

// A view into the uniqued storage, which lives as long as the context.
ArrayRef<ModulePort> ModuleType::getPorts() const { return getImpl()->ports; }

size_t ModuleType::getNumOutputs() const { return getImpl()->outputs.size(); }

size_t ModuleType::getNumInputs() const { return getImpl()->inputs.size(); }

/// The types of the ports of one side (inputs when `outputs` is false), in
/// port order.
static SmallVector<Type>
typesOnSide(const orvane::hw::detail::ModuleTypeStorage *impl, bool outputs) {
  return llvm::map_to_vector(impl->side(outputs), [&](unsigned index) {
    return impl->ports[index].type;
  });
}

/// The name of port `index` of one side; null when there is none.
static StringAttr nameOnSide(const orvane::hw::detail::ModuleTypeStorage *impl,
                             bool outputs, size_t index) {
  // The index counts within the side, not among all ports: with inputs {0, 2}, input 1 is port 2,
  // while input 2 is past the end and gives a null name.
  ArrayRef<unsigned> side = impl->side(outputs);
  return index < side.size() ? impl->ports[side[index]].name : StringAttr();
}

SmallVector<Type> ModuleType::getInputTypes() const {
  return typesOnSide(getImpl(), /*outputs=*/false);
}

SmallVector<Type> ModuleType::getOutputTypes() const {
  return typesOnSide(getImpl(), /*outputs=*/true);
}

StringAttr ModuleType::getInputNameAttr(size_t index) const {
  return nameOnSide(getImpl(), /*outputs=*/false, index);
}

StringAttr ModuleType::getOutputNameAttr(size_t index) const {
  return nameOnSide(getImpl(), /*outputs=*/true, index);
}
