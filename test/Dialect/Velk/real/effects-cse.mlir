// RUN: velk-opt %s --cse --verify-roundtrip | velk-opt | FileCheck %s

// Pure operations merge when identical and go when unused; the built-ins
// declare no effects, so each stays where it is.
// CHECK-LABEL: func.func @effects
// CHECK-SAME: (%[[X:.+]]: !velk.f64, %[[S:.+]]: !velk.f32, %[[I:.+]]: !velk.i8)
func.func @effects(%x: !velk.f64, %s: !velk.f32, %i: !velk.i8) -> (!velk.f64, !velk.f64, !velk.i1, !velk.i1, !velk.f64, !velk.f64) {
  // CHECK-NEXT: %[[C:.+]] = velk.constant_real 1.000000e+00 : f64
  // CHECK-NEXT: %[[ADD:.+]] = velk.fadd %[[X]], %[[C]] : f64
  // CHECK-NEXT: %[[LT:.+]] = velk.flt %[[X]], %[[ADD]] : f64 -> i1
  // CHECK-NEXT: %[[BITS:.+]] = velk.builtin.shortrealtobits %[[S]]
  // CHECK-NEXT: %[[SIN1:.+]] = velk.builtin.sin %[[X]] : f64
  // CHECK-NEXT: %[[SIN2:.+]] = velk.builtin.sin %[[X]] : f64
  // CHECK-NEXT: velk.builtin.sqrt %[[X]] : f64
  // CHECK-NEXT: velk.builtin.bitstoshortreal %[[BITS]] : i32
  // CHECK-NEXT: velk.builtin.bitstoshortreal %[[BITS]] : i32
  // CHECK-NEXT: velk.builtin.clog2 %[[I]] : i8
  // CHECK-NEXT: velk.builtin.clog2 %[[I]] : i8
  // CHECK-NEXT: return %[[ADD]], %[[ADD]], %[[LT]], %[[LT]], %[[SIN1]], %[[SIN2]]
  %c1 = velk.constant_real 1.0
  %c2 = velk.constant_real 1.0
  %0 = velk.fadd %x, %c1 : f64
  %1 = velk.fadd %x, %c2 : f64
  %2 = velk.flt %x, %0 : f64 -> i1
  %3 = velk.flt %x, %1 : f64 -> i1
  %unused = velk.convert_real %s : f32 -> f64
  %unused2 = velk.fmul %x, %x : f64
  %bits = velk.builtin.shortrealtobits %s
  %4 = velk.builtin.sin %x : f64
  %5 = velk.builtin.sin %x : f64
  %6 = velk.builtin.sqrt %x : f64
  %7 = velk.builtin.bitstoshortreal %bits : i32
  %8 = velk.builtin.bitstoshortreal %bits : i32
  %9 = velk.builtin.clog2 %i : i8
  %10 = velk.builtin.clog2 %i : i8
  return %0, %1, %2, %3, %4, %5 : !velk.f64, !velk.f64, !velk.i1, !velk.i1, !velk.f64, !velk.f64
}
