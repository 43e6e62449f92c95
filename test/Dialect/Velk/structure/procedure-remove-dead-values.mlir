// RUN: velk-opt %s --remove-dead-values --verify-roundtrip | velk-opt | FileCheck %s

// The pass ends a dead block in `ub.unreachable`; velk-opt reads that back.
// CHECK-LABEL: velk.procedure initial
// CHECK-NEXT:    velk.return
// CHECK-NEXT:  ^bb1:
// CHECK-NEXT:    velk.variable
// CHECK-NEXT:    ub.unreachable
velk.module @m() {
  velk.procedure initial {
    velk.return
  ^bb1:
    %x = velk.variable : <l8>
    %c = velk.constant 1 : i1
    %b = velk.to_builtin_int %c : i1
    cf.cond_br %b, ^bb1, ^bb2
  ^bb2:
    velk.return
  }
}
