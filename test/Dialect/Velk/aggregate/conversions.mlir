// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=TYPES

// CHECK-LABEL: func.func @conversions
func.func @conversions(%l: !velk.l8, %i: !velk.i4, %b: i8,
                       %s: !velk.struct<{a: i8}>) {
  // velk.conversion writes both types in full; a bare i8 is the builtin
  // integer.
  // CHECK: velk.conversion %{{.*}} : !velk.l8 -> !velk.i8
  %0 = velk.conversion %l : !velk.l8 -> !velk.i8
  // CHECK: velk.conversion %{{.*}} : i8 -> !velk.struct<{a: i8}>
  %1 = velk.conversion %b : i8 -> !velk.struct<{a: i8}>
  // CHECK: velk.conversion %{{.*}} : !velk.struct<{a: i8}> -> !velk.struct<{a: i8}>
  %2 = velk.conversion %s : !velk.struct<{a: i8}> -> !velk.struct<{a: i8}>
  // CHECK: velk.trunc %{{.*}} : l8 -> l4
  %3 = velk.trunc %l : l8 -> l4
  // CHECK: velk.zext %{{.*}} : i4 -> i8
  %4 = velk.zext %i : !velk.i4 -> !velk.i8
  // CHECK: velk.sext %{{.*}} : l8 -> l9
  %5 = velk.sext %l : l8 -> l9
  // The domain casts write the input type only.
  // CHECK: velk.int_to_logic %{{.*}} : i4
  // TYPES: "velk.int_to_logic"(%{{.*}}) : (!velk.i4) -> !velk.l4
  %6 = velk.int_to_logic %i : i4
  // CHECK: velk.logic_to_int %{{.*}} : l8
  // TYPES: "velk.logic_to_int"(%{{.*}}) : (!velk.l8) -> !velk.i8
  %7 = velk.logic_to_int %l : l8
  return
}
