//===- VelkTypes.cpp - Types of the velk dialect --------------------------===//

#include "velk/VelkTypes.h"
#include "DialectSyntax.h"
#include "VelkVerifiers.h"
#include "velk/VelkDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orvane::velk;

//===----------------------------------------------------------------------===//
// Struct members
//===----------------------------------------------------------------------===//

llvm::hash_code orvane::velk::hash_value(const StructLikeMember &member) {
  // Both parts are uniqued handles, so this hashes identities and not text. It must stay in step
  // with the equality of members: hashKey below combines these hashes, and two equal members with
  // different hashes would let one struct type be uniqued twice.
  return llvm::hash_combine(member.name, member.type);
}

/// Reads `{name: type, ...}`; the braces are required, the list may be empty.
static ParseResult parseMembers(AsmParser &parser,
                                SmallVector<StructLikeMember> &members) {
  return parser.parseCommaSeparatedList(
      AsmParser::Delimiter::Braces, [&]() -> ParseResult {
        std::string name;
        UnpackedType type;
        // A failed ParseResult converts to true, so the chain stops at the first part that does
        // not parse. The type may be in the short form `l8`, read by UnpackedType::parse, or in
        // the full form `!velk.l8`. What it yields must also pass UnpackedType::classof, so `null`
        // parses as a keyword but is refused as a member.
        if (parser.parseKeywordOrString(&name) || parser.parseColon() ||
            parser.parseCustomTypeWithFallback(type))
          return failure();
        // A name that is already in the list is accepted here. StructLikeTypeStorage is what deals
        // with repeated names.
        members.push_back({StringAttr::get(parser.getContext(), name), type});
        return success();
      });
}

static void printMembers(AsmPrinter &printer,
                         ArrayRef<StructLikeMember> members) {
  printer << '{';
  llvm::interleaveComma(members, printer, [&](const StructLikeMember &member) {
    // Names that are not plain keywords come out quoted, which is the form parseKeywordOrString in
    // parseMembers reads back.
    printer.printKeywordOrString(member.name.getValue());
    printer << ": ";
    printer.printStrippedAttrOrType(member.type);
  });
  printer << '}';
}

namespace orvane::velk::detail {
/// The members of a struct or union type, with what questions about the
/// type would otherwise scan them for, computed once when the type is
/// uniqued: the position of the first member of each name, the name and type
/// pairs of the later members of a repeated name, the size as a struct and
/// as a union, the domain and whether a member holds a time value.
struct StructLikeTypeStorage : public TypeStorage {
  using KeyTy = std::tuple<ArrayRef<StructLikeMember>>;

  // The array is kept by reference, so it has to live as long as the storage; construct passes the
  // allocator's copy. For `{a: i8, b: l4, a: i16}` the constructor records a at 0 and b at 1, puts
  // (a, i16) into repeated, and ends with a struct size of 8 + 4 + 16 = 28, a union size of 16 and
  // a four-valued domain.
  explicit StructLikeTypeStorage(ArrayRef<StructLikeMember> members)
      : members(members) {
    firstByName.reserve(members.size());
    uint64_t total = 0;
    unsigned largest = 0;
    bool sized = true;
    for (auto [index, member] : llvm::enumerate(members)) {
      // try_emplace leaves an existing entry alone, so the lowest index wins and each later member
      // of that name goes to the set instead.
      if (!firstByName.try_emplace(member.name, index).second)
        repeated.insert({member.name, member.type});
      std::optional<unsigned> size = getBitSize(member.type);
      // One member without a size leaves the whole type without one. The loop still runs on,
      // counting that member as 0, because the domain, time and name data need every member.
      sized &= size.has_value();
      // The sum is 64 bits wide so that it can pass the largest unsigned value without wrapping
      // and be caught by the comparison after the loop.
      total += size.value_or(0);
      largest = std::max(largest, size.value_or(0));
      if (getDomain(member.type) == Domain::FourValued)
        domain = Domain::FourValued;
      // Only a packed member can set the flag. PackedType::containsTimeType reads it for the
      // packed struct and union alone, where the members are meant to be packed.
      auto packed = llvm::dyn_cast<PackedType>(member.type);
      containsTime |= packed && packed.containsTimeType();
    }
    // A sum past the largest size is no size.
    if (sized && total <= std::numeric_limits<unsigned>::max())
      structBitSize = total;
    // No range check is needed here: the largest of several sizes that each fit in unsigned also
    // fits. With no members both sizes are 0, not absent.
    if (sized)
      unionBitSize = largest;
  }

