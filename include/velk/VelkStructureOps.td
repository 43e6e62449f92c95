//===- VelkStructureOps.td - Design structure and storage -*- tablegen -*-===//

#ifndef VELK_STRUCTUREOPS_TD
#define VELK_STRUCTUREOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"

#endif // VELK_STRUCTUREOPS_TD
