// RUN: velk-opt %s --split-input-file --verify-diagnostics

func.func @f(%i: !velk.i32) {
  // expected-error @+1 {{custom op 'velk.convert_real' invalid kind of type specified: expected velk.real, but found '!velk.i32'}}
  %0 = velk.convert_real %i : i32 -> f64
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{custom op 'velk.real_to_int' invalid kind of type specified: expected velk.int, but found '!velk.f32'}}
  %0 = velk.real_to_int %x : f64 -> f32
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{custom op 'velk.sint_to_real' invalid kind of type specified: expected velk.int, but found '!velk.f64'}}
  %0 = velk.sint_to_real %x : f64 -> f64
  return
}

// -----

func.func @f(%i: !velk.i8) {
  // expected-error @+1 {{custom op 'velk.uint_to_real' invalid kind of type specified: expected velk.real, but found '!velk.i8'}}
  %0 = velk.uint_to_real %i : i8 -> i8
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{expected '->'}}
  %0 = velk.convert_real %x : f64
  return
}

// -----

// The operand resolves with the written operand type.
// expected-note @+1 {{prior use here}}
func.func @f(%s: !velk.f32) {
  // expected-error @+1 {{use of value '%s' expects different type than prior uses: '!velk.f64' vs '!velk.f32'}}
  %0 = velk.convert_real %s : f64 -> f32
  return
}

// -----

// Four-valued integers parse and fail verification.
func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.real_to_int' op result #0 must be two-valued integer type, but got '!velk.l32'}}
  %0 = velk.real_to_int %x : f64 -> l32
  return
}

// -----

func.func @f(%l: !velk.l8) {
  // expected-error @+1 {{'velk.sint_to_real' op operand #0 must be two-valued integer type, but got '!velk.l8'}}
  %0 = velk.sint_to_real %l : l8 -> f64
  return
}

// -----

func.func @f(%l: !velk.l8) {
  // expected-error @+1 {{'velk.uint_to_real' op operand #0 must be two-valued integer type, but got '!velk.l8'}}
  %0 = velk.uint_to_real %l : l8 -> f32
  return
}

// -----

// The operand is checked before the result.
func.func @f(%i: !velk.i32) {
  // expected-error @+1 {{'velk.convert_real' op operand #0 must be a SystemVerilog real type, but got '!velk.i32'}}
  %0 = "velk.convert_real"(%i) : (!velk.i32) -> !velk.i32
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.convert_real' op result #0 must be a SystemVerilog real type, but got '!velk.i64'}}
  %0 = "velk.convert_real"(%x) : (!velk.f64) -> !velk.i64
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.real_to_int' op result #0 must be two-valued integer type, but got '!velk.f64'}}
  %0 = "velk.real_to_int"(%x) : (!velk.f64) -> !velk.f64
  return
}

// -----

func.func @f(%i: !velk.i32) {
  // expected-error @+1 {{'velk.uint_to_real' op result #0 must be a SystemVerilog real type, but got '!velk.i32'}}
  %0 = "velk.uint_to_real"(%i) : (!velk.i32) -> !velk.i32
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.convert_real' op requires a single operand}}
  %0 = "velk.convert_real"(%x, %x) : (!velk.f64, !velk.f64) -> !velk.f64
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{this operation does not support properties}}
  %0 = "velk.real_to_int"(%x) <{}> : (!velk.f64) -> !velk.i8
  return
}
