// RUN: velk-opt %s --split-input-file --verify-diagnostics

func.func @unknown_keyword(%a: !velk.uarray<4 x i8>) {
  // expected-error @below {{custom op 'velk.uarray_cmp' expected string or keyword containing one of the following enum values for attribute 'predicate' [eq, ne]}}
  %0 = velk.uarray_cmp EQ %a, %a : <4 x i8> -> i1
  return
}

// -----

func.func @unknown_string(%q: !velk.queue<i32, 0>) {
  // expected-error @below {{custom op 'velk.queue.cmp' invalid predicate attribute specification: "lt"}}
  %0 = velk.queue.cmp "lt" %q, %q : <i32, 0>
  return
}

// -----

// An empty string leaves the predicate unset.
func.func @empty_string(%a: !velk.uarray<4 x i8>) {
  // expected-error @below {{'velk.uarray_cmp' op requires attribute 'predicate'}}
  %0 = velk.uarray_cmp "" %a, %a : <4 x i8> -> i1
  return
}

// -----

// The predicate comes before the operands.
func.func @predicate_first(%x: !velk.i8) {
  // expected-error @below {{'velk.queue.cmp' op requires attribute 'predicate'}}
  %0 = "velk.queue.cmp"(%x, %x) : (!velk.i8, !velk.i8) -> !velk.i1
  return
}

// -----

// Where a bad predicate stands decides who reports it.
func.func @predicate_property(%a: !velk.uarray<4 x i8>) {
  // expected-error @below {{invalid properties {predicate = 2 : i64} for op velk.uarray_cmp: Invalid attribute `predicate` in property conversion: 2 : i64}}
  %0 = "velk.uarray_cmp"(%a, %a) <{predicate = 2 : i64}> : (!velk.uarray<4 x i8>, !velk.uarray<4 x i8>) -> !velk.i1
  return
}

// -----

func.func @predicate_i32_property(%a: !velk.uarray<4 x i8>) {
  // expected-error @below {{invalid properties {predicate = 0 : i32} for op velk.uarray_cmp: Invalid attribute `predicate` in property conversion: 0 : i32}}
  %0 = "velk.uarray_cmp"(%a, %a) <{predicate = 0 : i32}> : (!velk.uarray<4 x i8>, !velk.uarray<4 x i8>) -> !velk.i1
  return
}

// -----

func.func @predicate_generic_attribute(%a: !velk.uarray<4 x i8>) {
  // expected-error @below {{'velk.uarray_cmp' op attribute 'predicate' failed to satisfy constraint: allowed 64-bit signless integer cases: 0, 1}}
  %0 = "velk.uarray_cmp"(%a, %a) {predicate = 2 : i64} : (!velk.uarray<4 x i8>, !velk.uarray<4 x i8>) -> !velk.i1
  return
}

// -----

func.func @predicate_custom_attribute(%q: !velk.queue<i32, 0>) {
  // expected-error @below {{custom op 'velk.queue.cmp' 'velk.queue.cmp' op attribute 'predicate' failed to satisfy constraint: allowed 64-bit signless integer cases: 0, 1}}
  %0 = velk.queue.cmp eq %q, %q {predicate = 0 : i32} : <i32, 0>
  return
}

// -----

// The result is read as any integer and must be i1.
func.func @result_four_valued(%a: !velk.uarray<4 x i8>) {
  // expected-error @below {{'velk.uarray_cmp' op result #0 must be `bit` type, but got '!velk.l1'}}
  %0 = velk.uarray_cmp eq %a, %a : <4 x i8> -> l1
  return
}

// -----

func.func @result_wide(%a: !velk.uarray<4 x i8>) {
  // expected-error @below {{'velk.uarray_cmp' op result #0 must be `bit` type, but got '!velk.i8'}}
  %0 = velk.uarray_cmp eq %a, %a : <4 x i8> -> i8
  return
}

// -----

func.func @result_not_integer(%a: !velk.uarray<4 x i8>) {
  // expected-error @below {{custom op 'velk.uarray_cmp' invalid kind of type specified: expected velk.int, but found '!velk.f32'}}
  %0 = velk.uarray_cmp eq %a, %a : <4 x i8> -> f32
  return
}

// -----

func.func @queue_result(%q: !velk.queue<i32, 0>) {
  // expected-error @below {{'velk.queue.cmp' op result #0 must be `bit` type, but got '!velk.i8'}}
  %0 = "velk.queue.cmp"(%q, %q) <{predicate = 0 : i64}> : (!velk.queue<i32, 0>, !velk.queue<i32, 0>) -> !velk.i8
  return
}

// -----

// The queue comparison writes no result type.
func.func @queue_arrow(%q: !velk.queue<i32, 0>) {
  // expected-error @below {{expected operation name in quotes}}
  %0 = velk.queue.cmp eq %q, %q : <i32, 0> -> i1
  return
}

// -----

// The right type is the left one.
func.func @right_of_other_type(%a: !velk.uarray<4 x i8>, %b: !velk.uarray<5 x i8>) {
  // expected-note @above {{prior use here}}
  // expected-error @below {{use of value '%b' expects different type than prior uses: '!velk.uarray<4 x i8>' vs '!velk.uarray<5 x i8>'}}
  %0 = velk.uarray_cmp eq %a, %b : <4 x i8> -> i1
  return
}

// -----

func.func @array_sizes_differ(%a: !velk.uarray<4 x i8>, %b: !velk.uarray<5 x i8>) {
  // expected-error @below {{'velk.uarray_cmp' op requires all operands to have the same type}}
  %0 = "velk.uarray_cmp"(%a, %b) <{predicate = 0 : i64}> : (!velk.uarray<4 x i8>, !velk.uarray<5 x i8>) -> !velk.i1
  return
}

// -----

func.func @queue_bounds_differ(%p: !velk.queue<i32, 0>, %q: !velk.queue<i32, 1>) {
  // expected-error @below {{'velk.queue.cmp' op requires all operands to have the same type}}
  %0 = "velk.queue.cmp"(%p, %q) <{predicate = 1 : i64}> : (!velk.queue<i32, 0>, !velk.queue<i32, 1>) -> !velk.i1
  return
}

// -----

// Each operand has its own test, before the same-type check.
func.func @array_with_queue(%a: !velk.uarray<4 x i32>, %q: !velk.queue<i32, 4>) {
  // expected-error @below {{'velk.uarray_cmp' op operand #1 must be an unpacked array type, but got '!velk.queue<i32, 4>'}}
  %0 = "velk.uarray_cmp"(%a, %q) <{predicate = 0 : i64}> : (!velk.uarray<4 x i32>, !velk.queue<i32, 4>) -> !velk.i1
  return
}

// -----

func.func @queue_with_array(%a: !velk.uarray<4 x i32>, %q: !velk.queue<i32, 4>) {
  // expected-error @below {{'velk.queue.cmp' op operand #0 must be a queue type, but got '!velk.uarray<4 x i32>'}}
  %0 = "velk.queue.cmp"(%a, %q) <{predicate = 0 : i64}> : (!velk.uarray<4 x i32>, !velk.queue<i32, 4>) -> !velk.i1
  return
}
