//===- ModuleImplementation.cpp - Text form of module signatures ----------===//

#include "orvane/HW/ModuleImplementation.h"
#include "orvane/Support/CustomDirectives.h"

#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace orvane::hw;
using namespace orvane::hw::module_like_impl;

// Reads and writes the parenthesized port list of a module signature, where input and inout ports
// appear as SSA arguments and outputs as plain names. The parser fills one PortParse per port,
// outputs included, and derives the ModuleType from that list; the printer walks the ModuleType
// and pairs its non-output ports, in order, with the entry block's arguments. Both let the
// argument's SSA name stand for the port name where it can and use the explicit name form
// otherwise, so their rules must change together.
ParseResult
module_like_impl::parseModuleSignature(OpAsmParser &parser,
                                       SmallVectorImpl<PortParse> &ports,
                                       TypeAttr &moduleType) {
  MLIRContext *context = parser.getContext();
  auto parsePort = [&]() -> ParseResult {
    PortParse port;
    if (parseDirection(parser, port.direction))
      return failure();

    std::string name;
    if (port.direction == ModulePort::Direction::Output) {
      if (parser.parseKeywordOrString(&name) ||
          parser.parseColonType(port.type))
        return failure();
    } else {
      std::optional<std::string> explicitName;
      if (parser.parseArgument(port) ||
          parseOptionalExplicitName(parser, explicitName) ||
          parser.parseColonType(port.type))
        return failure();
      // An explicit name wins over the SSA name, whose leading '%' is dropped: '%a' gives a, and
      // '%a_0 name "a"' gives a as well.
      name =
          explicitName ? *explicitName : port.ssaName.name.drop_front().str();
    }
    port.name = StringAttr::get(context, name);
    ports.push_back(std::move(port));
    return success();
  };
  if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren, parsePort))
    return failure();

  // Reached only when the whole list has parsed, so moduleType stays untouched on failure, though
  // ports may then hold the entries read so far.
  auto portList = llvm::map_to_vector(ports, [](const PortParse &port) {
    return ModulePort{port.name, port.type, port.direction};
  });
  moduleType = TypeAttr::get(ModuleType::get(context, portList));
  return success();
}

void module_like_impl::printModuleSignatureNew(OpAsmPrinter &printer,
                                               Region &body,
                                               ModuleType moduleType) {
  Block *entry = body.empty() ? nullptr : &body.front();
  // Counts non-output ports only, since outputs have no block argument: in (in a, out q, in b), b
  // is argument 1.
  unsigned input = 0;
  printer << '(';
  llvm::interleaveComma(
      moduleType.getPorts(), printer, [&](const ModulePort &port) {
        printer << stringifyDirection(port.dir) << ' ';
        if (port.isOutput()) {
          printer.printKeywordOrString(port.name.getValue());
          printer << " : ";
          printer.printType(port.type);
          return;
        }

        // The argument's SSA name carries the port name unless the printer
        // had to change it; a body without this argument (possible through
        // builders or the generic form) gets a stand-in name.
        unsigned index = input++;
        std::string ssaName;
        if (entry && index < entry->getNumArguments()) {
          BlockArgument arg = entry->getArgument(index);
          ssaName = getPrintedSSAName(printer, arg);
          // The type is held back because the optional name form has to come before it, as the
          // parser expects.
          printer.printRegionArgument(arg, {}, /*omitType=*/true);
        } else {
          ssaName = "%in" + std::to_string(index);
          printer << ssaName;
        }
        printExplicitNameUnlessCarried(printer, ssaName, port.name.getValue());
        printer << " : ";
        printer.printType(port.type);
      });
  printer << ')';
}
