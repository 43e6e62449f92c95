// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: func.func @forms
func.func @forms(%l: !velk.l64) -> (!velk.time, !velk.time, !velk.time, !velk.time, !velk.l64, !velk.time) {
  // CHECK-NEXT: %[[ZERO:.+]] = velk.constant_time 0 fs
  // GENERIC: "velk.constant_time"() <{value = 0 : ui64}> : () -> !velk.time
  %0 = velk.constant_time 0 fs
  // Hexadecimal reads; the value prints in unsigned decimal.
  // CHECK-NEXT: %[[MAX:.+]] = velk.constant_time 18446744073709551615 fs
  // GENERIC: "velk.constant_time"() <{value = 18446744073709551615 : ui64}> : () -> !velk.time
  %1 = velk.constant_time 0xFFFFFFFFFFFFFFFF fs
  // A dictionary entry `value` replaces the number read before it.
  // CHECK-NEXT: %[[SEVEN:.+]] = velk.constant_time 7 fs {note}
  %2 = velk.constant_time 5 fs {note, value = 7 : ui64}
  // CHECK-NEXT: %[[NOW:.+]] = velk.builtin.time
  // GENERIC: "velk.builtin.time"() : () -> !velk.time
  %3 = velk.builtin.time
  // CHECK-NEXT: %[[L:.+]] = velk.time_to_logic %[[NOW]] {note}
  // GENERIC: "velk.time_to_logic"(%{{.+}}) {note} : (!velk.time) -> !velk.l64
  %4 = velk.time_to_logic %3 {note}
  // CHECK-NEXT: %[[T:.+]] = velk.logic_to_time %{{.+}}
  // GENERIC: "velk.logic_to_time"(%{{.+}}) : (!velk.l64) -> !velk.time
  %5 = velk.logic_to_time %l
  return %0, %1, %2, %3, %4, %5 : !velk.time, !velk.time, !velk.time, !velk.time, !velk.l64, !velk.time
}
