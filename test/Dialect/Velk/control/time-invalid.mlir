// RUN: velk-opt %s --split-input-file --verify-diagnostics

// expected-error @+1 {{integer constant out of range for attribute}}
%0 = velk.constant_time 18446744073709551616 fs

// -----

// expected-error @+1 {{negative integer literal not valid for unsigned integer type}}
%0 = velk.constant_time -1 fs

// -----

// The number is read as ui64: no type may follow it.
// expected-error @+1 {{expected 'fs'}}
%0 = velk.constant_time 5 : ui64 fs

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
%0 = velk.constant_time "5" fs

// -----

// expected-error @+1 {{'velk.constant_time' op attribute 'value' failed to satisfy constraint: 64-bit unsigned integer attribute}}
%0 = velk.constant_time 5 fs {value = 7 : i64}

// -----

// expected-error @+1 {{'velk.constant_time' op attribute 'value' failed to satisfy constraint: 64-bit unsigned integer attribute}}
%0 = "velk.constant_time"() <{value = 7 : si64}> : () -> !velk.time

// -----

// expected-error @+1 {{'velk.constant_time' op attribute 'value' failed to satisfy constraint: 64-bit unsigned integer attribute}}
%0 = "velk.constant_time"() <{value = 7 : ui32}> : () -> !velk.time

// -----

// expected-error @+1 {{'velk.constant_time' op requires attribute 'value'}}
%0 = "velk.constant_time"() <{}> : () -> !velk.time

// -----

// expected-error @+1 {{Invalid attribute `value` in property conversion: "7"}}
%0 = "velk.constant_time"() <{value = "7"}> : () -> !velk.time

// -----

// expected-error @+1 {{'velk.constant_time' op result #0 must be the SystemVerilog `time` and `realtime` type, but got '!velk.l64'}}
%0 = "velk.constant_time"() <{value = 7 : ui64}> : () -> !velk.l64

// -----

// expected-error @+1 {{this operation does not support properties}}
%0 = "velk.builtin.time"() <{}> : () -> !velk.time

// -----

// expected-note @+1 {{prior use here}}
func.func @f(%l: !velk.l32) {
  // expected-error @+1 {{use of value '%l' expects different type than prior uses: '!velk.time' vs '!velk.l32'}}
  %0 = velk.time_to_logic %l
  return
}

// -----

func.func @f(%l: !velk.l64) {
  // expected-error @+1 {{'velk.time_to_logic' op operand #0 must be the SystemVerilog `time` and `realtime` type, but got '!velk.l64'}}
  %0 = "velk.time_to_logic"(%l) : (!velk.l64) -> !velk.l64
  return
}

// -----

func.func @f(%t: !velk.time) {
  // expected-error @+1 {{'velk.time_to_logic' op result #0 must be 64-bit four-valued integer type, but got '!velk.i64'}}
  %0 = "velk.time_to_logic"(%t) : (!velk.time) -> !velk.i64
  return
}

// -----

// The operand comes first.
func.func @f(%l: !velk.l65) {
  // expected-error @+1 {{'velk.logic_to_time' op operand #0 must be 64-bit four-valued integer type, but got '!velk.l65'}}
  %0 = "velk.logic_to_time"(%l) : (!velk.l65) -> !velk.l64
  return
}
