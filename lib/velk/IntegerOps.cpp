//===- IntegerOps.cpp - Integer constants and expressions -----------------===//
//
// Hand-written hooks of the operations declared in VelkIntegerOps.td.
//
//===----------------------------------------------------------------------===//

#include "VelkFolds.h"
#include "VelkOpSyntax.h"
#include "velk/VelkOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/PatternMatch.h"
#include "orvane/Support/FVIntSyntax.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

//===----------------------------------------------------------------------===//
// ConstantOp
//===----------------------------------------------------------------------===//

void ConstantOp::build(OpBuilder &builder, OperationState &state, IntType type,
                       const FVInt &value) {
  build(builder, state, type, FVIntegerAttr::get(builder.getContext(), value));
}

void ConstantOp::build(OpBuilder &builder, OperationState &state, IntType type,
                       const APInt &value) {
  build(builder, state, type, FVInt(value));
}

void ConstantOp::build(OpBuilder &builder, OperationState &state, IntType type,
                       int64_t value, bool isSigned) {
  // `APInt(width, value, isSigned)` asserts on a value that does not fit the
  // width; every value fits 64 bits.
  APInt bits(64, static_cast<uint64_t>(value), isSigned);
  unsigned width = type.getWidth();
  build(builder, state, type,
        isSigned ? bits.sextOrTrunc(width) : bits.zextOrTrunc(width));
}

void ConstantOp::build(OpBuilder &builder, OperationState &state, Domain domain,
                       bool value) {
  build(builder, state, IntType::get(builder.getContext(), 1, domain),
        APInt(1, value));
}

static InFlightDiagnostic emitTwoValuedError(InFlightDiagnostic diag,
                                             IntType type) {
  diag << "value contains X or Z bits, but result type " << type
       << " only allows two-valued bits";
  return diag;
}

ParseResult ConstantOp::parse(OpAsmParser &parser, OperationState &result) {
  SMLoc literalLoc = parser.getCurrentLocation();
  FVInt value;
  if (parseFVInt(parser, value))
    return failure();

  StringAttr valueName = getValueAttrName(result.name);
  if (parseAttrDictRefusing(parser, result.attributes, valueName.getValue(),
                            AttrDictKeyword::Without))
    return failure();

  IntType type;
  if (parser.parseColon() || parser.parseCustomTypeWithFallback(type))
    return failure();

  // Widening repeats the top bit, an X included; narrowing drops only bits
  // the value does not need.
  unsigned width = type.getWidth();
  if (width < value.getBitWidth()) {
    unsigned needed =
        value.isNegative() ? value.getSignificantBits() : value.getActiveBits();
    if (width < needed)
      return parser.emitError(literalLoc)
             << "value requires " << needed
             << " bits, but result type only has " << width;
  }
  value = value.sextOrTrunc(width);

  if (value.hasUnknown() && type.getDomain() != Domain::FourValued)
    return emitTwoValuedError(parser.emitError(literalLoc), type);

  result.addAttribute(
      valueName, FVIntegerAttr::get(parser.getContext(), std::move(value)));
  result.addTypes(type);
  return success();
}

void ConstantOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  printFVInt(printer, getValue());
  printer.printOptionalAttrDict((*this)->getAttrs(),
                                /*elidedAttrs=*/{getValueAttrName()});
  printer << " : ";
  printer.printStrippedAttrOrType(getType());
}

LogicalResult ConstantOp::verify() {
  unsigned attrWidth = getValue().getBitWidth();
  unsigned typeWidth = getType().getWidth();
  if (attrWidth != typeWidth)
    return emitError() << "attribute width " << attrWidth
                       << " does not match return type's width " << typeWidth;
  // The text form could not carry such a value back.
  if (getValue().hasUnknown() && getType().getDomain() == Domain::TwoValued)
    return emitTwoValuedError(emitError(), getType());
  return success();
}

OpFoldResult ConstantOp::fold(FoldAdaptor) { return getValueAttr(); }

//===----------------------------------------------------------------------===//
// Arithmetic
//===----------------------------------------------------------------------===//

namespace {
bool isKnownZero(const FVInt &value) {
  return value.isFullyKnown() && value.getRawValue().isZero();
}

/// Folds two integer constants of the result's width with `compute`. Only
/// unverified operations hand over constants of another width; they do not
/// fold. Nor does a result with unknown bits in a two-valued type, since such
/// a constant would not read back.
template <typename Compute>
OpFoldResult foldConstants(Attribute lhs, Attribute rhs, IntType type,
                           Compute compute) {
  auto lhsAttr = dyn_cast_or_null<FVIntegerAttr>(lhs);
  auto rhsAttr = dyn_cast_or_null<FVIntegerAttr>(rhs);
  if (!lhsAttr || !rhsAttr)
    return {};
  FVInt lhsValue = lhsAttr.getValue(), rhsValue = rhsAttr.getValue();
  if (lhsValue.getBitWidth() != type.getWidth() ||
      rhsValue.getBitWidth() != type.getWidth())
    return {};
  FVInt result = compute(lhsValue, rhsValue);
  if (result.hasUnknown() && type.getDomain() == Domain::TwoValued)
    return {};
  return FVIntegerAttr::get(type.getContext(), result);
}
} // namespace

