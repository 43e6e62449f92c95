// Two checks fail verification without a message: nothing at all is printed,
// neither a diagnostic nor the IR.
// RUN: not velk-opt %s --split-input-file 2>&1 | FileCheck %s --allow-empty
// CHECK-NOT: {{error|note|module|func}}

// A resize keeps the element type.
func.func @resize_other_element(%q: !velk.queue<i32, 0>) {
  %0 = velk.queue.resize %q : <i32, 0> -> <i8, 0>
  return
}

// -----

// One element is read from one index: two values fail even when they are
// equal constants.
func.func @extract_one_element_two_indices(%q: !velk.queue<i32, 0>) {
  %i = velk.constant 1 : i32
  %j = velk.constant 1 : i32
  %0 = velk.dyn_queue_extract %q from %i to %j : <i32, 0>, i32 -> i32
  return
}
