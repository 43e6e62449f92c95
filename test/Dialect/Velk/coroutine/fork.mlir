// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s

// Every join kind; without branches a blank still follows the kind.
// CHECK-LABEL: func.func @kinds
// CHECK-NEXT:    velk.fork join_all {{$}}
// CHECK-NEXT:    velk.fork join_any {{$}}
// CHECK-NEXT:    velk.fork join_none {{$}}
// CHECK-NEXT:    velk.fork join_any attributes {velk.tag} {{$}}
func.func @kinds() {
  velk.fork join_all
  velk.fork "join_any"
  velk.fork join_none
  velk.fork join_any attributes {velk.tag}
  return
}

// Branches keep their order. A single-block branch needs no terminator, a
// branch of several blocks one per block; branches use values from around
// the fork and may hold forks and waits of their own. A branch of one empty
// block shows its label: `{}` would read back as no block.
// CHECK-LABEL: func.func @branches
// CHECK-NEXT:    velk.fork join_any attributes {velk.tag} {
// CHECK-NEXT:      %0 = velk.not %arg0 : i1
// CHECK-NEXT:    }, {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      velk.complete
// CHECK-NEXT:    }, {
// CHECK-NEXT:      velk.fork join_none {
// CHECK-NEXT:        velk.complete
// CHECK-NEXT:      }
// CHECK-NEXT:      velk.wait_fork {velk.tag}
// CHECK-NEXT:    }, {
// CHECK-NEXT:    ^bb0:
// CHECK-NEXT:    }
// CHECK-NEXT:    velk.wait_fork
func.func @branches(%x: !velk.i1) {
  velk.fork join_any attributes {velk.tag} {
    %0 = velk.not %x : i1
  }, {
    cf.br ^next
  ^next:
    velk.complete
  }, {
    velk.fork join_none {
      velk.complete
    }
    velk.wait_fork {velk.tag}
  }, {
  ^empty:
  }
  velk.wait_fork
  return
}
