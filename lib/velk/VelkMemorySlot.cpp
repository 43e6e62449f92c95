//===- VelkMemorySlot.cpp - Promotion and splitting of variables ----------===//
//
// The memory-slot hooks through which MLIR's `--mem2reg` promotes variables
// to values and `--sroa` splits struct variables into one per member: the
// allocation hooks of `velk.variable`, the memory hooks of `velk.read` and
// `velk.blocking_assign`, the accessor hooks of `velk.struct_extract_ref`,
// and the hooks of the struct, union and reference types that split.
//
//===----------------------------------------------------------------------===//

#include "velk/VelkOps.h"

#include "mlir/IR/Builders.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

//===----------------------------------------------------------------------===//
// Promotion of variables
//===----------------------------------------------------------------------===//

/// Whether control that leaves `block` can come back to it.
static bool isOnCycle(Block *block) {
  SmallVector<Block *> worklist(block->getSuccessors());
  SmallPtrSet<Block *, 8> seen;
  while (!worklist.empty()) {
    Block *next = worklist.pop_back_val();
    if (next == block)
      return true;
    if (seen.insert(next).second)
      llvm::append_range(worklist, next->getSuccessors());
  }
  return false;
}

/// Whether a use of `slot` keeps MLIR from promoting it: a use by an
/// operation that is no promotable operation, or the store of the reference
/// itself.
static bool hasUnpromotableUse(Value slot) {
  return llvm::any_of(slot.getUses(), [](OpOperand &use) {
    Operation *user = use.getOwner();
    if (auto assign = dyn_cast<BlockingAssignOp>(user))
      return &use == &assign.getSrcMutable();
    return !isa<PromotableOpInterface, PromotableMemOpInterface>(user);
  });
}

SmallVector<MemorySlot> VariableOp::getPromotableSlots() {
  if (mayBeGraphRegion(*(*this)->getParentRegion()) || getInitial())
    return {};
  auto nested = dyn_cast<PackedType>(getType().getNestedType());
  if (!nested || !nested.getBitSize())
    return {};
  // MLIR's promotion carries a slot around a cycle through the declaring
  // block with the default value as it enters the cycle; that value is made
  // in the declaring block, which does not dominate the way in. The walk
  // that finds the cycle is spent only where MLIR would promote: it leaves
  // a slot without uses alone, and one with a use it cannot remove; a block
  // without predecessors is on no cycle.
  Block *block = (*this)->getBlock();
  Value slot = getResult();
  if (!slot.use_empty() && !hasUnpromotableUse(slot) &&
      !block->hasNoPredecessors() && isOnCycle(block))
    return {};
  return {MemorySlot{slot, nested}};
}

/// All X for four-valued types, zero for two-valued ones, as a constant of
/// the slot's simple bit vector viewed as the slot's type.
Value VariableOp::getDefaultValue(const MemorySlot &slot, OpBuilder &builder) {
  auto packed = dyn_cast<PackedType>(slot.elemType);
  std::optional<unsigned> width = packed ? packed.getBitSize() : std::nullopt;
  if (!width)
    return {};
  Domain domain = packed.getDomain();
  FVInt bits = domain == Domain::FourValued
                   ? FVInt::getAllX(*width)
                   : FVInt(llvm::APInt::getZero(*width));
  auto intType = IntType::get(getContext(), *width, domain);
  Value value = ConstantOp::create(builder, getLoc(), intType, bits);
  if (intType != slot.elemType)
    value = SBVToPackedOp::create(builder, getLoc(), slot.elemType, value);
  return value;
}

void VariableOp::handleBlockArgument(const MemorySlot &, BlockArgument,
                                     OpBuilder &) {}

std::optional<PromotableAllocationOpInterface>
VariableOp::handlePromotionComplete(const MemorySlot &, Value defaultValue,
                                    OpBuilder &) {
  // An unused default goes, and with a conversion the constant under it.
  if (defaultValue && defaultValue.use_empty()) {
    Operation *def = defaultValue.getDefiningOp();
    Value input = isa<SBVToPackedOp>(def) ? def->getOperand(0) : Value();
    def->erase();
    if (input && input.use_empty())
      input.getDefiningOp()->erase();
  }
  erase();
  return std::nullopt;
}