  KeyTy getAsKey() const { return KeyTy(members); }

  // Only the member list identifies a type; the other fields are computed from it. Order counts,
  // so the same members in another order make a different type.
  bool operator==(const KeyTy &key) const {
    return members == std::get<0>(key);
  }

  static llvm::hash_code hashKey(const KeyTy &key) {
    return llvm::hash_combine(std::get<0>(key));
  }

  static StructLikeTypeStorage *construct(TypeStorageAllocator &allocator,
                                          KeyTy &&key) {
    // The key's array belongs to the caller and may be gone after the lookup, so the members are
    // copied into the uniquer's memory before the storage refers to them.
    return new (allocator.allocate<StructLikeTypeStorage>())
        StructLikeTypeStorage(allocator.copyInto(std::get<0>(key)));
  }

  std::optional<uint32_t> getFieldIndex(StringAttr name) const {
    auto found = firstByName.find(name);
    if (found == firstByName.end())
      return std::nullopt;
    return found->second;
  }

  // Checks the first member of the name directly and the later ones through the set. With `{a: i8,
  // a: i16}`, asking for (a, i16) gives true although getFieldIndex answers 0 for a, so that index
  // must not be taken as the position of the member matched here.
  bool hasMember(StringAttr name, Type type) const {
    std::optional<uint32_t> first = getFieldIndex(name);
    return first &&
           (members[*first].type == type || repeated.contains({name, type}));
  }

  ArrayRef<StructLikeMember> members;
  DenseMap<StringAttr, uint32_t> firstByName;
  DenseSet<std::pair<StringAttr, Type>> repeated;
  // Both sizes are worked out for every storage, since it does not know whether it serves a struct
  // or a union; getBitSize picks one by isUnion. Absent means that a member has no size or, for
  // the struct, that the sum is too large.
  std::optional<unsigned> structBitSize, unionBitSize;
  Domain domain = Domain::TwoValued;
  bool containsTime = false;
};
} // namespace orvane::velk::detail

// The generated mnemonic dispatch knows neither the integer and real shapes
// nor this dialect's messages; parsing goes through `parseVelkType`.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define GET_TYPEDEF_CLASSES
#include "velk/VelkTypes.cpp.inc"
#pragma GCC diagnostic pop

#include "velk/VelkTypeInterfaces.cpp.inc"

//===----------------------------------------------------------------------===//
// Type hierarchy
//===----------------------------------------------------------------------===//

bool UnpackedType::classof(Type type) {
  // This list is kept by hand. A type left out, as NullType and FormatStringType are, cannot be a
  // struct member, and every type PackedType accepts has to appear here too.
  return llvm::isa<VoidType, IntType, ArrayType, OpenArrayType, StructType,
                   UnionType, TimeType, StringType, ChandleType, EventType,
                   RealType, UnpackedArrayType, OpenUnpackedArrayType,
                   AssocArrayType, QueueType, UnpackedStructType,
                   UnpackedUnionType, RefType, ClassHandleType>(type);
}

// A subset of the list above. A type added here also needs a look at getBitSize, getDomain and
// containsTimeType, whose defaults are no size, two-valued and no time.
bool PackedType::classof(Type type) {
  return llvm::isa<VoidType, IntType, ArrayType, OpenArrayType, StructType,
                   UnionType, TimeType>(type);
}

