// RUN: velk-opt %s --split-input-file --verify-diagnostics

// Where the written type gives another operand's or the result's type, the
// parser tests it at the operation name, before anything is resolved.
func.func @push_non_queue(%r: !velk.ref<i32>, %v: !velk.i32) {
  // expected-error @below {{custom op 'velk.push_back' 'queue' must be ref of a queue type, but got '!velk.ref<i32>'}}
  velk.push_back %v into %r : <i32>
  return
}

// -----

func.func @pop_non_queue(%r: !velk.ref<i32>) {
  // expected-error @below {{custom op 'velk.pop_front' 'queue' must be ref of a queue type, but got '!velk.ref<i32>'}}
  %0 = velk.pop_front from %r : <i32>
  return
}

// -----

func.func @insert_non_queue(%r: !velk.ref<i32>, %v: !velk.i32) {
  // expected-error @below {{custom op 'velk.queue.insert' 'queue' must be ref of a queue type, but got '!velk.ref<i32>'}}
  velk.queue.insert %v into %r at %v : <i32>
  return
}

// -----

// delete and clear derive nothing: a reference to anything parses and fails
// verification.
func.func @delete_non_queue(%r: !velk.ref<i32>, %i: !velk.i32) {
  // expected-error @below {{'velk.queue.delete' op operand #0 must be ref of a queue type, but got '!velk.ref<i32>'}}
  velk.queue.delete index %i of %r : <i32>
  return
}

// -----

func.func @clear_non_queue(%r: !velk.ref<open_uarray<i32>>) {
  // expected-error @below {{'velk.queue.clear' op operand #0 must be ref of a queue type, but got '!velk.ref<open_uarray<i32>>'}}
  velk.queue.clear %r : <open_uarray<i32>>
  return
}

// -----

// A queue value where the reference belongs.
func.func @pop_queue_value(%q: !velk.queue<i32, 10>) {
  // expected-error @below {{custom op 'velk.pop_back' invalid kind of type specified: expected velk.ref, but found '!velk.queue<i32, 10>'}}
  %0 = velk.pop_back from %q : !velk.queue<i32, 10>
  return
}

// -----

func.func @clear_queue_value(%q: !velk.queue<i32, 10>) {
  // expected-error @below {{custom op 'velk.queue.clear' invalid kind of type specified: expected velk.ref, but found '!velk.queue<i32, 10>'}}
  velk.queue.clear %q : !velk.queue<i32, 10>
  return
}

// -----

// The index is always an i32.
func.func @index_not_i32(%q: !velk.ref<queue<i32, 10>>, %i: !velk.l32) {
  // expected-note @above {{prior use here}}
  // expected-error @below {{use of value '%i' expects different type than prior uses: '!velk.i32' vs '!velk.l32'}}
  velk.queue.delete index %i of %q : <queue<i32, 10>>
  return
}

// -----

func.func @index_i64(%q: !velk.ref<queue<i32, 10>>, %i: !velk.i64) {
  // expected-error @below {{'velk.queue.delete' op operand #1 must be 32-bit two-valued integer type, but got '!velk.i64'}}
  "velk.queue.delete"(%q, %i) : (!velk.ref<queue<i32, 10>>, !velk.i64) -> ()
  return
}

// -----

// Types compare by identity: l32 is no i32.
func.func @push_other_element(%q: !velk.ref<queue<i32, 10>>, %v: !velk.l32) {
  // expected-error @below {{'velk.push_front' op failed to verify that queue and element types must match}}
  "velk.push_front"(%q, %v) : (!velk.ref<queue<i32, 10>>, !velk.l32) -> ()
  return
}

// -----

func.func @set_other_item(%q: !velk.ref<queue<i32, 10>>, %i: !velk.i32, %v: !velk.l32) {
  // expected-error @below {{'velk.queue.set' op failed to verify that queue and item types must match}}
  "velk.queue.set"(%q, %i, %v) : (!velk.ref<queue<i32, 10>>, !velk.i32, !velk.l32) -> ()
  return
}

// -----

func.func @pop_other_result(%q: !velk.ref<queue<i32, 10>>) {
  // expected-error @below {{'velk.pop_back' op failed to verify that queue and element types must match}}
  %0 = "velk.pop_back"(%q) : (!velk.ref<queue<i32, 10>>) -> !velk.l32
  return
}

// -----

// The result's own test comes before the relation.
func.func @pop_result_not_unpacked(%q: !velk.ref<queue<i32, 10>>) {
  // expected-error @below {{'velk.pop_back' op result #0 must be unpacked type, but got '!velk.format_string'}}
  %0 = "velk.pop_back"(%q) : (!velk.ref<queue<i32, 10>>) -> !velk.format_string
  return
}

// -----

// The queue first: with every operand wrong, only its message appears.
func.func @queue_reported_first(%r: !velk.ref<i32>, %i: !velk.i64, %f: !velk.format_string) {
  // expected-error @below {{'velk.queue.insert' op operand #0 must be ref of a queue type, but got '!velk.ref<i32>'}}
  "velk.queue.insert"(%r, %i, %f) : (!velk.ref<i32>, !velk.i64, !velk.format_string) -> ()
  return
}

// -----

func.func @no_properties(%q: !velk.ref<queue<i32, 10>>) {
  // expected-error @below {{invalid properties {x = 1 : i64} for op velk.queue.clear: this operation does not support properties}}
  "velk.queue.clear"(%q) <{x = 1}> : (!velk.ref<queue<i32, 10>>) -> ()
  return
}

// -----

