// RUN: velk-opt %s --split-input-file --verify-diagnostics

// A coroutine is never a declaration: without a body only the region rule
// fails, whatever its visibility.
// expected-error @+1 {{'velk.coroutine' op region #0 ('body') failed to verify constraint: region with at least 1 blocks}}
velk.coroutine @no_body()

// -----

// expected-error @+1 {{'velk.coroutine' op region #0 ('body') failed to verify constraint: region with at least 1 blocks}}
velk.coroutine private @no_body()

// -----

// The signature sets the argument and result attributes: a dictionary entry
// would replace them, or be dropped when it is no array.
// expected-error @+1 {{'arg_attrs' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
velk.coroutine @c(%a: i1) attributes {arg_attrs = 1 : i32} {
  velk.return
}

// -----

// expected-error @+1 {{'res_attrs' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
velk.coroutine @c(%a: i1) attributes {res_attrs = []} {
  velk.return
}

// -----

// expected-error @+1 {{'sym_name' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
velk.coroutine @c() attributes {sym_name = "d"} {
  velk.return
}

// -----

// The required properties are tested first, function_type before sym_name.
// expected-error @+1 {{'velk.coroutine' op requires attribute 'function_type'}}
"velk.coroutine"() ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.coroutine' op requires attribute 'sym_name'}}
"velk.coroutine"() <{function_type = () -> ()}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.coroutine' op attribute 'function_type' failed to satisfy constraint: type attribute of function type}}
"velk.coroutine"() <{sym_name = "c", function_type = i32}> ({}) : () -> ()

// -----

// The element test comes before the function checks count the elements.
// expected-error @+1 {{'velk.coroutine' op attribute 'arg_attrs' failed to satisfy constraint: Array of dictionary attributes}}
"velk.coroutine"() <{sym_name = "c", function_type = (i32) -> (), arg_attrs = [1, 2]}> ({
^bb0(%x: i32):
  velk.return
}) : () -> ()

// -----

// expected-error @+1 {{'velk.coroutine' op attribute 'res_attrs' failed to satisfy constraint: Array of dictionary attributes}}
"velk.coroutine"() <{sym_name = "c", function_type = () -> (i32), res_attrs = [1]}> ({
  velk.return
}) : () -> ()

// -----

// expected-error @+1 {{expects argument attribute array to have the same number of elements as the number of function arguments, got 2, but expected 1}}
"velk.coroutine"() <{sym_name = "c", function_type = (i32) -> (), arg_attrs = [{}, {}]}> ({
^bb0(%x: i32):
  velk.return
}) : () -> ()

// -----

// The region rule comes before the symbol checks.
// expected-error @+1 {{region with at least 1 blocks}}
"velk.coroutine"() <{sym_name = "c", function_type = () -> (), sym_visibility = "hidden"}> ({}) : () -> ()

// -----

// expected-error @+1 {{visibility expected to be one of ["public", "private", "nested"], but got "hidden"}}
"velk.coroutine"() <{sym_name = "c", function_type = () -> (), sym_visibility = "hidden"}> ({
  velk.return
}) : () -> ()

// -----

// expected-error @+1 {{'velk.coroutine' op entry block must have 1 arguments to match function signature}}
"velk.coroutine"() <{sym_name = "c", function_type = (i32) -> ()}> ({
  velk.return
}) : () -> ()

// -----

// expected-error @+1 {{'velk.coroutine' op type of entry block argument #0('i64') must match the type of the corresponding argument in function signature('i32')}}
"velk.coroutine"() <{sym_name = "c", function_type = (i32) -> ()}> ({
^bb0(%x: i64):
  velk.return
}) : () -> ()

// -----

func.func @f() {
  // expected-error @+1 {{'velk.coroutine' op symbol's parent must have the SymbolTable trait}}
  velk.coroutine @c() {
    velk.return
  }
  return
}

// -----

func.func @f(%x: i32) {
  builtin.module {
    // expected-note @+1 {{required by region isolation constraints}}
    velk.coroutine @c() {
      // expected-error @+1 {{using value defined outside the region}}
      velk.call_coroutine @c(%x) : (i32) -> ()
      velk.return
    }
  }
  return
}

// -----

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
