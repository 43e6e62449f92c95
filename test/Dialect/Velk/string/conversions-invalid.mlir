// RUN: velk-opt %s --split-input-file --verify-diagnostics

// The parsers check the class of the written type, the verifier its domain.

func.func @f(%l: !velk.l8) {
  // expected-error @+1 {{'velk.int_to_string' op operand #0 must be two-valued integer type, but got '!velk.l8'}}
  %0 = velk.int_to_string %l : l8
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.string'}}
  %0 = velk.int_to_string %s : string
  return
}

// -----

func.func @f(%i: !velk.i8) {
  // expected-error @+1 {{'velk.int_to_string' op result #0 must be the SystemVerilog `string` type, but got '!velk.i8'}}
  %0 = "velk.int_to_string"(%i) : (!velk.i8) -> !velk.i8
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.string_to_int' op result #0 must be two-valued integer type, but got '!velk.l32'}}
  %0 = velk.string_to_int %s : l32
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.string'}}
  %0 = velk.string_to_int %s : string
  return
}

// -----

func.func @f(%i: !velk.i8) {
  // expected-error @+2 {{use of value '%i' expects different type than prior uses: '!velk.string' vs '!velk.i8'}}
  // expected-note @-2 {{prior use here}}
  %0 = velk.string_to_int %i : i8
  return
}

// -----

func.func @f(%i: !velk.l8) {
  // expected-error @+1 {{'velk.string_to_int' op operand #0 must be the SystemVerilog `string` type, but got '!velk.l8'}}
  %0 = "velk.string_to_int"(%i) : (!velk.l8) -> !velk.l8
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+2 {{use of value '%s' expects different type than prior uses: '!velk.format_string' vs '!velk.string'}}
  // expected-note @-2 {{prior use here}}
  %0 = velk.fstring_to_string %s
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.fstring_to_string' op operand #0 must be a format string type, but got '!velk.string'}}
  %0 = "velk.fstring_to_string"(%s) : (!velk.string) -> !velk.string
  return
}

// -----

func.func @f(%m: !velk.format_string) {
  // expected-error @+1 {{'velk.fstring_to_string' op result #0 must be the SystemVerilog `string` type, but got '!velk.format_string'}}
  %0 = "velk.fstring_to_string"(%m) : (!velk.format_string) -> !velk.format_string
  return
}

// -----

func.func @f(%m: !velk.format_string) {
  // expected-error @+1 {{this operation does not support properties}}
  %0 = "velk.fstring_to_string"(%m) <{a}> : (!velk.format_string) -> !velk.string
  return
}
