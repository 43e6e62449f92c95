// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=TYPES

// The written type is the operand's for the three inferring conversions and
// the result's for velk.sbv_to_packed.

// CHECK-LABEL: func.func @builtin
// TYPES-LABEL: sym_name = "builtin"
func.func @builtin(%v: !velk.i8, %s: si8, %u: ui8, %b: i8, %z: !velk.i0) {
  // CHECK: velk.to_builtin_int %{{.*}} : i8
  // TYPES: "velk.to_builtin_int"(%{{.*}}) : (!velk.i8) -> i8
  %0 = velk.to_builtin_int %v : i8
  // The signedness of a builtin integer is dropped on the way in, and the
  // way out gives the signless type.
  // CHECK: velk.from_builtin_int %{{.*}} : si8
  // CHECK: velk.from_builtin_int %{{.*}} : ui8
  // CHECK: velk.from_builtin_int %{{.*}} : i8
  // TYPES: "velk.from_builtin_int"(%{{.*}}) : (si8) -> !velk.i8
  // TYPES: "velk.from_builtin_int"(%{{.*}}) : (ui8) -> !velk.i8
  // TYPES: "velk.from_builtin_int"(%{{.*}}) : (i8) -> !velk.i8
  %1 = velk.from_builtin_int %s : si8
  %2 = velk.from_builtin_int %u : ui8
  %3 = velk.from_builtin_int %b : i8
  // TYPES: "velk.to_builtin_int"(%{{.*}}) : (!velk.i8) -> i8
  %4 = velk.to_builtin_int %1 : i8
  // Full forms are read too.
  // CHECK: velk.to_builtin_int %{{.*}} : i0
  %5 = velk.to_builtin_int %z : !velk.i0
  return
}

// CHECK-LABEL: func.func @sbv
// TYPES-LABEL: sym_name = "sbv"
func.func @sbv(%i: !velk.i8, %v: !velk.void, %t: !velk.time,
               %s: !velk.struct<{a: l4, b: i2}>,
               %u: !velk.union<{a: i4, b: i8}>, %a: !velk.array<3 x l2>) {
  // CHECK: velk.packed_to_sbv %{{.*}} : i8
  // CHECK: velk.packed_to_sbv %{{.*}} : void
  // CHECK: velk.packed_to_sbv %{{.*}} : time
  // CHECK: velk.packed_to_sbv %{{.*}} : struct<{a: l4, b: i2}>
  // CHECK: velk.packed_to_sbv %{{.*}} : union<{a: i4, b: i8}>
  // CHECK: velk.packed_to_sbv %{{.*}} : array<3 x l2>
  // TYPES: (!velk.i8) -> !velk.i8
  // TYPES: (!velk.void) -> !velk.i0
  // TYPES: (!velk.time) -> !velk.l64
  // TYPES: (!velk.struct<{a: l4, b: i2}>) -> !velk.l6
  // TYPES: (!velk.union<{a: i4, b: i8}>) -> !velk.i8
  // TYPES: (!velk.array<3 x l2>) -> !velk.l6
  %0 = velk.packed_to_sbv %i : i8
  %1 = velk.packed_to_sbv %v : void
  %2 = velk.packed_to_sbv %t : time
  %3 = velk.packed_to_sbv %s : struct<{a: l4, b: i2}>
  %4 = velk.packed_to_sbv %u : union<{a: i4, b: i8}>
  %5 = velk.packed_to_sbv %a : array<3 x l2>
  // CHECK: velk.sbv_to_packed %{{.*}} : struct<{a: l4, b: i2}>
  // CHECK: velk.sbv_to_packed %{{.*}} : time
  // CHECK: velk.sbv_to_packed %{{.*}} : void
  // TYPES: (!velk.l6) -> !velk.struct<{a: l4, b: i2}>
  // TYPES: (!velk.l64) -> !velk.time
  // TYPES: (!velk.i0) -> !velk.void
  %6 = velk.sbv_to_packed %3 : struct<{a: l4, b: i2}>
  %7 = velk.sbv_to_packed %2 : time
  %8 = velk.sbv_to_packed %1 : !velk.void
  return
}
