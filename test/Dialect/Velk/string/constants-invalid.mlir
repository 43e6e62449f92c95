// RUN: velk-opt %s --split-input-file --verify-diagnostics

// The result is an integer holding the text, not a string.
// expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.string'}}
%0 = velk.constant_string "a" : string

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
%0 = velk.constant_string unit : i8

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
%0 = velk.constant_string ["a"] : i8

// -----

// expected-error @+1 {{'velk.constant_string' op attribute 'value' failed to satisfy constraint: string attribute}}
%0 = velk.constant_string "a" {value = 1 : i8} : i8

// -----

// expected-error @+1 {{expected ':'}}
%0 = velk.constant_string "a"

// -----

// expected-error @+1 {{'velk.constant_string' op requires attribute 'value'}}
%0 = "velk.constant_string"() : () -> !velk.i8

// -----

// expected-error @+1 {{Invalid attribute `value` in property conversion: 1 : i64}}
%0 = "velk.constant_string"() <{value = 1}> : () -> !velk.i8

// -----

// expected-error @+1 {{'velk.constant_string' op result #0 must be a simple bit vector type, but got '!velk.string'}}
%0 = "velk.constant_string"() <{value = "a"}> : () -> !velk.string

// -----

func.func @f(%i: !velk.i8) {
  // expected-error @+2 {{use of value '%i' expects different type than prior uses: '!velk.string' vs '!velk.i8'}}
  // expected-note @-2 {{prior use here}}
  %0 = velk.string.concat (%i)
  return
}

// -----

// Inputs are checked in order up to the first failure.
func.func @f(%s: !velk.string, %i: !velk.i8) {
  // expected-error @+1 {{'velk.string.concat' op operand #1 must be variadic of the SystemVerilog `string` type, but got '!velk.i8'}}
  %0 = "velk.string.concat"(%s, %i, %i) : (!velk.string, !velk.i8, !velk.i8) -> !velk.i8
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.string.concat' op result #0 must be the SystemVerilog `string` type, but got '!velk.format_string'}}
  %0 = "velk.string.concat"(%s) : (!velk.string) -> !velk.format_string
  return
}

// -----

// expected-error @+1 {{this operation does not support properties}}
%0 = "velk.string.concat"() <{a}> : () -> !velk.string
