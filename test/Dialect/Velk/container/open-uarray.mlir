// RUN: velk-opt %s --verify-roundtrip | FileCheck %s --strict-whitespace
// RUN: velk-opt %s | velk-opt | FileCheck %s --strict-whitespace

// Any integer is a size, of any domain; the element type is free. The void
// and i32 results are not written.
// CHECK-LABEL: func.func @open_arrays(
// CHECK-NEXT:    %0 = velk.open_uarray_create %arg0 : i32 -> <i8>{{$}}
// CHECK-NEXT:    %1 = velk.open_uarray_create %arg1 {velk.tag} : l8 -> <string>{{$}}
// CHECK-NEXT:    %2 = velk.open_uarray_size %0 : <i8>{{$}}
// CHECK-NEXT:    %3 = velk.open_uarray_size %0 {velk.tag} : <i8>{{$}}
// CHECK-NEXT:    %4 = velk.open_uarray_delete %1 : <string>{{$}}
// CHECK-NEXT:    %5 = velk.open_uarray_delete %0 {velk.tag} : <i8>{{$}}
// CHECK-NEXT:    return %2, %4 : !velk.i32, !velk.void
func.func @open_arrays(%n: !velk.i32, %m: !velk.l8) -> (!velk.i32, !velk.void) {
  %a = velk.open_uarray_create %n : i32 -> <i8>
  %b = velk.open_uarray_create %m {velk.tag} : !velk.l8 -> !velk.open_uarray<string>
  %size = velk.open_uarray_size %a : <i8>
  %size2 = velk.open_uarray_size %a {velk.tag} : !velk.open_uarray<i8>
  %done = velk.open_uarray_delete %b : <string>
  %done2 = velk.open_uarray_delete %a {velk.tag} : <i8>
  return %size, %done : !velk.i32, !velk.void
}
