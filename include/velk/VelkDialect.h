//===- VelkDialect.h - The velk dialect -------------------------*- C++ -*-===//

#ifndef VELK_VELKDIALECT_H
#define VELK_VELKDIALECT_H

#include "mlir/IR/Dialect.h"
#include "orvane/HW/HWDialect.h"

#include "velk/VelkDialect.h.inc"

#endif // VELK_VELKDIALECT_H