//===----------------------------------------------------------------------===//
// Splitting of struct variables
//===----------------------------------------------------------------------===//

SmallVector<DestructurableMemorySlot> VariableOp::getDestructurableSlots() {
  if (isa_and_present<SVModuleOp>((*this)->getBlock()->getParentOp()) ||
      getInitial())
    return {};
  auto type = dyn_cast<DestructurableTypeInterface>(getType());
  if (!type)
    return {};
  std::optional<DenseMap<Attribute, Type>> members =
      type.getSubelementIndexMap();
  if (!members)
    return {};
  return {DestructurableMemorySlot{{getResult(), getType()}, *members}};
}

DenseMap<Attribute, MemorySlot> VariableOp::destructure(
    const DestructurableMemorySlot &slot,
    const SmallPtrSetImpl<Attribute> &usedIndices, OpBuilder &builder,
    SmallVectorImpl<DestructurableAllocationOpInterface> &newAllocators) {
  builder.setInsertionPointAfter(*this);
  // The set has no stable order; the members' does.
  RefType type = getType();
  SmallVector<StringAttr> members;
  for (Attribute index : usedIndices)
    members.push_back(cast<StringAttr>(index));
  llvm::sort(members, [&](StringAttr lhs, StringAttr rhs) {
    return type.getFieldIndex(lhs) < type.getFieldIndex(rhs);
  });

  StringAttr name = getNameAttr();
  DenseMap<Attribute, MemorySlot> slots;
  for (StringAttr member : members) {
    auto memberType = cast<RefType>(type.getTypeAtIndex(member));
    StringAttr memberName;
    if (name && !name.empty())
      memberName =
          builder.getStringAttr(name.getValue() + "." + member.getValue());
    auto variable =
        VariableOp::create(builder, getLoc(), memberType, memberName, Value());
    newAllocators.push_back(variable);
    slots.try_emplace(member, MemorySlot{variable.getResult(), memberType});
  }
  return slots;
}

std::optional<DestructurableAllocationOpInterface>
VariableOp::handleDestructuringComplete(const DestructurableMemorySlot &,
                                        OpBuilder &) {
  erase();
  return std::nullopt;
}

//===----------------------------------------------------------------------===//
// Reads and blocking assignments
//===----------------------------------------------------------------------===//

/// Whether the one blocking use is a use of the slot's pointer.
static bool isSoleUseOfSlot(const SmallPtrSetImpl<OpOperand *> &blockingUses,
                            const MemorySlot &slot) {
  return blockingUses.size() == 1 && (*blockingUses.begin())->get() == slot.ptr;
}

bool ReadOp::loadsFrom(const MemorySlot &slot) {
  return getInput() == slot.ptr;
}

bool ReadOp::storesTo(const MemorySlot &) { return false; }

Value ReadOp::getStored(const MemorySlot &, OpBuilder &, Value,
                        const DataLayout &) {
  return {};
}

bool ReadOp::canUsesBeRemoved(const MemorySlot &slot,
                              const SmallPtrSetImpl<OpOperand *> &blockingUses,
                              SmallVectorImpl<OpOperand *> &,
                              const DataLayout &) {
  return isSoleUseOfSlot(blockingUses, slot) && getInput() == slot.ptr &&
         getType() == slot.elemType;
}

DeletionKind ReadOp::removeBlockingUses(const MemorySlot &,
                                        const SmallPtrSetImpl<OpOperand *> &,
                                        OpBuilder &, Value reachingDefinition,
                                        const DataLayout &) {
  getResult().replaceAllUsesWith(reachingDefinition);
  return DeletionKind::Delete;
}

bool BlockingAssignOp::loadsFrom(const MemorySlot &) { return false; }

bool BlockingAssignOp::storesTo(const MemorySlot &slot) {
  return getDst() == slot.ptr;
}

