// RUN: velk-opt %s --split-input-file --verify-diagnostics

//===----------------------------------------------------------------------===//
// Constant
//===----------------------------------------------------------------------===//

// Verification stops here: the inferred type is never compared.
// expected-error @+1 {{'velk.constant_real' op requires attribute 'value'}}
%0 = "velk.constant_real"() <{}> : () -> !velk.f64

// -----

// expected-error @+1 {{'velk.constant_real' op attribute 'value' failed to satisfy constraint: arbitrary float attribute}}
%0 = "velk.constant_real"() {value = 1 : i32} : () -> !velk.f64

// -----

// expected-error @+1 {{'velk.constant_real' op result #0 must be a SystemVerilog real type, but got '!velk.i32'}}
%0 = "velk.constant_real"() <{value = 1.0 : f64}> : () -> !velk.i32

// -----

// expected-error @+2 {{'velk.constant_real' op inferred type(s) '!velk.f32' are incompatible with return type(s) of operation '!velk.f64'}}
// expected-error @+1 {{'velk.constant_real' op failed to infer returned types}}
%0 = "velk.constant_real"() <{value = 1.0 : f32}> : () -> !velk.f64

// -----

// A dictionary entry `value` of the other width replaces the literal after
// the result type was inferred from it.
// expected-error @+2 {{'velk.constant_real' op inferred type(s) '!velk.f64' are incompatible with return type(s) of operation '!velk.f32'}}
// expected-error @+1 {{'velk.constant_real' op failed to infer returned types}}
%0 = velk.constant_real 1.0 : f32 {value = 1.0 : f64}

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
%0 = velk.constant_real 1

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
%0 = velk.constant_real "1.0"

// -----

// expected-error @+1 {{'velk.constant_real' op attribute 'value' failed to satisfy constraint: arbitrary float attribute}}
%0 = velk.constant_real 1.0 : f64 {value = 1}

// -----

// Only f32 and f64 have a real type.
// expected-error @+1 {{value type 'f16' is neither f32 nor f64}}
%0 = velk.constant_real 1.0 : f16

// -----

// expected-error @+1 {{value type 'f128' is neither f32 nor f64}}
%0 = velk.constant_real 1.0 : f128

// -----

// expected-error @+2 {{value type 'bf16' is neither f32 nor f64}}
// expected-error @+1 {{'velk.constant_real' op failed to infer returned types}}
%0 = "velk.constant_real"() <{value = 1.0 : bf16}> : () -> !velk.f64

// -----

// expected-error @+2 {{value type 'f80' is neither f32 nor f64}}
// expected-error @+1 {{'velk.constant_real' op failed to infer returned types}}
%0 = velk.constant_real 1.0 : f64 {value = 1.0 : f80}

// -----

// expected-error @+1 {{expected DictionaryAttr to set properties}}
%0 = "velk.constant_real"() <"x"> : () -> !velk.f64

// -----

// expected-error @+1 {{Invalid attribute `value` in property conversion: 1 : i64}}
%0 = "velk.constant_real"() <{value = 1}> : () -> !velk.f64

//===----------------------------------------------------------------------===//
// Arithmetic
//===----------------------------------------------------------------------===//

// -----

func.func @f(%i: !velk.i32, %x: !velk.f64) {
  // expected-error @+1 {{'velk.fadd' op operand #0 must be a SystemVerilog real type, but got '!velk.i32'}}
  %0 = "velk.fadd"(%i, %x) : (!velk.i32, !velk.f64) -> !velk.f64
  return
}

// -----

func.func @f(%i: !velk.i32, %x: !velk.f64) {
  // expected-error @+1 {{'velk.fpow' op operand #1 must be a SystemVerilog real type, but got '!velk.i32'}}
  %0 = "velk.fpow"(%x, %i) : (!velk.f64, !velk.i32) -> !velk.f64
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.fneg' op result #0 must be a SystemVerilog real type, but got '!velk.i64'}}
  %0 = "velk.fneg"(%x) : (!velk.f64) -> !velk.i64
  return
}

