//===- VelkDocs.td - Everything the velk dialect declares --*- tablegen -*-===//
//
// The source of the dialect's Markdown reference (`make docs`): its
// description, operations, attribute, types and enumerations, each with the
// `summary` and `description` given in ODS.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_DOCS_TD
#define VELK_DOCS_TD

include "velk/VelkEnums.td"
include "velk/VelkTypes.td"
include "velk/VelkAttributes.td"
include "velk/VelkOps.td"

#endif // VELK_DOCS_TD
