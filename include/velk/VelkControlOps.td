//===- VelkControlOps.td - Procedural control and timing -*- tablegen -*-===//

#ifndef VELK_CONTROLOPS_TD
#define VELK_CONTROLOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"

#endif // VELK_CONTROLOPS_TD
