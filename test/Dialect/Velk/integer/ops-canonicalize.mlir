// RUN: velk-opt %s --canonicalize --verify-roundtrip --split-input-file | velk-opt --split-input-file | FileCheck %s

// Subtraction folds only when rhs is a known zero, whatever lhs is.
// CHECK-LABEL: func.func @sub
// CHECK-SAME: (%[[A:.*]]: !velk.l8, %[[B:.*]]: !velk.i8)
// CHECK-DAG:  %[[C5:.*]] = velk.constant 5 : l8
// CHECK-DAG:  %[[C3:.*]] = velk.constant 3 : l8
// CHECK-DAG:  %[[C0:.*]] = velk.constant 0 : l8
// CHECK-DAG:  %[[X:.*]] = velk.constant bXXXXXXXX : l8
// CHECK-DAG:  %[[X1:.*]] = velk.constant b0000X000 : l8
// CHECK-DAG:  %[[Z1:.*]] = velk.constant b000Z0000 : l8
// CHECK-DAG:  %[[S0:.*]] = velk.sub %[[C5]], %[[C3]] : l8
// CHECK-DAG:  %[[S1:.*]] = velk.sub %[[C0]], %[[A]] : l8
// CHECK-DAG:  %[[S2:.*]] = velk.sub %[[A]], %[[A]] : l8
// CHECK-DAG:  %[[S3:.*]] = velk.sub %[[A]], %[[X]] : l8
// CHECK-DAG:  %[[S4:.*]] = velk.sub %[[A]], %[[X1]] : l8
// CHECK-DAG:  %[[S5:.*]] = velk.sub %[[A]], %[[Z1]] : l8
// CHECK:      return %[[A]], %[[B]], %[[C5]], %[[S0]], %[[S1]], %[[S2]], %[[S3]], %[[S4]], %[[S5]]
func.func @sub(%a: !velk.l8, %b: !velk.i8)
    -> (!velk.l8, !velk.i8, !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8) {
  %zero = velk.constant 0 : l8
  %izero = velk.constant 0 : i8
  %five = velk.constant 5 : l8
  %three = velk.constant 3 : l8
  %x = velk.constant bX : l8
  %x1 = velk.constant b0000X000 : l8
  %z1 = velk.constant b000Z0000 : l8
  %0 = velk.sub %a, %zero : l8
  %1 = velk.sub %b, %izero : i8
  %2 = velk.sub %five, %zero : l8
  %3 = velk.sub %five, %three : l8
  %4 = velk.sub %zero, %a : l8
  %5 = velk.sub %a, %a : l8
  %6 = velk.sub %a, %x : l8
  %7 = velk.sub %a, %x1 : l8
  %8 = velk.sub %a, %z1 : l8
  return %0, %1, %2, %3, %4, %5, %6, %7, %8
      : !velk.l8, !velk.i8, !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8
}

// -----

// Two constants multiply at the width; any unknown bit gives all X.
// CHECK-LABEL: func.func @mul
// CHECK-DAG:  %[[C12:.*]] = velk.constant 12 : l8
// CHECK-DAG:  %[[C0:.*]] = velk.constant 0 : i8
// CHECK-DAG:  %[[C1:.*]] = velk.constant 1 : l8
// CHECK-DAG:  %[[X:.*]] = velk.constant bXXXXXXXX : l8
// CHECK-DAG:  %[[WIDE:.*]] = velk.constant 4722366482869645213696 : i100
// CHECK:      return %[[C12]], %[[C0]], %[[C1]], %[[X]], %[[X]], %[[WIDE]]
func.func @mul() -> (!velk.l8, !velk.i8, !velk.l8, !velk.l8, !velk.l8, !velk.i100) {
  %c3 = velk.constant 3 : l8
  %c4 = velk.constant 4 : l8
  %c16 = velk.constant 16 : i8
  %c255 = velk.constant 255 : l8
  %c0 = velk.constant 0 : l8
  %x = velk.constant b0X00 : l8
  %z = velk.constant b1Z : l8
  %big = velk.constant 1180591620717411303424 : i100
  %wide4 = velk.constant 4 : i100
  %0 = velk.mul %c3, %c4 : l8
  %1 = velk.mul %c16, %c16 : i8
  %2 = velk.mul %c255, %c255 : l8
  %3 = velk.mul %c0, %x : l8
  %4 = velk.mul %z, %c0 : l8
  %5 = velk.mul %big, %wide4 : i100
  return %0, %1, %2, %3, %4, %5 : !velk.l8, !velk.i8, !velk.l8, !velk.l8, !velk.l8, !velk.i100
}