//===----------------------------------------------------------------------===//
// Queries
//===----------------------------------------------------------------------===//

/// The storage of a struct or union type, which knows its size, domain and
/// time members.
template <typename StructLike>
static const orvane::velk::detail::StructLikeTypeStorage *
getStorage(StructLike type) {
  // The cast is unchecked and holds only while all four struct and union types use this storage
  // class. Going through Type reaches its public getImpl, as the one in the concrete classes is
  // protected.
  return static_cast<const orvane::velk::detail::StructLikeTypeStorage *>(
      Type(type).getImpl());
}

// A null type counts as two-valued. Arrays take the domain of their element, so an array of arrays
// of `l1` is four-valued, while structs and unions answer from the value stored at uniquing
// without a walk over their members.
Domain orvane::velk::getDomain(Type type) {
  if (!type)
    return Domain::TwoValued;
  return llvm::TypeSwitch<Type, Domain>(type)
      .Case<IntType>([](IntType type) { return type.getDomain(); })
      .Case<TimeType>([](auto) { return Domain::FourValued; })
      .Case<ArrayLikeTypeInterface>([](ArrayLikeTypeInterface type) {
        return getDomain(type.getElementType());
      })
      .Case<StructType, UnpackedStructType, UnionType, UnpackedUnionType>(
          [](auto type) { return getStorage(type)->domain; })
      .Default([](Type) { return Domain::TwoValued; });
}

/// Size times element size, absent when that is absent or overflows.
static std::optional<unsigned> getArrayBitSize(unsigned size, Type element) {
  std::optional<unsigned> elementSize = orvane::velk::getBitSize(element);
  if (!elementSize)
    return std::nullopt;
  // The product of two 32-bit values fits in 64 bits, so the comparison sees the true result.
  // 65536 elements of 65536 bits make 4294967296, one past the limit, and give no size; in 32 bits
  // that would wrap to 0.
  uint64_t total = uint64_t(size) * *elementSize;
  if (total > std::numeric_limits<unsigned>::max())
    return std::nullopt;
  return total;
}

/// Any width but f32 reads as 64.
static unsigned getRealBits(RealType type) {
  return type.getWidth() == RealWidth::f32 ? 32u : 64u;
}

// An absent size differs from a size of 0: void has 0 bits, whereas a null type, strings, queues
// and open arrays have no size at all. Callers must test the optional before using it.
std::optional<unsigned> orvane::velk::getBitSize(Type type) {
  if (!type)
    return std::nullopt;
  return llvm::TypeSwitch<Type, std::optional<unsigned>>(type)
      .Case<VoidType>([](auto) { return 0u; })
      .Case<IntType>([](IntType type) { return type.getWidth(); })
      .Case<TimeType>([](auto) { return 64u; })
      .Case<RealType>([](RealType type) { return getRealBits(type); })
      .Case<ArrayType, UnpackedArrayType>([](auto type) {
        return getArrayBitSize(type.getSize(), type.getElementType());
      })
      .Case<StructType, UnpackedStructType, UnionType, UnpackedUnionType>(
          [](auto type) {
            auto *storage = getStorage(type);
            return type.isUnion() ? storage->unionBitSize
                                  : storage->structBitSize;
          })
      .Default([](Type) { return std::nullopt; });
}

Domain UnpackedType::getDomain() const {
  return orvane::velk::getDomain(*this);
}

std::optional<unsigned> UnpackedType::getBitSize() const {
  return orvane::velk::getBitSize(*this);
}

Domain PackedType::getDomain() const { return orvane::velk::getDomain(*this); }

std::optional<unsigned> PackedType::getBitSize() const {
  return orvane::velk::getBitSize(*this);
}

