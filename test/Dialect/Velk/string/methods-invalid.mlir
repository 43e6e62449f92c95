// RUN: velk-opt %s --split-input-file --verify-diagnostics

// Queries: the operands in order, then the result, first failure only.

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.string.len' op result #0 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  %0 = "velk.string.len"(%s) : (!velk.string) -> !velk.l32
  return
}

// -----

func.func @f(%s: !velk.string, %i: !velk.l32) {
  // expected-error @+1 {{'velk.string.get' op operand #1 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  %0 = "velk.string.get"(%s, %i) : (!velk.string, !velk.l32) -> !velk.l8
  return
}

// -----

func.func @f(%s: !velk.string, %i: !velk.i32) {
  // expected-error @+1 {{'velk.string.get' op result #0 must be 8-bit two-valued integer type, but got '!velk.l8'}}
  %0 = "velk.string.get"(%s, %i) : (!velk.string, !velk.i32) -> !velk.l8
  return
}

// -----

func.func @f(%s: !velk.string, %i: !velk.i32) {
  // expected-error @+1 {{'velk.string.get' op result #0 must be 8-bit two-valued integer type, but got '!velk.i16'}}
  %0 = "velk.string.get"(%s, %i) : (!velk.string, !velk.i32) -> !velk.i16
  return
}

// -----

func.func @f(%s: !velk.string, %i: !velk.i32) {
  // expected-error @+1 {{'velk.string.get' op expected 2 operands, but found 3}}
  %0 = "velk.string.get"(%s, %i, %i) : (!velk.string, !velk.i32, !velk.i32) -> !velk.l8
  return
}

// -----

func.func @f(%s: !velk.string, %i: !velk.i32, %e: !velk.i16) {
  // expected-error @+1 {{'velk.string.substr' op operand #2 must be 32-bit two-valued integer type, but got '!velk.i16'}}
  %0 = "velk.string.substr"(%s, %i, %e) : (!velk.string, !velk.i32, !velk.i16) -> !velk.string
  return
}

// -----

func.func @f(%m: !velk.format_string, %e: !velk.i16) {
  // expected-error @+1 {{'velk.string.substr' op operand #0 must be the SystemVerilog `string` type, but got '!velk.format_string'}}
  %0 = "velk.string.substr"(%m, %e, %e) : (!velk.format_string, !velk.i16, !velk.i16) -> !velk.string
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.string.toupper' op result #0 must be the SystemVerilog `string` type, but got '!velk.i8'}}
  %0 = "velk.string.toupper"(%s) : (!velk.string) -> !velk.i8
  return
}

// -----

// No type is written.
func.func @f(%s: !velk.string, %i: !velk.i32) {
  // expected-error @+1 {{expected operation name in quotes}}
  %0 = velk.string.get %s[%i] : i8
  return
}

// -----

func.func @f(%s: !velk.string, %i: !velk.l32) {
  // expected-error @+2 {{use of value '%i' expects different type than prior uses: '!velk.i32' vs '!velk.l32'}}
  // expected-note @-2 {{prior use here}}
  %0 = velk.string.substr %s[%i : %i]
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{this operation does not support properties}}
  %0 = "velk.string.tolower"(%s) <{a}> : (!velk.string) -> !velk.string
  return
}

// -----

// Numbers: the family takes the written type, and only l32 verifies.

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.string.atoi' op result #0 must be 32-bit four-valued integer type, but got '!velk.i32'}}
  %0 = velk.string.atoi %s : i32
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.string.atohex' op result #0 must be 32-bit four-valued integer type, but got '!velk.l64'}}
  %0 = velk.string.atohex %s : l64
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.f64'}}
  %0 = velk.string.atooct %s : f64
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.real, but found '!velk.l32'}}
  %0 = velk.string.atoreal %s : l32
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{expected ':'}}
  %0 = velk.string.atobin %s
  return
}

// -----

func.func @f(%i: !velk.i32) {
  // expected-error @+1 {{'velk.string.atoi' op operand #0 must be the SystemVerilog `string` type, but got '!velk.i32'}}
  %0 = "velk.string.atoi"(%i) : (!velk.i32) -> !velk.i32
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.string.atoreal' op result #0 must be a SystemVerilog real type, but got '!velk.l32'}}
  %0 = "velk.string.atoreal"(%s) : (!velk.string) -> !velk.l32
  return
}

// -----

// In-place updates: the reference is read as a body, and the parser checks
// only the classes of the written types.

