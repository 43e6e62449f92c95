// RUN: velk-opt %s --split-input-file --verify-diagnostics

// expected-error @+1 {{invalid kind of attribute specified}}
%0 = velk.builtin.plusargs_test @verbose : i1

// -----

// The text is read with the none type, which MLIR refuses for a number.
// expected-error @+1 {{integer literal not valid for specified type}}
%0 = velk.builtin.plusargs_test 1 : i1

// -----

// expected-error @+1 {{'velk.builtin.plusargs_test' op attribute 'formatString' failed to satisfy constraint: string attribute}}
%0 = velk.builtin.plusargs_test "a" {formatString = 1 : i32} : i1

// -----

// expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.string'}}
%0 = velk.builtin.plusargs_test "a" : string

// -----

// The written type is taken, and only the two-valued bit verifies.
// expected-error @+1 {{'velk.builtin.plusargs_test' op result #0 must be `bit` type, but got '!velk.l1'}}
%0 = velk.builtin.plusargs_test "a" : l1

// -----

// expected-error @+1 {{expected ':'}}
%0 = velk.builtin.plusargs_test "a"

// -----

// expected-error @+1 {{'velk.builtin.plusargs_test' op requires attribute 'formatString'}}
%0 = "velk.builtin.plusargs_test"() : () -> !velk.i8

// -----

// expected-error @+1 {{Invalid attribute `formatString` in property conversion: 1 : i64}}
%0 = "velk.builtin.plusargs_test"() <{formatString = 1}> : () -> !velk.i1

// -----

// A format string is no unpacked type.
// expected-error @+1 {{invalid kind of type specified}}
%0:2 = velk.builtin.plusargs_value "a" : i1, format_string

// -----

// expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.f64'}}
%0:2 = velk.builtin.plusargs_value "a" : f64, f64

// -----

// expected-error @+1 {{expected ','}}
%0:2 = velk.builtin.plusargs_value "a" : i1

// -----

// expected-error @+1 {{'velk.builtin.plusargs_value' op result #0 must be `bit` type, but got '!velk.i8'}}
%0:2 = velk.builtin.plusargs_value "a" : i8, i8

// -----

// expected-error @+1 {{'velk.builtin.plusargs_value' op result #1 must be unpacked type, but got '!velk.format_string'}}
%0:2 = "velk.builtin.plusargs_value"() <{formatString = "a"}> : () -> (!velk.i1, !velk.format_string)

// -----

// expected-error @+1 {{'velk.builtin.plusargs_value' op requires attribute 'formatString'}}
%0:2 = "velk.builtin.plusargs_value"() : () -> (!velk.i8, !velk.format_string)

// -----

// expected-error @+1 {{'velk.builtin.plusargs_value' op expected 2 results}}
%0 = "velk.builtin.plusargs_value"() <{formatString = "a"}> : () -> !velk.i1

// -----

func.func @f(%a: !velk.i32, %seed: !velk.ref<l32>) {
  // expected-error @+2 {{use of value '%seed' expects different type than prior uses: '!velk.ref<i32>' vs '!velk.ref<l32>'}}
  // expected-note @-2 {{prior use here}}
  %0 = velk.builtin.urandom_range %a, %a, %seed
  return
}

// -----

func.func @f(%a: !velk.i32) {
  // expected-error @+1 {{expected ','}}
  %0 = velk.builtin.urandom_range %a
  return
}

// -----

// The two bounds, then the seed group, then the seed, then the result.
func.func @f(%l: !velk.l32, %seed: !velk.ref<i32>) {
  // expected-error @+1 {{'velk.builtin.urandom_range' op operand #0 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  %0 = "velk.builtin.urandom_range"(%l, %l, %seed, %seed) : (!velk.l32, !velk.l32, !velk.ref<i32>, !velk.ref<i32>) -> !velk.i32
  return
}

// -----

func.func @f(%a: !velk.i32, %l: !velk.l32, %seed: !velk.ref<i32>) {
  // expected-error @+1 {{'velk.builtin.urandom_range' op operand #1 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  %0 = "velk.builtin.urandom_range"(%a, %l, %seed, %seed) : (!velk.i32, !velk.l32, !velk.ref<i32>, !velk.ref<i32>) -> !velk.i32
  return
}

// -----

func.func @f(%a: !velk.i32, %seed: !velk.ref<i32>) {
  // expected-error @+1 {{'velk.builtin.urandom_range' op operand group starting at #2 requires 0 or 1 element, but found 2}}
  %0 = "velk.builtin.urandom_range"(%a, %a, %seed, %seed) : (!velk.i32, !velk.i32, !velk.ref<i32>, !velk.ref<i32>) -> !velk.l32
  return
}

// -----

func.func @f(%a: !velk.i32, %seed: !velk.ref<l32>) {
  // expected-error @+1 {{'velk.builtin.urandom_range' op operand #2 must be ref of 32-bit two-valued integer type, but got '!velk.ref<l32>'}}
  %0 = "velk.builtin.urandom_range"(%a, %a, %seed) : (!velk.i32, !velk.i32, !velk.ref<l32>) -> !velk.l32
  return
}

// -----

func.func @f(%a: !velk.i32) {
  // expected-error @+1 {{'velk.builtin.urandom_range' op result #0 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  %0 = "velk.builtin.urandom_range"(%a, %a) : (!velk.i32, !velk.i32) -> !velk.l32
  return
}

// -----

func.func @f(%a: !velk.i32) {
  // expected-error @+1 {{'velk.builtin.urandom_range' op expected 2 or more operands, but found 1}}
  %0 = "velk.builtin.urandom_range"(%a) : (!velk.i32) -> !velk.i32
  return
}

// -----

func.func @f(%a: !velk.i32) {
  // expected-error @+1 {{this operation does not support properties}}
  %0 = "velk.builtin.urandom_range"(%a, %a) <{a}> : (!velk.i32, !velk.i32) -> !velk.i32
  return
}
