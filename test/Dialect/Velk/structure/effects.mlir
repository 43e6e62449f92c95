// RUN: velk-opt %s --canonicalize --verify-roundtrip | velk-opt | FileCheck %s

// Unused reads and declarations that only allocate are dead; operations that
// declare no effects (or a write) never are.
// CHECK-LABEL: velk.module @effects
// CHECK-NEXT:    velk.assign %x, %v : l8
// CHECK-NEXT:    velk.delayed_assign %x, %v, %t : l8
// CHECK-NEXT:    velk.blocking_assign %x, %v : l8
// CHECK-NEXT:    velk.nonblocking_assign %x, %v : l8
// CHECK-NEXT:    velk.delayed_nonblocking_assign %x, %v, %t : l8
// CHECK-NEXT:    %c = velk.assigned_variable %v : l8
// CHECK-NEXT:    %u.q = velk.instance "u" @m() -> (q: !velk.l8)
// CHECK-NEXT:    velk.output
velk.module @effects(in %x : !velk.ref<l8>, in %v : !velk.l8, in %t : !velk.time) {
  %0 = velk.read %x : <l8>
  velk.assign %x, %v : l8
  velk.delayed_assign %x, %v, %t : l8
  velk.blocking_assign %x, %v : l8
  velk.nonblocking_assign %x, %v : l8
  velk.delayed_nonblocking_assign %x, %v, %t : l8
  %c = velk.assigned_variable %v : l8
  %u.q = velk.instance "u" @m() -> (q: !velk.l8)
  %y = velk.variable : <l8>
  %n = velk.net wire : <l8>
}

velk.module @m(out q : !velk.l8) {
  %y = velk.variable : <l8>
  %0 = velk.read %y : <l8>
  velk.output %0 : !velk.l8
}