// -----

// One constant operand never folds; a constant lhs moves to the right.
// CHECK-LABEL: func.func @one_constant
// CHECK-SAME: (%[[A:.*]]: !velk.l8, %[[B:.*]]: !velk.l8)
// CHECK-DAG:  %[[C0:.*]] = velk.constant 0 : l8
// CHECK-DAG:  %[[C1:.*]] = velk.constant 1 : l8
// CHECK-DAG:  %[[C2:.*]] = velk.constant 2 : l8
// CHECK-DAG:  %[[M0:.*]] = velk.mul %[[A]], %[[C0]] : l8
// CHECK-DAG:  %[[M1:.*]] = velk.mul %[[A]], %[[C1]] : l8
// CHECK-DAG:  %[[A0:.*]] = velk.add %[[A]], %[[C0]] : l8
// CHECK-DAG:  %[[A1:.*]] = velk.add %[[A]], %[[C0]] : l8
// CHECK-DAG:  %[[A2:.*]] = velk.add %[[C1]], %[[C2]] : l8
// CHECK-DAG:  %[[A3:.*]] = velk.add %[[B]], %[[A]] : l8
// CHECK:      return %[[M0]], %[[M1]], %[[A0]], %[[A1]], %[[A2]], %[[A3]]
func.func @one_constant(%a: !velk.l8, %b: !velk.l8)
    -> (!velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8) {
  %c0 = velk.constant 0 : l8
  %c1 = velk.constant 1 : l8
  %c2 = velk.constant 2 : l8
  %0 = velk.mul %c0, %a : l8
  %1 = velk.mul %a, %c1 : l8
  %2 = velk.add %c0, %a : l8
  %3 = velk.add %a, %c0 : l8
  %4 = velk.add %c1, %c2 : l8
  %5 = velk.add %b, %a : l8
  return %0, %1, %2, %3, %4, %5 : !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8
}

// -----

// Division: unknown bits or a zero divisor give all X in a four-valued type.
// CHECK-LABEL: func.func @divu
// CHECK-DAG:  %[[C3:.*]] = velk.constant 3 : l8
// CHECK-DAG:  %[[C127:.*]] = velk.constant 127 : l8
// CHECK-DAG:  %[[X:.*]] = velk.constant bXXXXXXXX : l8
// CHECK-DAG:  %[[WIDE:.*]] = velk.constant 295147905179352825856 : l100
// CHECK:      return %[[C3]], %[[C127]], %[[X]], %[[X]], %[[X]], %[[WIDE]]
func.func @divu() -> (!velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l100) {
  %c7 = velk.constant 7 : l8
  %c2 = velk.constant 2 : l8
  %c255 = velk.constant 255 : l8
  %c0 = velk.constant 0 : l8
  %z = velk.constant b0Z : l8
  %big = velk.constant 1180591620717411303424 : l100
  %wide4 = velk.constant 4 : l100
  %0 = velk.divu %c7, %c2 : l8
  %1 = velk.divu %c255, %c2 : l8
  %2 = velk.divu %c7, %c0 : l8
  %3 = velk.divu %c0, %c0 : l8
  %4 = velk.divu %z, %c2 : l8
  %5 = velk.divu %big, %wide4 : l100
  return %0, %1, %2, %3, %4, %5 : !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l100
}

// -----