// An integer type is returned as it is. Any other packed type with a size becomes one integer of
// that total width and domain, so a struct `{a: i8, b: l4}` gives `l12`. Without a size, as for an
// open array, the result is a null type that callers have to check for.
IntType PackedType::getSimpleBitVector() const {
  if (auto intType = llvm::dyn_cast<IntType>(*this))
    return intType;
  if (std::optional<unsigned> size = getBitSize())
    return IntType::get(getContext(), *size, getDomain());
  return {};
}

static bool containsTime(Type type) {
  auto packed = llvm::dyn_cast<PackedType>(type);
  return packed && packed.containsTimeType();
}

// The elements and members of a packed type are packed.
bool PackedType::containsTimeType() const {
  // Arrays recurse into their element and end at a time, an integer or a struct or union, where
  // the stored flag answers for all members at once.
  return llvm::TypeSwitch<Type, bool>(*this)
      .Case<TimeType>([](auto) { return true; })
      .Case<ArrayLikeTypeInterface>([](ArrayLikeTypeInterface type) {
        return containsTime(type.getElementType());
      })
      .Case<StructType, UnionType>(
          [](auto type) { return getStorage(type)->containsTime; })
      .Default([](Type) { return false; });
}

// This and the checks below use dyn_cast, which requires a non-null type, unlike getDomain and
// getBitSize, which accept null.
bool orvane::velk::isIntType(Type type, unsigned width) {
  auto intType = llvm::dyn_cast<IntType>(type);
  return intType && intType.getWidth() == width;
}

bool orvane::velk::isIntType(Type type, Domain domain) {
  auto intType = llvm::dyn_cast<IntType>(type);
  return intType && intType.getDomain() == domain;
}

bool orvane::velk::isIntType(Type type, unsigned width, Domain domain) {
  auto intType = llvm::dyn_cast<IntType>(type);
  return intType && intType.getWidth() == width &&
         intType.getDomain() == domain;
}

// The width is compared after getRealBits has reduced it to 32 or 64, so any other argument gives
// false.
bool orvane::velk::isRealType(Type type, unsigned width) {
  auto realType = llvm::dyn_cast<RealType>(type);
  return realType && getRealBits(realType) == width;
}

//===----------------------------------------------------------------------===//
// Class handles
//===----------------------------------------------------------------------===//

LogicalResult
ClassHandleType::verify(function_ref<InFlightDiagnostic()> emitError,
                        SymbolRefAttr classSym) {
  // Nested parts are checked as well as the root, so `@pkg::@""` is refused just like `@""`. An
  // empty name would print as text that cannot be parsed again.
  if (hasEmptySymbol(classSym))
    return emitError() << "class symbol must not contain an empty name";
  return success();
}

//===----------------------------------------------------------------------===//
// Struct and union members
//===----------------------------------------------------------------------===//

static LogicalResult
verifyAllMembersPacked(function_ref<InFlightDiagnostic()> emitError,
                       ArrayRef<StructLikeMember> members) {
  // An empty member list passes.
  if (llvm::all_of(members, [](const StructLikeMember &member) {
        return llvm::isa<PackedType>(member.type);
      }))
    return success();
  return emitError() << "StructType/UnionType members must be packed types";
}

// `get` goes to the uniquer directly: MLIR's `Base::get` would verify in
// assertion builds.
#define VELK_PACKED_STRUCT_LIKE_BUILDERS(TYPE)                                 \
  TYPE TYPE::get(MLIRContext *context, ArrayRef<StructLikeMember> members) {   \
    return mlir::detail::TypeUniquer::get<TYPE>(context, members);             \
  }                                                                            \
  TYPE TYPE::getChecked(function_ref<InFlightDiagnostic()> emitError,          \
                        MLIRContext *context,                                  \
                        ArrayRef<StructLikeMember> members) {                  \
    return Base::getChecked(emitError, context, members);                      \
  }                                                                            \
  LogicalResult TYPE::verify(function_ref<InFlightDiagnostic()> emitError,     \
                             ArrayRef<StructLikeMember> members) {             \
    return verifyAllMembersPacked(emitError, members);                         \
  }

