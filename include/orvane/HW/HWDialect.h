//===- HWDialect.h - The hardware dialect -----------------------*- C++ -*-===//

#ifndef ORVANE_HW_HWDIALECT_H
#define ORVANE_HW_HWDIALECT_H

#include "mlir/IR/Dialect.h"

#include "orvane/HW/HWDialect.h.inc"

#endif // ORVANE_HW_HWDIALECT_H
