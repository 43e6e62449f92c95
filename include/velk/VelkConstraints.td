//===- VelkConstraints.td - Shared constraints -------------*- tablegen -*-===//
//
// The operand, attribute and region tests that operations of several
// subsystems share, each with the sentence its diagnostic quotes. A test that
// one group of operations alone uses lives with that group.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_CONSTRAINTS_TD
#define VELK_CONSTRAINTS_TD

include "mlir/IR/CommonTypeConstraints.td"
include "mlir/IR/CommonAttrConstraints.td"
include "velk/VelkAttributes.td"

class VelkTypeConstraint<Pred predicate, string summary, string cppClass>
    : Type<predicate, summary, "::orvane::velk::" # cppClass>;

class IsIntType<string args>
    : CPred<"::orvane::velk::isIntType($_self, " # args # ")">;

class IsVelkType<string cppClass>
    : CPred<"::llvm::isa<::orvane::velk::" # cppClass # ">($_self)">;

// The nested type of a reference.
defvar NestedTypeOfRef =
    "::llvm::cast<::orvane::velk::RefType>($_self).getNestedType()";

// A reference whose nested type passes `nested`.
class VelkRefOf<Pred nested, string summary> : VelkTypeConstraint<
    And<[IsVelkType<"RefType">,
         SubstLeaves<"$_self", NestedTypeOfRef, nested>]>,
    summary, "RefType">;

// A reference whose nested type is of class `nestedClass`.
class VelkRefTo<string nestedClass, string summary>
    : VelkRefOf<IsVelkType<nestedClass>, summary>;

// An integer of one width and domain (`TwoValued` or `FourValued`).
// Buildable, so a result of this type infers and an unwritten operand type
// resolves.
class FixedIntType<int width, string domain>
    : VelkTypeConstraint<
          IsIntType<width # ", ::orvane::velk::Domain::" # domain>,
          width # "-bit " # !if(!eq(domain, "TwoValued"), "two", "four")
              # "-valued integer type", "IntType">,
      BuildableType<"::orvane::velk::IntType::get($_builder.getContext(), "
                    # width # ", ::orvane::velk::Domain::" # domain # ")">;

//===----------------------------------------------------------------------===//
// Type tests
//===----------------------------------------------------------------------===//

// Any integer type. The test has two sentences, which differ by the article
// alone and stand in different messages, so each def names its own.
class SimpleBitVectorTypeConstraint<string summary> : VelkTypeConstraint<
    CPred<"::llvm::isa<::orvane::velk::IntType>($_self)">, summary,
    "IntType">;

// "simple bit vector type": operands and results of the integer operations.
def SimpleBitVectorTypeNoArticle
    : SimpleBitVectorTypeConstraint<"simple bit vector type">;

// "a simple bit vector type": integer constants, concatenation, replication
// and the conversions.
def SimpleBitVectorTypeWithArticle
    : SimpleBitVectorTypeConstraint<"a simple bit vector type">;

def AnyRealType : VelkTypeConstraint<
    CPred<"::llvm::isa<::orvane::velk::RealType>($_self)">,
    "a SystemVerilog real type", "RealType">;

// A one-bit integer of either domain.
def SingleBitType : VelkTypeConstraint<IsIntType<"1">, "single bit type",
                                       "IntType">;

// The 19 unpacked types; not the null type, not format strings.
def AnyUnpackedType : VelkTypeConstraint<
    CPred<"::llvm::isa<::orvane::velk::UnpackedType>($_self)">,
    "unpacked type", "UnpackedType">;

def TwoValuedI32 : FixedIntType<32, "TwoValued">;

// Any reference. The sentence is empty on purpose: messages read
// "must be , but got".
def AnyRefType : VelkTypeConstraint<
    CPred<"::llvm::isa<::orvane::velk::RefType>($_self)">, "", "RefType">;

// Every type, types of other dialects included: MLIR 22 has no builtin token
// type left to exclude. Used as `Variadic<NonTokenType>` ("variadic of any
// non-token type").
def NonTokenType : Type<CPred<"true">, "any non-token type">;

