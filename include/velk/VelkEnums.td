//===- VelkEnums.td - Enumerations of the velk dialect -----*- tablegen -*-===//
//
// Every enumeration of the dialect. Their declarations and definitions are
// generated from this file alone (VelkEnums.h.inc, VelkEnums.cpp.inc), so a
// group that needs a new enumeration adds one def here and uses it from its
// operation file, which includes this one.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_ENUMS_TD
#define VELK_ENUMS_TD

include "mlir/IR/EnumAttr.td"

// A 32-bit or 64-bit enumeration in the dialect's namespace. Used as an
// operation attribute it is an integer attribute written as its case keyword.
class Velk_I32Enum<string name, string summary, list<I32EnumAttrCase> cases>
    : I32EnumAttr<name, summary, cases> {
  let cppNamespace = "::orvane::velk";
}
class Velk_I64Enum<string name, string summary, list<I64EnumAttrCase> cases>
    : I64EnumAttr<name, summary, cases> {
  let cppNamespace = "::orvane::velk";
}

//===----------------------------------------------------------------------===//
// Type system
//===----------------------------------------------------------------------===//

// Type parameters only, so no attribute class.
def Domain : Velk_I32Enum<"Domain", "the value set of an integer's bits", [
    I32EnumAttrCase<"TwoValued", 0>,
    I32EnumAttrCase<"FourValued", 1>
  ]> {
  let genSpecializedAttr = 0;
}

def RealWidth : Velk_I32Enum<"RealWidth", "the width of a real number", [
    I32EnumAttrCase<"f32", 32>,
    I32EnumAttrCase<"f64", 64>
  ]> {
  let genSpecializedAttr = 0;
}

//===----------------------------------------------------------------------===//
// Design structure and storage
//===----------------------------------------------------------------------===//

def ProcedureKind : Velk_I32Enum<"ProcedureKind", "Procedure kind", [
    I32EnumAttrCase<"Initial", 0, "initial">,
    I32EnumAttrCase<"Final", 1, "final">,
    I32EnumAttrCase<"Always", 2, "always">,
    I32EnumAttrCase<"AlwaysComb", 3, "always_comb">,
    I32EnumAttrCase<"AlwaysLatch", 4, "always_latch">,
    I32EnumAttrCase<"AlwaysFF", 5, "always_ff">
  ]>;

def NetKind : Velk_I32Enum<"NetKind", "Net type kind", [
    I32EnumAttrCase<"Supply0", 0, "supply0">,
    I32EnumAttrCase<"Supply1", 1, "supply1">,
    I32EnumAttrCase<"Tri", 2, "tri">,
    I32EnumAttrCase<"TriAnd", 3, "triand">,
    I32EnumAttrCase<"TriOr", 4, "trior">,
    I32EnumAttrCase<"TriReg", 5, "trireg">,
    I32EnumAttrCase<"Tri0", 6, "tri0">,
    I32EnumAttrCase<"Tri1", 7, "tri1">,
    I32EnumAttrCase<"UWire", 8, "uwire">,
    I32EnumAttrCase<"Wire", 9, "wire">,
    I32EnumAttrCase<"WAnd", 10, "wand">,
    I32EnumAttrCase<"WOr", 11, "wor">,
    I32EnumAttrCase<"Interconnect", 12, "interconnect">,
    I32EnumAttrCase<"UserDefined", 13, "userdefined">,
    I32EnumAttrCase<"Unknown", 14, "unknown">
  ]>;

//===----------------------------------------------------------------------===//
// Procedural control and assertions
//===----------------------------------------------------------------------===//

// The change an event control waits for: "any" stands for a value without an
// edge identifier, which waits for any change.
def Edge : Velk_I32Enum<"Edge", "Edge kind", [
    I32EnumAttrCase<"AnyChange", 0, "any">,
    I32EnumAttrCase<"PosEdge", 1, "posedge">,
    I32EnumAttrCase<"NegEdge", 2, "negedge">,
    I32EnumAttrCase<"BothEdges", 3, "edge">
  ]>;

// A simple immediate assertion, or one of the two deferred forms.
def DeferAssert : Velk_I32Enum<"DeferAssert", "assertion deferring mode", [
    I32EnumAttrCase<"Immediate", 0, "immediate">,
    I32EnumAttrCase<"Observed", 1, "observed">,
    I32EnumAttrCase<"Final", 2, "final">
  ]>;