func.func @size_four_valued(%q: !velk.queue<i32, 0>) {
  // expected-error @below {{'velk.builtin.size' op result #0 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  %0 = "velk.builtin.size"(%q) : (!velk.queue<i32, 0>) -> !velk.l32
  return
}

// -----

func.func @size_of_reference(%q: !velk.ref<queue<i32, 0>>) {
  // expected-error @below {{'velk.builtin.size' op operand #0 must be a queue type, but got '!velk.ref<queue<i32, 0>>'}}
  %0 = "velk.builtin.size"(%q) : (!velk.ref<queue<i32, 0>>) -> !velk.i32
  return
}

// -----

func.func @resize_of_array(%a: !velk.uarray<4 x i32>) {
  // expected-error @below {{custom op 'velk.queue.resize' invalid kind of type specified: expected velk.queue, but found '!velk.uarray<4 x i32>'}}
  %0 = velk.queue.resize %a : !velk.uarray<4 x i32> -> <i32, 0>
  return
}

// -----

func.func @resize_to_array(%q: !velk.queue<i32, 0>) {
  // expected-error @below {{'velk.queue.resize' op result #0 must be a queue type, but got '!velk.uarray<4 x i32>'}}
  %0 = "velk.queue.resize"(%q) : (!velk.queue<i32, 0>) -> !velk.uarray<4 x i32>
  return
}

// -----

func.func @from_array_other_element(%a: !velk.uarray<4 x i32>) {
  // expected-error @below {{'velk.queue.from_unpacked_array' op Queue element type doesn't match unpacked array element type}}
  %0 = velk.queue.from_unpacked_array %a : <4 x i32> -> <l32, 0>
  return
}

// -----

func.func @from_array_of_queue(%q: !velk.queue<i32, 0>) {
  // expected-error @below {{'velk.queue.from_unpacked_array' op operand #0 must be an unpacked array type, but got '!velk.queue<i32, 0>'}}
  %0 = "velk.queue.from_unpacked_array"(%q) : (!velk.queue<i32, 0>) -> !velk.queue<i32, 0>
  return
}

// -----

// Only the first input that differs is reported, with both element types.
func.func @concat_first_mismatch(%a: !velk.queue<i32, 0>, %b: !velk.queue<i8, 0>, %c: !velk.queue<l8, 0>) {
  // expected-error @below {{'velk.queue.concat' op Queue element type '!velk.i8' doesn't match result element type '!velk.i32'}}
  %0 = velk.queue.concat (%a, %b, %c) : (!velk.queue<i32, 0>, !velk.queue<i8, 0>, !velk.queue<l8, 0>) <i32, 0>
  return
}

// -----

// A non-queue input comes before every element type.
func.func @concat_non_queue(%a: !velk.queue<i32, 0>, %b: !velk.queue<i8, 0>, %c: !velk.i32) {
  // expected-error @below {{'velk.queue.concat' op operand #2 must be variadic of a queue type, but got '!velk.i32'}}
  %0 = "velk.queue.concat"(%a, %b, %c) : (!velk.queue<i32, 0>, !velk.queue<i8, 0>, !velk.i32) -> !velk.queue<i32, 0>
  return
}

// -----

func.func @concat_counts(%a: !velk.queue<i32, 0>) {
  // expected-error @below {{custom op 'velk.queue.concat' number of operands and types do not match: got 2 operands and 1 types}}
  %0 = velk.queue.concat (%a, %a) : (!velk.queue<i32, 0>) <i32, 0>
  return
}

// -----

func.func @extract_index_types(%q: !velk.queue<i32, 0>, %i: !velk.i32, %j: !velk.i64) {
  // expected-error @below {{'velk.dyn_queue_extract' op failed to verify that all of {lowerIdx, upperIdx} have same type}}
  %0 = "velk.dyn_queue_extract"(%q, %i, %j) : (!velk.queue<i32, 0>, !velk.i32, !velk.i64) -> !velk.queue<i32, 0>
  return
}

// -----

// An unpacked type position takes no other type, and names no class.
func.func @extract_index_not_unpacked(%q: !velk.queue<i32, 0>, %i: !velk.i32) {
  // expected-error @below {{custom op 'velk.dyn_queue_extract' invalid kind of type specified}}
  %0 = velk.dyn_queue_extract %q from %i to %i : <i32, 0>, !velk.format_string -> i32
  return
}

// -----

// The reference test has no sentence.
func.func @ref_element_of_value(%q: !velk.queue<i32, 0>, %i: !velk.i32) {
  // expected-error @below {{'velk.dyn_queue_ref_element' op operand #0 must be , but got '!velk.queue<i32, 0>'}}
  %0 = "velk.dyn_queue_ref_element"(%q, %i) : (!velk.queue<i32, 0>, !velk.i32) -> !velk.ref<i32>
  return
}

// -----

func.func @resize_other_element(%q: !velk.queue<i32, 0>) {
  // expected-error @below {{'velk.queue.resize' op Queue element type doesn't match input element type}}
  %0 = velk.queue.resize %q : <i32, 0> -> <i8, 0>
  return
}

// -----

// One element is read from one index: two values fail even when they are
// equal constants.
func.func @extract_one_element_two_indices(%q: !velk.queue<i32, 0>) {
  %i = velk.constant 1 : i32
  %j = velk.constant 1 : i32
  // expected-error @below {{'velk.dyn_queue_extract' op reading one element requires the same value as lower and upper index}}
  %0 = velk.dyn_queue_extract %q from %i to %j : <i32, 0>, i32 -> i32
  return
}
