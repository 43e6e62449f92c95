// RUN: velk-opt %s --canonicalize --verify-roundtrip | velk-opt | FileCheck %s

// Reads of a member fold to the value that wrote it.

// CHECK-LABEL: func.func @extract_of_create
// CHECK-SAME: (%[[A:.*]]: !velk.i8, %[[B:.*]]: !velk.l1)
// CHECK-NEXT: return %[[B]], %[[A]]
func.func @extract_of_create(%a: !velk.i8, %b: !velk.l1) -> (!velk.l1, !velk.i8) {
  %s = velk.struct_create %a, %b : !velk.i8, !velk.l1 -> ustruct<{x: i8, y: l1}>
  %y = velk.struct_extract %s, "y" : ustruct<{x: i8, y: l1}> -> l1
  %x = velk.struct_extract %s, "x" : ustruct<{x: i8, y: l1}> -> i8
  return %y, %x : !velk.l1, !velk.i8
}

// The first of two members with one name is the one read.
// CHECK-LABEL: func.func @extract_of_create_repeated
// CHECK-SAME: (%[[A:.*]]: !velk.i8, %[[B:.*]]: !velk.i8)
// CHECK-NEXT: return %[[A]]
func.func @extract_of_create_repeated(%a: !velk.i8, %b: !velk.i8) -> !velk.i8 {
  %s = velk.struct_create %a, %b : !velk.i8, !velk.i8 -> struct<{x: i8, x: i8}>
  %x = velk.struct_extract %s, "x" : struct<{x: i8, x: i8}> -> i8
  return %x : !velk.i8
}

// An injection of the member read gives the injected value, whatever lies
// below it.
// CHECK-LABEL: func.func @extract_of_inject
// CHECK-SAME: (%{{.*}}: !velk.struct<{x: i8, y: l1}>, %[[V:.*]]: !velk.i8)
// CHECK-NEXT: return %[[V]]
func.func @extract_of_inject(%s: !velk.struct<{x: i8, y: l1}>, %v: !velk.i8) -> !velk.i8 {
  %t = velk.struct_inject %s, "x", %v : struct<{x: i8, y: l1}>, i8
  %x = velk.struct_extract %t, "x" : struct<{x: i8, y: l1}> -> i8
  return %x : !velk.i8
}

// An injection of another member is not looked through.
// CHECK-LABEL: func.func @extract_of_other_inject
// CHECK: %[[T:.*]] = velk.struct_inject
// CHECK: %[[Y:.*]] = velk.struct_extract %[[T]], "y"
// CHECK: return %[[Y]]
func.func @extract_of_other_inject(%s: !velk.struct<{x: i8, y: l1}>, %v: !velk.i8) -> !velk.l1 {
  %t = velk.struct_inject %s, "x", %v : struct<{x: i8, y: l1}>, i8
  %y = velk.struct_extract %t, "y" : struct<{x: i8, y: l1}> -> l1
  return %y : !velk.l1
}
