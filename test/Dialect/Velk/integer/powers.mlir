// RUN: velk-opt %s --canonicalize --verify-roundtrip --split-input-file | velk-opt --split-input-file | FileCheck %s

// A known exponent of 0 gives 1, whatever the base; a known base of 1 gives
// itself, whatever the exponent.
// CHECK-LABEL: func.func @folds
// CHECK-SAME: (%[[A:.*]]: !velk.l8, %[[B:.*]]: !velk.i4)
// CHECK-DAG:  %[[ONE:.*]] = velk.constant 1 : l8
// CHECK-DAG:  %[[IONE:.*]] = velk.constant 1 : i4
// CHECK:      return %[[ONE]], %[[ONE]], %[[IONE]], %[[ONE]], %[[ONE]], %[[ONE]], %[[ONE]]
func.func @folds(%a: !velk.l8, %b: !velk.i4)
    -> (!velk.l8, !velk.l8, !velk.i4, !velk.l8, !velk.l8, !velk.l8, !velk.l8) {
  %zero = velk.constant 0 : l8
  %izero = velk.constant 0 : i4
  %one = velk.constant 1 : l8
  %x = velk.constant bX : l8
  %xone = velk.constant b000X0001 : l8
  %0 = velk.powu %a, %zero : l8
  %1 = velk.pows %x, %zero : l8
  %2 = velk.pows %b, %izero : i4
  %3 = velk.powu %one, %a : l8
  %4 = velk.pows %one, %x : l8
  %5 = velk.powu %one, %zero : l8
  // Value bits 1 with an unknown bit: not a known 1, but the exponent is 0.
  %6 = velk.powu %xone, %zero : l8
  return %0, %1, %2, %3, %4, %5, %6 : !velk.l8, !velk.l8, !velk.i4, !velk.l8, !velk.l8, !velk.l8, !velk.l8
}

// -----

// Other constants are left alone, and so is a zero-width power, which has no
// room for the 1.
// CHECK-LABEL: func.func @no_folds
// CHECK-COUNT-5: velk.pow
// CHECK-NOT: velk.pow
func.func @no_folds(%a: !velk.l8, %e: !velk.i0)
    -> (!velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.i0) {
  %c3 = velk.constant 3 : l8
  %c2 = velk.constant 2 : l8
  %zero = velk.constant 0 : l8
  %x = velk.constant bX : l8
  %xone = velk.constant b000X0001 : l8
  %izero = velk.constant 0 : i0
  %0 = velk.powu %c3, %c2 : l8
  %1 = velk.pows %zero, %a : l8
  %2 = velk.powu %x, %c2 : l8
  %3 = velk.pows %xone, %a : l8
  %4 = velk.powu %e, %izero : i0
  return %0, %1, %2, %3, %4 : !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.i0
}

// -----

// An unsigned power of 2 is a shift of 1.
// CHECK-LABEL: func.func @powu_of_two
// CHECK-SAME: (%[[N:.*]]: !velk.l8)
// CHECK-NEXT: %[[ONE:.*]] = velk.constant 1 : l8
// CHECK-NEXT: %[[SHL:.*]] = velk.shl %[[ONE]], %[[N]] : l8, l8
// CHECK-NEXT: return %[[SHL]]
func.func @powu_of_two(%n: !velk.l8) -> !velk.l8 {
  %two = velk.constant 2 : l8
  %0 = velk.powu %two, %n : l8
  return %0 : !velk.l8
}

// -----

// A signed power of 2 is 0 for a negative exponent, else a shift of 1.
// CHECK-LABEL: func.func @pows_of_two
// CHECK-SAME: (%[[N:.*]]: !velk.i32)
// CHECK-NEXT: %[[ONE:.*]] = velk.constant 1 : i32
// CHECK-NEXT: %[[ZERO:.*]] = velk.constant 0 : i32
// CHECK-NEXT: %[[SHL:.*]] = velk.shl %[[ONE]], %[[N]] : i32, i32
// CHECK-NEXT: %[[NEG:.*]] = velk.slt %[[N]], %[[ZERO]] : i32 -> i1
// CHECK-NEXT: %[[R:.*]] = velk.conditional %[[NEG]] : i1 -> i32 {
// CHECK-NEXT:   velk.yield %[[ZERO]] : i32
// CHECK-NEXT: } {
// CHECK-NEXT:   velk.yield %[[SHL]] : i32
// CHECK-NEXT: }
// CHECK-NEXT: return %[[R]]
func.func @pows_of_two(%n: !velk.i32) -> !velk.i32 {
  %two = velk.constant 2 : i32
  %0 = velk.pows %two, %n : i32
  return %0 : !velk.i32
}

// -----

// 2 is read unsigned: a two-bit base 10 qualifies, and a constant exponent
// does not fold first.
// CHECK-LABEL: func.func @two_bit_base
// CHECK-SAME: (%[[N:.*]]: !velk.l2)
// CHECK-DAG:  %[[ONE:.*]] = velk.constant 1 : l2
// CHECK-DAG:  %[[THREE:.*]] = velk.constant 3 : i8
// CHECK-DAG:  %[[U:.*]] = velk.shl %[[ONE]], %[[N]] : l2, l2
// CHECK-DAG:  velk.slt %[[N]], %{{.*}} : l2 -> l1
// CHECK-DAG:  %[[C:.*]] = velk.conditional %{{.*}} : l1 -> l2 {
// CHECK-DAG:  %[[K:.*]] = velk.shl %{{.*}}, %[[THREE]] : i8, i8
// CHECK:      return %[[U]], %[[C]], %[[K]]
func.func @two_bit_base(%n: !velk.l2) -> (!velk.l2, !velk.l2, !velk.i8) {
  %two = velk.constant b10 : l2
  %itwo = velk.constant 2 : i8
  %three = velk.constant 3 : i8
  %0 = velk.powu %two, %n : l2
  %1 = velk.pows %two, %n : l2
  %2 = velk.powu %itwo, %three : i8
  return %0, %1, %2 : !velk.l2, !velk.l2, !velk.i8
}

// -----

// Not a constant 2: a base with an unknown bit, a block argument, a 4.
// CHECK-LABEL: func.func @not_two
// CHECK-COUNT-3: velk.pow
// CHECK-NOT: velk.shl
func.func @not_two(%b: !velk.l8, %n: !velk.l8) -> (!velk.l8, !velk.l8, !velk.l8) {
  %xtwo = velk.constant b0000001X : l8
  %four = velk.constant 4 : l8
  %0 = velk.powu %xtwo, %n : l8
  %1 = velk.pows %b, %n : l8
  %2 = velk.powu %four, %n : l8
  return %0, %1, %2 : !velk.l8, !velk.l8, !velk.l8
}
