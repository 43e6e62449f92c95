//===- VelkOpSyntax.h - Custom directives of operation formats --*- C++ -*-===//
//
// Parsers and printers that operation formats name through `custom<...>`.
// The generated operation definitions call them by unqualified name, so they
// are declared here, before those definitions are included.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_LIB_VELKOPSYNTAX_H
#define VELK_LIB_VELKOPSYNTAX_H

#include "mlir/IR/OpImplementation.h"

namespace orvane {
namespace velk {} // namespace velk
} // namespace orvane

#endif // VELK_LIB_VELKOPSYNTAX_H
