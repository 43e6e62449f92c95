// RUN: velk-opt %s --split-input-file --verify-diagnostics

// A coroutine is never a declaration: without a body only the region rule
// fails, whatever its visibility.
// expected-error @+1 {{'velk.coroutine' op region #0 ('body') failed to verify constraint: region with at least 1 blocks}}
velk.coroutine @no_body()

// -----

// expected-error @+1 {{'velk.coroutine' op region #0 ('body') failed to verify constraint: region with at least 1 blocks}}
velk.coroutine private @no_body()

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

