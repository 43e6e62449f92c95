// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// CHECK-LABEL: func.func @create
func.func @create(%a: !velk.i8, %b: !velk.l1, %s: !velk.string) {
  // CHECK: velk.struct_create %{{.*}}, %{{.*}} : !velk.i8, !velk.l1 -> struct<{x: i8, y: l1}>
  %0 = velk.struct_create %a, %b : !velk.i8, !velk.l1 -> struct<{x: i8, y: l1}>
  // CHECK: velk.struct_create %{{.*}}, %{{.*}} : !velk.string, !velk.i8 -> ustruct<{name: string, age: i8}>
  %1 = velk.struct_create %s, %a : !velk.string, !velk.i8 -> !velk.ustruct<{name: string, age: i8}>
  // No members, no operands: the empty type list reads back.
  // CHECK: velk.struct_create : -> struct<{}>
  %2 = velk.struct_create : -> struct<{}>
  // CHECK: velk.struct_create {tag} : -> ustruct<{}>
  %3 = velk.struct_create {tag} : -> ustruct<{}>
  return
}

// CHECK-LABEL: func.func @access
func.func @access(%s: !velk.struct<{x: i8, y: l1}>,
                  %u: !velk.ustruct<{name: string, age: i8}>,
                  %r: !velk.ref<struct<{x: i8, y: l1}>>,
                  %ur: !velk.ref<ustruct<{name: string, age: i8}>>,
                  %v: !velk.i8) {
  // CHECK: velk.struct_extract %{{.*}}, "x" : struct<{x: i8, y: l1}> -> i8
  %0 = velk.struct_extract %s, "x" : struct<{x: i8, y: l1}> -> i8
  // CHECK: velk.struct_extract %{{.*}}, "name" {tag} : ustruct<{name: string, age: i8}> -> string
  %1 = velk.struct_extract %u, "name" {tag} : ustruct<{name: string, age: i8}> -> string
  // CHECK: velk.struct_extract_ref %{{.*}}, "y" : <struct<{x: i8, y: l1}>> -> <l1>
  %2 = velk.struct_extract_ref %r, "y" : <struct<{x: i8, y: l1}>> -> <l1>
  // CHECK: velk.struct_extract_ref %{{.*}}, "age" : <ustruct<{name: string, age: i8}>> -> <i8>
  %3 = velk.struct_extract_ref %ur, "age" : !velk.ref<ustruct<{name: string, age: i8}>> -> !velk.ref<i8>
  // CHECK: velk.struct_inject %{{.*}}, "x", %{{.*}} : struct<{x: i8, y: l1}>, i8
  %4 = velk.struct_inject %s, "x", %v : struct<{x: i8, y: l1}>, i8
  // CHECK: velk.struct_inject %{{.*}}, "age", %{{.*}} : ustruct<{name: string, age: i8}>, i8
  %5 = velk.struct_inject %u, "age", %v : ustruct<{name: string, age: i8}>, i8
  return
}

// A repeated member name resolves to the first member of that name.
// CHECK-LABEL: func.func @repeated_name
func.func @repeated_name(%s: !velk.struct<{x: i8, x: l1}>, %v: !velk.i8) {
  // CHECK: velk.struct_extract %{{.*}}, "x" : struct<{x: i8, x: l1}> -> i8
  %0 = velk.struct_extract %s, "x" : struct<{x: i8, x: l1}> -> i8
  // CHECK: velk.struct_inject %{{.*}}, "x", %{{.*}} : struct<{x: i8, x: l1}>, i8
  %1 = velk.struct_inject %s, "x", %v : struct<{x: i8, x: l1}>, i8
  return
}