// getChecked runs verify and returns a null type on failure, while get builds from whatever
// members it is given. Code that has not established that its members are packed should therefore
// use getChecked.
VELK_PACKED_STRUCT_LIKE_BUILDERS(StructType)
VELK_PACKED_STRUCT_LIKE_BUILDERS(UnionType)
#undef VELK_PACKED_STRUCT_LIKE_BUILDERS

#define VELK_STRUCT_LIKE_LOOKUPS(TYPE)                                         \
  ArrayRef<StructLikeMember> TYPE::getMembers() const {                        \
    return getImpl()->members;                                                 \
  }                                                                            \
  std::optional<uint32_t> TYPE::getFieldIndex(StringAttr name) const {         \
    return getImpl()->getFieldIndex(name);                                     \
  }                                                                            \
  bool TYPE::hasMember(StringAttr name, Type type) const {                     \
    return getImpl()->hasMember(name, type);                                   \
  }

VELK_STRUCT_LIKE_LOOKUPS(StructType)
VELK_STRUCT_LIKE_LOOKUPS(UnpackedStructType)
VELK_STRUCT_LIKE_LOOKUPS(UnionType)
VELK_STRUCT_LIKE_LOOKUPS(UnpackedUnionType)
#undef VELK_STRUCT_LIKE_LOOKUPS

std::optional<uint32_t> RefType::getFieldIndex(StringAttr name) const {
  // The index counts within the type referred to, not within the reference.
  return StructLikeTypeInterface::getStructFieldIndex(getNestedType(), name);
}

//===----------------------------------------------------------------------===//
// Syntax
//===----------------------------------------------------------------------===//

/// Reads a type body: a keyword of the table, an integer shape such as `l8`,
/// or `f32`/`f64`. A body without a keyword is reported here: MLIR adds no
/// message of its own, and the parse would fail unexplained.
static ParseResult parseVelkType(AsmParser &parser, Type &type) {
  MLIRContext *context = parser.getContext();
  // Taken before the keyword is consumed, so that the errors below point at the start of the type
  // and not past it.
  SMLoc loc = parser.getCurrentLocation();
  StringRef keyword;
  if (failed(parser.parseOptionalKeyword(&keyword)))
    return parser.emitError(loc, "expected a type keyword");

  // The parametric classes read the rest of the body themselves.
  auto body = [&](auto parsed) -> ParseResult {
    // The parse methods return a null type on failure, which becomes a failed result here. It
    // still counts as a result, so the integer and real forms are not tried afterwards.
    type = parsed;
    return success(!!type);
  };
  // The cases hold function_refs to temporary lambdas, which live only until the end of this
  // statement. The call at its end must stay in the same expression; storing the chosen case and
  // calling it later would use a dead lambda. Only the selected lambda runs, so no other parser
  // consumes input.
  OptionalParseResult result =
      llvm::StringSwitch<function_ref<OptionalParseResult()>>(keyword)
          .Case("void", [&] { return body(VoidType::get(context)); })
          .Case("string", [&] { return body(StringType::get(context)); })
          .Case("chandle", [&] { return body(ChandleType::get(context)); })
          .Case("event", [&] { return body(EventType::get(context)); })
          .Case("null", [&] { return body(NullType::get(context)); })
          .Case("class", [&] { return body(ClassHandleType::parse(parser)); })
          .Case("time", [&] { return body(TimeType::get(context)); })
          .Case("array", [&] { return body(ArrayType::parse(parser)); })
          .Case("uarray",
                [&] { return body(UnpackedArrayType::parse(parser)); })
          .Case("open_array",
                [&] { return body(OpenArrayType::parse(parser)); })
          .Case("open_uarray",
                [&] { return body(OpenUnpackedArrayType::parse(parser)); })
          .Case("assoc_array",
                [&] { return body(AssocArrayType::parse(parser)); })
          .Case("queue", [&] { return body(QueueType::parse(parser)); })
          .Case("struct", [&] { return body(StructType::parse(parser)); })
          .Case("ustruct",
                [&] { return body(UnpackedStructType::parse(parser)); })
          .Case("union", [&] { return body(UnionType::parse(parser)); })
          .Case("uunion",
                [&] { return body(UnpackedUnionType::parse(parser)); })
          .Case("ref", [&] { return body(RefType::parse(parser)); })
          .Case("format_string",
                [&] { return body(FormatStringType::get(context)); })
          .Default([] { return OptionalParseResult(); })();
  // An empty result means that no keyword matched, which is different from a keyword whose body
  // failed to parse.
  if (result.has_value())
    return *result;

  // Integers: `i` (two-valued) or `l` (four-valued), a digit, then digits.
  if (keyword.size() >= 2 && (keyword[0] == 'i' || keyword[0] == 'l') &&
      llvm::isDigit(keyword[1])) {
    // `l8` leaves `8` and gives width 8. `l8x` fails the digit test, and `i4294967296` fails in
    // getAsInteger, which returns true when the number does not fit in unsigned. A word such as
    // `int` has no digit in second place and goes on to the unknown type error.
    StringRef digits = keyword.drop_front();
    unsigned width;
    if (!llvm::all_of(digits, llvm::isDigit) || digits.getAsInteger(10, width))
      return parser.emitError(loc, "integer width invalid");
    type = IntType::get(context, width,
                        keyword[0] == 'i' ? Domain::TwoValued
                                          : Domain::FourValued);
    return success();
  }

  if (keyword == "f32" || keyword == "f64") {
    type = RealType::get(context,
                         keyword == "f32" ? RealWidth::f32 : RealWidth::f64);
    return success();
  }

  return parser.emitError(loc)
         << "unknown type `" << keyword << "` in dialect `velk`";
}

