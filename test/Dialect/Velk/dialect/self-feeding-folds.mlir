// RUN: velk-opt %s --canonicalize --verify-roundtrip | velk-opt | FileCheck %s

// In a graph region an operation may feed itself. A fold to the operation's
// own result would read as a change in place that the driver retries without
// end; these stay as they are.
// CHECK-LABEL: velk.module @self
// CHECK-DAG: %[[SUB:.*]] = velk.sub %[[SUB]], %{{.*}} : l8
// CHECK-DAG: %[[CAST:.*]] = velk.bool_cast %[[CAST]] : l1 -> l1
// CHECK-DAG: %[[CONV:.*]] = velk.conversion %[[CONV]] : !velk.l8 -> !velk.l8
// CHECK-DAG: %[[L2I:.*]] = velk.logic_to_int %[[I2L:.*]] : l8
// CHECK-DAG: %[[I2L]] = velk.int_to_logic %[[L2I]] : i8
// CHECK-DAG: %[[T2L:.*]] = velk.time_to_logic %[[L2T:[^ ]*]]
// CHECK-DAG: %[[L2T]] = velk.logic_to_time %[[T2L]]
// CHECK-DAG: %[[C:.*]] = velk.struct_create %[[EC:.*]] : !velk.l8 -> struct<{a: l8}>
// CHECK-DAG: %[[EC]] = velk.struct_extract %[[C]], "a"
// CHECK-DAG: %[[I:.*]] = velk.struct_inject %s, "a", %[[EI:[^ ]*]]
// CHECK-DAG: %[[EI]] = velk.struct_extract %[[I]], "a"
// CHECK-DAG: %[[REAL:.*]] = velk.convert_real %[[REAL]] : f64 -> f64
velk.module @self(in %s : !velk.struct<{a: l8, b: i1}>, out sub : !velk.l8,
                  out cast : !velk.l1, out conv : !velk.l8, out l2i : !velk.i8,
                  out t2l : !velk.l64, out ec : !velk.l8, out ei : !velk.l8,
                  out real : !velk.f64) {
  %zero = velk.constant 0 : l8
  %sub = velk.sub %sub, %zero : l8
  %cast = velk.bool_cast %cast : l1 -> l1
  %conv = velk.conversion %conv : !velk.l8 -> !velk.l8
  %l2i = velk.logic_to_int %i2l : l8
  %i2l = velk.int_to_logic %l2i : i8
  %t2l = velk.time_to_logic %l2t
  %l2t = velk.logic_to_time %t2l
  %c = velk.struct_create %ec : !velk.l8 -> struct<{a: l8}>
  %ec = velk.struct_extract %c, "a" : struct<{a: l8}> -> l8
  %i = velk.struct_inject %s, "a", %ei : struct<{a: l8, b: i1}>, l8
  %ei = velk.struct_extract %i, "a" : struct<{a: l8, b: i1}> -> l8
  %real = velk.convert_real %real : f64 -> f64
  velk.output %sub, %cast, %conv, %l2i, %t2l, %ec, %ei, %real : !velk.l8, !velk.l1, !velk.l8, !velk.i8, !velk.l64, !velk.l8, !velk.l8, !velk.f64
}
