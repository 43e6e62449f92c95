// RUN: velk-opt %s --split-input-file --verify-diagnostics

// Symbol errors are bare errors, without the operation's prefix.
func.func @f() {
  // expected-error-re @+1 {{{{^}}cannot find function declaration 'missing'{{$}}}}
  velk.func.dpi.call @missing() : () -> ()
  return
}

// -----

// Only the nearest symbol table is searched.
velk.func.dpi @outer()
module {
  func.func @f() {
    // expected-error @+1 {{cannot find function declaration 'outer'}}
    velk.func.dpi.call @outer() : () -> ()
    return
  }
}

// -----

velk.coroutine @c() {
  velk.return
}
func.func @f() {
  // expected-error-re @+1 {{{{^}}callee must be 'velk.func.dpi' or 'func.func' but got 'velk.coroutine'{{$}}}}
  velk.func.dpi.call @c() : () -> ()
  return
}

// -----

// Both counts come before any type, the operands' before the results'.
velk.func.dpi @d(in %a : i32, inout %b : i1, return r : i8)
func.func @f(%x: i64) {
  // expected-error-re @+1 {{{{^}}expects 2 DPI operands, but got 1{{$}}}}
  velk.func.dpi.call @d(%x) : (i64) -> ()
  return
}

// -----

velk.func.dpi @d(in %a : i32, inout %b : i1, return r : i8)
func.func @f(%x: i64) {
  // expected-error-re @+1 {{{{^}}expects 2 DPI results, but got 0{{$}}}}
  velk.func.dpi.call @d(%x, %x) : (i64, i64) -> ()
  return
}

// -----

// The first differing operand counts, and operands come before results. An
// inout argument is expected among both.
velk.func.dpi @d(in %a : !velk.i32, inout %b : !velk.i1, return r : i8)
func.func @f(%x: !velk.l32, %y: !velk.i1) {
  // expected-error-re @+1 {{{{^}}operand type mismatch: expected '!velk.i32', but got '!velk.l32'{{$}}}}
  %0:2 = velk.func.dpi.call @d(%x, %x) : (!velk.l32, !velk.l32) -> (i1, i1)
  return
}

// -----

velk.func.dpi @d(in %a : !velk.i32, inout %b : !velk.i1, return r : i8)
func.func @f(%x: !velk.i32, %y: !velk.i1) {
  // expected-error @+1 {{operand type mismatch: expected '!velk.i1', but got '!velk.i32'}}
  %0:2 = velk.func.dpi.call @d(%x, %x) : (!velk.i32, !velk.i32) -> (!velk.i1, i8)
  return
}

// -----

velk.func.dpi @d(in %a : !velk.i32, inout %b : !velk.i1, return r : i8)
func.func @f(%x: !velk.i32, %y: !velk.i1) {
  // expected-error-re @+1 {{{{^}}result type mismatch: expected '!velk.i1', but got 'i8'{{$}}}}
  %0:2 = velk.func.dpi.call @d(%x, %y) : (!velk.i32, !velk.i1) -> (i8, i8)
  return
}

// -----

// The callee is tested as the generated parser tests it.
func.func @f() {
  // expected-error @+1 {{'velk.func.dpi.call' op attribute 'callee' failed to satisfy constraint: flat symbol reference attribute}}
  velk.func.dpi.call @f() {callee = @f::@g} : () -> ()
  return
}

// -----

// expected-error @+1 {{'velk.func.dpi.call' op requires attribute 'callee'}}
"velk.func.dpi.call"() : () -> ()

// -----

func.func @f(%x: i32) {
  // expected-error @+1 {{number of operands and types do not match: got 1 operands and 0 types}}
  velk.func.dpi.call @f(%x) : () -> ()
  return
}
