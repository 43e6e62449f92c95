// RUN: velk-opt %s --split-input-file --verify-diagnostics --allow-unregistered-dialect

// `init {}` gets one empty block.
// expected-error @+1 {{'velk.global_variable' op expects a non-empty block}}
velk.global_variable @g : !velk.l8 init {
}

// -----

// The type is checked by the verifier, not by the parser.
// expected-error @+1 {{'velk.global_variable' op attribute 'type' failed to satisfy constraint: type attribute of unpacked type}}
velk.global_variable @g : i32

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
velk.global_variable @g : "l8"

// -----

// expected-error @+1 {{'velk.global_variable' op requires attribute 'sym_name'}}
"velk.global_variable"() <{type = !velk.l8}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.global_variable' op requires attribute 'type'}}
"velk.global_variable"() <{sym_name = "g"}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.global_variable' op attribute 'type' failed to satisfy constraint: type attribute of unpacked type}}
velk.global_variable @g {type = !velk.format_string} : !velk.l8

// -----

// expected-error @+1 {{'velk.global_variable' op must have a 'velk.yield' terminator}}
velk.global_variable @g : !velk.l8 init {
  velk.unreachable
}

// -----

velk.global_variable @g : !velk.l8 init {
  %0 = velk.get_global_variable @g : <l8>
  // expected-error @+1 {{'velk.yield' op yields '!velk.ref<l8>', but parent expects '!velk.l8'}}
  velk.yield %0 : ref<l8>
}

// -----

// The yields of a conditional inside an initializer answer to the
// conditional; the initializer's own yield to the global.
velk.global_variable @g : !velk.l8 init {
  %c = velk.constant 1 : i1
  %0 = velk.conditional %c : i1 -> i8 {
    %1 = velk.constant 42 : i8
    velk.yield %1 : i8
  } {
    %1 = velk.constant 7 : i8
    velk.yield %1 : i8
  }
  // expected-error @+1 {{'velk.yield' op yields '!velk.i8', but parent expects '!velk.l8'}}
  velk.yield %0 : i8
}

// -----

// A symbol needs a symbol table around it.
func.func @f(%a: !velk.l8) {
  // expected-error @+1 {{'velk.global_variable' op symbol's parent must have the SymbolTable trait}}
  velk.global_variable @g : !velk.l8
  return
}

// -----

// The initializer is isolated from above.
func.func @f(%a: !velk.l8) {
  "test.holder"() ({
    // expected-note @+1 {{required by region isolation constraints}}
    velk.global_variable @g : !velk.l8 init {
      // expected-error @+1 {{using value defined outside the region}}
      velk.yield %a : l8
    }
  }) {sym_table} : () -> ()
  return
}

// -----

velk.global_variable @g : !velk.i8
func.func @f() {
  // expected-error @+1 {{'velk.get_global_variable' op returns a '!velk.l8' reference, but @g is of type '!velk.i8'}}
  %0 = velk.get_global_variable @g : <l8>
  return
}

// -----

func.func private @m()
func.func @f() {
  // expected-error @+1 {{'velk.get_global_variable' op must reference a 'velk.global_variable', but @m is a 'func.func'}}
  %0 = velk.get_global_variable @m : <l8>
  return
}

// -----

// Only the nearest symbol table is searched.
velk.global_variable @g : !velk.l8
module {
  func.func @f() {
    // expected-error @+1 {{'velk.get_global_variable' op references unknown symbol @g}}
    %0 = velk.get_global_variable @g : <l8>
    return
  }
}

// -----

func.func @f() {
  // expected-error @+1 {{invalid kind of attribute specified}}
  %0 = velk.get_global_variable @a::@b : <l8>
  return
}

// -----

func.func @f() {
  // expected-error @+1 {{'velk.get_global_variable' op result #0 must be , but got '!velk.l8'}}
  %0 = "velk.get_global_variable"() <{global_name = @g}> : () -> !velk.l8
  return
}

// -----

func.func @f() {
  // expected-error @+1 {{invalid kind of type specified: expected velk.ref, but found '!velk.l8'}}
  %0 = velk.get_global_variable @g : !velk.l8
  return
}

// -----

func.func @f() {
  // expected-error @+1 {{'velk.get_global_variable' op requires attribute 'global_name'}}
  %0 = "velk.get_global_variable"() : () -> !velk.ref<l8>
  return
}
