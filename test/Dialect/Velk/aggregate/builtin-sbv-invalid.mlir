// RUN: velk-opt %s --verify-diagnostics --split-input-file

func.func @four_valued_to_builtin(%v: !velk.l8) {
  // expected-error @below {{'input' must be two-valued integer type, but got '!velk.l8'}}
  %0 = velk.to_builtin_int %v : l8
  return
}

// -----

// Wider than any builtin integer: refused, not built.
func.func @too_wide_to_builtin(%v: !velk.i16777216) {
  // expected-error @below {{'input' must be two-valued integer type of at most 16777215 bits, but got '!velk.i16777216'}}
  %0 = velk.to_builtin_int %v : i16777216
  return
}

// -----

func.func @too_wide_to_builtin_generic(%v: !velk.i16777216) {
  // expected-error @below {{failed to verify that result is builtin integer matching input type}}
  %0 = "velk.to_builtin_int"(%v) : (!velk.i16777216) -> i8
  return
}

// -----

func.func @signed_result(%v: !velk.i8) {
  // expected-error @below {{failed to verify that result is builtin integer matching input type}}
  %0 = "velk.to_builtin_int"(%v) : (!velk.i8) -> si8
  return
}

// -----

func.func @velk_int_from_builtin(%v: !velk.i8) {
  // expected-error @below {{invalid kind of type specified: expected builtin.integer, but found '!velk.i8'}}
  %0 = velk.from_builtin_int %v : !velk.i8
  return
}

// -----

func.func @velk_int_from_builtin_generic(%v: !velk.i8) {
  // expected-error @below {{operand #0 must be integer, but got '!velk.i8'}}
  %0 = "velk.from_builtin_int"(%v) : (!velk.i8) -> !velk.i8
  return
}

// -----

func.func @open_array_to_sbv(%v: !velk.open_array<l8>) {
  // expected-error @below {{'input' must be packed type with known size, but got '!velk.open_array<l8>'}}
  %0 = velk.packed_to_sbv %v : open_array<l8>
  return
}

// -----

func.func @nested_open_array_to_sbv(%v: !velk.struct<{a: open_array<l8>}>) {
  // expected-error @below {{'input' must be packed type with known size, but got '!velk.struct<{a: open_array<l8>}>'}}
  %0 = velk.packed_to_sbv %v : struct<{a: open_array<l8>}>
  return
}

// -----

func.func @unpacked_to_sbv(%v: !velk.string) {
  // expected-error @below {{invalid kind of type specified}}
  %0 = velk.packed_to_sbv %v : string
  return
}

// -----

func.func @sbv_to_unpacked(%v: !velk.i8) {
  // expected-error @below {{invalid kind of type specified}}
  %0 = velk.sbv_to_packed %v : uarray<2 x i4>
  return
}

// -----

func.func @sbv_to_open_array(%v: !velk.i8) {
  // expected-error @below {{'result' must be packed type with known size, but got '!velk.open_array<i4>'}}
  %0 = velk.sbv_to_packed %v : open_array<i4>
  return
}

// -----

// The operand must be the result's simple bit vector, domain included.
func.func @sbv_to_packed_domain(%v: !velk.l8) {
  // expected-error @below {{failed to verify that result type is simple bit vector equivalent of input}}
  %0 = "velk.sbv_to_packed"(%v) : (!velk.l8) -> !velk.array<2 x i4>
  return
}

// -----

func.func @sbv_to_packed_operand(%v: !velk.l8) {
  // expected-note @above {{prior use here}}
  // expected-error @below {{use of value '%v' expects different type than prior uses: '!velk.i8' vs '!velk.l8'}}
  %0 = velk.sbv_to_packed %v : array<2 x i4>
  return
}

// -----

func.func @packed_to_sbv_domain(%v: !velk.l8) {
  // expected-error @below {{failed to verify that input type is simple bit vector equivalent of result}}
  %0 = "velk.packed_to_sbv"(%v) : (!velk.l8) -> !velk.i8
  return
}
