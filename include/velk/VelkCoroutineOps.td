//===- VelkCoroutineOps.td - Coroutines, fork/join, DPI -*- tablegen -*-===//

#ifndef VELK_COROUTINEOPS_TD
#define VELK_COROUTINEOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"

#endif // VELK_COROUTINEOPS_TD
