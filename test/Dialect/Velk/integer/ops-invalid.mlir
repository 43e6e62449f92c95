// RUN: velk-opt %s --split-input-file --verify-diagnostics

// Two-operand arithmetic and logic: one type for operands and result.
func.func @f(%a: !velk.l8, %b: !velk.i8) {
  // expected-error @+1 {{'velk.sub' op requires the same type for all operands and results}}
  %0 = "velk.sub"(%a, %b) : (!velk.l8, !velk.i8) -> !velk.l8
  return
}

// -----

func.func @f(%a: !velk.l8, %b: !velk.l16) {
  // expected-error @+1 {{'velk.xor' op requires the same type for all operands and results}}
  %0 = "velk.xor"(%a, %b) : (!velk.l8, !velk.l16) -> !velk.l8
  return
}

// -----

func.func @f(%a: !velk.l8) {
  // expected-error @+1 {{'velk.mul' op requires the same type for all operands and results}}
  %0 = "velk.mul"(%a, %a) : (!velk.l8, !velk.l8) -> !velk.i8
  return
}

// -----

// The operand constraint comes before the same-type check, lhs before rhs.
func.func @f(%a: !velk.f64, %b: !velk.string) {
  // expected-error @+1 {{'velk.add' op operand #0 must be simple bit vector type, but got '!velk.f64'}}
  %0 = "velk.add"(%a, %b) : (!velk.f64, !velk.string) -> !velk.l8
  return
}

// -----

func.func @f(%a: !velk.l8, %b: i8) {
  // expected-error @+1 {{'velk.powu' op operand #1 must be simple bit vector type, but got 'i8'}}
  %0 = "velk.powu"(%a, %b) : (!velk.l8, i8) -> !velk.l8
  return
}

// -----

func.func @f(%a: !velk.l8) {
  // expected-error @+1 {{'velk.and' op result #0 must be simple bit vector type, but got '!velk.string'}}
  %0 = "velk.and"(%a, %a) : (!velk.l8, !velk.l8) -> !velk.string
  return
}

// -----

func.func @f(%a: !velk.f32) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.f32'}}
  %0 = velk.add %a, %a : f32
  return
}

// -----

func.func @f(%a: !velk.l8, %b: !velk.i8) {
  // expected-note @-1 {{prior use here}}
  // expected-error @+1 {{use of value '%b' expects different type than prior uses: '!velk.l8' vs '!velk.i8'}}
  %0 = velk.divs %a, %b : l8
  return
}

// -----

// Operations without properties refuse a properties dictionary.
func.func @f(%a: !velk.l8) {
  // expected-error @+1 {{this operation does not support properties}}
  %0 = "velk.add"(%a, %a) <{value = 1}> : (!velk.l8, !velk.l8) -> !velk.l8
  return
}

// -----

// Negation and not: an l8 operand with an i8 result fails the same-type check.
func.func @f(%a: !velk.l8) {
  // expected-error @+1 {{'velk.neg' op requires the same type for all operands and results}}
  %0 = "velk.neg"(%a) : (!velk.l8) -> !velk.i8
  return
}

// -----

func.func @f(%a: !velk.string) {
  // expected-error @+1 {{'velk.not' op operand #0 must be simple bit vector type, but got '!velk.string'}}
  %0 = "velk.not"(%a) : (!velk.string) -> !velk.string
  return
}

// -----

// Shifts: the result has the type of the shifted value.
func.func @f(%v: !velk.i8, %n: !velk.i3) {
  // expected-error @+1 {{'velk.shl' op failed to verify that value and result types must match}}
  %0 = "velk.shl"(%v, %n) : (!velk.i8, !velk.i3) -> !velk.i16
  return
}

// -----

func.func @f(%v: !velk.i8, %n: !velk.i3) {
  // expected-error @+1 {{'velk.ashr' op failed to verify that value and result types must match}}
  %0 = "velk.ashr"(%v, %n) : (!velk.i8, !velk.i3) -> !velk.l8
  return
}

// -----

func.func @f(%v: !velk.i8, %n: !velk.f64) {
  // expected-error @+1 {{'velk.shr' op operand #1 must be simple bit vector type, but got '!velk.f64'}}
  %0 = "velk.shr"(%v, %n) : (!velk.i8, !velk.f64) -> !velk.i16
  return
}

