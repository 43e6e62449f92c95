//===- VelkTypeEnums.td - Enumerations of the type system --*- tablegen -*-===//

#ifndef VELK_TYPEENUMS_TD
#define VELK_TYPEENUMS_TD

include "mlir/IR/EnumAttr.td"

def Domain : I32EnumAttr<"Domain", "the value set of an integer's bits", [
    I32EnumAttrCase<"TwoValued", 0>,
    I32EnumAttrCase<"FourValued", 1>
  ]> {
  let cppNamespace = "::orvane::velk";
  let genSpecializedAttr = 0;
}

def RealWidth : I32EnumAttr<"RealWidth", "the width of a real number", [
    I32EnumAttrCase<"f32", 32>,
    I32EnumAttrCase<"f64", 64>
  ]> {
  let cppNamespace = "::orvane::velk";
  let genSpecializedAttr = 0;
}

#endif // VELK_TYPEENUMS_TD
