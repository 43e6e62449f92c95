// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s

// Any two nullable handles compare, whatever their kinds and classes.
// CHECK-LABEL: func.func @compare
// CHECK-NEXT:    %0 = velk.null
// CHECK-NEXT:    %1 = velk.null {velk.tag}
// CHECK-NEXT:    %2 = velk.handle_eq %arg0, %0 : !velk.class<@C> : !velk.null -> i1
// CHECK-NEXT:    %3 = velk.handle_ne %arg2, %arg2 {velk.tag} : !velk.chandle : !velk.chandle -> i1
// CHECK-NEXT:    %4 = velk.handle_eq %arg2, %arg0 : !velk.chandle : !velk.class<@C> -> i1
// CHECK-NEXT:    %5 = velk.handle_eq %0, %1 : !velk.null : !velk.null -> i1
// CHECK-NEXT:    %6 = velk.handle_case_eq %arg0, %arg1 : !velk.class<@C>, !velk.class<@D>
// CHECK-NEXT:    %7 = velk.handle_case_ne %arg1, %0 {velk.tag} : !velk.class<@D>, !velk.null
// CHECK-NEXT:    return %2, %6 : !velk.i1, !velk.i1
func.func @compare(%c: !velk.class<@C>, %d: !velk.class<@D>, %p: !velk.chandle)
    -> (!velk.i1, !velk.i1) {
  %n = velk.null
  %m = velk.null {velk.tag}
  %0 = velk.handle_eq %c, %n : !velk.class<@C> : !velk.null -> i1
  // The result type reads in full form too.
  %1 = velk.handle_ne %p, %p {velk.tag} : !velk.chandle : !velk.chandle -> !velk.i1
  %2 = velk.handle_eq %p, %c : !velk.chandle : !velk.class<@C> -> i1
  %3 = velk.handle_eq %n, %m : !velk.null : !velk.null -> i1
  // The case forms never write their result: it is i1.
  %4 = velk.handle_case_eq %c, %d : !velk.class<@C>, !velk.class<@D>
  %5 = velk.handle_case_ne %d, %n {velk.tag} : !velk.class<@D>, !velk.null
  return %0, %4 : !velk.i1, !velk.i1
}
