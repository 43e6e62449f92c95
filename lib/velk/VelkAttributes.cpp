//===- VelkAttributes.cpp - Attributes of the velk dialect ----------------===//

#include "velk/VelkAttributes.h"
#include "DialectSyntax.h"
#include "velk/VelkDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "orvane/Support/FVIntSyntax.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

namespace orvane {
namespace velk {
namespace detail {
/// Uniqued on the whole four-valued integer; equal bits at different widths
/// are different keys.
struct FVIntegerAttrStorage : public AttributeStorage {
  using KeyTy = FVInt;

  FVIntegerAttrStorage(FVInt value) : value(std::move(value)) {}

  bool operator==(const KeyTy &key) const { return key == value; }

  static llvm::hash_code hashKey(const KeyTy &key) {
    return orvane::hash_value(key);
  }

  static FVIntegerAttrStorage *construct(AttributeStorageAllocator &allocator,
                                         KeyTy &&key) {
    return new (allocator.allocate<FVIntegerAttrStorage>())
        FVIntegerAttrStorage(std::move(key));
  }

  FVInt value;
};
} // namespace detail
} // namespace velk
} // namespace orvane

// The generated mnemonic dispatch is left unused: parsing goes through
// `parseAttribute`, which words this dialect's own messages.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define GET_ATTRDEF_CLASSES
#include "velk/VelkAttributes.cpp.inc"
#pragma GCC diagnostic pop

const FVInt &FVIntegerAttr::getValue() const { return getImpl()->value; }

/// `<` literal `:` width `>`; the literal is brought to the width by sign
/// extension or by dropping high bits it does not need.
Attribute FVIntegerAttr::parse(AsmParser &parser, Type) {
  FVInt value;
  if (parser.parseLess() || parseFVInt(parser, value) || parser.parseColon())
    return {};
  SMLoc widthLoc = parser.getCurrentLocation();
  unsigned width;
  if (parseNonNegative(parser, width) || parser.parseGreater())
    return {};
  unsigned needed =
      value.isNegative() ? value.getSignificantBits() : value.getActiveBits();
  if (width < needed) {
    parser.emitError(widthLoc)
        << "integer literal requires at least " << needed
        << " bits, but attribute specifies only " << width;
    return {};
  }
  return FVIntegerAttr::get(parser.getContext(), value.sextOrTrunc(width));
}

void FVIntegerAttr::print(AsmPrinter &printer) const {
  const FVInt &value = getValue();
  printer << '<';
  printFVInt(printer, value);
  printer << " : " << value.getBitWidth() << '>';
}

Attribute VelkDialect::parseAttribute(DialectAsmParser &parser,
                                      Type type) const {
  SMLoc loc = parser.getCurrentLocation();
  StringRef keyword;
  if (failed(parser.parseOptionalKeyword(&keyword))) {
    // MLIR adds no message of its own: the parse would fail unexplained.
    parser.emitError(loc, "expected an attribute keyword");
    return {};
  }
  if (keyword == FVIntegerAttr::getMnemonic()) {
    Attribute attr = FVIntegerAttr::parse(parser, type);
    if (!attr || failed(parseBodyEnd(parser, "attribute")))
      return {};
    return attr;
  }
  parser.emitError(loc) << "unknown attribute `" << keyword << "` in dialect `"
                        << getNamespace() << "`";
  return {};
}

void VelkDialect::printAttribute(Attribute attr,
                                 DialectAsmPrinter &printer) const {
  (void)generatedAttributePrinter(attr, printer);
}

void VelkDialect::registerAttributes() {
  addAttributes<
#define GET_ATTRDEF_LIST
#include "velk/VelkAttributes.cpp.inc"
      >();
}
