// RUN: velk-opt %s --split-input-file --verify-diagnostics

func.func @f(%v: !velk.i8) {
  // expected-error @+1 {{'velk.variable' op failed to verify that initial value and variable types match}}
  %x = "velk.variable"(%v) : (!velk.i8) -> !velk.ref<l8>
  return
}

// -----

func.func @f(%v: !velk.l8) {
  // expected-error @+1 {{'velk.variable' op operand group starting at #0 requires 0 or 1 element, but found 2}}
  %x = "velk.variable"(%v, %v) : (!velk.l8, !velk.l8) -> !velk.ref<l8>
  return
}

// -----

func.func @f() {
  // expected-error @+1 {{'velk.variable' op result #0 must be , but got '!velk.l8'}}
  %x = "velk.variable"() : () -> !velk.l8
  return
}

// -----

func.func @f(%v: !velk.format_string) {
  // expected-error @+1 {{'velk.variable' op operand #0 must be unpacked type, but got '!velk.format_string'}}
  %x = "velk.variable"(%v) : (!velk.format_string) -> !velk.ref<l8>
  return
}

// -----

func.func @f() {
  // expected-error @+1 {{'velk.variable' op attribute 'name' failed to satisfy constraint: string attribute}}
  %x = velk.variable {name = 1} : <l8>
  return
}

// -----

func.func @f() {
  // expected-error @+1 {{invalid kind of type specified: expected velk.ref, but found '!velk.l8'}}
  %x = velk.variable : !velk.l8
  return
}

// -----

func.func @f() {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'kind' [supply0, supply1, tri, triand, trior, trireg, tri0, tri1, uwire, wire, wand, wor, interconnect, userdefined, unknown]}}
  %n = velk.net wires : <l8>
  return
}

// -----

func.func @f() {
  // expected-error @+1 {{invalid kind attribute specification: "wires"}}
  %n = velk.net "wires" : <l8>
  return
}

// -----

func.func @f() {
  // An empty kind leaves the property unset.
  // expected-error @+1 {{'velk.net' op requires attribute 'kind'}}
  %n = velk.net "" : <l8>
  return
}

// -----

func.func @f() {
  // expected-error @+1 {{'velk.net' op attribute 'kind' failed to satisfy constraint: Net type kind}}
  %n = velk.net wire {kind = 15 : i32} : <l8>
  return
}

// -----

func.func @f() {
  // expected-error @+1 {{'velk.net' op attribute 'kind' failed to satisfy constraint: Net type kind}}
  %n = velk.net wire {kind = 9 : i64} : <l8>
  return
}

// -----

func.func @f() {
  // expected-error @+1 {{invalid properties {kind = 15 : i32} for op velk.net: Invalid attribute `kind` in property conversion: 15 : i32}}
  %n = "velk.net"() <{kind = 15 : i32}> : () -> !velk.ref<l8>
  return
}

// -----

func.func @f(%v: !velk.i8) {
  // expected-error @+1 {{'velk.net' op failed to verify that assigned value and variable types match}}
  %n = "velk.net"(%v) <{kind = 9 : i32}> : (!velk.i8) -> !velk.ref<l8>
  return
}

// -----

func.func @f(%v: !velk.l8) {
  // expected-error @+1 {{'velk.assigned_variable' op requires the same type for all operands and results}}
  %x = "velk.assigned_variable"(%v) : (!velk.l8) -> !velk.i8
  return
}

// -----

func.func @f(%v: !velk.format_string) {
  // expected-error @+1 {{'velk.assigned_variable' op operand #0 must be unpacked type, but got '!velk.format_string'}}
  %x = "velk.assigned_variable"(%v) : (!velk.format_string) -> !velk.format_string
  return
}

//===----------------------------------------------------------------------===//
// Reads and assignments
//===----------------------------------------------------------------------===//

// -----

func.func @f(%x: !velk.ref<l8>) {
  // expected-error @+1 {{'velk.read' op failed to verify that input and result types match}}
  %0 = "velk.read"(%x) : (!velk.ref<l8>) -> !velk.i8
  return
}

// -----

func.func @f(%x: !velk.l8) {
  // expected-error @+1 {{'velk.read' op operand #0 must be , but got '!velk.l8'}}
  %0 = "velk.read"(%x) : (!velk.l8) -> !velk.l8
  return
}

// -----

func.func @f(%x: !velk.l8) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.ref, but found '!velk.l8'}}
  %0 = velk.read %x : !velk.l8
  return
}

// -----

func.func @f(%x: !velk.ref<l8>, %v: !velk.i8) {
  // No leniency on the domain.
  // expected-error @+1 {{'velk.blocking_assign' op failed to verify that src and dst types match}}
  "velk.blocking_assign"(%x, %v) : (!velk.ref<l8>, !velk.i8) -> ()
  return
}

// -----

func.func @f(%x: !velk.ref<l8>, %v: !velk.l8) {
  // Exchanged operands fail on the reference first.
  // expected-error @+1 {{'velk.nonblocking_assign' op operand #0 must be , but got '!velk.l8'}}
  "velk.nonblocking_assign"(%v, %x) : (!velk.l8, !velk.ref<l8>) -> ()
  return
}

// -----

func.func @f(%x: !velk.ref<l8>, %v: !velk.l8, %d: !velk.l64) {
  // expected-error @+1 {{'velk.delayed_nonblocking_assign' op operand #2 must be the SystemVerilog `time` and `realtime` type, but got '!velk.l64'}}
  "velk.delayed_nonblocking_assign"(%x, %v, %d) : (!velk.ref<l8>, !velk.l8, !velk.l64) -> ()
  return
}

// -----

func.func @f(%x: !velk.ref<l8>, %v: !velk.l8) {
  // expected-error @+1 {{'velk.assign' op expects parent op 'velk.module'}}
  velk.assign %x, %v : l8
  return
}

// -----

func.func @f(%x: !velk.ref<l8>, %v: !velk.l8, %t: !velk.time) {
  // expected-error @+1 {{'velk.delayed_assign' op expects parent op 'velk.module'}}
  velk.delayed_assign %x, %v, %t : l8
  return
}

// -----

func.func @f(%x: !velk.ref<l8>, %v: !velk.l8) {
  // The written type is the value type: here `dst` must be a reference to a
  // reference.
  // expected-error @+2 {{use of value '%x' expects different type than prior uses: '!velk.ref<ref<l8>>' vs '!velk.ref<l8>'}}
  // expected-note @-4 {{prior use here}}
  velk.blocking_assign %x, %v : ref<l8>
  return
}

// -----

func.func @f(%x: !velk.ref<l8>, %v: !velk.format_string) {
  // expected-error @+1 {{invalid kind of type specified}}
  velk.blocking_assign %x, %v : format_string
  return
}

// -----

// Only the immediate parent counts.
velk.module @m(in %x : !velk.ref<l8>, in %v : !velk.l8) {
  velk.procedure initial {
    // expected-error @+1 {{'velk.assign' op expects parent op 'velk.module'}}
    velk.assign %x, %v : l8
    velk.return
  }
}
