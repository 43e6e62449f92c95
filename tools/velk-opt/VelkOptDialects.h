//===- VelkOptDialects.h - The dialects velk-opt registers ------*- C++ -*-===//
//
// One list for velk-opt and for the fuzz targets, which must read what
// velk-opt reads.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_OPT_VELKOPTDIALECTS_H
#define VELK_OPT_VELKOPTDIALECTS_H

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Dialect/UB/IR/UBOps.h"
#include "mlir/IR/DialectRegistry.h"

#include "orvane/HW/HWDialect.h"
#include "velk/VelkDialect.h"

namespace orvane::velk {

/// Adds velk, hw and the upstream dialects velk IR is used with, and every
/// dialect that velk-opt's passes create on such IR, so that what velk-opt
/// prints after a pass reads back in a new process: `arith` is what `cf`'s
/// canonicalization folds branches into (`arith.select`, `arith.constant`),
/// `ub` what --remove-dead-values leaves in dead blocks.
inline void registerVelkOptDialects(mlir::DialectRegistry &registry) {
  registry.insert<VelkDialect, hw::HWDialect, mlir::arith::ArithDialect,
                  mlir::func::FuncDialect, mlir::cf::ControlFlowDialect,
                  mlir::ub::UBDialect>();
}

} // namespace orvane::velk

#endif // VELK_OPT_VELKOPTDIALECTS_H
