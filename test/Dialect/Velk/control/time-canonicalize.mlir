// RUN: velk-opt %s --canonicalize --split-input-file --verify-roundtrip | velk-opt --split-input-file | FileCheck %s

// Constants of one kind become constants of the other, through the
// materializer.
// CHECK-LABEL: func.func @constants
func.func @constants() -> (!velk.l64, !velk.time, !velk.time, !velk.time) {
  // CHECK-DAG: %[[L5:.+]] = velk.constant 5 : l64
  // CHECK-DAG: %[[T5:.+]] = velk.constant_time 5 fs
  // X and Z bits read as 0.
  // CHECK-DAG: %[[TX:.+]] = velk.constant_time 18446744073709551614 fs
  // CHECK-DAG: %[[TZ:.+]] = velk.constant_time 6 fs
  // CHECK-NOT: velk.time_to_logic
  // CHECK-NOT: velk.logic_to_time
  // CHECK: return %[[L5]], %[[T5]], %[[TX]], %[[TZ]]
  %0 = velk.constant_time 5 fs
  %1 = velk.time_to_logic %0
  %2 = velk.constant 5 : l64
  %3 = velk.logic_to_time %2
  // Every bit 1 but the lowest, an X.
  %4 = velk.constant b1X : l64
  %5 = velk.logic_to_time %4
  %6 = velk.constant b011Z : l64
  %7 = velk.logic_to_time %6
  return %1, %3, %5, %7 : !velk.l64, !velk.time, !velk.time, !velk.time
}

// -----

// A conversion pair gives back the value that went in, X and Z bits and
// unknown times included.
// CHECK-LABEL: func.func @pairs
// CHECK-SAME: (%[[L:.+]]: !velk.l64)
func.func @pairs(%l: !velk.l64) -> (!velk.l64, !velk.time) {
  // CHECK-NEXT: %[[NOW:.+]] = velk.builtin.time
  // CHECK-NEXT: return %[[L]], %[[NOW]]
  %0 = velk.logic_to_time %l
  %1 = velk.time_to_logic %0
  %2 = velk.builtin.time
  %3 = velk.time_to_logic %2
  %4 = velk.logic_to_time %3
  return %1, %4 : !velk.l64, !velk.time
}

// -----

// The literal and the conversions are pure; `velk.builtin.time` declares no
// effects, so it is neither erased nor merged.
// CHECK-LABEL: func.func @effects
func.func @effects(%l: !velk.l64) -> (!velk.time, !velk.time) {
  // CHECK-NEXT: %[[T:.+]] = velk.constant_time 3 fs
  // CHECK-NEXT: velk.builtin.time
  // CHECK-NEXT: velk.builtin.time
  // CHECK-NEXT: return %[[T]], %[[T]]
  %0 = velk.constant_time 3 fs
  %1 = velk.constant_time 3 fs
  %2 = velk.constant_time 4 fs
  %3 = velk.builtin.time
  %4 = velk.builtin.time
  %5 = velk.logic_to_time %l
  %6 = velk.time_to_logic %3
  return %0, %1 : !velk.time, !velk.time
}
