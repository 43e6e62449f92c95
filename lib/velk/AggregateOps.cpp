//===- AggregateOps.cpp - Bit slicing, aggregates and conversions ---------===//
//
// Hand-written hooks of the operations declared in VelkAggregateOps.td.
//
//===----------------------------------------------------------------------===//

#include "ChainWalk.h"
#include "VelkFolds.h"
#include "VelkInference.h"
#include "velk/VelkOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/PatternMatch.h"
#include "llvm/ADT/SmallBitVector.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

/// Reports, when a location is given, that a conversion's operand type is not
/// one its result type can be derived from; returns null.
static Type cannotDerive(std::optional<Location> loc, StringRef sentence,
                         Type input) {
  if (loc)
    emitError(*loc) << "'input' must be " << sentence << ", but got " << input;
  return {};
}

//===----------------------------------------------------------------------===//
// Builtin-integer and simple-bit-vector conversions
//===----------------------------------------------------------------------===//

Type ToBuiltinIntOp::deriveResultType(Type input, std::optional<Location> loc) {
  if (!isIntType(input, Domain::TwoValued))
    return cannotDerive(loc, "two-valued integer type", input);
  // MLIR's builtin integers are far narrower than ours may be.
  unsigned width = llvm::cast<IntType>(input).getWidth();
  if (width > IntegerType::kMaxWidth)
    return cannotDerive(loc,
                        "two-valued integer type of at most " +
                            std::to_string(IntegerType::kMaxWidth) + " bits",
                        input);
  return IntegerType::get(input.getContext(), width);
}

Type FromBuiltinIntOp::deriveResultType(Type input,
                                        std::optional<Location> loc) {
  auto integer = llvm::dyn_cast<IntegerType>(input);
  if (!integer)
    return cannotDerive(loc, "integer", input);
  return IntType::get(input.getContext(), integer.getWidth(),
                      Domain::TwoValued);
}

Type PackedToSBVOp::deriveResultType(Type input, std::optional<Location> loc) {
  auto packed = llvm::dyn_cast<PackedType>(input);
  if (IntType sbv = packed ? packed.getSimpleBitVector() : IntType())
    return sbv;
  return cannotDerive(loc, "packed type with known size", input);
}

//===----------------------------------------------------------------------===//
// Structs
//===----------------------------------------------------------------------===//

/// The members of a struct type; none for any other type, unions included.
static ArrayRef<StructLikeMember> getStructMembers(Type type) {
  if (auto structType = StructLikeTypeInterface::getIfStruct(type))
    return structType.getMembers();
  return {};
}

static const StructLikeMember *findStructMember(Type type, StringAttr name) {
  if (std::optional<uint32_t> index =
          StructLikeTypeInterface::getStructFieldIndex(type, name))
    return &getStructMembers(type)[*index];
  return nullptr;
}

LogicalResult StructCreateOp::verify() {
  ArrayRef<StructLikeMember> members = getStructMembers(getType());
  if (getFields().size() != members.size())
    return emitOpError() << "has " << getFields().size()
                         << " operands, but result type requires "
                         << members.size();
  for (auto [index, field, member] : llvm::enumerate(getFields(), members))
    if (field.getType() != member.type)
      return emitOpError() << "operand #" << index << " has type "
                           << field.getType() << ", but struct field "
                           << member.name << " requires " << member.type;
  return success();
}

OpFoldResult StructCreateOp::fold(FoldAdaptor adaptor) {
  auto type = StructLikeTypeInterface::getIfStruct(getType());
  if (!type)
    return {};
  // A repeated member name keeps the first member's value, as every lookup
  // by name finds the first member.
  NamedAttrList fields;
  for (auto [index, field] :
       llvm::enumerate(llvm::zip(type.getMembers(), adaptor.getFields()))) {
    auto [member, constant] = field;
    if (!constant)
      return {};
    if (type.getFieldIndex(member.name) == index)
      fields.append(member.name, constant);
  }
  return fields.getDictionary(getContext());
}

/// The member check of the struct field operations: `name` must name a member
/// of `structType` (which messages show as `shownType`) and that member must
/// have type `type`, which messages introduce with `what`.
static LogicalResult verifyStructMember(Operation *op, StringRef verb,
                                        Type structType, Type shownType,
                                        StringAttr name, StringRef what,
                                        Type type) {
  const StructLikeMember *member = findStructMember(structType, name);
  if (!member)
    return op->emitOpError() << verb << " field " << name
                             << " which does not exist in " << shownType;
  if (member->type != type)
    return op->emitOpError()
           << what << type << " must match struct field type " << member->type;
  return success();
}

