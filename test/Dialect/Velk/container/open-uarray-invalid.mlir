// RUN: velk-opt %s --split-input-file --verify-diagnostics

func.func @size_not_integer(%s: !velk.string) {
  // expected-error @below {{custom op 'velk.open_uarray_create' invalid kind of type specified: expected velk.int, but found '!velk.string'}}
  %0 = velk.open_uarray_create %s : string -> <i8>
  return
}

// -----

func.func @size_not_integer_generic(%s: !velk.string) {
  // expected-error @below {{'velk.open_uarray_create' op operand #0 must be simple bit vector type, but got '!velk.string'}}
  %0 = "velk.open_uarray_create"(%s) : (!velk.string) -> !velk.open_uarray<i8>
  return
}

// -----

func.func @create_fixed_array(%n: !velk.i32) {
  // expected-error @below {{'velk.open_uarray_create' op result #0 must be an open unpacked array type, but got '!velk.uarray<4 x i8>'}}
  %0 = "velk.open_uarray_create"(%n) : (!velk.i32) -> !velk.uarray<4 x i8>
  return
}

// -----

func.func @create_written_fixed_array(%n: !velk.i32) {
  // expected-error @below {{custom op 'velk.open_uarray_create' invalid kind of type specified: expected velk.open_uarray, but found '!velk.uarray<4 x i8>'}}
  %0 = velk.open_uarray_create %n : i32 -> !velk.uarray<4 x i8>
  return
}

// -----

func.func @delete_result_not_void(%a: !velk.open_uarray<i8>) {
  // expected-error @below {{'velk.open_uarray_delete' op result #0 must be the SystemVerilog `void` type, but got '!velk.i32'}}
  %0 = "velk.open_uarray_delete"(%a) : (!velk.open_uarray<i8>) -> !velk.i32
  return
}

// -----

func.func @size_of_queue(%q: !velk.queue<i8, 0>) {
  // expected-error @below {{'velk.open_uarray_size' op operand #0 must be an open unpacked array type, but got '!velk.queue<i8, 0>'}}
  %0 = "velk.open_uarray_size"(%q) : (!velk.queue<i8, 0>) -> !velk.i32
  return
}

// -----

func.func @size_result(%a: !velk.open_uarray<i8>) {
  // expected-error @below {{'velk.open_uarray_size' op result #0 must be 32-bit two-valued integer type, but got '!velk.i64'}}
  %0 = "velk.open_uarray_size"(%a) : (!velk.open_uarray<i8>) -> !velk.i64
  return
}

// -----

func.func @no_properties(%a: !velk.open_uarray<i8>) {
  // expected-error @below {{invalid properties {x = 1 : i64} for op velk.open_uarray_delete: this operation does not support properties}}
  %0 = "velk.open_uarray_delete"(%a) <{x = 1}> : (!velk.open_uarray<i8>) -> !velk.void
  return
}
