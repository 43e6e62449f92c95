//===- velk-opt.cpp - The velk optimizer driver ---------------------------===//
//
// Parses, verifies, transforms and prints IR of the velk dialect with MLIR's
// own passes (canonicalization, CSE, mem2reg, SROA, ...).
//
//===----------------------------------------------------------------------===//

#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Dialect/UB/IR/UBOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"

#include "orvane/HW/HWDialect.h"
#include "velk/VelkDialect.h"

int main(int argc, char **argv) {
  mlir::registerTransformsPasses();

  // `ub` is what --remove-dead-values leaves in dead blocks: without it, its
  // output would not read back.
  mlir::DialectRegistry registry;
  registry.insert<orvane::velk::VelkDialect, orvane::hw::HWDialect,
                  mlir::func::FuncDialect, mlir::cf::ControlFlowDialect,
                  mlir::ub::UBDialect>();

  return mlir::asMainReturnCode(
      mlir::MlirOptMain(argc, argv, "velk optimizer driver\n", registry));
}
