//===- VelkConstraints.td - Constraints shared by subsystems -*- tablegen -*-===//
//
// The operand, attribute and region tests that operations of several
// subsystems share. A test used by one subsystem alone lives with it.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_CONSTRAINTS_TD
#define VELK_CONSTRAINTS_TD

include "mlir/IR/CommonTypeConstraints.td"
include "mlir/IR/CommonAttrConstraints.td"
include "velk/VelkAttributes.td"

#endif // VELK_CONSTRAINTS_TD
