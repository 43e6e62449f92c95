//===- VelkIntegerOps.td - Integer constants and expressions -*- tablegen -*-===//

#ifndef VELK_INTEGEROPS_TD
#define VELK_INTEGEROPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"

#endif // VELK_INTEGEROPS_TD