LogicalResult StructExtractOp::verify() {
  Type input = getInput().getType();
  return verifyStructMember(*this, "extracts", input, input, getFieldNameAttr(),
                            "result type ", getType());
}

OpFoldResult StructExtractOp::fold(FoldAdaptor adaptor) {
  if (auto constant =
          llvm::dyn_cast_if_present<DictionaryAttr>(adaptor.getInput()))
    if (Attribute field = constant.get(getFieldNameAttr()))
      return field;

  // Only the injection nearest to this read is looked at: one of another
  // member does not say what lies below it without a walk.
  if (auto inject = getInput().getDefiningOp<StructInjectOp>()) {
    if (inject.getFieldNameAttr() == getFieldNameAttr())
      return foldToValue(*this, inject.getNewValue());
    return {};
  }

  if (auto create = getInput().getDefiningOp<StructCreateOp>())
    if (std::optional<uint32_t> index =
            StructLikeTypeInterface::getStructFieldIndex(create.getType(),
                                                         getFieldNameAttr()))
      if (*index < create.getFields().size())
        return foldToValue(*this, create.getFields()[*index]);
  return {};
}

LogicalResult StructExtractRefOp::verify() {
  RefType input = getInput().getType();
  return verifyStructMember(*this, "extracts", input.getNestedType(), input,
                            getFieldNameAttr(), "result ref of type ",
                            getType().getNestedType());
}

//===----------------------------------------------------------------------===//
// Struct injection
//===----------------------------------------------------------------------===//

LogicalResult StructInjectOp::verify() {
  Type input = getInput().getType();
  return verifyStructMember(*this, "injects", input, input, getFieldNameAttr(),
                            "injected value ", getNewValue().getType());
}

OpFoldResult StructInjectOp::fold(FoldAdaptor adaptor) {
  auto input = llvm::dyn_cast_if_present<DictionaryAttr>(adaptor.getInput());
  if (!input || !adaptor.getNewValue())
    return {};
  NamedAttrList fields(input);
  fields.set(getFieldNameAttr(), adaptor.getNewValue());
  return fields.getDictionary(getContext());
}

/// Collapses a chain of injections ending in `op`: into one struct_create when
/// the chain, with the struct_create it may start from, fixes every member;
/// else into one injection per member when some member is written twice.
LogicalResult StructInjectOp::canonicalize(StructInjectOp op,
                                           PatternRewriter &rewriter) {
  // Every injection is a root, whatever uses it: a driver that rewrites an
  // inner one first reaches another canonical form otherwise. Each root walks
  // its chain to the base, so a chain of N costs up to N^2/2 steps; a step
  // marks a bit rather than filling a map, and the values are gathered only
  // once the chain is known to be rewritten.
  auto type = StructLikeTypeInterface::getIfStruct(op.getType());
  if (!type)
    return failure();
  ArrayRef<StructLikeMember> members = type.getMembers();

  // A member is known by the position of the first member of its name
  // (`getFieldIndex`), as every lookup by name finds that one. The members
  // the chain writes, and how many injections it has; the base is the input
  // of its last injection. Injections may feed each other in a graph region,
  // and then nothing changes; so does a name of no member, which verified IR
  // does not hold.
  llvm::SmallBitVector written(members.size());
  size_t injections = 0, names = 0;
  Value base;
  ChainEnd end = walkChain(
      op,
      [&](StructInjectOp inject) {
        base = inject.getInput();
        return base.getDefiningOp<StructInjectOp>();
      },
      [&](StructInjectOp inject) {
        std::optional<uint32_t> position =
            type.getFieldIndex(inject.getFieldNameAttr());
        if (!position)
          return true;
        ++injections;
        if (!written.test(*position)) {
          written.set(*position);
          ++names;
        }
        return false;
      });
  if (end != ChainEnd::End)
    return failure();

  // The create fills the members the chain leaves alone. A member that
  // repeats a name cannot be reached by name, so all are known only in a
  // struct whose names are distinct.
  auto create = base.getDefiningOp<StructCreateOp>();
  ValueRange created = create ? ValueRange(create.getFields()) : ValueRange();
  size_t known = names;
  for (auto [position, member] :
       llvm::enumerate(members.take_front(created.size())))
    if (type.getFieldIndex(member.name) == position && !written.test(position))
      ++known;

  // Only a name the chain itself writes twice calls for a rebuild: names the
  // create fills would make every injection of the rebuilt chain, itself a
  // root, rebuild again.
  bool fillsEvery = known == members.size();
  if (!fillsEvery && names == injections)
    return failure();

  // The write nearest to `op` wins.
  SmallVector<Value> values(members.size());
  for (auto inject = op; inject;
       inject = inject.getInput().getDefiningOp<StructInjectOp>()) {
    Value &value = values[*type.getFieldIndex(inject.getFieldNameAttr())];
    if (!value)
      value = inject.getNewValue();
  }

  if (fillsEvery) {
    for (auto [value, field] : llvm::zip(values, created))
      if (!value)
        value = field;
    rewriter.replaceOpWithNewOp<StructCreateOp>(op, op.getType(), values);
    return success();
  }

  // One injection per written name, in member order; a name shared by
  // several members is written once, to the first of them, else the chain
  // would never come to rest.
  Value result = base;
  for (auto [member, value] : llvm::zip(members, values))
    if (value)
      result = StructInjectOp::create(rewriter, op.getLoc(), op.getType(),
                                      result, member.name, value);
  rewriter.replaceOp(op, result);
  return success();
}

