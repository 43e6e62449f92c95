// RUN: velk-opt %s --canonicalize --verify-roundtrip | velk-opt | FileCheck %s

// Assertions declare no effects: they stay although they have no results,
// and so does the procedure holding them. In a block that control never
// reaches they go with the block.

// CHECK-LABEL: func.func @kept
// CHECK-SAME: (%[[C:[^:]+]]: !velk.l1)
// CHECK-NEXT:    velk.procedure initial {
// CHECK-NEXT:      velk.assert immediate %[[C]] : l1
// CHECK-NEXT:      velk.assume observed %[[C]] : l1
// CHECK-NEXT:      velk.cover final %[[C]] label "c" : l1
// CHECK-NEXT:      velk.return
// CHECK-NEXT:    }
// CHECK-NEXT:    return
func.func @kept(%c: !velk.l1) {
  velk.procedure initial {
    velk.assert immediate %c : l1
    velk.assume observed %c : l1
    velk.cover final %c label "c" : l1
    velk.return
  ^bb1:
    velk.assert immediate %c label "dead" : l1
    velk.return
  }
  return
}
