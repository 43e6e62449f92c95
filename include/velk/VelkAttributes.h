//===- VelkAttributes.h - Attributes of the velk dialect --------*- C++ -*-===//

#ifndef VELK_VELKATTRIBUTES_H
#define VELK_VELKATTRIBUTES_H

#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpImplementation.h"
#include "orvane/Support/FVInt.h"

namespace orvane {
namespace velk {
namespace detail {
struct FVIntegerAttrStorage;
} // namespace detail
} // namespace velk
} // namespace orvane

#define GET_ATTRDEF_CLASSES
#include "velk/VelkAttributes.h.inc"

#endif // VELK_VELKATTRIBUTES_H