func.func @f(%dst: !velk.ref<l32>, %n: !velk.l32) {
  // expected-error @+1 {{'velk.string.itoa' op operand #0 must be ref of the SystemVerilog `string` type, but got '!velk.ref<l32>'}}
  velk.string.itoa %dst, %n : <l32>, l32
  return
}

// -----

func.func @f(%dst: !velk.ref<string>, %n: !velk.l32) {
  // expected-error @+1 {{expected '<'}}
  velk.string.itoa %dst, %n : string, l32
  return
}

// -----

func.func @f(%dst: !velk.ref<string>, %n: !velk.l32) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.ref, but found '!velk.string'}}
  velk.string.hextoa %dst, %n : !velk.string, l32
  return
}

// -----

func.func @f(%dst: !velk.ref<string>, %n: !velk.l32) {
  // expected-error @+2 {{invalid kind of type specified}}
  // expected-error @+1 {{failed to parse RefType parameter 'nestedType' which is to be a `UnpackedType`}}
  velk.string.octtoa %dst, %n : <format_string>, l32
  return
}

// -----

func.func @f(%dst: !velk.ref<string>, %n: !velk.l32) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.string'}}
  velk.string.bintoa %dst, %n : <string>, string
  return
}

// -----

func.func @f(%dst: !velk.ref<string>, %n: !velk.i32) {
  // expected-error @+1 {{'velk.string.itoa' op operand #1 must be 32-bit four-valued integer type, but got '!velk.i32'}}
  velk.string.itoa %dst, %n : <string>, i32
  return
}

// -----

func.func @f(%dst: !velk.ref<string>, %n: !velk.l16) {
  // expected-error @+1 {{'velk.string.bintoa' op operand #1 must be 32-bit four-valued integer type, but got '!velk.l16'}}
  velk.string.bintoa %dst, %n : <string>, l16
  return
}

// -----

func.func @f(%dst: !velk.ref<string>, %n: !velk.l32) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.real, but found '!velk.l32'}}
  velk.string.realtoa %dst, %n : <string>, l32
  return
}

// -----

func.func @f(%dst: !velk.ref<string>, %n: !velk.l32) {
  // expected-error @+1 {{'velk.string.realtoa' op operand #1 must be a SystemVerilog real type, but got '!velk.l32'}}
  "velk.string.realtoa"(%dst, %n) : (!velk.ref<string>, !velk.l32) -> ()
  return
}

// -----

// Both operands wrong: only the first is reported.
func.func @f(%s: !velk.string, %n: !velk.i8) {
  // expected-error @+1 {{'velk.string.itoa' op operand #0 must be ref of the SystemVerilog `string` type, but got '!velk.string'}}
  "velk.string.itoa"(%s, %n) : (!velk.string, !velk.i8) -> ()
  return
}

// -----

func.func @f(%dst: !velk.ref<string>, %n: !velk.l32) {
  // expected-error @+1 {{'velk.string.itoa' op requires zero results}}
  %0 = "velk.string.itoa"(%dst, %n) : (!velk.ref<string>, !velk.l32) -> !velk.i1
  return
}

// -----

func.func @f(%dst: !velk.ref<string>, %i: !velk.l32, %c: !velk.i8) {
  // expected-error @+2 {{use of value '%i' expects different type than prior uses: '!velk.i32' vs '!velk.l32'}}
  // expected-note @-2 {{prior use here}}
  velk.string.put %dst[%i], %c : <string>
  return
}

// -----

func.func @f(%dst: !velk.ref<string>, %i: !velk.l32, %c: !velk.l8) {
  // expected-error @+1 {{'velk.string.put' op operand #1 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  "velk.string.put"(%dst, %i, %c) : (!velk.ref<string>, !velk.l32, !velk.l8) -> ()
  return
}

// -----

func.func @f(%dst: !velk.ref<string>, %i: !velk.i32, %c: !velk.l8) {
  // expected-error @+1 {{'velk.string.put' op operand #2 must be 8-bit two-valued integer type, but got '!velk.l8'}}
  "velk.string.put"(%dst, %i, %c) : (!velk.ref<string>, !velk.i32, !velk.l8) -> ()
  return
}

// -----

func.func @f(%dst: !velk.ref<string>, %i: !velk.i32) {
  // expected-error @+1 {{'velk.string.put' op expected 3 operands, but found 2}}
  "velk.string.put"(%dst, %i) : (!velk.ref<string>, !velk.i32) -> ()
  return
}

// -----

func.func @f(%dst: !velk.ref<string>, %n: !velk.l32) {
  // expected-error @+1 {{this operation does not support properties}}
  "velk.string.itoa"(%dst, %n) <{a}> : (!velk.ref<string>, !velk.l32) -> ()
  return
}
