// RUN: velk-opt %s --split-input-file --verify-diagnostics

func.func @f() {
  // expected-error @+1 {{'velk.call_coroutine' op 'missing' does not reference a valid 'velk.coroutine'}}
  velk.call_coroutine @missing() : () -> ()
  return
}

// -----

// A function is no coroutine.
func.func @f() {
  // expected-error @+1 {{'velk.call_coroutine' op 'f' does not reference a valid 'velk.coroutine'}}
  velk.call_coroutine @f() : () -> ()
  return
}

// -----

// Only the nearest symbol table is searched.
velk.coroutine @outer() {
  velk.return
}
module {
  func.func @f() {
    // expected-error @+1 {{'velk.call_coroutine' op 'outer' does not reference a valid 'velk.coroutine'}}
    velk.call_coroutine @outer() : () -> ()
    return
  }
}

// -----

velk.coroutine @c(%a: !velk.i32) -> !velk.l1 {
  velk.return
}
// The operand count is reported, not the result count.
func.func @f(%x: !velk.i32) {
  // expected-error @+1 {{'velk.call_coroutine' op has 2 operands, but callee expects 1}}
  velk.call_coroutine @c(%x, %x) : (!velk.i32, !velk.i32) -> ()
  return
}

// -----

velk.coroutine @c(%a: !velk.i32, %b: !velk.i32) -> !velk.l1 {
  velk.return
}
// Only the first mismatch counts, and the result checks wait for the
// operands.
func.func @f(%x: !velk.l32, %y: !velk.i1) {
  // expected-error @+1 {{'velk.call_coroutine' op operand 0 type mismatch: expected '!velk.i32', got '!velk.l32'}}
  %0 = velk.call_coroutine @c(%x, %y) : (!velk.l32, !velk.i1) -> !velk.i1
  return
}

// -----

velk.coroutine @c(%a: !velk.i32, %b: !velk.i32) {
  velk.return
}
func.func @f(%x: !velk.i32, %y: !velk.i1) {
  // expected-error @+1 {{'velk.call_coroutine' op operand 1 type mismatch: expected '!velk.i32', got '!velk.i1'}}
  velk.call_coroutine @c(%x, %y) : (!velk.i32, !velk.i1) -> ()
  return
}

// -----

velk.coroutine @c() -> (!velk.l1, !velk.i2) {
  velk.return
}
func.func @f() {
  // expected-error @+1 {{'velk.call_coroutine' op has 1 results, but callee returns 2}}
  %0 = velk.call_coroutine @c() : () -> !velk.l1
  return
}

// -----

velk.coroutine @c() -> (!velk.l1, !velk.i2) {
  velk.return
}
func.func @f() {
  // expected-error @+1 {{'velk.call_coroutine' op result 1 type mismatch: expected '!velk.i2', got '!velk.i1'}}
  %0:2 = velk.call_coroutine @c() : () -> (!velk.l1, !velk.i1)
  return
}

// -----

// expected-error @+1 {{'velk.call_coroutine' op requires attribute 'callee'}}
"velk.call_coroutine"() : () -> ()

// -----

func.func @f(%x: i32) {
  // expected-error @+1 {{invalid kind of attribute specified}}
  velk.call_coroutine @f::@g(%x) : (i32) -> ()
  return
}

// -----

func.func @f(%x: i32) {
  // expected-error @+1 {{'velk.call_coroutine' op attribute 'callee' failed to satisfy constraint: flat symbol reference attribute}}
  velk.call_coroutine @f(%x) {callee = @f::@g} : (i32) -> ()
  return
}

// -----

func.func @f(%x: i32) {
  // expected-error @+1 {{number of operands and types do not match: got 1 operands and 0 types}}
  velk.call_coroutine @f(%x) : () -> ()
  return
}

// -----

func.func @f(%x: i32) {
  // expected-error @+1 {{invalid kind of type specified: expected builtin.function, but found 'i32'}}
  velk.call_coroutine @f(%x) : i32
  return
}
