// RUN: velk-opt %s --sccp --split-input-file --verify-roundtrip | velk-opt --split-input-file | FileCheck %s

// Constant members flow through creates and injections to the reads: a
// repeated name holds the first member's value, an injection in any order
// replaces the value of its name.
// CHECK-LABEL: func.func @constant_members
// CHECK-DAG: %[[C1:.*]] = velk.constant 1 : i8
// CHECK-DAG: %[[C4:.*]] = velk.constant 4 : i8
// CHECK-DAG: %[[C5:.*]] = velk.constant 5 : i8
// CHECK: return %[[C1]], %[[C5]], %[[C4]], %[[C1]] : !velk.i8, !velk.i8, !velk.i8, !velk.i8
func.func @constant_members() -> (!velk.i8, !velk.i8, !velk.i8, !velk.i8) {
  %c1 = velk.constant 1 : i8
  %c2 = velk.constant 2 : i8
  %c3 = velk.constant 3 : i8
  %c4 = velk.constant 4 : i8
  %c5 = velk.constant 5 : i8
  %s = velk.struct_create %c1, %c2, %c3 : !velk.i8, !velk.i8, !velk.i8 -> struct<{x: i8, y: i8, x: i8}>
  %x0 = velk.struct_extract %s, "x" : struct<{x: i8, y: i8, x: i8}> -> i8
  %0 = velk.struct_inject %s, "y", %c4 : struct<{x: i8, y: i8, x: i8}>, i8
  %1 = velk.struct_inject %0, "x", %c5 : struct<{x: i8, y: i8, x: i8}>, i8
  %2 = velk.struct_inject %1, "x", %c1 : struct<{x: i8, y: i8, x: i8}>, i8
  %x1 = velk.struct_extract %1, "x" : struct<{x: i8, y: i8, x: i8}> -> i8
  %y2 = velk.struct_extract %2, "y" : struct<{x: i8, y: i8, x: i8}> -> i8
  %x2 = velk.struct_extract %2, "x" : struct<{x: i8, y: i8, x: i8}> -> i8
  return %x0, %x1, %y2, %x2 : !velk.i8, !velk.i8, !velk.i8, !velk.i8
}
