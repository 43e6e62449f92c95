// RUN: velk-opt %s --canonicalize --split-input-file --verify-roundtrip | velk-opt --split-input-file | FileCheck %s

// Width changes apply to the value and the unknown bits alike: an X on top is
// copied by sext, zext adds known zeros, trunc keeps the low bits as they are.
// CHECK-LABEL: func.func @width_changes
// CHECK-DAG: %[[S:.*]] = velk.constant bXXXXX01Z : l8
// CHECK-DAG: %[[Z:.*]] = velk.constant b0000X01Z : l8
// CHECK-DAG: %[[T:.*]] = velk.constant b1Z : l2
// CHECK-DAG: %[[N:.*]] = velk.constant 250 : l8
// CHECK: return %[[S]], %[[Z]], %[[T]], %[[N]]
func.func @width_changes() -> (!velk.l8, !velk.l8, !velk.l2, !velk.l8) {
  %c = velk.constant bX01Z : l4
  %0 = velk.sext %c : l4 -> l8
  %1 = velk.zext %c : l4 -> l8
  %2 = velk.trunc %c : l4 -> l2
  %n = velk.constant b1010 : l4
  %3 = velk.sext %n : l4 -> l8
  return %0, %1, %2, %3 : !velk.l8, !velk.l8, !velk.l2, !velk.l8
}

// -----

// Into the two-valued domain every X or Z bit becomes a known 0; into the
// four-valued one the constant stays as it is.
// CHECK-LABEL: func.func @domain_changes
// CHECK-DAG: %[[CLEARED:.*]] = velk.constant 140 : i8
// CHECK-DAG: %[[LOGIC:.*]] = velk.constant 5 : l8
// CHECK: return %[[CLEARED]], %[[CLEARED]], %[[LOGIC]], %[[LOGIC]]
func.func @domain_changes() -> (!velk.i8, !velk.i8, !velk.l8, !velk.l8) {
  %x = velk.constant b10ZX1100 : l8
  %0 = velk.logic_to_int %x : l8
  %1 = velk.conversion %x : !velk.l8 -> !velk.i8
  %i = velk.constant 5 : i8
  %2 = velk.int_to_logic %i : i8
  %3 = velk.conversion %i : !velk.i8 -> !velk.l8
  return %0, %1, %2, %3 : !velk.i8, !velk.i8, !velk.l8, !velk.l8
}

// -----

// Only integers of equal width fold; identical types fold for any type.
// CHECK-LABEL: func.func @conversion_shapes
// CHECK-SAME: (%[[S:.*]]: !velk.struct<{a: i8}>)
// CHECK: velk.conversion %{{.*}} : !velk.l8 -> !velk.l16
// CHECK: velk.conversion %{{.*}} : !velk.l8 -> !velk.array<2 x l4>
// CHECK: velk.conversion %{{.*}} : !velk.l8 -> i8
// CHECK: return %[[S]],
func.func @conversion_shapes(%s: !velk.struct<{a: i8}>) -> (!velk.struct<{a: i8}>, !velk.l16, !velk.array<2 x l4>, i8) {
  %c = velk.constant 3 : l8
  %0 = velk.conversion %s : !velk.struct<{a: i8}> -> !velk.struct<{a: i8}>
  %1 = velk.conversion %c : !velk.l8 -> !velk.l16
  %2 = velk.conversion %c : !velk.l8 -> !velk.array<2 x l4>
  %3 = velk.conversion %c : !velk.l8 -> i8
  return %0, %1, %2, %3 : !velk.struct<{a: i8}>, !velk.l16, !velk.array<2 x l4>, i8
}

// -----

// logic_to_int undoes int_to_logic; the other way round X bits would be lost.
// CHECK-LABEL: func.func @round_trips
// CHECK-SAME: (%[[I:.*]]: !velk.i8, %[[L:.*]]: !velk.l8)
// CHECK: %[[BACK:.*]] = velk.logic_to_int %[[L]] : l8
// CHECK: %[[KEPT:.*]] = velk.int_to_logic %[[BACK]] : i8
// CHECK: return %[[I]], %[[KEPT]]
func.func @round_trips(%i: !velk.i8, %l: !velk.l8) -> (!velk.i8, !velk.l8) {
  %0 = velk.int_to_logic %i : i8
  %1 = velk.logic_to_int %0 : l8
  %2 = velk.logic_to_int %l : l8
  %3 = velk.int_to_logic %2 : i8
  return %1, %3 : !velk.i8, !velk.l8
}