//===----------------------------------------------------------------------===//
// Strings
//===----------------------------------------------------------------------===//

// A 64-bit enumeration whose enumerators are its keywords. It has no
// summary, so its constraint's sentence lists the allowed numbers.
def StringCmpPredicate : Velk_I64Enum<"StringCmpPredicate", "", [
    I64EnumAttrCase<"eq", 0>,
    I64EnumAttrCase<"ne", 1>,
    I64EnumAttrCase<"lt", 2>,
    I64EnumAttrCase<"le", 3>,
    I64EnumAttrCase<"gt", 4>,
    I64EnumAttrCase<"ge", 5>
  ]>;

//===----------------------------------------------------------------------===//
// Format strings and system tasks
//===----------------------------------------------------------------------===//

def IntFormat : Velk_I32Enum<"IntFormat", "Integer format", [
    I32EnumAttrCase<"Decimal", 0, "decimal">,
    I32EnumAttrCase<"Binary", 1, "binary">,
    I32EnumAttrCase<"Octal", 2, "octal">,
    I32EnumAttrCase<"HexLower", 3, "hex_lower">,
    I32EnumAttrCase<"HexUpper", 4, "hex_upper">
  ]>;

def IntAlign : Velk_I32Enum<"IntAlign", "Integer alignment", [
    I32EnumAttrCase<"Right", 0, "right">,
    I32EnumAttrCase<"Left", 1, "left">
  ]>;

def IntPadding : Velk_I32Enum<"IntPadding", "Integer padding", [
    I32EnumAttrCase<"Space", 0, "space">,
    I32EnumAttrCase<"Zero", 1, "zero">
  ]>;

def RealFormat : Velk_I32Enum<"RealFormat", "Real format", [
    I32EnumAttrCase<"Float", 0, "float">,
    I32EnumAttrCase<"Exponential", 1, "exponential">,
    I32EnumAttrCase<"General", 2, "general">
  ]>;

def Severity : Velk_I32Enum<"Severity", "Diagnostic severity", [
    I32EnumAttrCase<"Info", 0, "info">,
    I32EnumAttrCase<"Warning", 1, "warning">,
    I32EnumAttrCase<"Error", 2, "error">,
    I32EnumAttrCase<"Fatal", 3, "fatal">
  ]>;

def FOpenMode : Velk_I32Enum<"FOpenMode", "File open mode", [
    I32EnumAttrCase<"R", 0, "r">,
    I32EnumAttrCase<"W", 1, "w">,
    I32EnumAttrCase<"A", 2, "a">,
    I32EnumAttrCase<"RUpdate", 3, "r_update">,
    I32EnumAttrCase<"WUpdate", 4, "w_update">,
    I32EnumAttrCase<"AUpdate", 5, "a_update">
  ]>;

//===----------------------------------------------------------------------===//
// Dynamic containers
//===----------------------------------------------------------------------===//

// Stored as a 64-bit integer. With no summary ODS describes the
// attribute by its cases: "allowed 64-bit signless integer cases: 0, 1".
def UArrayCmpPredicate : Velk_I64Enum<"UArrayCmpPredicate", "", [
    I64EnumAttrCase<"Eq", 0, "eq">,
    I64EnumAttrCase<"Ne", 1, "ne">
  ]>;

//===----------------------------------------------------------------------===//
// Fork/join and foreign calls
//===----------------------------------------------------------------------===//

def JoinKind : Velk_I32Enum<"JoinKind", "Join kind", [
    I32EnumAttrCase<"join_all", 0>,
    I32EnumAttrCase<"join_any", 1>,
    I32EnumAttrCase<"join_none", 2>
  ]>;

// Written only as the direction keywords of a foreign function's argument
// list; stored as plain integers inside `dpi_arg_dirs`.
def DPIArgDirection : Velk_I32Enum<"DPIArgDirection",
                                   "DPI argument direction", [
    I32EnumAttrCase<"In", 0, "in">,
    I32EnumAttrCase<"Out", 1, "out">,
    I32EnumAttrCase<"InOut", 2, "inout">,
    I32EnumAttrCase<"Return", 3, "return">
  ]>;

#endif // VELK_ENUMS_TD
