// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s

// CHECK-LABEL: func.func @select
// CHECK-SAME: (%[[C:.*]]: !velk.l1, %[[A:.*]]: !velk.l8, %[[B:.*]]: !velk.l8)
// CHECK-NEXT:   %[[R:.*]] = velk.conditional %[[C]] {tag} : l1 -> l8 {
// CHECK-NEXT:     velk.yield %[[A]] : l8
// CHECK-NEXT:   } {
// CHECK-NEXT:     %[[S:.*]] = velk.add %[[A]], %[[B]] : l8
// CHECK-NEXT:     velk.yield {note} %[[S]] : l8
// CHECK-NEXT:   }
// CHECK-NEXT:   return %[[R]]
func.func @select(%c: !velk.l1, %a: !velk.l8, %b: !velk.l8) -> !velk.l8 {
  %0 = velk.conditional %c {tag} : l1 -> l8 {
    velk.yield %a : l8
  } {
    %1 = velk.add %a, %b : l8
    velk.yield {note} %1 : l8
  }
  return %0 : !velk.l8
}

// Any unpacked type can be the result; conditionals nest.
// CHECK-LABEL: func.func @unpacked
// CHECK:       velk.conditional %{{.*}} : i1 -> string {
// CHECK:         velk.conditional %{{.*}} : i1 -> ustruct<{a: i1, s: string}> {
// CHECK:           velk.yield %{{.*}} : ustruct<{a: i1, s: string}>
func.func @unpacked(%c: !velk.i1, %s: !velk.string, %t: !velk.string,
                    %u: !velk.ustruct<{a: i1, s: string}>) -> !velk.string {
  %0 = velk.conditional %c : i1 -> string {
    %1 = velk.conditional %c : i1 -> ustruct<{a: i1, s: string}> {
      velk.yield %u : ustruct<{a: i1, s: string}>
    } {
      velk.yield %u : ustruct<{a: i1, s: string}>
    }
    velk.yield %s : string
  } {
    velk.yield %t : string
  }
  return %0 : !velk.string
}