/// Writes the keyword form of a type of this dialect; nothing for any other.
static void printVelkType(Type type, AsmPrinter &printer) {
  // The generated printer handles the types that have a mnemonic and fails for the rest, which
  // leaves integers and reals to the code below. What that prints has to match the shapes
  // parseVelkType accepts, for example `l8` for a four-valued integer of width 8.
  if (succeeded(generatedTypePrinter(type, printer)))
    return;
  if (auto intType = llvm::dyn_cast<IntType>(type))
    printer << (intType.getDomain() == Domain::TwoValued ? "i" : "l")
            << intType.getWidth();
  else if (auto realType = llvm::dyn_cast<RealType>(type))
    printer << (realType.getWidth() == RealWidth::f32 ? "f32" : "f64");
}

// Serves types nested in other syntax, such as struct members. It makes no check for the end of
// the body, since a `,` or `}` may rightly follow.
Type UnpackedType::parse(AsmParser &parser) {
  Type type;
  if (failed(parseVelkType(parser, type)))
    return {};
  return type;
}

void UnpackedType::print(AsmPrinter &printer) const {
  printVelkType(*this, printer);
}

Type VelkDialect::parseType(DialectAsmParser &parser) const {
  Type type;
  // The end is checked only once the type itself has parsed, so a failed type does not draw a
  // second error.
  if (failed(parseVelkType(parser, type)) ||
      failed(parseBodyEnd(parser, "type")))
    return {};
  return type;
}

void VelkDialect::printType(Type type, DialectAsmPrinter &printer) const {
  printVelkType(type, printer);
}

void VelkDialect::registerTypes() {
  // The context has to know a type class before the first get of it, so this must run before any
  // type of the dialect is built.
  addTypes<
#define GET_TYPEDEF_LIST
#include "velk/VelkTypes.cpp.inc"
      >();
}