// Signed division rounds toward zero; INT_MIN / -1 is INT_MIN.
// CHECK-LABEL: func.func @divs
// CHECK-DAG:  %[[M3:.*]] = velk.constant 253 : l8
// CHECK-DAG:  %[[C0:.*]] = velk.constant 0 : l8
// CHECK-DAG:  %[[MIN:.*]] = velk.constant 128 : l8
// CHECK-DAG:  %[[X:.*]] = velk.constant bXXXXXXXX : l8
// CHECK:      return %[[M3]], %[[C0]], %[[MIN]], %[[X]]
func.func @divs() -> (!velk.l8, !velk.l8, !velk.l8, !velk.l8) {
  %m7 = velk.constant -7 : l8
  %c2 = velk.constant 2 : l8
  %m1 = velk.constant -1 : l8
  %min = velk.constant -128 : l8
  %c0 = velk.constant 0 : l8
  %0 = velk.divs %m7, %c2 : l8
  %1 = velk.divs %m1, %c2 : l8
  %2 = velk.divs %min, %m1 : l8
  %3 = velk.divs %m7, %c0 : l8
  return %0, %1, %2, %3 : !velk.l8, !velk.l8, !velk.l8, !velk.l8
}

// -----

// A two-valued type cannot hold the X of a division by zero: no fold, so the
// output still reads back.
// CHECK-LABEL: func.func @div_two_valued
// CHECK-DAG:  %[[C7:.*]] = velk.constant 7 : i8
// CHECK-DAG:  %[[C0:.*]] = velk.constant 0 : i8
// CHECK-DAG:  %[[U:.*]] = velk.divu %[[C7]], %[[C0]] : i8
// CHECK-DAG:  %[[S:.*]] = velk.divs %[[C7]], %[[C0]] : i8
// CHECK-DAG:  %[[Q:.*]] = velk.constant 3 : i8
// CHECK:      return %[[U]], %[[S]], %[[Q]]
func.func @div_two_valued() -> (!velk.i8, !velk.i8, !velk.i8) {
  %c7 = velk.constant 7 : i8
  %c0 = velk.constant 0 : i8
  %c2 = velk.constant 2 : i8
  %0 = velk.divu %c7, %c0 : i8
  %1 = velk.divs %c7, %c0 : i8
  %2 = velk.divs %c7, %c2 : i8
  return %0, %1, %2 : !velk.i8, !velk.i8, !velk.i8
}

// -----

// Remainders, shifts, comparisons, unary operations and reductions never
// evaluate constants.
// CHECK-LABEL: func.func @no_evaluation
// CHECK-COUNT-12: velk.{{modu|mods|shl|shr|ashr|eq|wildcard_ne|case_eq|ult|sge|neg|not|reduce_and}}
// CHECK-NOT:  velk.{{modu|mods|shl|shr|ashr|eq|wildcard_ne|case_eq|ult|sge|neg|not|reduce_and}}
// CHECK:      return
func.func @no_evaluation() -> (!velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8,
                               !velk.l1, !velk.l1, !velk.i1, !velk.l1, !velk.l1,
                               !velk.l8, !velk.l8) {
  %c7 = velk.constant 7 : l8
  %c0 = velk.constant 0 : l8
  %c2 = velk.constant 2 : l8
  %0 = velk.modu %c7, %c2 : l8
  %1 = velk.mods %c7, %c0 : l8
  %2 = velk.shl %c7, %c2 : l8, l8
  %3 = velk.shr %c7, %c2 : l8, l8
  %4 = velk.ashr %c7, %c2 : l8, l8
  %5 = velk.eq %c7, %c2 : l8 -> l1
  %6 = velk.wildcard_ne %c7, %c2 : l8 -> l1
  %7 = velk.case_eq %c7, %c7 : l8
  %8 = velk.ult %c7, %c2 : l8 -> l1
  %9 = velk.sge %c7, %c2 : l8 -> l1
  %10 = velk.neg %c7 : l8
  %11 = velk.not %c7 : l8
  return %0, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11
      : !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l1, !velk.l1,
        !velk.i1, !velk.l1, !velk.l1, !velk.l8, !velk.l8
}

// -----

