// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Both types are written; any width stands on the integer side, and the full
// dialect form prints back prefix-less.
// CHECK-LABEL: func.func @conversions
// CHECK-SAME: (%[[X:.+]]: !velk.f64, %[[S:.+]]: !velk.f32, %[[B:.+]]: !velk.i1, %[[I:.+]]: !velk.i32)
func.func @conversions(%x: !velk.f64, %s: !velk.f32, %b: !velk.i1, %i: !velk.i32) {
  // CHECK-NEXT: velk.convert_real %[[S]] : f32 -> f64
  // GENERIC: "velk.convert_real"(%{{.+}}) : (!velk.f32) -> !velk.f64
  %0 = velk.convert_real %s : f32 -> f64
  // CHECK-NEXT: velk.convert_real %[[X]] {note} : f64 -> f32
  // GENERIC: "velk.convert_real"(%{{.+}}) {note} : (!velk.f64) -> !velk.f32
  %1 = velk.convert_real %x {note} : !velk.f64 -> !velk.f32
  // CHECK-NEXT: velk.real_to_int %[[S]] : f32 -> i128
  // GENERIC: "velk.real_to_int"(%{{.+}}) : (!velk.f32) -> !velk.i128
  %2 = velk.real_to_int %s : f32 -> i128
  // CHECK-NEXT: velk.real_to_int %[[X]] : f64 -> i3
  %3 = velk.real_to_int %x : f64 -> !velk.i3
  // CHECK-NEXT: velk.sint_to_real %[[B]] : i1 -> f64
  // GENERIC: "velk.sint_to_real"(%{{.+}}) : (!velk.i1) -> !velk.f64
  %4 = velk.sint_to_real %b : i1 -> f64
  // CHECK-NEXT: velk.uint_to_real %[[I]] {note} : i32 -> f32
  // GENERIC: "velk.uint_to_real"(%{{.+}}) {note} : (!velk.i32) -> !velk.f32
  %5 = velk.uint_to_real %i {note} : !velk.i32 -> f32
  return
}