//===----------------------------------------------------------------------===//
// Concatenation
//===----------------------------------------------------------------------===//

LogicalResult
ConcatOp::inferReturnTypes(MLIRContext *context, std::optional<Location>,
                           ValueRange operands, DictionaryAttr,
                           OpaqueProperties, RegionRange,
                           SmallVectorImpl<Type> &inferredReturnTypes) {
  IntType type =
      inferConcatenatedType(context, operands.getTypes(), [](Type type) {
        return PackedType(llvm::dyn_cast<IntType>(type));
      });
  return inferSingleType(type, inferredReturnTypes);
}

LogicalResult
ConcatRefOp::inferReturnTypes(MLIRContext *context, std::optional<Location>,
                              ValueRange operands, DictionaryAttr,
                              OpaqueProperties, RegionRange,
                              SmallVectorImpl<Type> &inferredReturnTypes) {
  IntType type =
      inferConcatenatedType(context, operands.getTypes(), [](Type type) {
        auto ref = llvm::dyn_cast<RefType>(type);
        return ref ? llvm::dyn_cast<PackedType>(ref.getNestedType())
                   : PackedType();
      });
  return inferSingleType(type ? RefType::get(type) : Type(),
                         inferredReturnTypes);
}

//===----------------------------------------------------------------------===//
// Domain and width conversions
//===----------------------------------------------------------------------===//

/// The integer of `input`'s width in the domain `to`, for an integer `input`
/// of the other domain.
static Type deriveOtherDomain(Type input, Domain to, StringRef sentence,
                              std::optional<Location> loc) {
  Domain from =
      to == Domain::TwoValued ? Domain::FourValued : Domain::TwoValued;
  if (!isIntType(input, from))
    return cannotDerive(loc, sentence, input);
  return IntType::get(input.getContext(), llvm::cast<IntType>(input).getWidth(),
                      to);
}

Type IntToLogicOp::deriveResultType(Type input, std::optional<Location> loc) {
  return deriveOtherDomain(input, Domain::FourValued, "two-valued integer type",
                           loc);
}

Type LogicToIntOp::deriveResultType(Type input, std::optional<Location> loc) {
  return deriveOtherDomain(input, Domain::TwoValued, "four-valued integer type",
                           loc);
}

/// The value of an integer constant of `width` bits; none for anything else,
/// so that a fold handed a constant of the wrong width declines.
static std::optional<FVInt> getIntConstant(Attribute constant, unsigned width) {
  auto attr = llvm::dyn_cast_if_present<FVIntegerAttr>(constant);
  if (!attr || attr.getValue().getBitWidth() != width)
    return std::nullopt;
  return attr.getValue();
}

/// Every X or Z bit read as a known 0.
static Attribute clearUnknownBits(MLIRContext *context, const FVInt &value) {
  return FVIntegerAttr::get(context, FVInt(value.toAPInt(false)));
}

OpFoldResult ConversionOp::fold(FoldAdaptor adaptor) {
  if (OpFoldResult input = foldConversionToOwnType(*this, getInput()))
    return input;
  auto inputType = llvm::dyn_cast<IntType>(getInput().getType());
  auto resultType = llvm::dyn_cast<IntType>(getType());
  if (!inputType || !resultType ||
      inputType.getWidth() != resultType.getWidth())
    return {};
  std::optional<FVInt> value =
      getIntConstant(adaptor.getInput(), inputType.getWidth());
  if (!value)
    return {};
  if (resultType.getDomain() == Domain::FourValued)
    return adaptor.getInput();
  return clearUnknownBits(getContext(), *value);
}

