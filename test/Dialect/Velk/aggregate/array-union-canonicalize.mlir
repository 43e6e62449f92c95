// RUN: velk-opt %s --canonicalize --verify-roundtrip | velk-opt | FileCheck %s

// An unused union value goes; the extractions declare no effects and stay.
// CHECK-LABEL: func.func @unused
// CHECK-NOT: velk.union_create
// CHECK: velk.union_extract %{{.*}}, "a"
// CHECK: velk.union_extract_ref %{{.*}}, "a"
// CHECK-NEXT: return
func.func @unused(%x: !velk.l8, %u: !velk.union<{a: l8}>, %p: !velk.ref<union<{a: l8}>>) {
  %0 = velk.union_create %x {fieldName = "a"} : l8 -> union<{a: l8}>
  %1 = velk.union_extract %u, "a" : union<{a: l8}> -> l8
  %2 = velk.union_extract_ref %p, "a" : <union<{a: l8}>> -> <l8>
  return
}
