// RUN: velk-opt %s --split-input-file --sroa --mem2reg --canonicalize --cse | velk-opt --split-input-file | FileCheck %s

// Once the variable is promoted, `cf`'s canonicalization folds the branch
// into an `arith.select` over the velk values; a second velk-opt reads it.
// CHECK-LABEL: velk.module @branches
// CHECK:         %[[X:.+]] = velk.constant bXXXXXXXX : l8
// CHECK:         velk.procedure always {
// CHECK-NEXT:      %[[V:.+]] = arith.select %c, %a, %[[X]] : !velk.l8
// CHECK-NEXT:      velk.nonblocking_assign %out, %[[V]] : l8
// CHECK-NEXT:      velk.return
velk.module @branches(in %c : i1, in %a : !velk.l8, in %out : !velk.ref<l8>) {
  velk.procedure always {
    %x = velk.variable : <l8>
    cf.cond_br %c, ^then, ^join
  ^then:
    velk.blocking_assign %x, %a : l8
    cf.br ^join
  ^join:
    %0 = velk.read %x : <l8>
    velk.nonblocking_assign %out, %0 : l8
    velk.return
  }
}

// -----

// The condition is known in each successor: it becomes an `arith.constant`.
// CHECK-LABEL: velk.module @known_condition
// CHECK:         %[[TRUE:.+]] = arith.constant true
// CHECK:         velk.procedure initial {
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      velk.func.dpi.call @sink(%[[TRUE]]) : (i1) -> ()
velk.func.dpi @sink(in %b : i1)
velk.module @known_condition(in %c : i1) {
  velk.procedure initial {
    cf.cond_br %c, ^then, ^else
  ^then:
    velk.func.dpi.call @sink(%c) : (i1) -> ()
    velk.return
  ^else:
    velk.return
  }
}
