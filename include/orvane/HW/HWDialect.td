//===- HWDialect.td - The hardware dialect -----------------*- tablegen -*-===//

#ifndef ORVANE_HW_DIALECT_TD
#define ORVANE_HW_DIALECT_TD

include "mlir/IR/DialectBase.td"

def HW_Dialect : Dialect {
  let name = "hw";
  let cppNamespace = "::orvane::hw";
  let summary = "Hardware structure shared by the toolkit's dialects";
  let description = [{
    Holds what several hardware dialects share, such as the signature type of
    a module.
  }];

  let useDefaultTypePrinterParser = 1;
  let extraClassDeclaration = [{
  private:
    void registerTypes();
  }];
}

#endif // ORVANE_HW_DIALECT_TD
