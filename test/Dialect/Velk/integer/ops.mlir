// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s

// CHECK-LABEL: func.func @binary
// CHECK-SAME: (%[[A:.*]]: !velk.l8, %[[B:.*]]: !velk.l8, %[[C:.*]]: !velk.i70, %[[D:.*]]: !velk.i70)
func.func @binary(%a: !velk.l8, %b: !velk.l8, %c: !velk.i70, %d: !velk.i70) {
  // CHECK-NEXT: velk.add %[[A]], %[[B]] : l8
  // CHECK-NEXT: velk.sub %[[A]], %[[B]] : l8
  // CHECK-NEXT: velk.mul %[[A]], %[[B]] : l8
  // CHECK-NEXT: velk.divu %[[A]], %[[B]] : l8
  // CHECK-NEXT: velk.divs %[[A]], %[[B]] : l8
  // CHECK-NEXT: velk.modu %[[A]], %[[B]] : l8
  // CHECK-NEXT: velk.mods %[[A]], %[[B]] : l8
  // CHECK-NEXT: velk.powu %[[A]], %[[B]] : l8
  // CHECK-NEXT: velk.pows %[[A]], %[[B]] : l8
  // CHECK-NEXT: velk.and %[[C]], %[[D]] : i70
  // CHECK-NEXT: velk.or %[[C]], %[[D]] : i70
  // CHECK-NEXT: velk.xor %[[C]], %[[D]] : i70
  // CHECK-NEXT: velk.add %[[A]], %[[B]] {tag} : l8
  // CHECK-NEXT: velk.add %[[A]], %[[B]] : l8
  %0 = velk.add %a, %b : l8
  %1 = velk.sub %a, %b : l8
  %2 = velk.mul %a, %b : l8
  %3 = velk.divu %a, %b : l8
  %4 = velk.divs %a, %b : l8
  %5 = velk.modu %a, %b : l8
  %6 = velk.mods %a, %b : l8
  %7 = velk.powu %a, %b : l8
  %8 = velk.pows %a, %b : l8
  %9 = velk.and %c, %d : i70
  %10 = velk.or %c, %d : i70
  %11 = velk.xor %c, %d : i70
  %12 = velk.add %a, %b {tag} : l8
  // The full dialect form of the type is accepted too.
  %13 = velk.add %a, %b : !velk.l8
  return
}

// CHECK-LABEL: func.func @unary
func.func @unary(%a: !velk.l64, %b: !velk.i1) {
  // CHECK-NEXT: velk.neg %{{.*}} : l64
  // CHECK-NEXT: velk.not %{{.*}} : i1
  %0 = velk.neg %a : l64
  %1 = velk.not %b : i1
  return
}

// The amount has its own width and domain; the result takes the value's type.
// CHECK-LABEL: func.func @shifts
func.func @shifts(%v: !velk.l8, %n: !velk.i3, %m: !velk.l32, %w: !velk.i4, %o: !velk.l1) {
  // CHECK-NEXT: velk.shl %{{.*}}, %{{.*}} : l8, i3
  // CHECK-NEXT: velk.shr %{{.*}}, %{{.*}} : l8, l32
  // CHECK-NEXT: velk.ashr %{{.*}}, %{{.*}} : i4, l1
  %0 = velk.shl %v, %n : l8, i3
  %1 = velk.shr %v, %m : l8, l32
  %2 = velk.ashr %w, %o : i4, l1
  return
}

