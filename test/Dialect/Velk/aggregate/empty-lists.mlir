// Operations without operands print single spaces around their empty lists.
// RUN: velk-opt %s --verify-roundtrip | FileCheck %s --strict-whitespace
// RUN: velk-opt %s | velk-opt | FileCheck %s --strict-whitespace

// CHECK: = velk.concat : () -> i0{{$}}
// CHECK: = velk.concat_ref : () -> <i0>{{$}}
// CHECK: = velk.struct_create : -> struct<{}>{{$}}
// CHECK: = velk.array_create : -> array<0 x l8>{{$}}
// CHECK: = velk.concat %{{.*}}, %{{.*}} : (!velk.l8, !velk.i4) -> l12{{$}}
// CHECK: = velk.struct_create %{{.*}} : !velk.l8 -> struct<{x: l8}>{{$}}
func.func @f(%a: !velk.l8, %b: !velk.i4) {
  %0 = velk.concat : () -> i0
  %1 = velk.concat_ref : () -> <i0>
  %2 = velk.struct_create : -> struct<{}>
  %3 = velk.array_create : -> array<0 x l8>
  %4 = velk.concat %a, %b : (!velk.l8, !velk.i4) -> l12
  %5 = velk.struct_create %a : !velk.l8 -> struct<{x: l8}>
  return
}
