// RUN: velk-opt %s --split-input-file --verify-diagnostics

//===----------------------------------------------------------------------===//
// Real math built-ins
//===----------------------------------------------------------------------===//

func.func @f(%i: !velk.i32) {
  // expected-error @+1 {{custom op 'velk.builtin.sin' invalid kind of type specified: expected velk.real, but found '!velk.i32'}}
  %0 = velk.builtin.sin %i : i32
  return
}

// -----

// expected-note @+1 {{prior use here}}
func.func @f(%s: !velk.f32) {
  // expected-error @+1 {{use of value '%s' expects different type than prior uses: '!velk.f64' vs '!velk.f32'}}
  %0 = velk.builtin.cos %s : f64
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.builtin.log10' op requires a single operand}}
  %0 = "velk.builtin.log10"(%x, %x) : (!velk.f64, !velk.f64) -> !velk.f64
  return
}

// -----

// f32 parses; the operand fails and the result is not checked.
func.func @f(%s: !velk.f32) {
  // expected-error @+1 {{'velk.builtin.ln' op operand #0 must be 64-bit real type, aka. real, but got '!velk.f32'}}
  %0 = velk.builtin.ln %s : f32
  return
}

// -----

func.func @f(%i: !velk.i64) {
  // expected-error @+1 {{'velk.builtin.exp' op operand #0 must be 64-bit real type, aka. real, but got '!velk.i64'}}
  %0 = "velk.builtin.exp"(%i) : (!velk.i64) -> !velk.i64
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.builtin.floor' op result #0 must be 64-bit real type, aka. real, but got '!velk.f32'}}
  %0 = "velk.builtin.floor"(%x) : (!velk.f64) -> !velk.f32
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{this operation does not support properties}}
  %0 = "velk.builtin.ceil"(%x) <{}> : (!velk.f64) -> !velk.f64
  return
}

//===----------------------------------------------------------------------===//
// Bit reinterpretation built-ins
//===----------------------------------------------------------------------===//

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{custom op 'velk.builtin.bitstoreal' invalid kind of type specified: expected velk.int, but found '!velk.f64'}}
  %0 = velk.builtin.bitstoreal %x : f64
  return
}

// -----

func.func @f(%i: !velk.i32) {
  // expected-error @+1 {{expected ':'}}
  %0 = velk.builtin.bitstoshortreal %i
  return
}

// -----

// The operand resolves as f64.
// expected-note @+1 {{prior use here}}
func.func @f(%s: !velk.f32) {
  // expected-error @+1 {{use of value '%s' expects different type than prior uses: '!velk.f64' vs '!velk.f32'}}
  %0 = velk.builtin.realtobits %s
  return
}

// -----

// The operand resolves as f32.
// expected-note @+1 {{prior use here}}
func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{use of value '%x' expects different type than prior uses: '!velk.f32' vs '!velk.f64'}}
  %0 = velk.builtin.shortrealtobits %x
  return
}

// -----

// Any integer parses; only the one width and domain verifies.
func.func @f(%l: !velk.l64) {
  // expected-error @+1 {{'velk.builtin.bitstoreal' op operand #0 must be 64-bit two-valued integer type, but got '!velk.l64'}}
  %0 = velk.builtin.bitstoreal %l : l64
  return
}

// -----

func.func @f(%i: !velk.i32) {
  // expected-error @+1 {{'velk.builtin.bitstoreal' op operand #0 must be 64-bit two-valued integer type, but got '!velk.i32'}}
  %0 = velk.builtin.bitstoreal %i : i32
  return
}

// -----

func.func @f(%i: !velk.i64) {
  // expected-error @+1 {{'velk.builtin.bitstoreal' op result #0 must be 64-bit real type, aka. real, but got '!velk.i64'}}
  %0 = "velk.builtin.bitstoreal"(%i) : (!velk.i64) -> !velk.i64
  return
}

// -----

func.func @f(%i: !velk.i64) {
  // expected-error @+1 {{'velk.builtin.bitstoshortreal' op operand #0 must be 32-bit two-valued integer type, but got '!velk.i64'}}
  %0 = velk.builtin.bitstoshortreal %i : i64
  return
}

// -----

func.func @f(%i: !velk.i32) {
  // expected-error @+1 {{'velk.builtin.bitstoshortreal' op result #0 must be 32-bit real type, aka. shortreal, but got '!velk.f64'}}
  %0 = "velk.builtin.bitstoshortreal"(%i) : (!velk.i32) -> !velk.f64
  return
}

// -----

func.func @f(%s: !velk.f32) {
  // expected-error @+1 {{'velk.builtin.realtobits' op operand #0 must be 64-bit real type, aka. real, but got '!velk.f32'}}
  %0 = "velk.builtin.realtobits"(%s) : (!velk.f32) -> !velk.i64
  return
}

// -----

func.func @f(%i: !velk.i64) {
  // expected-error @+1 {{'velk.builtin.realtobits' op operand #0 must be 64-bit real type, aka. real, but got '!velk.i64'}}
  %0 = "velk.builtin.realtobits"(%i) : (!velk.i64) -> !velk.i64
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.builtin.realtobits' op result #0 must be 64-bit two-valued integer type, but got '!velk.l64'}}
  %0 = "velk.builtin.realtobits"(%x) : (!velk.f64) -> !velk.l64
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.builtin.shortrealtobits' op operand #0 must be 32-bit real type, aka. shortreal, but got '!velk.f64'}}
  %0 = "velk.builtin.shortrealtobits"(%x) : (!velk.f64) -> !velk.i32
  return
}

// -----

func.func @f(%s: !velk.f32) {
  // expected-error @+1 {{'velk.builtin.shortrealtobits' op result #0 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  %0 = "velk.builtin.shortrealtobits"(%s) : (!velk.f32) -> !velk.l32
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{this operation does not support properties}}
  %0 = "velk.builtin.realtobits"(%x) <{}> : (!velk.f64) -> !velk.i64
  return
}

//===----------------------------------------------------------------------===//
// Ceiling logarithm
//===----------------------------------------------------------------------===//

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{custom op 'velk.builtin.clog2' invalid kind of type specified: expected velk.int, but found '!velk.f64'}}
  %0 = velk.builtin.clog2 %x : f64
  return
}

// -----

func.func @f(%x: !velk.f64) {
  // expected-error @+1 {{'velk.builtin.clog2' op operand #0 must be a simple bit vector type, but got '!velk.f64'}}
  %0 = "velk.builtin.clog2"(%x) : (!velk.f64) -> !velk.i32
  return
}

// -----

func.func @f(%i: !velk.i8) {
  // expected-error @+1 {{'velk.builtin.clog2' op result #0 must be a simple bit vector type, but got '!velk.f64'}}
  %0 = "velk.builtin.clog2"(%i) : (!velk.i8) -> !velk.f64
  return
}

// -----

// The result is the operand's type, not i32.
func.func @f(%i: !velk.i8) {
  // expected-error @+1 {{'velk.builtin.clog2' op requires the same type for all operands and results}}
  %0 = "velk.builtin.clog2"(%i) : (!velk.i8) -> !velk.i32
  return
}

// -----

func.func @f(%i: !velk.i8) {
  // expected-error @+1 {{this operation does not support properties}}
  %0 = "velk.builtin.clog2"(%i) <{}> : (!velk.i8) -> !velk.i8
  return
}
