// RUN: velk-opt %s --cse --verify-roundtrip | velk-opt | FileCheck %s

// Identical assertions are not merged: each may have effects.

// CHECK-LABEL: func.func @not_merged
// CHECK-NEXT:    velk.procedure always {
// CHECK-NEXT:      velk.assert immediate %{{.+}} label "a" : l1
// CHECK-NEXT:      velk.assert immediate %{{.+}} label "a" : l1
// CHECK-NEXT:      velk.assume final
// CHECK-NEXT:      velk.assume final
// CHECK-NEXT:      velk.cover observed
// CHECK-NEXT:      velk.cover observed
// CHECK-NEXT:      velk.return
func.func @not_merged(%c: !velk.l1) {
  velk.procedure always {
    velk.assert immediate %c label "a" : l1
    velk.assert immediate %c label "a" : l1
    velk.assume final %c : l1
    velk.assume final %c : l1
    velk.cover observed %c : l1
    velk.cover observed %c : l1
    velk.return
  }
  return
}
