// RUN: velk-opt %s --canonicalize --verify-roundtrip | velk-opt | FileCheck %s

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

// Reads only: nothing is written, so the procedure goes. A write keeps it.
// CHECK-LABEL: velk.module @reads_and_writes
// CHECK-NEXT:    velk.procedure always_ff {
// CHECK-NEXT:      %0 = velk.read %x : <l8>
// CHECK-NEXT:      velk.blocking_assign %y, %0 : l8
// CHECK-NEXT:      velk.return
// CHECK-NEXT:    }
// CHECK-NEXT:    velk.output
velk.module @reads_and_writes(in %x : !velk.ref<l8>, in %y : !velk.ref<l8>) {
  velk.procedure always_comb {
    %0 = velk.read %x : <l8>
    velk.return
  }
  velk.procedure always_ff {
    %0 = velk.read %x : <l8>
    velk.blocking_assign %y, %0 : l8
    velk.return
  }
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
