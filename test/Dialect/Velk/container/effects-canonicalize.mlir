// RUN: velk-opt %s --canonicalize | FileCheck %s
// RUN: velk-opt %s --canonicalize | velk-opt | FileCheck %s

// The value operations are pure and go when nothing uses them; queries and
// changes through references, the size built-in and the open array
// operations declare no effects and so stay.
// CHECK-LABEL: func.func @unused(
// CHECK-NEXT:    velk.pop_back
// CHECK-NEXT:    velk.builtin.size
// CHECK-NEXT:    velk.assoc_array.exists
// CHECK-NEXT:    velk.assoc_array.size
// CHECK-NEXT:    velk.assoc_array_extract_ref
// CHECK-NEXT:    velk.assoc_array.first
// CHECK-NEXT:    velk.open_uarray_create
// CHECK-NEXT:    velk.open_uarray_size
// CHECK-NEXT:    velk.open_uarray_delete
// CHECK-NEXT:    return
func.func @unused(%r: !velk.ref<queue<i32, 0>>, %q: !velk.queue<i32, 0>,
                  %a: !velk.uarray<4 x i32>, %i: !velk.i32,
                  %aa: !velk.ref<assoc_array<i32, string>>,
                  %av: !velk.assoc_array<i32, string>, %k: !velk.string,
                  %kr: !velk.ref<string>) {
  %0 = velk.pop_back from %r : <queue<i32, 0>>
  %1 = velk.builtin.size %q : <i32, 0>
  %2 = velk.queue.resize %q : <i32, 0> -> <i32, 4>
  %3 = velk.queue.from_unpacked_array %a : <4 x i32> -> <i32, 0>
  %4 = velk.queue.concat (%q) : (!velk.queue<i32, 0>) <i32, 0>
  %5 = velk.dyn_queue_extract %q from %i to %i : <i32, 0>, i32 -> i32
  %6 = velk.dyn_queue_ref_element %r from %i : <queue<i32, 0>>, i32 -> <i32>
  %7 = velk.assoc_array.exists %k in %aa : <assoc_array<i32, string>>
  %8 = velk.assoc_array.size %aa : <assoc_array<i32, string>>
  %9 = velk.assoc_array_extract %av[%k] : <i32, string>
  %10 = velk.assoc_array_extract_ref %aa[%k] : <assoc_array<i32, string>>
  %11 = velk.assoc_array.first to %kr from %aa : <assoc_array<i32, string>>
  %12 = velk.open_uarray_create %i : i32 -> <i8>
  %13 = velk.open_uarray_size %12 : <i8>
  %14 = velk.open_uarray_delete %12 : <i8>
  %15 = velk.uarray_cmp eq %a, %a : <4 x i32> -> i1
  %16 = velk.queue.cmp ne %q, %q : <i32, 0>
  return
}