// The two-valued one-bit integer; buildable, so operations with such a result
// infer it.
def BitType : VelkTypeConstraint<
    IsIntType<"1, ::orvane::velk::Domain::TwoValued">, "`bit` type",
    "IntType">,
    BuildableType<"::orvane::velk::IntType::get($_builder.getContext(), 1, "
                  "::orvane::velk::Domain::TwoValued)">;

// Buildable: the one time type needs no spelling in formats, and results of
// this type are inferred.
def AnyTimeType : VelkTypeConstraint<
    CPred<"::llvm::isa<::orvane::velk::TimeType>($_self)">,
    "the SystemVerilog `time` and `realtime` type", "TimeType">,
    BuildableType<"::orvane::velk::TimeType::get($_builder.getContext())">;

// Buildable: fragments infer their result, and format-string operands need
// no type in the text.
def AnyFormatStringType : VelkTypeConstraint<
    CPred<"::llvm::isa<::orvane::velk::FormatStringType>($_self)">,
    "a format string type", "FormatStringType">,
    BuildableType<"::orvane::velk::FormatStringType::get("
                  "$_builder.getContext())">;

// Buildable: string operands and results need no type in the text.
def AnyStringType : VelkTypeConstraint<
    CPred<"::llvm::isa<::orvane::velk::StringType>($_self)">,
    "the SystemVerilog `string` type", "StringType">,
    BuildableType<"::orvane::velk::StringType::get($_builder.getContext())">;

def TwoValuedIntType : VelkTypeConstraint<
    CPred<"::orvane::velk::isIntType($_self, "
          "::orvane::velk::Domain::TwoValued)">,
    "two-valued integer type", "IntType">;

//===----------------------------------------------------------------------===//
// Type relations
//===----------------------------------------------------------------------===//

// The one-bit result in the domain of `operand`. The transform takes any type,
// since inference may see an operand that is not an integer.
class SingleBitOfDomain<string operand>
    : TypesMatchWith<"result is single bit matching input domain", operand,
                     "result",
                     "::orvane::velk::IntType::get($_self.getContext(), 1, "
                     "::orvane::velk::getDomain($_self))">;

//===----------------------------------------------------------------------===//
// Attribute and region tests
//===----------------------------------------------------------------------===//

// MLIR's own constraints carry the shared sentences as they are:
//   StrAttr                    "string attribute"
//   FlatSymbolRefAttr          "flat symbol reference attribute"
//   TypeAttrOf<FunctionType>   "type attribute of function type"
//   I32Attr                    "32-bit signless integer attribute"
//   SizedRegion<1>             "region with 1 blocks"
def FunctionTypeAttr : TypeAttrOf<FunctionType>;
def SingleBlockRegion : SizedRegion<1>;

// `@name` cannot spell the empty name: MLIR prints a placeholder for it that
// no parser reads back, so an empty symbol never verifies. The tests run after
// the attributes' own, whose messages stand for an attribute of the wrong kind.
// The reference helpers live in lib/velk/VelkVerifiers.h.

// The symbol an operation defines, `sym_name` unless named otherwise.
class NonEmptySymbolName<string attr = "sym_name">
    : PredOpTrait<"the symbol name is not empty",
                  CPred<"!$" # attr # ".empty()">>;

// Every part of a reference, or of each reference of a list, where the
// operation does not resolve every part; an absent attribute passes.
class NoEmptySymbolIn<string attr>
    : PredOpTrait<"no symbol in '" # attr # "' is empty",
                  CPred<"!::orvane::velk::hasEmptySymbol($" # attr # ")">>;

// Every part of a reference but its leaf, which the operation's own check
// judges once the reference's scope is known.
class NoEmptyScopeIn<string attr>
    : PredOpTrait<"no scope in '" # attr # "' is empty",
                  CPred<"!::orvane::velk::hasEmptyScope($" # attr # ")">>;

#endif // VELK_CONSTRAINTS_TD
