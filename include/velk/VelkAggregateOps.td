//===- VelkAggregateOps.td - Slicing, aggregates, conversions -*- tablegen -*-===//

#ifndef VELK_AGGREGATEOPS_TD
#define VELK_AGGREGATEOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"

#endif // VELK_AGGREGATEOPS_TD