// -----

func.func @f(%x: !velk.f64, %s: !velk.f32) {
  // expected-error @+1 {{'velk.fsub' op requires the same type for all operands and results}}
  %0 = "velk.fsub"(%s, %x) : (!velk.f32, !velk.f64) -> !velk.f32
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.fdiv' op requires the same type for all operands and results}}
  %0 = "velk.fdiv"(%x, %x) : (!velk.f64, !velk.f64) -> !velk.f32
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.fmul' op expected 2 operands, but found 1}}
  %0 = "velk.fmul"(%x) : (!velk.f64) -> !velk.f64
  return
}

// -----

func.func @f(%i: !velk.i32) {
  // expected-error @+1 {{custom op 'velk.fadd' invalid kind of type specified: expected velk.real, but found '!velk.i32'}}
  %0 = velk.fadd %i, %i : i32
  return
}

// -----

// The operands resolve with the written type.
// expected-note @+1 {{prior use here}}
func.func @f(%s: !velk.f32) {
  // expected-error @+1 {{use of value '%s' expects different type than prior uses: '!velk.f64' vs '!velk.f32'}}
  %0 = velk.fadd %s, %s : f64
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{this operation does not support properties}}
  %0 = "velk.fneg"(%x) <{}> : (!velk.f64) -> !velk.f64
  return
}

//===----------------------------------------------------------------------===//
// Comparisons
//===----------------------------------------------------------------------===//

// -----

func.func @f(%i: !velk.i1, %x: !velk.f64) {
  // expected-error @+1 {{'velk.flt' op operand #0 must be a SystemVerilog real type, but got '!velk.i1'}}
  %0 = "velk.flt"(%i, %x) : (!velk.i1, !velk.f64) -> !velk.i1
  return
}

// -----

func.func @f(%i: !velk.i1, %x: !velk.f64) {
  // expected-error @+1 {{'velk.fge' op operand #1 must be a SystemVerilog real type, but got '!velk.i1'}}
  %0 = "velk.fge"(%x, %i) : (!velk.f64, !velk.i1) -> !velk.i1
  return
}

// -----

// Only the two-valued bit: the domain relation never gets to speak.
func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.feq' op result #0 must be `bit` type, but got '!velk.l1'}}
  %0 = velk.feq %x, %x : f64 -> l1
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.fne' op result #0 must be `bit` type, but got '!velk.i2'}}
  %0 = velk.fne %x, %x : f64 -> i2
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.fle' op result #0 must be `bit` type, but got '!velk.i32'}}
  %0 = "velk.fle"(%x, %x) : (!velk.f64, !velk.f64) -> !velk.i32
  return
}

// -----

func.func @f(%x: !velk.f64, %s: !velk.f32) {
  // expected-error @+1 {{'velk.fgt' op requires all operands to have the same type}}
  %0 = "velk.fgt"(%s, %x) : (!velk.f32, !velk.f64) -> !velk.i1
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.feq' op expected 2 operands, but found 1}}
  %0 = "velk.feq"(%x) : (!velk.f64) -> !velk.i1
  return
}

// -----

func.func @f(%i: !velk.i1) {
  // expected-error @+1 {{custom op 'velk.flt' invalid kind of type specified: expected velk.real, but found '!velk.i1'}}
  %0 = velk.flt %i, %i : i1 -> i1
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{custom op 'velk.flt' invalid kind of type specified: expected velk.int, but found '!velk.f64'}}
  %0 = velk.flt %x, %x : f64 -> f64
  return
}

// -----

// rhs resolves with the type of lhs.
// expected-note @+1 {{prior use here}}
func.func @f(%x: !velk.f64, %s: !velk.f32) {
  // expected-error @+1 {{use of value '%s' expects different type than prior uses: '!velk.f64' vs '!velk.f32'}}
  %0 = velk.feq %x, %s : f64 -> i1
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{this operation does not support properties}}
  %0 = "velk.fne"(%x, %x) <{}> : (!velk.f64, !velk.f64) -> !velk.i1
  return
}
