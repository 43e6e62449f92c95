// RUN: velk-opt %s --canonicalize --split-input-file --verify-roundtrip | velk-opt --split-input-file | FileCheck %s

// No real value is ever computed: two constants added stay as they are.
// CHECK-LABEL: func.func @constants
func.func @constants() -> !velk.f64 {
  // CHECK-NEXT: %[[A:.+]] = velk.constant_real 1.000000e+00 : f64
  // CHECK-NEXT: %[[B:.+]] = velk.constant_real 2.000000e+00 : f64
  // CHECK-NEXT: %[[SUM:.+]] = velk.fadd %[[A]], %[[B]] : f64
  // CHECK-NEXT: return %[[SUM]]
  %a = velk.constant_real 1.0
  %b = velk.constant_real 2.0
  %sum = velk.fadd %a, %b : f64
  return %sum : !velk.f64
}

// -----

// A real constant is not constant-like, so the commutative comparisons keep
// their operand order.
// CHECK-LABEL: func.func @order
// CHECK-SAME: (%[[X:.+]]: !velk.f64)
func.func @order(%x: !velk.f64) -> (!velk.i1, !velk.i1) {
  // CHECK-NEXT: %[[C:.+]] = velk.constant_real 1.000000e+00 : f64
  // CHECK-NEXT: %[[EQ:.+]] = velk.feq %[[C]], %[[X]] : f64 -> i1
  // CHECK-NEXT: %[[NE:.+]] = velk.fne %[[C]], %[[X]] : f64 -> i1
  // CHECK-NEXT: return %[[EQ]], %[[NE]]
  %c = velk.constant_real 1.0
  %0 = velk.feq %c, %x : f64 -> i1
  %1 = velk.fne %c, %x : f64 -> i1
  return %0, %1 : !velk.i1, !velk.i1
}

// -----

// Pure operations whose results have no uses go.
// CHECK-LABEL: func.func @dead
// CHECK-NEXT: return
func.func @dead(%x: !velk.f64) {
  %c = velk.constant_real 1.0
  %0 = velk.fadd %x, %c : f64
  %1 = velk.fneg %0 : f64
  %2 = velk.flt %x, %1 : f64 -> i1
  return
}
