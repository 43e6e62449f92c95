// RUN: velk-opt %s --canonicalize --split-input-file --verify-roundtrip | velk-opt --split-input-file | FileCheck %s

// A conversion to the type its operand has is that operand; any other stays,
// also on a constant, which is never turned into a constant of the other
// width or domain.
// CHECK-LABEL: func.func @convert
// CHECK-SAME: (%[[X:.+]]: !velk.f64, %[[S:.+]]: !velk.f32)
func.func @convert(%x: !velk.f64, %s: !velk.f32) -> (!velk.f64, !velk.f32, !velk.f64, !velk.f64, !velk.i8, !velk.f64) {
  // CHECK-DAG: %[[C:.+]] = velk.constant_real 1.000000e+00 : f32
  // CHECK-DAG: %[[I:.+]] = velk.constant 3 : i8
  // CHECK-DAG: %[[W:.+]] = velk.convert_real %[[S]] : f32 -> f64
  // CHECK-DAG: %[[WC:.+]] = velk.convert_real %[[C]] : f32 -> f64
  // CHECK-DAG: %[[R2I:.+]] = velk.real_to_int %[[C]] : f32 -> i8
  // CHECK-DAG: %[[I2R:.+]] = velk.sint_to_real %[[I]] : i8 -> f64
  // CHECK: return %[[X]], %[[S]], %[[W]], %[[WC]], %[[R2I]], %[[I2R]]
  %0 = velk.convert_real %x : f64 -> f64
  %1 = velk.convert_real %s : f32 -> f32
  %2 = velk.convert_real %s : f32 -> f64
  %c = velk.constant_real 1.0 : f32
  %3 = velk.convert_real %c : f32 -> f64
  %4 = velk.real_to_int %c : f32 -> i8
  %i = velk.constant 3 : i8
  %5 = velk.sint_to_real %i : i8 -> f64
  return %0, %1, %2, %3, %4, %5 : !velk.f64, !velk.f32, !velk.f64, !velk.f64, !velk.i8, !velk.f64
}
