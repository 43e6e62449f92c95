//===- VelkTypes.h - Types of the velk dialect ------------------*- C++ -*-===//

#ifndef VELK_VELKTYPES_H
#define VELK_VELKTYPES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/Types.h"
#include "mlir/Interfaces/MemorySlotInterfaces.h"

#include <optional>

#include "velk/VelkEnums.h"

namespace orvane {
namespace velk {

class IntType;

/// The class of every type a value of a design can have: the packed types and
/// the unpacked ones (strings, reals, unpacked aggregates, containers, class
/// handles, references). The null type and the format-string type are not
/// unpacked types.
class UnpackedType : public mlir::Type {
public:
  using mlir::Type::Type;

  static bool classof(mlir::Type type);

  /// Four-valued when any bit may be X or Z.
  Domain getDomain() const;

  /// The number of bits, absent when the type has no fixed size.
  std::optional<unsigned> getBitSize() const;

  /// Reads and writes the keyword form (`l8`, `string`, `array<4 x i1>`);
  /// every class without a body syntax of its own inherits these.
  static mlir::Type parse(mlir::AsmParser &parser);
  void print(mlir::AsmPrinter &printer) const;
};

/// The types laid out as a contiguous vector of bits.
class PackedType : public UnpackedType {
public:
  using UnpackedType::UnpackedType;

  static bool classof(mlir::Type type);

  Domain getDomain() const;
  std::optional<unsigned> getBitSize() const;

  /// The integer type of the same size and domain; null when the size is not
  /// fixed.
  IntType getSimpleBitVector() const;

  /// True when the type is or holds a time value.
  bool containsTimeType() const;
};

/// A named member of a struct or union type.
struct StructLikeMember {
  mlir::StringAttr name;
  UnpackedType type;

  bool operator==(const StructLikeMember &other) const {
    return name == other.name && type == other.type;
  }
  bool operator!=(const StructLikeMember &other) const {
    return !(*this == other);
  }
};

llvm::hash_code hash_value(const StructLikeMember &member);

namespace detail {
struct StructLikeTypeStorage;
} // namespace detail

/// Shape tests of integer and real types.
bool isIntType(mlir::Type type, unsigned width);
bool isIntType(mlir::Type type, Domain domain);
bool isIntType(mlir::Type type, unsigned width, Domain domain);
bool isRealType(mlir::Type type, unsigned width);

/// The domain of any type: two-valued for every type without unknown bits,
/// types of other dialects included. Never casts.
Domain getDomain(mlir::Type type);

/// The bit size of any type; absent when it has none.
std::optional<unsigned> getBitSize(mlir::Type type);

} // namespace velk
} // namespace orvane

#include "velk/VelkTypeInterfaces.h.inc"

#define GET_TYPEDEF_CLASSES
#include "velk/VelkTypes.h.inc"

#endif // VELK_VELKTYPES_H
