// RUN: velk-opt %s --canonicalize --split-input-file --verify-roundtrip | velk-opt --split-input-file | FileCheck %s

// The built-ins declare no effects: unused ones stay, and none folds on a
// constant.
// CHECK-LABEL: func.func @kept
// CHECK-DAG: %[[C:.+]] = velk.constant_real 4.000000e+00 : f64
// CHECK-DAG: %[[I:.+]] = velk.constant 8 : i8
// CHECK-DAG: %[[B:.+]] = velk.constant 0 : i64
// CHECK-DAG: velk.builtin.sqrt %[[C]] : f64
// CHECK-DAG: velk.builtin.floor %[[C]] : f64
// CHECK-DAG: velk.builtin.realtobits %[[C]]
// CHECK-DAG: velk.builtin.bitstoreal %[[B]] : i64
// CHECK-DAG: velk.builtin.clog2 %[[I]] : i8
func.func @kept() {
  %c = velk.constant_real 4.0
  %i = velk.constant 8 : i8
  %b = velk.constant 0 : i64
  %0 = velk.builtin.sqrt %c : f64
  %1 = velk.builtin.floor %c : f64
  %2 = velk.builtin.realtobits %c
  %3 = velk.builtin.bitstoreal %b : i64
  %4 = velk.builtin.clog2 %i : i8
  return
}
