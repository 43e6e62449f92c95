//===- VelkEnums.h - Enumerations of the velk dialect -----------*- C++ -*-===//

#ifndef VELK_VELKENUMS_H
#define VELK_VELKENUMS_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpImplementation.h"

#include "velk/VelkEnums.h.inc"

#endif // VELK_VELKENUMS_H
