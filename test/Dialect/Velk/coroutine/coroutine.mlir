// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// CHECK-LABEL: velk.coroutine @plain() {
// CHECK-NEXT:    velk.return
velk.coroutine @plain() {
  velk.return
}

// Visibility, argument and result attributes, discardable attributes.
// CHECK-LABEL: velk.coroutine private @signature(
// CHECK-SAME:    %arg0: !velk.i32 {velk.dir = "in"}, %arg1: !velk.l1)
// CHECK-SAME:    -> (!velk.l1 {velk.res}, !velk.i32)
// CHECK-SAME:    attributes {velk.tag} {
// CHECK-NEXT:    %0:2 = velk.call_coroutine @signature(%arg0, %arg1) {velk.site} : (!velk.i32, !velk.l1) -> (!velk.l1, !velk.i32)
// CHECK-NEXT:    velk.call_coroutine @plain() : () -> ()
// CHECK-NEXT:    cf.br ^bb1(%0#1 : !velk.i32)
// CHECK-NEXT:  ^bb1(%1: !velk.i32):
// CHECK-NEXT:    velk.return
velk.coroutine private @signature(%a: !velk.i32 {velk.dir = "in"}, %b: !velk.l1)
    -> (!velk.l1 {velk.res}, !velk.i32) attributes {velk.tag} {
  %r:2 = velk.call_coroutine @signature(%a, %b) {velk.site}
      : (!velk.i32, !velk.l1) -> (!velk.l1, !velk.i32)
  velk.call_coroutine @plain() : () -> ()
  cf.br ^next(%r#1 : !velk.i32)
^next(%n: !velk.i32):
  velk.return
}

// CHECK-LABEL: velk.coroutine nested @nested_visibility() {
velk.coroutine nested @nested_visibility() {
  velk.unreachable
}

// Procedures call coroutines too; the call resolves in the nearest symbol
// table.
// CHECK-LABEL: module @inner
// CHECK:         velk.coroutine @local
// CHECK:         velk.procedure initial {
// CHECK-NEXT:      velk.call_coroutine @local() : () -> ()
module @inner {
  velk.coroutine @local() {
    velk.return
  }
  velk.procedure initial {
    velk.call_coroutine @local() : () -> ()
    velk.return
  }
}