OpFoldResult IntToLogicOp::fold(FoldAdaptor adaptor) {
  if (getIntConstant(adaptor.getInput(), getType().getWidth()))
    return adaptor.getInput();
  return {};
}

OpFoldResult LogicToIntOp::fold(FoldAdaptor adaptor) {
  if (OpFoldResult input =
          foldInverseConversion<IntToLogicOp>(*this, getInput()))
    return input;
  if (std::optional<FVInt> value =
          getIntConstant(adaptor.getInput(), getType().getWidth()))
    return clearUnknownBits(getContext(), *value);
  return {};
}

/// Folds a width change of a constant; declines unless the constant has the
/// input's width and the result is narrower (`narrows`) or wider.
template <typename Op>
static OpFoldResult foldWidthChange(Op op, Attribute input, bool narrows,
                                    FVInt (FVInt::*change)(unsigned) const) {
  unsigned from = op.getInput().getType().getWidth();
  unsigned to = op.getType().getWidth();
  std::optional<FVInt> value = getIntConstant(input, from);
  if (!value || (narrows ? to >= from : to <= from))
    return {};
  return FVIntegerAttr::get(op.getContext(), ((*value).*change)(to));
}

OpFoldResult TruncOp::fold(FoldAdaptor adaptor) {
  return foldWidthChange(*this, adaptor.getInput(), true, &FVInt::trunc);
}

OpFoldResult ZExtOp::fold(FoldAdaptor adaptor) {
  return foldWidthChange(*this, adaptor.getInput(), false, &FVInt::zext);
}

OpFoldResult SExtOp::fold(FoldAdaptor adaptor) {
  return foldWidthChange(*this, adaptor.getInput(), false, &FVInt::sext);
}

//===----------------------------------------------------------------------===//
// Arrays
//===----------------------------------------------------------------------===//

LogicalResult ArrayCreateOp::verify() {
  using Shape = std::pair<unsigned, Type>;
  auto [size, elementType] =
      llvm::TypeSwitch<Type, Shape>(getType())
          .Case<ArrayType, UnpackedArrayType>([](auto type) {
            return Shape(type.getSize(), type.getElementType());
          })
          .Default([](Type) { return Shape(0, Type()); });
  if (getElements().size() != size)
    return emitOpError() << "has " << getElements().size()
                         << " operands, but result type requires " << size;
  if (size != 0 && getElements().front().getType() != elementType)
    return emitOpError() << "operands have type "
                         << getElements().front().getType()
                         << ", but array requires " << elementType;
  return success();
}

//===----------------------------------------------------------------------===//
// Unions
//===----------------------------------------------------------------------===//

/// The name that member names equal when their text does: union fields are
/// found by text, and a field name given with a type is another attribute.
static StringAttr getUntypedName(StringAttr name) {
  if (isa<NoneType>(name.getType()))
    return name;
  return StringAttr::get(name.getContext(), name.getValue());
}

LogicalResult UnionCreateOp::verify() {
  auto type = StructLikeTypeInterface::getIfUnion(getType());
  if (!type)
    return emitOpError() << "result type " << getType()
                         << " must be a packed or unpacked union type";
  Type inputType = getInput().getType();
  StringAttr name = getUntypedName(getFieldNameAttr());
  if (type.hasMember(name, inputType))
    return success();
  if (std::optional<uint32_t> index = type.getFieldIndex(name))
    return emitOpError() << "input type " << inputType
                         << " does not match union field '" << getFieldName()
                         << "' type " << type.getMembers()[*index].type;
  return emitOpError() << "field '" << getFieldName()
                       << "' not found in union type";
}

/// The check both extractions share, on value types or on the types their
/// references refer to.
static LogicalResult verifyUnionExtraction(Operation *op, StringAttr name,
                                           Type unionType, Type resultType) {
  auto type = StructLikeTypeInterface::getIfUnion(unionType);
  if (!type)
    return op->emitOpError()
           << "input type must be UnionType or UnpackedUnionType";
  if (!type.hasMember(getUntypedName(name), resultType))
    return op->emitOpError() << "result type must match the union field type";
  return success();
}

LogicalResult UnionExtractOp::verify() {
  return verifyUnionExtraction(*this, getFieldNameAttr(), getInput().getType(),
                               getType());
}

LogicalResult UnionExtractRefOp::verify() {
  return verifyUnionExtraction(*this, getFieldNameAttr(),
                               getInput().getType().getNestedType(),
                               getType().getNestedType());
}
