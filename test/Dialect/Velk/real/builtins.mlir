// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// One written type, the operand's, which the result has too.
// CHECK-LABEL: func.func @math
// CHECK-SAME: (%[[X:.+]]: !velk.f64)
func.func @math(%x: !velk.f64) {
  // CHECK-NEXT: velk.builtin.sin %[[X]] : f64
  // GENERIC: "velk.builtin.sin"(%{{.+}}) : (!velk.f64) -> !velk.f64
  %sin = velk.builtin.sin %x : f64
  // CHECK-NEXT: velk.builtin.cos %[[X]] : f64
  %cos = velk.builtin.cos %x : f64
  // CHECK-NEXT: velk.builtin.tan %[[X]] : f64
  %tan = velk.builtin.tan %x : f64
  // CHECK-NEXT: velk.builtin.asin %[[X]] : f64
  %asin = velk.builtin.asin %x : f64
  // CHECK-NEXT: velk.builtin.acos %[[X]] : f64
  %acos = velk.builtin.acos %x : f64
  // CHECK-NEXT: velk.builtin.atan %[[X]] : f64
  %atan = velk.builtin.atan %x : f64
  // CHECK-NEXT: velk.builtin.sinh %[[X]] : f64
  %sinh = velk.builtin.sinh %x : f64
  // CHECK-NEXT: velk.builtin.cosh %[[X]] : f64
  %cosh = velk.builtin.cosh %x : f64
  // CHECK-NEXT: velk.builtin.tanh %[[X]] : f64
  %tanh = velk.builtin.tanh %x : f64
  // CHECK-NEXT: velk.builtin.asinh %[[X]] : f64
  %asinh = velk.builtin.asinh %x : f64
  // CHECK-NEXT: velk.builtin.acosh %[[X]] : f64
  %acosh = velk.builtin.acosh %x : f64
  // CHECK-NEXT: velk.builtin.atanh %[[X]] : f64
  %atanh = velk.builtin.atanh %x : f64
  // CHECK-NEXT: velk.builtin.exp %[[X]] : f64
  %exp = velk.builtin.exp %x : f64
  // CHECK-NEXT: velk.builtin.ln %[[X]] : f64
  %ln = velk.builtin.ln %x : f64
  // CHECK-NEXT: velk.builtin.log10 %[[X]] : f64
  %log10 = velk.builtin.log10 %x : f64
  // CHECK-NEXT: velk.builtin.sqrt %[[X]] : f64
  %sqrt = velk.builtin.sqrt %x : f64
  // CHECK-NEXT: velk.builtin.floor %[[X]] : f64
  %floor = velk.builtin.floor %x : f64
  // CHECK-NEXT: velk.builtin.ceil %[[X]] : f64
  %ceil = velk.builtin.ceil %x : f64
  // CHECK-NEXT: velk.builtin.sqrt %[[X]] {note} : f64
  // GENERIC: "velk.builtin.sqrt"(%{{.+}}) {note} : (!velk.f64) -> !velk.f64
  %0 = velk.builtin.sqrt %x {note} : !velk.f64
  return
}

// The integer-to-real forms write the operand type, the real-to-integer forms
// none: the operand is resolved as f64 or f32.
// CHECK-LABEL: func.func @bits
// CHECK-SAME: (%[[I64:.+]]: !velk.i64, %[[I32:.+]]: !velk.i32, %[[X:.+]]: !velk.f64, %[[S:.+]]: !velk.f32)
func.func @bits(%i64: !velk.i64, %i32: !velk.i32, %x: !velk.f64, %s: !velk.f32) {
  // CHECK-NEXT: velk.builtin.bitstoreal %[[I64]] : i64
  // GENERIC: "velk.builtin.bitstoreal"(%{{.+}}) : (!velk.i64) -> !velk.f64
  %0 = velk.builtin.bitstoreal %i64 : i64
  // CHECK-NEXT: velk.builtin.bitstoreal %[[I64]] {note} : i64
  %1 = velk.builtin.bitstoreal %i64 {note} : !velk.i64
  // CHECK-NEXT: velk.builtin.bitstoshortreal %[[I32]] : i32
  // GENERIC: "velk.builtin.bitstoshortreal"(%{{.+}}) : (!velk.i32) -> !velk.f32
  %2 = velk.builtin.bitstoshortreal %i32 : i32
  // CHECK-NEXT: velk.builtin.realtobits %[[X]]{{$}}
  %3 = velk.builtin.realtobits %x
  // CHECK-NEXT: velk.builtin.shortrealtobits %[[S]] {note}{{$}}
  // GENERIC: "velk.builtin.shortrealtobits"(%{{.+}}) {note} : (!velk.f32) -> !velk.i32
  %4 = velk.builtin.shortrealtobits %s {note}
  return
}

// The result has the operand's type, width and domain included.
// CHECK-LABEL: func.func @clog2
// CHECK-SAME: (%[[L8:.+]]: !velk.l8, %[[I1:.+]]: !velk.i1, %[[I128:.+]]: !velk.i128)
func.func @clog2(%l8: !velk.l8, %i1: !velk.i1, %i128: !velk.i128) -> (!velk.l8, !velk.i1, !velk.i128) {
  // CHECK-NEXT: %[[A:.+]] = velk.builtin.clog2 %[[L8]] : l8
  // GENERIC: "velk.builtin.clog2"(%{{.+}}) : (!velk.l8) -> !velk.l8
  %0 = velk.builtin.clog2 %l8 : l8
  // CHECK-NEXT: %[[B:.+]] = velk.builtin.clog2 %[[I1]] {note} : i1
  %1 = velk.builtin.clog2 %i1 {note} : !velk.i1
  // CHECK-NEXT: %[[C:.+]] = velk.builtin.clog2 %[[I128]] : i128
  // GENERIC: "velk.builtin.clog2"(%{{.+}}) : (!velk.i128) -> !velk.i128
  %2 = velk.builtin.clog2 %i128 : i128
  // CHECK-NEXT: return %[[A]], %[[B]], %[[C]]
  return %0, %1, %2 : !velk.l8, !velk.i1, !velk.i128
}