// CHECK-LABEL: func.func @comparisons
func.func @comparisons(%a: !velk.l8, %b: !velk.l8, %c: !velk.i8, %d: !velk.i8, %e: !velk.i1) {
  // CHECK-NEXT: velk.eq %{{.*}}, %{{.*}} : l8 -> l1
  // CHECK-NEXT: velk.ne %{{.*}}, %{{.*}} : i8 -> i1
  // CHECK-NEXT: velk.wildcard_eq %{{.*}}, %{{.*}} : l8 -> l1
  // CHECK-NEXT: velk.wildcard_ne %{{.*}}, %{{.*}} : i1 -> i1
  // CHECK-NEXT: velk.ult %{{.*}}, %{{.*}} : l8 -> l1
  // CHECK-NEXT: velk.ule %{{.*}}, %{{.*}} : l8 -> l1
  // CHECK-NEXT: velk.ugt %{{.*}}, %{{.*}} : l8 -> l1
  // CHECK-NEXT: velk.uge %{{.*}}, %{{.*}} : l8 -> l1
  // CHECK-NEXT: velk.slt %{{.*}}, %{{.*}} : i8 -> i1
  // CHECK-NEXT: velk.sle %{{.*}}, %{{.*}} : i8 -> i1
  // CHECK-NEXT: velk.sgt %{{.*}}, %{{.*}} : i8 -> i1
  // CHECK-NEXT: velk.sge %{{.*}}, %{{.*}} : i8 -> i1
  %0 = velk.eq %a, %b : l8 -> l1
  %1 = velk.ne %c, %d : i8 -> i1
  %2 = velk.wildcard_eq %a, %b : l8 -> l1
  %3 = velk.wildcard_ne %e, %e : i1 -> i1
  %4 = velk.ult %a, %b : l8 -> l1
  %5 = velk.ule %a, %b : l8 -> l1
  %6 = velk.ugt %a, %b : l8 -> l1
  %7 = velk.uge %a, %b : l8 -> l1
  %8 = velk.slt %c, %d : i8 -> i1
  %9 = velk.sle %c, %d : i8 -> i1
  %10 = velk.sgt %c, %d : i8 -> i1
  %11 = velk.sge %c, %d : i8 -> i1
  return
}

// The case comparisons always give a two-valued bit, which is not written.
// CHECK-LABEL: func.func @case_comparisons
func.func @case_comparisons(%a: !velk.l8, %b: !velk.l8, %c: !velk.i1) -> (!velk.i1, !velk.i1) {
  // CHECK-NEXT: %[[R:.*]] = velk.case_eq %{{.*}}, %{{.*}} : l8
  // CHECK-NEXT: velk.case_ne %{{.*}}, %{{.*}} : l8
  // CHECK-NEXT: velk.casez_eq %{{.*}}, %{{.*}} : l8
  // CHECK-NEXT: %[[S:.*]] = velk.casexz_eq %{{.*}}, %{{.*}} : i1
  // CHECK-NEXT: return %[[R]], %[[S]] : !velk.i1, !velk.i1
  %0 = velk.case_eq %a, %b : l8
  %1 = velk.case_ne %a, %b : l8
  %2 = velk.casez_eq %a, %b : l8
  %3 = velk.casexz_eq %c, %c : i1
  return %0, %3 : !velk.i1, !velk.i1
}

// CHECK-LABEL: func.func @reductions
func.func @reductions(%a: !velk.l8, %b: !velk.i1, %s: !velk.string, %t: !velk.time,
                      %r: !velk.f64, %h: !velk.chandle, %q: !velk.queue<l4, 0>) {
  // CHECK-NEXT: velk.reduce_and %{{.*}} : l8 -> l1
  // CHECK-NEXT: velk.reduce_or %{{.*}} : i1 -> i1
  // CHECK-NEXT: velk.reduce_xor %{{.*}} : l8 -> l1
  // CHECK-NEXT: velk.bool_cast %{{.*}} : string -> i1
  // CHECK-NEXT: velk.bool_cast %{{.*}} : time -> l1
  // CHECK-NEXT: velk.bool_cast %{{.*}} : f64 -> i1
  // CHECK-NEXT: velk.bool_cast %{{.*}} : chandle -> i1
  // CHECK-NEXT: velk.bool_cast %{{.*}} : queue<l4, 0> -> l1
  %0 = velk.reduce_and %a : l8 -> l1
  %1 = velk.reduce_or %b : i1 -> i1
  %2 = velk.reduce_xor %a : l8 -> l1
  %3 = velk.bool_cast %s : string -> i1
  %4 = velk.bool_cast %t : time -> l1
  %5 = velk.bool_cast %r : f64 -> i1
  %6 = velk.bool_cast %h : chandle -> i1
  %7 = velk.bool_cast %q : queue<l4, 0> -> l1
  return
}
