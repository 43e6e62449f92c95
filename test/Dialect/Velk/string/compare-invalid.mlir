// RUN: velk-opt %s --split-input-file --verify-diagnostics

func.func @f(%a: !velk.string) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'predicate' [eq, ne, lt, le, gt, ge]}}
  %0 = velk.string_cmp EQ %a, %a : string -> i1
  return
}

// -----

func.func @f(%a: !velk.string) {
  // expected-error @+1 {{invalid predicate attribute specification: "EQ"}}
  %0 = velk.string_cmp "EQ" %a, %a : string -> i1
  return
}

// -----

func.func @f(%a: !velk.string) {
  // expected-error @+1 {{'velk.string_cmp' op requires attribute 'predicate'}}
  %0 = velk.string_cmp "" %a, %a : string -> i1
  return
}

// -----

// A dictionary predicate is one of six signless 64-bit numbers.
func.func @f(%a: !velk.string) {
  // expected-error @+1 {{'velk.string_cmp' op attribute 'predicate' failed to satisfy constraint: allowed 64-bit signless integer cases: 0, 1, 2, 3, 4, 5}}
  %0 = velk.string_cmp "" %a, %a {predicate = 6 : i64} : string -> i1
  return
}

// -----

func.func @f(%a: !velk.string) {
  // expected-error @+1 {{'velk.string_cmp' op attribute 'predicate' failed to satisfy constraint: allowed 64-bit signless integer cases: 0, 1, 2, 3, 4, 5}}
  %0 = velk.string_cmp eq %a, %a {predicate = 0 : i32} : string -> i1
  return
}

// -----

func.func @f(%a: !velk.string) {
  // expected-error @+1 {{Invalid attribute `predicate` in property conversion: 0 : ui64}}
  %0 = "velk.string_cmp"(%a, %a) <{predicate = 0 : ui64}> : (!velk.string, !velk.string) -> !velk.i1
  return
}

// -----

func.func @f(%a: !velk.string) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.string, but found '!velk.i8'}}
  %0 = velk.string_cmp eq %a, %a : i8 -> i1
  return
}

// -----

func.func @f(%a: !velk.string) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.string'}}
  %0 = velk.string_cmp eq %a, %a : string -> string
  return
}

// -----

// The result is written, and only the two-valued bit verifies.
func.func @f(%a: !velk.string) {
  // expected-error @+1 {{'velk.string_cmp' op result #0 must be `bit` type, but got '!velk.l1'}}
  %0 = velk.string_cmp eq %a, %a : string -> l1
  return
}

// -----

func.func @f(%a: !velk.string) {
  // expected-error @+1 {{'velk.string_cmp' op result #0 must be `bit` type, but got '!velk.i8'}}
  %0 = velk.string_cmp eq %a, %a : string -> i8
  return
}

// -----

// The type of rhs is the one written for lhs.
func.func @f(%a: !velk.string, %i: !velk.i8) {
  // expected-error @+2 {{use of value '%i' expects different type than prior uses: '!velk.string' vs '!velk.i8'}}
  // expected-note @-2 {{prior use here}}
  %0 = velk.string_cmp eq %a, %i : string -> i1
  return
}

// -----

// Presence, then the operands in order, then the result.
func.func @f(%i: !velk.i8) {
  // expected-error @+1 {{'velk.string_cmp' op requires attribute 'predicate'}}
  %0 = "velk.string_cmp"(%i, %i) : (!velk.i8, !velk.i8) -> !velk.i8
  return
}

// -----

func.func @f(%a: !velk.string, %i: !velk.i8) {
  // expected-error @+1 {{'velk.string_cmp' op operand #1 must be the SystemVerilog `string` type, but got '!velk.i8'}}
  %0 = "velk.string_cmp"(%a, %i) <{predicate = 0 : i64}> : (!velk.string, !velk.i8) -> !velk.i8
  return
}

// -----

func.func @f(%a: !velk.string) {
  // expected-error @+1 {{'velk.string_cmp' op expected 2 operands, but found 1}}
  %0 = "velk.string_cmp"(%a) <{predicate = 0 : i64}> : (!velk.string) -> !velk.i1
  return
}

// -----

func.func @f(%i: !velk.i8) {
  // expected-error @+2 {{use of value '%i' expects different type than prior uses: '!velk.string' vs '!velk.i8'}}
  // expected-note @-2 {{prior use here}}
  %0 = velk.string.compare %i, %i
  return
}

// -----

func.func @f(%a: !velk.string, %i: !velk.i8) {
  // expected-error @+1 {{'velk.string.icompare' op operand #0 must be the SystemVerilog `string` type, but got '!velk.i8'}}
  %0 = "velk.string.icompare"(%i, %a) : (!velk.i8, !velk.string) -> !velk.l32
  return
}

// -----

func.func @f(%a: !velk.string) {
  // expected-error @+1 {{'velk.string.compare' op result #0 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  %0 = "velk.string.compare"(%a, %a) : (!velk.string, !velk.string) -> !velk.l32
  return
}

// -----

func.func @f(%a: !velk.string) {
  // expected-error @+1 {{this operation does not support properties}}
  %0 = "velk.string.compare"(%a, %a) <{predicate = 0 : i64}> : (!velk.string, !velk.string) -> !velk.i32
  return
}
