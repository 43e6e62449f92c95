// RUN: velk-opt %s --canonicalize --verify-roundtrip | velk-opt | FileCheck %s

velk.coroutine private @c() -> !velk.i1 {
  velk.return
}

// A call may have any effect: it stays though its result is unused.
// CHECK-LABEL: func.func @unused_result
// CHECK-NEXT:    velk.call_coroutine @c()
func.func @unused_result() {
  %0 = velk.call_coroutine @c() : () -> !velk.i1
  return
}
