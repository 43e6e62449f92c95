// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// CHECK-LABEL: velk.module @storage
velk.module @storage(in %v : !velk.l8, in %t : !velk.time, in %s : !velk.i1) {
  // The result's SSA name carries the name; the explicit form carries what
  // it cannot. A numeric SSA name means no name.
  // CHECK-NEXT: %x = velk.variable : <l8>
  // CHECK-NEXT: %y = velk.variable %v {foo} : <l8>
  // CHECK-NEXT: %0 = velk.variable name "" : <l8>
  // CHECK-NEXT: %1 = velk.variable : <ref<i1>>
  // CHECK-NEXT: %x_0 = velk.variable name "x" : <l8>
  // CHECK-NEXT: %a_b = velk.variable name "a b" : <l8>
  %x = velk.variable : <l8>
  %y = velk.variable %v {foo} : !velk.ref<l8>
  %e = velk.variable name "" : <l8>
  %0 = velk.variable : <ref<i1>>
  %x2 = velk.variable name "x" : <l8>
  %ab = velk.variable name "a b" : <l8>

  // Kinds bare or quoted; `name` is read before the kind.
  // CHECK-NEXT: %n = velk.net wire : <l8>
  // CHECK-NEXT: %m = velk.net interconnect %v : <l8>
  // CHECK-NEXT: %2 = velk.net name "" tri : <l8>
  // CHECK-NEXT: %3 = velk.net unknown : <l8>
  %n = velk.net wire : <l8>
  %m = velk.net "interconnect" %v : <l8>
  %2 = velk.net name "" tri : <l8>
  %3 = velk.net unknown : <l8>

  // A reference to a reference reads as the inner reference.
  // CHECK-NEXT: %4 = velk.read %x : <l8>
  // CHECK-NEXT: %5 = velk.read %1 : <ref<i1>>
  // CHECK-NEXT: %c = velk.assigned_variable %4 : l8
  // CHECK-NEXT: %c2 = velk.assigned_variable %5 : ref<i1>
  // CHECK-NEXT: %c_1 = velk.assigned_variable name "c" %4 : l8
  %r = velk.read %x : <l8>
  %rr = velk.read %0 : <ref<i1>>
  %c = velk.assigned_variable %r : l8
  %c2 = velk.assigned_variable %rr : !velk.ref<i1>
  %c3 = velk.assigned_variable name "c" %r : l8

  // The assignment type is the value type.
  // CHECK-NEXT: velk.assign %x, %v : l8
  // CHECK-NEXT: velk.delayed_assign %x, %v, %t : l8
  // CHECK-NEXT: velk.blocking_assign %5, %s : i1
  // CHECK-NEXT: velk.nonblocking_assign %x, %v : l8
  // CHECK-NEXT: velk.delayed_nonblocking_assign %x, %v, %t : l8
  // CHECK-NEXT: velk.blocking_assign %1, %5 : ref<i1>
  velk.assign %x, %v : l8
  velk.delayed_assign %x, %v, %t : !velk.l8
  velk.blocking_assign %rr, %s : i1
  velk.nonblocking_assign %x, %v : l8
  velk.delayed_nonblocking_assign %x, %v, %t : l8
  velk.blocking_assign %0, %rr : ref<i1>
}

// Procedural assignments stand anywhere.
// CHECK-LABEL: func.func @procedural
// CHECK-NEXT: velk.blocking_assign
// CHECK-NEXT: velk.nonblocking_assign
func.func @procedural(%x: !velk.ref<l8>, %v: !velk.l8) {
  velk.blocking_assign %x, %v : l8
  velk.nonblocking_assign %x, %v : l8
  return
}
