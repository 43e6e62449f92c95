// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// A return may end any block of a procedure or coroutine body.
// CHECK-LABEL: velk.procedure initial {
// CHECK-NEXT:    cf.br ^bb1
// CHECK-NEXT:  ^bb1:
// CHECK-NEXT:    velk.return {tag}
// CHECK-NEXT:  }
velk.procedure initial {
  cf.br ^bb1
^bb1:
  velk.return {tag}
}

// It carries nothing even though the coroutine declares results.
// CHECK-LABEL: velk.coroutine @results() -> (!velk.i1, !velk.l8) {
// CHECK-NEXT:    velk.return
// CHECK-NEXT:  }
velk.coroutine @results() -> (!velk.i1, !velk.l8) {
  velk.return
}

// An unreachable may end a block of any region.
// CHECK-LABEL: func.func @anywhere
// CHECK-NEXT:    velk.unreachable {tag}
func.func @anywhere() {
  velk.unreachable {tag}
}

// CHECK-LABEL: velk.coroutine @branches
// CHECK:         velk.return
// CHECK:         velk.unreachable
velk.coroutine @branches(%c: i1) {
  cf.cond_br %c, ^bb1, ^bb2
^bb1:
  velk.return
^bb2:
  velk.unreachable
}