// -----

func.func @f(%v: !velk.i8, %n: !velk.string) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.string'}}
  %0 = velk.shl %v, %n : i8, string
  return
}

// -----

// Comparisons: a single bit, in the domain of the operands.
func.func @f(%a: !velk.l8) {
  // expected-error @+1 {{'velk.eq' op failed to verify that result is single bit matching input domain}}
  %0 = velk.eq %a, %a : l8 -> i1
  return
}

// -----

func.func @f(%a: !velk.i8) {
  // expected-error @+1 {{'velk.sge' op failed to verify that result is single bit matching input domain}}
  %0 = velk.sge %a, %a : i8 -> l1
  return
}

// -----

// The single-bit constraint is reported before the domain relation.
func.func @f(%a: !velk.l8) {
  // expected-error @+1 {{'velk.ult' op result #0 must be single bit type, but got '!velk.l8'}}
  %0 = velk.ult %a, %a : l8 -> l8
  return
}

// -----

// Only lhs decides the domain; the operands then fail the same-type check.
func.func @f(%a: !velk.i8, %b: !velk.l8) {
  // expected-error @+1 {{'velk.wildcard_eq' op requires all operands to have the same type}}
  %0 = "velk.wildcard_eq"(%a, %b) : (!velk.i8, !velk.l8) -> !velk.i1
  return
}

// -----

// The domain relation is reported before the same-type check.
func.func @f(%a: !velk.l8, %b: !velk.i8) {
  // expected-error @+1 {{'velk.ne' op failed to verify that result is single bit matching input domain}}
  %0 = "velk.ne"(%a, %b) : (!velk.l8, !velk.i8) -> !velk.i1
  return
}

// -----

func.func @f(%a: !velk.l8) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.string'}}
  %0 = velk.sle %a, %a : l8 -> string
  return
}

// -----

// Case comparisons: the result is a two-valued bit.
func.func @f(%a: !velk.l8) {
  // expected-error @+1 {{'velk.case_eq' op result #0 must be `bit` type, but got '!velk.l1'}}
  %0 = "velk.case_eq"(%a, %a) : (!velk.l8, !velk.l8) -> !velk.l1
  return
}

// -----

func.func @f(%a: !velk.i8) {
  // expected-error @+1 {{'velk.casexz_eq' op result #0 must be `bit` type, but got '!velk.i2'}}
  %0 = "velk.casexz_eq"(%a, %a) : (!velk.i8, !velk.i8) -> !velk.i2
  return
}

// -----

func.func @f(%a: !velk.i8, %b: !velk.l8) {
  // expected-error @+1 {{'velk.casez_eq' op requires all operands to have the same type}}
  %0 = "velk.casez_eq"(%a, %b) : (!velk.i8, !velk.l8) -> !velk.i1
  return
}

// -----

// Reductions and the boolean cast: operand, then single bit, then domain.
func.func @f(%a: !velk.l8) {
  // expected-error @+1 {{'velk.reduce_and' op failed to verify that result is single bit matching input domain}}
  %0 = velk.reduce_and %a : l8 -> i1
  return
}

// -----

func.func @f(%a: !velk.l8) {
  // expected-error @+1 {{'velk.reduce_xor' op result #0 must be single bit type, but got '!velk.l2'}}
  %0 = velk.reduce_xor %a : l8 -> l2
  return
}

// -----

func.func @f(%a: !velk.string) {
  // expected-error @+1 {{'velk.reduce_or' op operand #0 must be simple bit vector type, but got '!velk.string'}}
  %0 = "velk.reduce_or"(%a) : (!velk.string) -> !velk.l2
  return
}

// -----

func.func @f(%t: !velk.time) {
  // expected-error @+1 {{'velk.bool_cast' op failed to verify that result is single bit matching input domain}}
  %0 = velk.bool_cast %t : time -> i1
  return
}

// -----

func.func @f(%a: !velk.format_string) {
  // expected-error @+1 {{'velk.bool_cast' op operand #0 must be unpacked type, but got '!velk.format_string'}}
  %0 = "velk.bool_cast"(%a) : (!velk.format_string) -> !velk.i1
  return
}

// -----

func.func @f(%a: !velk.null) {
  // expected-error @+1 {{invalid kind of type specified}}
  %0 = velk.bool_cast %a : null -> i1
  return
}
