// RUN: velk-opt %s --canonicalize | FileCheck %s

// A procedure has exactly the effects of its body: without any it is dead.

// CHECK-LABEL: func.func @empty_body
// CHECK-NEXT:    return
func.func @empty_body() {
  velk.procedure initial {
  }
  return
}

// The return is pure: a terminator is never erased, but it keeps nothing alive.
// CHECK-LABEL: func.func @only_return
// CHECK-NEXT:    return
func.func @only_return() {
  velk.procedure always {
    velk.return
  }
  return
}

// An operation that declares no effects may have any, which keeps it.
// CHECK-LABEL: func.func @unknown_effects
// CHECK-NEXT:    velk.procedure final {
// CHECK-NEXT:      velk.unreachable
func.func @unknown_effects() {
  velk.procedure final {
    velk.unreachable
  }
  return
}