Value BlockingAssignOp::getStored(const MemorySlot &, OpBuilder &, Value,
                                  const DataLayout &) {
  return getSrc();
}

bool BlockingAssignOp::canUsesBeRemoved(
    const MemorySlot &slot, const SmallPtrSetImpl<OpOperand *> &blockingUses,
    SmallVectorImpl<OpOperand *> &, const DataLayout &) {
  // Storing the reference itself would leave it in use.
  return isSoleUseOfSlot(blockingUses, slot) && getDst() == slot.ptr &&
         getSrc() != slot.ptr && getSrc().getType() == slot.elemType;
}

DeletionKind
BlockingAssignOp::removeBlockingUses(const MemorySlot &,
                                     const SmallPtrSetImpl<OpOperand *> &,
                                     OpBuilder &, Value, const DataLayout &) {
  return DeletionKind::Delete;
}

//===----------------------------------------------------------------------===//
// Struct member references
//===----------------------------------------------------------------------===//

bool StructExtractRefOp::canRewire(const DestructurableMemorySlot &slot,
                                   SmallPtrSetImpl<Attribute> &usedIndices,
                                   SmallVectorImpl<MemorySlot> &,
                                   const DataLayout &) {
  StringAttr field = getFieldNameAttr();
  if (getInput() != slot.ptr || !field || !slot.subelementTypes.contains(field))
    return false;
  usedIndices.insert(field);
  return true;
}

DeletionKind
StructExtractRefOp::rewire(const DestructurableMemorySlot &,
                           DenseMap<Attribute, MemorySlot> &subslots,
                           OpBuilder &, const DataLayout &) {
  getResult().replaceAllUsesWith(subslots.at(getFieldNameAttr()).ptr);
  return DeletionKind::Delete;
}

//===----------------------------------------------------------------------===//
// Struct, union and reference types
//===----------------------------------------------------------------------===//

/// Each member name maps to a reference to its type; a repeated name keeps
/// the first member's entry.
static DenseMap<Attribute, Type>
getMemberIndexMap(StructLikeTypeInterface type) {
  DenseMap<Attribute, Type> map;
  for (const StructLikeMember &member : type.getMembers())
    map.try_emplace(member.name, RefType::get(member.type));
  return map;
}

/// A reference to the type of the first member named `index`; null when
/// there is none.
static Type getMemberRefType(StructLikeTypeInterface type, Attribute index) {
  auto name = llvm::dyn_cast_if_present<StringAttr>(index);
  if (!name)
    return {};
  if (std::optional<uint32_t> position = type.getFieldIndex(name))
    return RefType::get(type.getMembers()[*position].type);
  return {};
}

#define VELK_STRUCT_LIKE_SUBELEMENTS(TYPE)                                     \
  std::optional<DenseMap<Attribute, Type>> TYPE::getSubelementIndexMap()       \
      const {                                                                  \
    return getMemberIndexMap(*this);                                           \
  }                                                                            \
  Type TYPE::getTypeAtIndex(Attribute index) const {                           \
    return getMemberRefType(*this, index);                                     \
  }

VELK_STRUCT_LIKE_SUBELEMENTS(StructType)
VELK_STRUCT_LIKE_SUBELEMENTS(UnpackedStructType)
VELK_STRUCT_LIKE_SUBELEMENTS(UnionType)
VELK_STRUCT_LIKE_SUBELEMENTS(UnpackedUnionType)
#undef VELK_STRUCT_LIKE_SUBELEMENTS

// A reference splits when it refers to a struct; references to anything
// else, unions included, do not.
std::optional<DenseMap<Attribute, Type>>
RefType::getSubelementIndexMap() const {
  if (auto structType = StructLikeTypeInterface::getIfStruct(getNestedType()))
    return getMemberIndexMap(structType);
  return std::nullopt;
}

Type RefType::getTypeAtIndex(Attribute index) const {
  if (auto structType = StructLikeTypeInterface::getIfStruct(getNestedType()))
    return getMemberRefType(structType, index);
  return {};
}
