// RUN: velk-opt %s --verify-roundtrip | FileCheck %s --strict-whitespace
// RUN: velk-opt %s | velk-opt | FileCheck %s --strict-whitespace

// Only the reference's type is written; the full form reads back short. The
// bound plays no part.
// CHECK-LABEL: func.func @storage(
// CHECK-NEXT:    velk.push_back %arg1 into %arg0 : <queue<i32, 10>>{{$}}
// CHECK-NEXT:    velk.push_front %arg1 into %arg0 {velk.tag} : <queue<i32, 10>>{{$}}
// CHECK-NEXT:    %0 = velk.pop_back from %arg0 : <queue<i32, 10>>{{$}}
// CHECK-NEXT:    %1 = velk.pop_front from %arg0 {velk.tag} : <queue<i32, 10>>{{$}}
// CHECK-NEXT:    velk.queue.insert %arg1 into %arg0 at %arg2 : <queue<i32, 10>>{{$}}
// CHECK-NEXT:    velk.queue.set %arg0[%arg2] = %0 : <queue<i32, 10>>{{$}}
// CHECK-NEXT:    velk.queue.delete index %arg2 of %arg0 : <queue<i32, 10>>{{$}}
// CHECK-NEXT:    velk.queue.clear %arg0 {velk.tag} : <queue<i32, 10>>{{$}}
// CHECK-NEXT:    velk.push_back %arg3 into %arg4 : <queue<string, 0>>{{$}}
// CHECK-NEXT:    %2 = velk.pop_back from %arg4 : <queue<string, 0>>{{$}}
// CHECK-NEXT:    velk.queue.set %arg4[%arg2] = %2 : <queue<string, 0>>{{$}}
func.func @storage(%q: !velk.ref<queue<i32, 10>>, %v: !velk.i32, %i: !velk.i32,
                   %s: !velk.string, %u: !velk.ref<queue<string, 0>>) {
  velk.push_back %v into %q : <queue<i32, 10>>
  velk.push_front %v into %q {velk.tag} : !velk.ref<queue<i32, 10>>
  %e = velk.pop_back from %q : !velk.ref<queue<i32, 10>>
  %f = velk.pop_front from %q {velk.tag} : <queue<i32, 10>>
  velk.queue.insert %v into %q at %i : <queue<i32, 10>>
  velk.queue.set %q[%i] = %e : <queue<i32, 10>>
  velk.queue.delete index %i of %q : <queue<i32, 10>>
  velk.queue.clear %q {velk.tag} : <queue<i32, 10>>
  velk.push_back %s into %u : <queue<string, 0>>
  %g = velk.pop_back from %u : <queue<string, 0>>
  velk.queue.set %u[%i] = %g : <queue<string, 0>>
  return
}

// The popped value has the queue's element type.
// CHECK-LABEL: func.func @popped_type(
// CHECK:         %[[E:.*]] = velk.pop_front from %arg0 : <queue<l8, 0>>
// CHECK-NEXT:    return %[[E]] : !velk.l8
func.func @popped_type(%q: !velk.ref<queue<l8, 0>>) -> !velk.l8 {
  %e = velk.pop_front from %q : <queue<l8, 0>>
  return %e : !velk.l8
}

// CHECK-LABEL: func.func @values(
// CHECK-NEXT:    %0 = velk.builtin.size %arg0 : <i32, 0>{{$}}
// CHECK-NEXT:    %1 = velk.builtin.size %arg0 : <i32, 0> {velk.tag}{{$}}
// CHECK-NEXT:    %2 = velk.queue.resize %arg0 : <i32, 0> -> <i32, 8>{{$}}
// CHECK-NEXT:    %3 = velk.queue.resize %arg0 {velk.tag} : <i32, 0> -> <i32, 0>{{$}}
// CHECK-NEXT:    %4 = velk.queue.from_unpacked_array %arg1 : <4 x i32> -> <i32, 0>{{$}}
// CHECK-NEXT:    %5 = velk.queue.from_unpacked_array %arg1 : <4 x i32> -> <i32, 2>{{$}}
// CHECK-NEXT:    %6 = velk.queue.concat (%arg0, %2) : (!velk.queue<i32, 0>, !velk.queue<i32, 8>) <i32, 0>{{$}}
// CHECK-NEXT:    %7 = velk.queue.concat (%arg0) {velk.tag} : (!velk.queue<i32, 0>) <i32, 3>{{$}}
// CHECK-NEXT:    %8 = velk.queue.concat () : () <i32, 0>{{$}}
// CHECK-NEXT:    %9 = velk.dyn_queue_extract %arg0 from %arg2 to %arg2 : <i32, 0>, i32 -> i32{{$}}
// CHECK-NEXT:    %10 = velk.dyn_queue_extract %arg0 from %arg2 to %arg3 : <i32, 0>, i32 -> queue<i32, 0>{{$}}
// CHECK-NEXT:    %11 = velk.dyn_queue_extract %arg0 from %arg2 to %arg3 {velk.tag} : <i32, 0>, i32 -> l1{{$}}
// CHECK-NEXT:    %12 = velk.dyn_queue_ref_element %arg4 from %arg2 : <queue<i32, 0>>, i32 -> <i32>{{$}}
// CHECK-NEXT:    %13 = velk.dyn_queue_ref_element %arg5 from %arg6 {velk.tag} : <i32>, string -> <l8>{{$}}
func.func @values(%q: !velk.queue<i32, 0>, %a: !velk.uarray<4 x i32>,
                  %i: !velk.i32, %j: !velk.i32, %r: !velk.ref<queue<i32, 0>>,
                  %ri: !velk.ref<i32>, %s: !velk.string) {
  %0 = velk.builtin.size %q : <i32, 0>
  %1 = velk.builtin.size %q : !velk.queue<i32, 0> {velk.tag}
  %2 = velk.queue.resize %q : <i32, 0> -> <i32, 8>
  %3 = velk.queue.resize %q {velk.tag} : <i32, 0> -> !velk.queue<i32, 0>
  %4 = velk.queue.from_unpacked_array %a : <4 x i32> -> <i32, 0>
  %5 = velk.queue.from_unpacked_array %a : !velk.uarray<4 x i32> -> <i32, 2>
  %6 = velk.queue.concat (%q, %2) : (!velk.queue<i32, 0>, !velk.queue<i32, 8>) <i32, 0>
  %7 = velk.queue.concat (%q) {velk.tag} : (!velk.queue<i32, 0>) <i32, 3>
  %8 = velk.queue.concat () : () <i32, 0>
  %9 = velk.dyn_queue_extract %q from %i to %i : <i32, 0>, i32 -> i32
  %10 = velk.dyn_queue_extract %q from %i to %j : <i32, 0>, i32 -> queue<i32, 0>
  %11 = velk.dyn_queue_extract %q from %i to %j {velk.tag} : <i32, 0>, i32 -> l1
  %12 = velk.dyn_queue_ref_element %r from %i : <queue<i32, 0>>, i32 -> <i32>
  %13 = velk.dyn_queue_ref_element %ri from %s {velk.tag} : <i32>, string -> <l8>
  return
}

// The size is always an i32.
// CHECK-LABEL: func.func @size_type(
// CHECK:         %[[N:.*]] = velk.builtin.size
// CHECK-NEXT:    return %[[N]] : !velk.i32
func.func @size_type(%q: !velk.queue<i32, 0>) -> !velk.i32 {
  %n = velk.builtin.size %q : <i32, 0>
  return %n : !velk.i32
}
