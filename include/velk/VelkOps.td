//===- VelkOps.td - Operations of the velk dialect ---------*- tablegen -*-===//
//
// All operations of all subsystems are generated through this one file, so
// that the registration list is one sorted list and the shared constraint
// functions exist once.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_OPS_TD
#define VELK_OPS_TD

include "velk/VelkIntegerOps.td"
include "velk/VelkAggregateOps.td"
include "velk/VelkStructureOps.td"
include "velk/VelkControlOps.td"
include "velk/VelkRealOps.td"
include "velk/VelkClassOps.td"
include "velk/VelkContainerOps.td"
include "velk/VelkCoroutineOps.td"
include "velk/VelkStringOps.td"
include "velk/VelkFormatOps.td"

#endif // VELK_OPS_TD
