// RUN: velk-opt %s --verify-roundtrip | FileCheck %s --strict-whitespace
// RUN: velk-opt %s | velk-opt | FileCheck %s --strict-whitespace

// Only the array's type is written; the index, key and result types follow
// from it. The full form reads back short.
// CHECK-LABEL: func.func @storage(
// CHECK-NEXT:    velk.assoc_array.clear %arg0 : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    velk.assoc_array.clear %arg0 {velk.tag} : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    velk.assoc_array.delete index %arg1 from %arg0 : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    velk.assoc_array.delete index %arg1 from %arg0 {velk.tag} : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    %0 = velk.assoc_array.exists %arg1 in %arg0 : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    %1 = velk.assoc_array.exists %arg1 in %arg0 {velk.tag} : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    %2 = velk.assoc_array.size %arg0 : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    %3 = velk.assoc_array.size %arg0 : <assoc_array<i32, string>> {velk.tag}{{$}}
// CHECK-NEXT:    return %0, %3 : !velk.i32, !velk.i32
func.func @storage(%aa: !velk.ref<assoc_array<i32, string>>, %k: !velk.string)
    -> (!velk.i32, !velk.i32) {
  velk.assoc_array.clear %aa : <assoc_array<i32, string>>
  velk.assoc_array.clear %aa {velk.tag} : !velk.ref<assoc_array<i32, string>>
  velk.assoc_array.delete index %k from %aa : <assoc_array<i32, string>>
  velk.assoc_array.delete index %k from %aa {velk.tag} : <assoc_array<i32, string>>
  %found = velk.assoc_array.exists %k in %aa : <assoc_array<i32, string>>
  %found2 = velk.assoc_array.exists %k in %aa {velk.tag} : !velk.ref<assoc_array<i32, string>>
  %count = velk.assoc_array.size %aa : <assoc_array<i32, string>>
  %count2 = velk.assoc_array.size %aa : <assoc_array<i32, string>> {velk.tag}
  return %found, %count2 : !velk.i32, !velk.i32
}

// The element type never matters: arrays of one index type take the same
// index.
// CHECK-LABEL: func.func @element_type_free(
// CHECK-NEXT:    velk.assoc_array.delete index %arg2 from %arg0 : <assoc_array<i32, l8>>{{$}}
// CHECK-NEXT:    velk.assoc_array.delete index %arg2 from %arg1 : <assoc_array<string, l8>>{{$}}
func.func @element_type_free(%a: !velk.ref<assoc_array<i32, l8>>,
                             %b: !velk.ref<assoc_array<string, l8>>,
                             %k: !velk.l8) {
  velk.assoc_array.delete index %k from %a : <assoc_array<i32, l8>>
  velk.assoc_array.delete index %k from %b : <assoc_array<string, l8>>
  return
}

// CHECK-LABEL: func.func @access(
// CHECK-NEXT:    %0 = velk.assoc_array_extract %arg0[%arg2] : <i32, string>{{$}}
// CHECK-NEXT:    %1 = velk.assoc_array_extract %arg0[%arg2] {velk.tag} : <i32, string>{{$}}
// CHECK-NEXT:    %2 = velk.assoc_array_extract_ref %arg1[%arg2] : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    %3 = velk.assoc_array_extract_ref %arg1[%arg2] {velk.tag} : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    return %0, %2 : !velk.i32, !velk.ref<i32>
func.func @access(%a: !velk.assoc_array<i32, string>,
                  %ra: !velk.ref<assoc_array<i32, string>>, %i: !velk.string)
    -> (!velk.i32, !velk.ref<i32>) {
  %v = velk.assoc_array_extract %a[%i] : <i32, string>
  %v2 = velk.assoc_array_extract %a[%i] {velk.tag} : !velk.assoc_array<i32, string>
  %r = velk.assoc_array_extract_ref %ra[%i] : <assoc_array<i32, string>>
  %r2 = velk.assoc_array_extract_ref %ra[%i] {velk.tag} : !velk.ref<assoc_array<i32, string>>
  return %v, %r : !velk.i32, !velk.ref<i32>
}

// The key is a reference to the index type; the result an i32.
// CHECK-LABEL: func.func @traversal(
// CHECK-NEXT:    %0 = velk.assoc_array.first to %arg1 from %arg0 : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    %1 = velk.assoc_array.last to %arg1 from %arg0 {velk.tag} : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    %2 = velk.assoc_array.next to %arg1 from %arg0 : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    %3 = velk.assoc_array.prev to %arg1 from %arg0 : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    return %0 : !velk.i32
func.func @traversal(%ra: !velk.ref<assoc_array<i32, string>>,
                     %k: !velk.ref<string>) -> !velk.i32 {
  %f = velk.assoc_array.first to %k from %ra : <assoc_array<i32, string>>
  %l = velk.assoc_array.last to %k from %ra {velk.tag} : <assoc_array<i32, string>>
  %n = velk.assoc_array.next to %k from %ra : !velk.ref<assoc_array<i32, string>>
  %p = velk.assoc_array.prev to %k from %ra : <assoc_array<i32, string>>
  return %f : !velk.i32
}

// Equal element and index types; and an array of arrays, whose element
// reference every operation on a referenced array takes.
// CHECK-LABEL: func.func @nested(
// CHECK-NEXT:    %0 = velk.assoc_array_extract %arg0[%arg3] : <string, string>{{$}}
// CHECK-NEXT:    %1 = velk.assoc_array_extract_ref %arg1[%arg3] : <assoc_array<string, string>>{{$}}
// CHECK-NEXT:    %2 = velk.assoc_array.first to %arg2 from %arg1 : <assoc_array<string, string>>{{$}}
// CHECK-NEXT:    %3 = velk.assoc_array_extract_ref %arg4[%arg5] : <assoc_array<assoc_array<i32, string>, i8>>{{$}}
// CHECK-NEXT:    %4 = velk.assoc_array_extract_ref %3[%arg3] : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    %5 = velk.assoc_array.next to %arg2 from %3 : <assoc_array<i32, string>>{{$}}
// CHECK-NEXT:    %6 = velk.assoc_array.exists %arg3 in %3 : <assoc_array<i32, string>>{{$}}
func.func @nested(%a: !velk.assoc_array<string, string>,
                  %ra: !velk.ref<assoc_array<string, string>>,
                  %k: !velk.ref<string>, %s: !velk.string,
                  %rn: !velk.ref<assoc_array<assoc_array<i32, string>, i8>>,
                  %b: !velk.i8) {
  %0 = velk.assoc_array_extract %a[%s] : <string, string>
  %1 = velk.assoc_array_extract_ref %ra[%s] : <assoc_array<string, string>>
  %2 = velk.assoc_array.first to %k from %ra : <assoc_array<string, string>>
  %inner = velk.assoc_array_extract_ref %rn[%b] : <assoc_array<assoc_array<i32, string>, i8>>
  %3 = velk.assoc_array_extract_ref %inner[%s] : <assoc_array<i32, string>>
  %4 = velk.assoc_array.next to %k from %inner : <assoc_array<i32, string>>
  %5 = velk.assoc_array.exists %s in %inner : <assoc_array<i32, string>>
  return
}
