//===- VelkEnums.cpp - Enumerations of the velk dialect -------------------===//

#include "velk/VelkEnums.h"

#include "mlir/IR/BuiltinTypes.h"

#include "velk/VelkEnums.cpp.inc"
