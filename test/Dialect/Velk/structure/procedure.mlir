// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// All six kinds; a quoted kind reads like the bare keyword and prints bare.
// CHECK:      velk.procedure initial {
// CHECK:      velk.procedure final {
// CHECK:      velk.procedure always {
// CHECK:      velk.procedure always_comb {
// CHECK:      velk.procedure always_latch {
// CHECK:      velk.procedure always_ff {
// CHECK:      velk.procedure always_ff {
velk.procedure initial {
  velk.unreachable
}
velk.procedure final {
  velk.unreachable
}
velk.procedure always {
  velk.unreachable
}
velk.procedure always_comb {
  velk.unreachable
}
velk.procedure always_latch {
  velk.unreachable
}
velk.procedure always_ff {
  velk.unreachable
}
velk.procedure "always_ff" {
  velk.unreachable
}

// An empty body has no block, and no terminator is added.
// CHECK-NEXT: velk.unreachable
// CHECK-NEXT: }
// CHECK-NEXT: velk.procedure initial {
// CHECK-NEXT: }
velk.procedure initial {
}

// Discardable attributes follow the keyword; the kind never stands among them.
// Later blocks may take arguments, and the body may use values from outside.
// CHECK-LABEL: func.func @outer
// CHECK:       velk.procedure always attributes {tag = "x"} {
// CHECK-NEXT:    cf.br ^bb1(%arg0 : i32)
// CHECK-NEXT:  ^bb1(%{{.*}}: i32):
// CHECK-NEXT:    velk.unreachable
func.func @outer(%x: i32) {
  velk.procedure always attributes {tag = "x"} {
    cf.br ^next(%x : i32)
  ^next(%y: i32):
    velk.unreachable
  }
  return
}
