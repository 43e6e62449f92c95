// RUN: velk-opt %s --canonicalize | velk-opt | FileCheck %s

// Neither a fork nor a wait has a declared effect, so both stay, whatever
// the branches hold. The emptied branch keeps its block, and its label shows
// it when read back.
// CHECK-LABEL: func.func @never_dead
// CHECK-NEXT:    velk.fork join_none {
// CHECK-NEXT:    ^bb0:
// CHECK-NEXT:    }
// CHECK-NEXT:    velk.fork join_all {{$}}
// CHECK-NEXT:    velk.wait_fork
// CHECK-NEXT:    return
func.func @never_dead() {
  velk.fork join_none {
    %0 = velk.constant 1 : i1
  }
  velk.fork join_all
  velk.wait_fork
  return
}
