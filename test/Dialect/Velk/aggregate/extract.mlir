// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// Nothing relates the position, the index or the stated result to the input.
// CHECK-LABEL: func.func @by_value
func.func @by_value(%a: !velk.l8, %i: !velk.i3, %s: !velk.string,
                    %f: !velk.f64, %r: !velk.ref<i8>) {
  // CHECK: velk.extract %{{.*}} from 3 : l8 -> l2
  %0 = velk.extract %a from 3 : l8 -> l2
  // CHECK: velk.extract %{{.*}} from 100 : l8 -> l16
  %1 = velk.extract %a from 100 : l8 -> l16
  // CHECK: velk.extract %{{.*}} from 0 {tag} : l8 -> string
  %2 = velk.extract %a from 0 {tag} : !velk.l8 -> !velk.string
  // The position reads as a 32-bit integer; the largest prints as -1.
  // CHECK: velk.extract %{{.*}} from -1 : l8 -> l1
  %3 = velk.extract %a from 4294967295 : l8 -> l1
  // CHECK: velk.dyn_extract %{{.*}} from %{{.*}} : l8, i3 -> l1
  %4 = velk.dyn_extract %a from %i : l8, i3 -> l1
  // CHECK: velk.dyn_extract %{{.*}} from %{{.*}} : l8, string -> l1
  %5 = velk.dyn_extract %a from %s : l8, string -> l1
  // CHECK: velk.dyn_extract %{{.*}} from %{{.*}} : l8, f64 -> l1
  %6 = velk.dyn_extract %a from %f : l8, f64 -> l1
  // CHECK: velk.dyn_extract %{{.*}} from %{{.*}} : l8, ref<i8> -> l1
  %7 = velk.dyn_extract %a from %r : l8, ref<i8> -> l1
  return
}

// CHECK-LABEL: func.func @by_reference
func.func @by_reference(%p: !velk.ref<l8>, %i: !velk.l64,
                        %r: !velk.ref<i8>) {
  // CHECK: velk.extract_ref %{{.*}} from 3 : <l8> -> <l2>
  %0 = velk.extract_ref %p from 3 : <l8> -> <l2>
  // CHECK: velk.extract_ref %{{.*}} from 9 : <l8> -> <uarray<2 x l8>>
  %1 = velk.extract_ref %p from 9 : !velk.ref<l8> -> !velk.ref<uarray<2 x l8>>
  // CHECK: velk.dyn_extract_ref %{{.*}} from %{{.*}} : <l8>, l64 -> <l1>
  %2 = velk.dyn_extract_ref %p from %i : <l8>, l64 -> <l1>
  // CHECK: velk.dyn_extract_ref %{{.*}} from %{{.*}} : <l8>, ref<i8> -> <l1>
  %3 = velk.dyn_extract_ref %p from %r : <l8>, ref<i8> -> <l1>
  return
}