// Constants move to the right of the commutative operations only.
// CHECK-LABEL: func.func @commutative
// CHECK-SAME: (%[[A:.*]]: !velk.l8)
// CHECK-DAG:  %[[C:.*]] = velk.constant 7 : l8
// CHECK-DAG:  velk.and %[[A]], %[[C]] : l8
// CHECK-DAG:  velk.or %[[A]], %[[C]] : l8
// CHECK-DAG:  velk.xor %[[A]], %[[C]] : l8
// CHECK-DAG:  velk.eq %[[A]], %[[C]] : l8 -> l1
// CHECK-DAG:  velk.ne %[[A]], %[[C]] : l8 -> l1
// CHECK-DAG:  velk.case_eq %[[A]], %[[C]] : l8
// CHECK-DAG:  velk.case_ne %[[A]], %[[C]] : l8
// CHECK-DAG:  velk.casez_eq %[[A]], %[[C]] : l8
// CHECK-DAG:  velk.casexz_eq %[[A]], %[[C]] : l8
// CHECK-DAG:  velk.wildcard_eq %[[C]], %[[A]] : l8 -> l1
// CHECK-DAG:  velk.wildcard_ne %[[C]], %[[A]] : l8 -> l1
// CHECK-DAG:  velk.ult %[[C]], %[[A]] : l8 -> l1
// CHECK-DAG:  velk.sub %[[C]], %[[A]] : l8
// CHECK-DAG:  velk.shl %[[C]], %[[A]] : l8, l8
func.func @commutative(%a: !velk.l8) -> (!velk.l8, !velk.l8, !velk.l8, !velk.l1, !velk.l1,
                                         !velk.i1, !velk.i1, !velk.i1, !velk.i1,
                                         !velk.l1, !velk.l1, !velk.l1, !velk.l8, !velk.l8) {
  %c = velk.constant 7 : l8
  %0 = velk.and %c, %a : l8
  %1 = velk.or %c, %a : l8
  %2 = velk.xor %c, %a : l8
  %3 = velk.eq %c, %a : l8 -> l1
  %4 = velk.ne %c, %a : l8 -> l1
  %5 = velk.case_eq %c, %a : l8
  %6 = velk.case_ne %c, %a : l8
  %7 = velk.casez_eq %c, %a : l8
  %8 = velk.casexz_eq %c, %a : l8
  %9 = velk.wildcard_eq %c, %a : l8 -> l1
  %10 = velk.wildcard_ne %c, %a : l8 -> l1
  %11 = velk.ult %c, %a : l8 -> l1
  %12 = velk.sub %c, %a : l8
  %13 = velk.shl %c, %a : l8, l8
  return %0, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13
      : !velk.l8, !velk.l8, !velk.l8, !velk.l1, !velk.l1, !velk.i1, !velk.i1, !velk.i1,
        !velk.i1, !velk.l1, !velk.l1, !velk.l1, !velk.l8, !velk.l8
}

// -----

// A boolean cast of a one-bit value is that value; nothing else folds.
// CHECK-LABEL: func.func @bool_cast
// CHECK-SAME: (%[[A:.*]]: !velk.l1, %[[B:.*]]: !velk.i1, %[[C:.*]]: !velk.l8)
// CHECK-DAG:  %[[K:.*]] = velk.constant 1 : l8
// CHECK-DAG:  %[[R0:.*]] = velk.bool_cast %[[C]] : l8 -> l1
// CHECK-DAG:  %[[R1:.*]] = velk.bool_cast %[[K]] : l8 -> l1
// CHECK:      return %[[A]], %[[B]], %[[R0]], %[[R1]]
func.func @bool_cast(%a: !velk.l1, %b: !velk.i1, %c: !velk.l8)
    -> (!velk.l1, !velk.i1, !velk.l1, !velk.l1) {
  %k = velk.constant 1 : l8
  %0 = velk.bool_cast %a : l1 -> l1
  %1 = velk.bool_cast %b : i1 -> i1
  %2 = velk.bool_cast %c : l8 -> l1
  %3 = velk.bool_cast %k : l8 -> l1
  return %0, %1, %2, %3 : !velk.l1, !velk.i1, !velk.l1, !velk.l1
}


// -----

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
