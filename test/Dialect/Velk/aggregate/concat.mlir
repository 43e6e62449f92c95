// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// CHECK-LABEL: func.func @concat
func.func @concat(%a: !velk.i3, %b: !velk.l5, %c: !velk.i5) {
  // CHECK: velk.concat %{{.*}}, %{{.*}} : (!velk.i3, !velk.l5) -> l8
  %0 = velk.concat %a, %b : (!velk.i3, !velk.l5) -> l8
  // CHECK: velk.concat %{{.*}}, %{{.*}} : (!velk.i3, !velk.i5) -> i8
  %1 = velk.concat %a, %c : (!velk.i3, !velk.i5) -> !velk.i8
  // Without operands: an empty list, and a two-valued width of 0.
  // CHECK: velk.concat : () -> i0
  %2 = velk.concat : () -> i0
  // CHECK: velk.concat {tag} : () -> i0
  %3 = velk.concat {tag} : () -> i0
  return
}

// Referenced packed values of known size count with their bit size: time as
// 64 four-valued bits, void as none.
// CHECK-LABEL: func.func @concat_ref
func.func @concat_ref(%t: !velk.ref<time>, %i: !velk.ref<i1>,
                      %v: !velk.ref<void>,
                      %s: !velk.ref<struct<{a: i2, b: i3}>>,
                      %a: !velk.ref<array<2 x l4>>) {
  // CHECK: velk.concat_ref %{{.*}}, %{{.*}} : (!velk.ref<time>, !velk.ref<i1>) -> <l65>
  %0 = velk.concat_ref %t, %i : (!velk.ref<time>, !velk.ref<i1>) -> <l65>
  // CHECK: velk.concat_ref %{{.*}}, %{{.*}} : (!velk.ref<void>, !velk.ref<void>) -> <i0>
  %1 = velk.concat_ref %v, %v : (!velk.ref<void>, !velk.ref<void>) -> <i0>
  // CHECK: velk.concat_ref %{{.*}}, %{{.*}} : (!velk.ref<struct<{a: i2, b: i3}>>, !velk.ref<array<2 x l4>>) -> <l13>
  %2 = velk.concat_ref %s, %a : (!velk.ref<struct<{a: i2, b: i3}>>, !velk.ref<array<2 x l4>>) -> !velk.ref<l13>
  // CHECK: velk.concat_ref : () -> <i0>
  %3 = velk.concat_ref : () -> <i0>
  return
}

// Nothing relates a replication's result to its operand.
// CHECK-LABEL: func.func @replicate
func.func @replicate(%a: !velk.l4) {
  // CHECK: velk.replicate %{{.*}} : l4 -> l6
  %0 = velk.replicate %a : l4 -> l6
  // CHECK: velk.replicate %{{.*}} : l4 -> i8
  %1 = velk.replicate %a : !velk.l4 -> !velk.i8
  return
}
