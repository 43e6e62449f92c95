// RUN: velk-opt %s --canonicalize --verify-roundtrip | velk-opt | FileCheck %s

// A conditional with a constant condition stays.
// CHECK-LABEL: func.func @conditional
// CHECK: velk.conditional
func.func @conditional(%a: !velk.l8, %b: !velk.l8) -> !velk.l8 {
  %true = velk.constant 1 : i1
  %0 = velk.conditional %true : i1 -> l8 {
    velk.yield %a : l8
  } {
    velk.yield %b : l8
  }
  return %0 : !velk.l8
}