OpFoldResult SubOp::fold(FoldAdaptor adaptor) {
  // X - 0 is not X: only a known zero leaves `lhs` as it is.
  auto rhs = dyn_cast_or_null<FVIntegerAttr>(adaptor.getRhs());
  if (rhs && isKnownZero(rhs.getValue()))
    return foldToValue(*this, getLhs());
  return {};
}

OpFoldResult MulOp::fold(FoldAdaptor adaptor) {
  return foldConstants(adaptor.getLhs(), adaptor.getRhs(), getType(),
                       [](const FVInt &lhs, const FVInt &rhs) {
                         FVInt product(lhs.getRawValue() * rhs.getRawValue(),
                                       lhs.getRawUnknown());
                         // Any unknown bit makes the whole product unknown,
                         // even against a zero.
                         product.setAllXIfAnyUnknown(rhs);
                         return product;
                       });
}

OpFoldResult DivUOp::fold(FoldAdaptor adaptor) {
  return foldConstants(
      adaptor.getLhs(), adaptor.getRhs(), getType(),
      [](const FVInt &lhs, const FVInt &rhs) { return lhs.udiv(rhs); });
}

OpFoldResult DivSOp::fold(FoldAdaptor adaptor) {
  return foldConstants(
      adaptor.getLhs(), adaptor.getRhs(), getType(),
      [](const FVInt &lhs, const FVInt &rhs) { return lhs.sdiv(rhs); });
}

//===----------------------------------------------------------------------===//
// Powers
//===----------------------------------------------------------------------===//

/// A known base of 1 gives the base, whatever the exponent; otherwise a known
/// exponent of 0 gives 1, whatever the base.
static Attribute powCommonFolding(MLIRContext *context, Attribute lhs,
                                  Attribute rhs) {
  if (auto base = dyn_cast_or_null<FVIntegerAttr>(lhs)) {
    FVInt value = base.getValue();
    if (value.isFullyKnown() && value.getRawValue().isOne())
      return base;
  }
  if (auto exponent = dyn_cast_or_null<FVIntegerAttr>(rhs)) {
    FVInt value = exponent.getValue();
    // A zero-width result has no room for the 1.
    if (isKnownZero(value) && value.getBitWidth() != 0)
      return FVIntegerAttr::get(context, FVInt(APInt(value.getBitWidth(), 1)));
  }
  return {};
}

OpFoldResult PowUOp::fold(FoldAdaptor adaptor) {
  return powCommonFolding(getContext(), adaptor.getLhs(), adaptor.getRhs());
}

OpFoldResult PowSOp::fold(FoldAdaptor adaptor) {
  return powCommonFolding(getContext(), adaptor.getLhs(), adaptor.getRhs());
}

/// A constant base of 2 without unknown bits, read unsigned.
static bool isConstantTwo(Value base) {
  auto constant = base.getDefiningOp<ConstantOp>();
  if (!constant)
    return false;
  FVInt value = constant.getValue();
  return value.isFullyKnown() && value.getRawValue() == 2;
}

// 2 ** n is 1 << n.
LogicalResult PowUOp::canonicalize(PowUOp op, PatternRewriter &rewriter) {
  if (!isConstantTwo(op.getLhs()))
    return failure();
  Location loc = op.getLoc();
  auto type = cast<IntType>(op.getRhs().getType());
  auto one = ConstantOp::create(rewriter, loc, type, 1, /*isSigned=*/true);
  rewriter.replaceOpWithNewOp<ShlOp>(op, one, op.getRhs());
  return success();
}

// 2 ** n is 0 for a negative n, else 1 << n.
LogicalResult PowSOp::canonicalize(PowSOp op, PatternRewriter &rewriter) {
  if (!isConstantTwo(op.getLhs()))
    return failure();
  Location loc = op.getLoc();
  Value exponent = op.getRhs();
  auto type = cast<IntType>(exponent.getType());
  auto one = ConstantOp::create(rewriter, loc, type, 1, /*isSigned=*/true);
  auto zero = ConstantOp::create(rewriter, loc, type, 0, /*isSigned=*/true);
  auto shift = ShlOp::create(rewriter, loc, one, exponent);
  auto isNegative = SltOp::create(rewriter, loc, exponent, zero);
  auto conditional =
      ConditionalOp::create(rewriter, loc, op.getLhs().getType(), isNegative);
  rewriter.replaceOp(op, conditional);
  rewriter.createBlock(&conditional.getTrueRegion());
  YieldOp::create(rewriter, loc, zero);
  rewriter.createBlock(&conditional.getFalseRegion());
  YieldOp::create(rewriter, loc, shift);
  return success();
}

//===----------------------------------------------------------------------===//
// Boolean cast
//===----------------------------------------------------------------------===//

OpFoldResult BoolCastOp::fold(FoldAdaptor) {
  // Only a one-bit operand has the result's own type.
  return foldConversionToOwnType(*this, getInput());
}

//===----------------------------------------------------------------------===//
// Yield
//===----------------------------------------------------------------------===//

LogicalResult YieldOp::verify() {
  Operation *parent = (*this)->getParentOp();
  Type expected;
  if (auto conditional = dyn_cast<ConditionalOp>(parent))
    expected = conditional.getType();
  else
    expected = cast<GlobalVariableOp>(parent).getType();
  if (getValue().getType() == expected)
    return success();
  return emitOpError() << "yields " << getValue().getType()
                       << ", but parent expects " << expected;
}
