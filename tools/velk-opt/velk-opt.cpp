//===- velk-opt.cpp - The velk optimizer driver ---------------------------===//
//
// Parses, verifies, transforms and prints IR of the velk dialect with MLIR's
// own passes (canonicalization, CSE, mem2reg, SROA, ...).
//
//===----------------------------------------------------------------------===//

#include "VelkOptDialects.h"

#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"

int main(int argc, char **argv) {
  mlir::registerTransformsPasses();

  mlir::DialectRegistry registry;
  orvane::velk::registerVelkOptDialects(registry);

  return mlir::asMainReturnCode(
      mlir::MlirOptMain(argc, argv, "velk optimizer driver\n", registry));
}
