//===- HWTypes.cpp - Types of the hardware dialect ------------------------===//

#include "orvane/HW/HWTypes.h"
#include "orvane/HW/HWDialect.h"

#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvane::hw;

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
  llvm_unreachable("unknown port direction");
}

ParseResult orvane::hw::parseDirection(AsmParser &parser,
                                       ModulePort::Direction &dir) {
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

#define GET_TYPEDEF_CLASSES
#include "orvane/HW/HWTypes.cpp.inc"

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

size_t ModuleType::getNumOutputs() const {
  return llvm::count_if(getPorts(),
                        [](const ModulePort &port) { return port.isOutput(); });
}

size_t ModuleType::getNumInputs() const {
  return getPorts().size() - getNumOutputs();
}

/// The ports on one side (inputs when `outputs` is false) in port order.
static auto portsOnSide(ArrayRef<ModulePort> ports, bool outputs) {
  return llvm::make_filter_range(ports, [outputs](const ModulePort &port) {
    return port.isOutput() == outputs;
  });
}

static SmallVector<Type> typesOnSide(ArrayRef<ModulePort> ports, bool outputs) {
  return llvm::map_to_vector(portsOnSide(ports, outputs),
                             [](const ModulePort &port) { return port.type; });
}

static StringAttr nameOnSide(ArrayRef<ModulePort> ports, bool outputs,
                             size_t index) {
  for (const ModulePort &port : portsOnSide(ports, outputs))
    if (index-- == 0)
      return port.name;
  return {};
}

SmallVector<Type> ModuleType::getInputTypes() const {
  return typesOnSide(getPorts(), /*outputs=*/false);
}

SmallVector<Type> ModuleType::getOutputTypes() const {
  return typesOnSide(getPorts(), /*outputs=*/true);
}

StringAttr ModuleType::getInputNameAttr(size_t index) const {
  return nameOnSide(getPorts(), /*outputs=*/false, index);
}

StringAttr ModuleType::getOutputNameAttr(size_t index) const {
  return nameOnSide(getPorts(), /*outputs=*/true, index);
}
