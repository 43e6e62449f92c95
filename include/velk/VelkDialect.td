//===- VelkDialect.td - The velk dialect -------------------*- tablegen -*-===//

#ifndef VELK_DIALECT_TD
#define VELK_DIALECT_TD

include "mlir/IR/DialectBase.td"

def Velk_Dialect : Dialect {
  let name = "velk";
  let cppNamespace = "::orvane::velk";
  let summary = "SystemVerilog designs, close to the source language";
  let description = [{
    The velk dialect models SystemVerilog (IEEE 1800) designs: modules with
    ports and instances, procedures, variables and nets, four-valued integer
    arithmetic, aggregates, real numbers, strings, dynamic containers, classes
    and coroutines.
  }];

  // `velk.module` stores the signature type of the hw dialect.
  let dependentDialects = ["::orvane::hw::HWDialect"];

  // The type and attribute syntax is hand-written: integer types are
  // recognised by their shape and a body without a keyword fails silently.
  let useDefaultTypePrinterParser = 0;
  let useDefaultAttributePrinterParser = 0;
  let hasConstantMaterializer = 1;

  let extraClassDeclaration = [{
    ::mlir::Type parseType(::mlir::DialectAsmParser &parser) const override;
    void printType(::mlir::Type type,
                   ::mlir::DialectAsmPrinter &printer) const override;
    ::mlir::Attribute parseAttribute(::mlir::DialectAsmParser &parser,
                                     ::mlir::Type type) const override;
    void printAttribute(::mlir::Attribute attr,
                        ::mlir::DialectAsmPrinter &printer) const override;

  private:
    void registerTypes();
    void registerAttributes();
  }];
}

#endif // VELK_DIALECT_TD
