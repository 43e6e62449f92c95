// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// CHECK-LABEL: func.func private @parameterless
// CHECK-SAME: (!velk.void, !velk.string, !velk.chandle, !velk.event, !velk.null, !velk.time, !velk.format_string)
func.func private @parameterless(!velk.void, !velk.string, !velk.chandle,
                                 !velk.event, !velk.null, !velk.time,
                                 !velk.format_string)

// Integer widths: 0, leading zeros (dropped), the 32-bit maximum. `i32` lexes
// as an MLIR integer-type token and is still a keyword here.
// CHECK-LABEL: func.func private @integers
// CHECK-SAME: (!velk.i1, !velk.l8, !velk.i0, !velk.l7, !velk.i32, !velk.l4294967295)
func.func private @integers(!velk.i1, !velk.l8, !velk.i0, !velk.l007,
                            !velk.i32, !velk.l4294967295)

// CHECK-LABEL: func.func private @reals
// CHECK-SAME: (!velk.f32, !velk.f64)
func.func private @reals(!velk.f32, !velk.f64)

// Scalars nested in a body are written in keyword form and may be read in
// full form.
// CHECK-LABEL: func.func private @nested
// CHECK-SAME: (!velk.ref<l8>, !velk.ref<f32>, !velk.ref<time>, !velk.ref<i1>)
func.func private @nested(!velk.ref<l8>, !velk.ref<!velk.f32>,
                          !velk.ref<!velk.time>, !velk.ref<i1>)
