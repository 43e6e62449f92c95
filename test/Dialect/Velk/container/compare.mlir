// RUN: velk-opt %s --verify-roundtrip | FileCheck %s --strict-whitespace
// RUN: velk-opt %s | velk-opt | FileCheck %s --strict-whitespace
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// The predicate prints as a bare keyword, however it was written; only the
// left type is written, and only the array comparison writes its result.
// CHECK-LABEL: func.func @compare(
// CHECK-NEXT:    %0 = velk.uarray_cmp eq %arg0, %arg1 : <4 x i8> -> i1{{$}}
// CHECK-NEXT:    %1 = velk.uarray_cmp ne %arg0, %arg1 {velk.tag} : <4 x i8> -> i1{{$}}
// CHECK-NEXT:    %2 = velk.uarray_cmp eq %arg0, %arg0 : <4 x i8> -> i1{{$}}
// CHECK-NEXT:    %3 = velk.queue.cmp ne %arg2, %arg3 : <i32, 10>{{$}}
// CHECK-NEXT:    %4 = velk.queue.cmp eq %arg2, %arg2 {velk.tag} : <i32, 10>{{$}}
// CHECK-NEXT:    return %0, %3 : !velk.i1, !velk.i1
// GENERIC:       "velk.uarray_cmp"(%arg0, %arg1) <{predicate = 0 : i64}> : (!velk.uarray<4 x i8>, !velk.uarray<4 x i8>) -> !velk.i1
// GENERIC:       "velk.queue.cmp"(%arg2, %arg3) <{predicate = 1 : i64}> : (!velk.queue<i32, 10>, !velk.queue<i32, 10>) -> !velk.i1
func.func @compare(%a: !velk.uarray<4 x i8>, %b: !velk.uarray<4 x i8>,
                   %p: !velk.queue<i32, 10>, %q: !velk.queue<i32, 10>)
    -> (!velk.i1, !velk.i1) {
  %same = velk.uarray_cmp eq %a, %b : <4 x i8> -> i1
  %diff = velk.uarray_cmp "ne" %a, %b {velk.tag} : <4 x i8> -> i1
  %self = velk.uarray_cmp "eq" %a, %a : !velk.uarray<4 x i8> -> !velk.i1
  %qdiff = velk.queue.cmp ne %p, %q : <i32, 10>
  %qsame = velk.queue.cmp "eq" %p, %p {velk.tag} : !velk.queue<i32, 10>
  return %same, %qdiff : !velk.i1, !velk.i1
}
