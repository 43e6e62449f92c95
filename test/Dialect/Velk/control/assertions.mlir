// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: func.func @forms
// CHECK-SAME: (%[[C:[^:]+]]: !velk.l1, %[[B:[^:]+]]: !velk.i1)
func.func @forms(%c: !velk.l1, %b: !velk.i1) {
  velk.procedure always {
    // The three modes, each under the three names; a label, an empty one and
    // none survive.
    // CHECK:      velk.assert immediate %[[C]] : l1
    // CHECK-NEXT: velk.assume observed %[[B]] label "chk" : i1
    // CHECK-NEXT: velk.cover final %[[C]] label "" : l1
    // GENERIC:      "velk.assert"(%{{.+}}) <{defer = 0 : i32}> : (!velk.l1) -> ()
    // GENERIC-NEXT: "velk.assume"(%{{.+}}) <{defer = 1 : i32, label = "chk"}> : (!velk.i1) -> ()
    // GENERIC-NEXT: "velk.cover"(%{{.+}}) <{defer = 2 : i32, label = ""}> : (!velk.l1) -> ()
    velk.assert immediate %c : l1
    velk.assume observed %b label "chk" : i1
    velk.cover final %c label "" : l1
    // CHECK-NEXT: velk.assume immediate %[[C]] label "a\22b" : l1
    // CHECK-NEXT: velk.cover observed %[[B]] : i1
    // CHECK-NEXT: velk.assert final %[[C]] : l1
    velk.assume immediate %c label "a\"b" : l1
    velk.cover observed %b : i1
    velk.assert final %c : l1
    // Quoted modes and full types read; they print bare.
    // CHECK-NEXT: velk.assume final %[[C]] : l1
    // CHECK-NEXT: velk.assert observed %[[B]] label "x" : i1
    velk.assume "final" %c : !velk.l1
    velk.assert "observed" %b label "x" : i1
    // Dictionary entries replace what was read before them and are not
    // printed; other attributes are.
    // CHECK-NEXT: velk.assert observed %[[C]] : l1
    // CHECK-NEXT: velk.cover immediate %[[C]] label "new" {tag} : l1
    velk.assert "" %c {defer = 1 : i32} : l1
    velk.cover final %c label "old" {defer = 0 : i32, label = "new", tag} : l1
    velk.return
  // Any block of the procedure's body.
  // CHECK:      ^bb1:
  // CHECK-NEXT:   velk.assert immediate %[[B]] : i1
  ^bb1:
    velk.assert immediate %b : i1
    velk.return
  }
  return
}

// CHECK-LABEL: velk.module @top
// CHECK:       velk.procedure final {
// CHECK-NEXT:    velk.assert final %a label "done" : l1
velk.module @top(in %a : !velk.l1) {
  velk.procedure final {
    velk.assert final %a label "done" : l1
    velk.return
  }
}
