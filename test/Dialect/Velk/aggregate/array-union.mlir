// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// CHECK-LABEL: func.func @arrays
func.func @arrays(%x: !velk.l8, %s: !velk.string,
                  %t: !velk.ustruct<{a: string}>, %a: !velk.array<2 x i1>) {
  // CHECK: velk.array_create %{{.*}}, %{{.*}} : !velk.l8, !velk.l8 -> array<2 x l8>
  %0 = velk.array_create %x, %x : !velk.l8, !velk.l8 -> array<2 x l8>
  // CHECK: velk.array_create %{{.*}} : !velk.array<2 x i1> -> array<1 x array<2 x i1>>
  %1 = velk.array_create %a : !velk.array<2 x i1> -> array<1 x array<2 x i1>>
  // Unpacked arrays take any unpacked element.
  // CHECK: velk.array_create %{{.*}}, %{{.*}} : !velk.string, !velk.string -> uarray<2 x string>
  %2 = velk.array_create %s, %s : !velk.string, !velk.string -> uarray<2 x string>
  // CHECK: velk.array_create %{{.*}} : !velk.ustruct<{a: string}> -> uarray<1 x ustruct<{a: string}>>
  %3 = velk.array_create %t : !velk.ustruct<{a: string}> -> !velk.uarray<1 x ustruct<{a: string}>>
  // Size 0, no elements: the empty type list reads back.
  // CHECK: velk.array_create : -> array<0 x l8>
  %4 = velk.array_create : -> array<0 x l8>
  // CHECK: velk.array_create : -> uarray<0 x l8>
  %5 = velk.array_create : -> uarray<0 x l8>
  return
}

// CHECK-LABEL: func.func @unions
func.func @unions(%x: !velk.l8, %i: !velk.i8, %s: !velk.string,
                  %u: !velk.union<{a: l8, b: i8}>,
                  %uu: !velk.uunion<{s: string, n: i8}>,
                  %p: !velk.ref<union<{a: l8, b: i8}>>,
                  %up: !velk.ref<uunion<{s: string, n: i8}>>) {
  // CHECK: velk.union_create %{{.*}} {fieldName = "a"} : l8 -> union<{a: l8, b: i8}>
  %0 = velk.union_create %x {fieldName = "a"} : l8 -> union<{a: l8, b: i8}>
  // CHECK: velk.union_create %{{.*}} {fieldName = "s"} : string -> uunion<{s: string, n: i8}>
  %1 = velk.union_create %s {fieldName = "s"} : string -> uunion<{s: string, n: i8}>
  // CHECK: velk.union_extract %{{.*}}, "b" : union<{a: l8, b: i8}> -> i8
  %2 = velk.union_extract %u, "b" : union<{a: l8, b: i8}> -> i8
  // CHECK: velk.union_extract %{{.*}}, "n" {tag} : uunion<{s: string, n: i8}> -> i8
  %3 = velk.union_extract %uu, "n" {tag} : uunion<{s: string, n: i8}> -> i8
  // CHECK: velk.union_extract_ref %{{.*}}, "a" : <union<{a: l8, b: i8}>> -> <l8>
  %4 = velk.union_extract_ref %p, "a" : <union<{a: l8, b: i8}>> -> <l8>
  // CHECK: velk.union_extract_ref %{{.*}}, "s" : <uunion<{s: string, n: i8}>> -> <string>
  %5 = velk.union_extract_ref %up, "s" : !velk.ref<uunion<{s: string, n: i8}>> -> !velk.ref<string>
  return
}

// Two members of one name: either type is accepted.
// CHECK-LABEL: func.func @shared_union_name
func.func @shared_union_name(%x: !velk.l8, %i: !velk.i8,
                             %u: !velk.union<{a: l8, a: i8}>,
                             %p: !velk.ref<union<{a: l8, a: i8}>>) {
  // CHECK: velk.union_create %{{.*}} {fieldName = "a"} : i8 -> union<{a: l8, a: i8}>
  %0 = velk.union_create %i {fieldName = "a"} : i8 -> union<{a: l8, a: i8}>
  // CHECK: velk.union_extract %{{.*}}, "a" : union<{a: l8, a: i8}> -> i8
  %1 = velk.union_extract %u, "a" : union<{a: l8, a: i8}> -> i8
  // CHECK: velk.union_extract %{{.*}}, "a" : union<{a: l8, a: i8}> -> l8
  %2 = velk.union_extract %u, "a" : union<{a: l8, a: i8}> -> l8
  // CHECK: velk.union_extract_ref %{{.*}}, "a" : <union<{a: l8, a: i8}>> -> <i8>
  %3 = velk.union_extract_ref %p, "a" : <union<{a: l8, a: i8}>> -> <i8>
  return
}
