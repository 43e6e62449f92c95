//===- TypesTest.cpp - Type queries and the struct member lookups ---------===//

#include "FunctionFixture.h"

using namespace mlir;
using namespace orvane::velk;

namespace {

// Checks what the velk types answer about themselves: bit size, value domain, packed or unpacked
// class, simple bit vector, member lookup and the type interfaces. Most types are parsed from
// their text; those the tests need in an unusual form, such as a struct with a repeated member
// name, are built with get. The tests share no state beyond what the fixture provides, so they can
// run in any order. Several tests end by requiring that no diagnostics were collected, because a
// query without an answer must say so in its result and not by an error.
class TypesTest : public FunctionFixture {
protected:
  // Attributes are uniqued in the context, so two calls with equal text give the same attribute,
  // and a name made here matches the one stored in a member.
  StringAttr name(StringRef text) { return StringAttr::get(&context, text); }
};

// Runs one table through the free functions and, where the type has them, the methods of the same
// name, so the two ways of asking cannot drift apart.
TEST_F(TypesTest, Queries) {
  // The largest size an unsigned result can hold; one bit more has to come back as no size.
  const unsigned max = 4294967295u;
  struct Case {
    const char *type;
    // No value means that the type has no fixed size, or one that does not fit, which differs from
    // the size 0 of an empty struct.
    std::optional<unsigned> bitSize;
    Domain domain;
    // The simple bit vector of a packed type; empty when it has none.
    const char *simpleBitVector;
    // Compared for packed types only; the loop leaves an unpacked row before reading it.
    bool containsTime;
  };
  const Domain two = Domain::TwoValued, four = Domain::FourValued;
  const std::nullopt_t none = std::nullopt;
  // Arrays multiply, structs add and unions take their widest member: 3 x l2 gives 6, a struct of
  // i4 and time gives 4 + 64 = 68, a union of i4 and l8 gives 8. One four-valued member makes the
  // whole type four-valued. At the limit, 65536 x 65535 = 4294901760 still fits, while 65536 x
  // 65536 = 4294967296 does not.
  const Case cases[] = {
      {"!velk.void", 0, two, "!velk.i0", false},
      {"!velk.i8", 8, two, "!velk.i8", false},
      {"!velk.l1", 1, four, "!velk.l1", false},
      {"!velk.time", 64, four, "!velk.l64", true},
      {"!velk.array<4 x i8>", 32, two, "!velk.i32", false},
      {"!velk.array<3 x l2>", 6, four, "!velk.l6", false},
      {"!velk.array<2 x time>", 128, four, "!velk.l128", true},
      {"!velk.array<0 x l8>", 0, four, "!velk.l0", false},
      {"!velk.open_array<l8>", none, four, "", false},
      {"!velk.open_array<array<2 x time>>", none, four, "", true},
      {"!velk.struct<{}>", 0, two, "!velk.i0", false},
      {"!velk.union<{}>", 0, two, "!velk.i0", false},
      {"!velk.struct<{a: l4, b: i4}>", 8, four, "!velk.l8", false},
      {"!velk.struct<{a: i4, t: time}>", 68, four, "!velk.l68", true},
      {"!velk.union<{a: i4, b: l8}>", 8, four, "!velk.l8", false},
      {"!velk.union<{a: i4, u: union<{t: time}>}>", 64, four, "!velk.l64",
       true},
      {"!velk.union<{a: i4, b: open_array<i1>}>", none, two, "", false},
      // Nested members answer from their own type.
      {"!velk.struct<{s: struct<{a: i4, t: time}>, u: union<{x: i2}>}>", 70,
       four, "!velk.l70", true},
      {"!velk.union<{s: struct<{a: i4, b: i4}>, u: union<{x: l2}>}>", 8, four,
       "!velk.l8", false},
      // Sizes that overflow 32 bits are absent, not wrapped.
      {"!velk.array<4294967295 x i2>", none, two, "", false},
      {"!velk.array<65536 x array<65536 x i1>>", none, two, "", false},
      {"!velk.array<65536 x array<65535 x i1>>", 4294901760u, two,
       "!velk.i4294901760", false},
      {"!velk.struct<{a: i4294967295, b: i1}>", none, two, "", false},
      {"!velk.union<{a: i4294967295, b: i1}>", max, two, "!velk.i4294967295",
       false},
      // Unpacked types.
      {"!velk.f32", 32, two, nullptr, false},
      {"!velk.f64", 64, two, nullptr, false},
      {"!velk.string", none, two, nullptr, false},
      {"!velk.chandle", none, two, nullptr, false},
      {"!velk.event", none, two, nullptr, false},
      {"!velk.class<@C>", none, two, nullptr, false},
      {"!velk.uarray<3 x l8>", 24, four, nullptr, false},
      {"!velk.uarray<2 x string>", none, two, nullptr, false},
      {"!velk.uarray<65536 x uarray<65536 x i1>>", none, two, nullptr, false},
      {"!velk.open_uarray<l8>", none, four, nullptr, false},
      // The index does not count.
      {"!velk.assoc_array<i8, l8>", none, two, nullptr, false},
      {"!velk.assoc_array<l8, i8>", none, four, nullptr, false},
      {"!velk.queue<l8, 3>", none, four, nullptr, false},
      // Nor does the referenced type.
      {"!velk.ref<l8>", none, two, nullptr, false},
      {"!velk.ustruct<{a: i8, s: string}>", none, two, nullptr, false},
      {"!velk.ustruct<{q: queue<l1, 0>}>", none, four, nullptr, false},
      {"!velk.uunion<{a: i8, b: l3}>", 8, four, nullptr, false},
      // Outside the hierarchy.
      {"!velk.null", none, two, nullptr, false},
      {"!velk.format_string", none, two, nullptr, false},
      {"i32", none, two, nullptr, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.type);
    Type t = type(c.type);
    // The free functions accept types outside the hierarchy too, such as i32, and answer with no
    // size and the two-valued domain.
    EXPECT_EQ(getBitSize(t), c.bitSize);
    EXPECT_EQ(getDomain(t), c.domain);
    auto packed = dyn_cast<PackedType>(t);
    // A null pointer in the row marks a type that is not packed; an empty string marks a packed
    // type without a simple bit vector.
    EXPECT_EQ(bool(packed), c.simpleBitVector != nullptr);
    if (auto unpacked = dyn_cast<UnpackedType>(t)) {
      EXPECT_EQ(unpacked.getBitSize(), c.bitSize);
      EXPECT_EQ(unpacked.getDomain(), c.domain);
    }
    if (!packed)
      continue;
    EXPECT_EQ(packed.getBitSize(), c.bitSize);
    EXPECT_EQ(packed.getDomain(), c.domain);
    EXPECT_EQ(packed.containsTimeType(), c.containsTime);
    // The row of a packed type must hold a string, even an empty one, because the pointer is
    // dereferenced here. The empty string stands for the null type and is not parsed.
    Type expected = *c.simpleBitVector ? type(c.simpleBitVector) : Type();
    EXPECT_EQ(Type(packed.getSimpleBitVector()), expected);
  }
  EXPECT_TRUE(diagnostics.empty());
}

// Packed types are unpacked types as well, so the second loop needs both checks to show that its
// types lie in the hierarchy but outside the packed part.
TEST_F(TypesTest, Classes) {
  for (const char *text : {"!velk.null", "!velk.format_string", "i32"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(isa<UnpackedType>(type(text)));
  }
  for (const char *text : {"!velk.f64", "!velk.string", "!velk.ref<i1>",
                           "!velk.ustruct<{}>", "!velk.class<@C>"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(isa<UnpackedType>(type(text)));
    EXPECT_FALSE(isa<PackedType>(type(text)));
  }
}

TEST_F(TypesTest, ShapeTests) {
  Type i1 = type("!velk.i1"), l1 = type("!velk.l1"), i64 = type("!velk.i64");
  Type f32 = type("!velk.f32"), f64 = type("!velk.f64");
  // Without a domain argument the width alone decides, so both i1 and l1 match.
  EXPECT_TRUE(isIntType(i1, 1) && isIntType(l1, 1));
  EXPECT_FALSE(isIntType(l1, 1, Domain::TwoValued));
  EXPECT_TRUE(isIntType(l1, 1, Domain::FourValued));
  EXPECT_TRUE(isIntType(i64, Domain::TwoValued));
  EXPECT_FALSE(isIntType(f64, 64));
  EXPECT_TRUE(isRealType(f64, 64) && isRealType(f32, 32));
  // Each half fails for its own reason: f32 is real but of another width, i64 has the width but is
  // not real.
  EXPECT_FALSE(isRealType(f32, 64) || isRealType(i64, 64));
  // A width other than the two named ones reads as 64.
  auto odd = RealType::get(&context, static_cast<RealWidth>(16));
  EXPECT_TRUE(isRealType(odd, 64));
  // The raw value 16 is not reported back, so asking for the width the type was built with fails.
  EXPECT_FALSE(isRealType(odd, 16));
  EXPECT_EQ(getBitSize(odd), 64u);
}

// The repeated name "a", with i1 first and i2 last, tells lookups by name, which stop at the first
// match, from hasMember, which also compares the type.
TEST_F(TypesTest, MemberLookups) {
  Type i1 = type("!velk.i1"), l8 = type("!velk.l8"), i2 = type("!velk.i2");
  std::vector<StructLikeMember> members = {
      {name("a"), cast<UnpackedType>(i1)},
      {name("b"), cast<UnpackedType>(l8)},
      {name("a"), cast<UnpackedType>(i2)},
  };
  // Lookups by name give a reference to the member's type, not the type itself, so the expected
  // values are wrapped the same way.
  auto refOf = [](Type t) { return RefType::get(cast<UnpackedType>(t)); };
  // The index parameter takes any attribute, so one that is not a string must give the null type,
  // just like an unknown name.
  Attribute notAName = IntegerAttr::get(IntegerType::get(&context, 32), 0);

  // The first of two members with one name wins everywhere.
  auto checkLookups = [&](auto t) {
    EXPECT_EQ(t.getFieldIndex(name("a")), 0u);
    EXPECT_EQ(t.getFieldIndex(name("b")), 1u);
    EXPECT_EQ(t.getFieldIndex(name("c")), std::nullopt);
    EXPECT_EQ(t.getTypeAtIndex(name("a")), refOf(i1));
    EXPECT_EQ(t.getTypeAtIndex(name("b")), refOf(l8));
    EXPECT_EQ(t.getTypeAtIndex(name("c")), Type());
    EXPECT_EQ(t.getTypeAtIndex(notAName), Type());
    EXPECT_EQ(t.getTypeAtIndex(Attribute()), Type());
    // Three members give two entries, since the map is keyed by name. The entry for "a" has to
    // stay the i1 of the first member and not be overwritten by the later i2.
    std::optional<DenseMap<Attribute, Type>> map = t.getSubelementIndexMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->size(), 2u);
    EXPECT_EQ(map->lookup(name("a")), refOf(i1));
    EXPECT_EQ(map->lookup(name("b")), refOf(l8));
  };
  auto packedStruct = StructType::get(&context, members);
  auto unpackedStruct = UnpackedStructType::get(&context, members);
  auto packedUnion = UnionType::get(&context, members);
  auto unpackedUnion = UnpackedUnionType::get(&context, members);
  checkLookups(packedStruct);
  checkLookups(unpackedStruct);
  checkLookups(packedUnion);
  checkLookups(unpackedUnion);
  // A reference splits only when it refers to a struct.
  checkLookups(RefType::get(packedStruct));
  checkLookups(RefType::get(unpackedStruct));
  // A member of a repeated name and another type is found by name and type.
  for (Type member : {Type(packedStruct), Type(unpackedStruct),
                      Type(packedUnion), Type(unpackedUnion)}) {
    auto t = cast<StructLikeTypeInterface>(member);
    EXPECT_TRUE(t.hasMember(name("a"), i1));
    EXPECT_TRUE(t.hasMember(name("a"), i2));
    EXPECT_TRUE(t.hasMember(name("b"), l8));
    // Both "a" and l8 occur among the members, but not in the same one, so the pair is not found.
    EXPECT_FALSE(t.hasMember(name("a"), l8));
    EXPECT_FALSE(t.hasMember(name("c"), i1));
  }
  // The unions passed the same lookups when asked directly; behind a reference they answer
  // nothing, like an integer or an array.
  for (Type nested : {Type(packedUnion), Type(unpackedUnion), l8,
                      type("!velk.array<2 x i1>")}) {
    auto ref = refOf(nested);
    EXPECT_EQ(ref.getSubelementIndexMap(), std::nullopt);
    EXPECT_EQ(ref.getTypeAtIndex(name("a")), Type());
    EXPECT_EQ(ref.getFieldIndex(name("a")), std::nullopt);
  }

  // An empty struct has an empty map, which is present.
  auto empty = StructType::get(&context, {});
  // A present but empty map says that the type can be split and has no parts, while an absent one
  // says that it cannot be split.
  for (auto map : {empty.getSubelementIndexMap(),
                   RefType::get(empty).getSubelementIndexMap()}) {
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->empty());
  }
  EXPECT_EQ(empty.getTypeAtIndex(name("a")), Type());
  EXPECT_EQ(empty.getFieldIndex(name("a")), std::nullopt);
  EXPECT_TRUE(diagnostics.empty());
}

TEST_F(TypesTest, OnlyGetCheckedRefusesUnpackedMembers) {
  StructLikeMember string = {name("s"),
                             cast<UnpackedType>(type("!velk.string"))};
  // The array reference views the single local member without copying it, so that variable must
  // outlive the uses below.
  ArrayRef<StructLikeMember> members = string;
  // The qualified name is needed because the lambda's own name hides the MLIR function inside its
  // initializer.
  auto emitError = [&] { return mlir::emitError(UnknownLoc::get(&context)); };

  // `get` checks nothing, in any build.
  EXPECT_TRUE(StructType::get(&context, members));
  EXPECT_TRUE(UnionType::get(&context, members));
  EXPECT_TRUE(diagnostics.empty());

  // A refusal shows in two ways: the returned type is null and one message is emitted for each
  // class.
  EXPECT_FALSE(StructType::getChecked(emitError, &context, members));
  EXPECT_FALSE(UnionType::getChecked(emitError, &context, members));
  std::vector<std::string> messages = takeDiagnostics();
  ASSERT_EQ(messages.size(), 2u);
  for (const std::string &message : messages)
    EXPECT_EQ(message, "StructType/UnionType members must be packed types");
}

// The classes that answer the shared questions through the type interfaces.
TEST_F(TypesTest, Interfaces) {
  // The first pair is spelled out so that the element type of the list can be deduced; the braced
  // rows then convert to it. For the associative array the element is the first parameter, l4, and
  // not the index type.
  for (auto [text, element] : {std::pair{"!velk.array<2 x l8>", "!velk.l8"},
                               {"!velk.uarray<2 x string>", "!velk.string"},
                               {"!velk.open_array<i1>", "!velk.i1"},
                               {"!velk.open_uarray<f64>", "!velk.f64"},
                               {"!velk.assoc_array<l4, string>", "!velk.l4"},
                               {"!velk.queue<i8, 4>", "!velk.i8"}}) {
    SCOPED_TRACE(text);
    auto array = dyn_cast<ArrayLikeTypeInterface>(type(text));
    ASSERT_TRUE(array);
    EXPECT_EQ(Type(array.getElementType()), type(element));
  }

  for (auto [text, isUnion] : {std::pair{"!velk.struct<{a: i1, b: l2}>", false},
                               {"!velk.ustruct<{a: i1, b: l2}>", false},
                               {"!velk.union<{a: i1, b: l2}>", true},
                               {"!velk.uunion<{a: i1, b: l2}>", true}}) {
    SCOPED_TRACE(text);
    Type t = type(text);
    auto structLike = dyn_cast<StructLikeTypeInterface>(t);
    ASSERT_TRUE(structLike);
    EXPECT_EQ(structLike.isUnion(), isUnion);
    EXPECT_EQ(structLike.getMembers().size(), 2u);
    EXPECT_EQ(structLike.getFieldIndex(name("b")), 1u);
    // The two helpers act as filtered casts: exactly one of them gives a non-null result for a
    // struct-like type.
    EXPECT_EQ(bool(StructLikeTypeInterface::getIfStruct(t)), !isUnion);
    EXPECT_EQ(bool(StructLikeTypeInterface::getIfUnion(t)), isUnion);
  }

  // A reference to a struct answers member lookups through its own methods, yet it is not
  // struct-like itself. For all of these types the two helpers return null.
  for (const char *text :
       {"!velk.l8", "!velk.ref<struct<{a: i1}>>", "!velk.string", "i32"}) {
    SCOPED_TRACE(text);
    Type t = type(text);
    EXPECT_FALSE(isa<ArrayLikeTypeInterface>(t));
    EXPECT_FALSE(isa<StructLikeTypeInterface>(t));
    EXPECT_FALSE(StructLikeTypeInterface::getIfStruct(t));
    EXPECT_FALSE(StructLikeTypeInterface::getIfUnion(t));
  }
  EXPECT_TRUE(diagnostics.empty());
}

} // namespace
