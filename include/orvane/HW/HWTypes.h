//===- HWTypes.h - Types of the hardware dialect ----------------*- C++ -*-===//

#ifndef ORVANE_HW_HWTYPES_H
#define ORVANE_HW_HWTYPES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/Types.h"

namespace orvane {
namespace hw {

/// One port of a module signature.
struct ModulePort {
  enum class Direction { Input, Output, InOut };

  mlir::StringAttr name;
  mlir::Type type;
  Direction dir;

  bool isOutput() const { return dir == Direction::Output; }

  bool operator==(const ModulePort &other) const {
    return name == other.name && type == other.type && dir == other.dir;
  }
};

llvm::hash_code hash_value(const ModulePort &port);

/// The keyword of a direction in the text form: `in`, `out` or `inout`.
llvm::StringRef stringifyDirection(ModulePort::Direction dir);
/// Reads a direction keyword; reports its own errors.
mlir::ParseResult parseDirection(mlir::AsmParser &parser,
                                 ModulePort::Direction &dir);

namespace detail {
struct ModuleTypeStorage;
} // namespace detail

} // namespace hw
} // namespace orvane

#define GET_TYPEDEF_CLASSES
#include "orvane/HW/HWTypes.h.inc"

#endif // ORVANE_HW_HWTYPES_H
