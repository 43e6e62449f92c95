// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// The result type follows from the literal's type and is never written; a
// literal without a type is f64, and f64 is written back too.
// CHECK-LABEL: func.func @constants
func.func @constants() -> (!velk.f64, !velk.f32, !velk.f64, !velk.f64) {
  // CHECK-NEXT: %[[A:.+]] = velk.constant_real 1.500000e+00 : f64
  // GENERIC: "velk.constant_real"() <{value = 1.500000e+00 : f64}> : () -> !velk.f64
  %0 = velk.constant_real 1.5
  // CHECK-NEXT: %[[B:.+]] = velk.constant_real 2.500000e-01 : f32
  // GENERIC: "velk.constant_real"() <{value = 2.500000e-01 : f32}> : () -> !velk.f32
  %1 = velk.constant_real 0.25 : f32
  // Extra attributes follow the value; `value` is never among them.
  // CHECK-NEXT: %[[C:.+]] = velk.constant_real -2.000000e+00 : f64 {note = "x"}
  // GENERIC: "velk.constant_real"() <{value = -2.000000e+00 : f64}> {note = "x"} : () -> !velk.f64
  %2 = velk.constant_real -2.0 : f64 {note = "x"}
  // A dictionary entry `value` replaces the literal read before it.
  // CHECK-NEXT: %[[D:.+]] = velk.constant_real 7.000000e+00 : f64
  %3 = velk.constant_real 1.0 : f64 {value = 7.0 : f64}
  // CHECK-NEXT: return %[[A]], %[[B]], %[[C]], %[[D]]
  return %0, %1, %2, %3 : !velk.f64, !velk.f32, !velk.f64, !velk.f64
}

// One written type serves both operands and the result; the full dialect
// form reads too and prints back prefix-less.
// CHECK-LABEL: func.func @arithmetic
// CHECK-SAME: (%[[X:.+]]: !velk.f64, %[[Y:.+]]: !velk.f64, %[[S:.+]]: !velk.f32)
func.func @arithmetic(%x: !velk.f64, %y: !velk.f64, %s: !velk.f32) {
  // CHECK-NEXT: velk.fadd %[[X]], %[[Y]] : f64
  // GENERIC: "velk.fadd"(%{{.+}}, %{{.+}}) : (!velk.f64, !velk.f64) -> !velk.f64
  %0 = velk.fadd %x, %y : f64
  // Swapped operands stay swapped.
  // CHECK-NEXT: velk.fadd %[[Y]], %[[X]] : f64
  %1 = velk.fadd %y, %x : !velk.f64
  // CHECK-NEXT: velk.fsub %[[S]], %[[S]] : f32
  // GENERIC: "velk.fsub"(%{{.+}}, %{{.+}}) : (!velk.f32, !velk.f32) -> !velk.f32
  %2 = velk.fsub %s, %s : f32
  // CHECK-NEXT: velk.fmul %[[X]], %[[Y]] {note} : f64
  // GENERIC: "velk.fmul"(%{{.+}}, %{{.+}}) {note} : (!velk.f64, !velk.f64) -> !velk.f64
  %3 = velk.fmul %x, %y {note} : f64
  // CHECK-NEXT: velk.fdiv %[[X]], %[[Y]] : f64
  %4 = velk.fdiv %x, %y : f64
  // CHECK-NEXT: velk.fpow %[[S]], %[[S]] : f32
  %5 = velk.fpow %s, %s : f32
  // CHECK-NEXT: velk.fneg %[[S]] : f32
  // GENERIC: "velk.fneg"(%{{.+}}) : (!velk.f32) -> !velk.f32
  %6 = velk.fneg %s : f32
  return
}

// The result is written and always i1; rhs takes the type of lhs.
// CHECK-LABEL: func.func @comparisons
// CHECK-SAME: (%[[X:.+]]: !velk.f64, %[[Y:.+]]: !velk.f64, %[[S:.+]]: !velk.f32)
func.func @comparisons(%x: !velk.f64, %y: !velk.f64, %s: !velk.f32) {
  // CHECK-NEXT: velk.feq %[[X]], %[[Y]] : f64 -> i1
  // GENERIC: "velk.feq"(%{{.+}}, %{{.+}}) : (!velk.f64, !velk.f64) -> !velk.i1
  %0 = velk.feq %x, %y : f64 -> i1
  // CHECK-NEXT: velk.fne %[[Y]], %[[X]] : f64 -> i1
  %1 = velk.fne %y, %x : f64 -> i1
  // CHECK-NEXT: velk.flt %[[S]], %[[S]] : f32 -> i1
  // GENERIC: "velk.flt"(%{{.+}}, %{{.+}}) : (!velk.f32, !velk.f32) -> !velk.i1
  %2 = velk.flt %s, %s : !velk.f32 -> !velk.i1
  // CHECK-NEXT: velk.fle %[[X]], %[[Y]] {note} : f64 -> i1
  %3 = velk.fle %x, %y {note} : f64 -> i1
  // CHECK-NEXT: velk.fgt %[[X]], %[[Y]] : f64 -> i1
  %4 = velk.fgt %x, %y : f64 -> i1
  // CHECK-NEXT: velk.fge %[[Y]], %[[X]] : f64 -> i1
  %5 = velk.fge %y, %x : f64 -> i1
  return
}
