// RUN: velk-opt %s --split-input-file --verify-diagnostics
// RUN: not velk-opt %s --split-input-file 2>&1 | FileCheck %s

// The sentence of the null literal's result test spans two lines.
// CHECK:      error: 'velk.null' op result #0 must be A type that represents null literals for chandles, classhandles,
// CHECK-NEXT: {{^}}  and virtual interfaces, but got '!velk.chandle'
func.func @f() {
  // expected-error @+1 {{'velk.null' op result #0 must be A type that represents null literals for chandles, classhandles,}}
  %0 = "velk.null"() : () -> !velk.chandle
  return
}

// -----

// Operand #0 is reported before operand #1.
func.func @f(%a: !velk.i32, %b: !velk.string) {
  // expected-error @+1 {{'velk.handle_eq' op operand #0 must be Nullable handle type, but got '!velk.i32'}}
  %0 = velk.handle_eq %a, %b : !velk.i32 : !velk.string -> i1
  return
}

// -----

func.func @f(%n: !velk.null, %b: !velk.string) {
  // expected-error @+1 {{'velk.handle_case_ne' op operand #1 must be Nullable handle type, but got '!velk.string'}}
  %0 = velk.handle_case_ne %n, %b : !velk.null, !velk.string
  return
}

// -----

// A reference to a handle is no handle.
func.func @f(%r: !velk.ref<class<@C>>, %n: !velk.null) {
  // expected-error @+1 {{'velk.handle_ne' op operand #0 must be Nullable handle type, but got '!velk.ref<class<@C>>'}}
  %0 = velk.handle_ne %r, %n : !velk.ref<class<@C>> : !velk.null -> i1
  return
}

// -----

// l1 parses as an integer type and fails the result test.
func.func @f(%n: !velk.null) {
  // expected-error @+1 {{'velk.handle_eq' op result #0 must be `bit` type, but got '!velk.l1'}}
  %0 = velk.handle_eq %n, %n : !velk.null : !velk.null -> l1
  return
}

// -----

func.func @f(%n: !velk.null) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.null'}}
  %0 = velk.handle_eq %n, %n : !velk.null : !velk.null -> !velk.null
  return
}

// -----

func.func @f(%n: !velk.null) {
  // expected-error @+1 {{'velk.handle_case_eq' op result #0 must be `bit` type, but got '!velk.i8'}}
  %0 = "velk.handle_case_eq"(%n, %n) : (!velk.null, !velk.null) -> !velk.i8
  return
}

// -----

// expected-note @+1 {{prior use here}}
func.func @f(%n: !velk.null) {
  // expected-error @+1 {{use of value '%n' expects different type than prior uses: '!velk.chandle' vs '!velk.null'}}
  %0 = velk.handle_case_eq %n, %n : !velk.chandle, !velk.null
  return
}

// -----

// expected-error @+1 {{invalid properties {x = 1 : i64} for op velk.null: this operation does not support properties}}
%0 = "velk.null"() <{x = 1}> : () -> !velk.null
