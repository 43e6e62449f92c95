// RUN: velk-opt %s --verify-diagnostics --split-input-file

// The domain takes part in the inferred type.
func.func @stated_domain(%a: !velk.i3, %b: !velk.i5) {
  // expected-error @below {{'velk.concat' op inferred type(s) '!velk.i8' are incompatible with return type(s) of operation '!velk.l8'}}
  // expected-error @below {{'velk.concat' op failed to infer returned types}}
  %0 = velk.concat %a, %b : (!velk.i3, !velk.i5) -> l8
  return
}

// -----

// Widths that add up beyond 32 bits infer nothing, rather than a narrow type.
func.func @width_overflow(%a: !velk.i4294967295, %b: !velk.i1) {
  // expected-error @below {{'velk.concat' op failed to infer returned types}}
  %0 = velk.concat %a, %b : (!velk.i4294967295, !velk.i1) -> i0
  return
}

// -----

func.func @ref_width_overflow(%a: !velk.ref<i4294967295>, %b: !velk.ref<time>) {
  // expected-error @below {{'velk.concat_ref' op failed to infer returned types}}
  %0 = velk.concat_ref %a, %b : (!velk.ref<i4294967295>, !velk.ref<time>) -> <l63>
  return
}

// -----

func.func @struct_operand(%a: !velk.struct<{a: i1}>) {
  // expected-error @below {{'velk.concat' op operand #0 must be variadic of a simple bit vector type, but got '!velk.struct<{a: i1}>'}}
  %0 = velk.concat %a : (!velk.struct<{a: i1}>) -> i1
  return
}

// -----

// A bare i4 in the list is the builtin integer, refused by the verifier.
func.func @builtin_operand(%a: i4) {
  // expected-error @below {{'velk.concat' op operand #0 must be variadic of a simple bit vector type, but got 'i4'}}
  %0 = velk.concat %a : (i4) -> i4
  return
}

// -----

func.func @result_kind(%a: !velk.i4) {
  // expected-error @below {{invalid kind of type specified: expected velk.int, but found '!velk.string'}}
  %0 = velk.concat %a : (!velk.i4) -> string
  return
}

// -----

func.func @type_count(%a: !velk.i8) {
  // expected-error @below {{number of operands and types do not match: got 2 operands and 1 types}}
  %0 = velk.concat %a, %a : (!velk.i8) -> i16
  return
}

// -----

func.func @ref_operand(%a: !velk.i8) {
  // expected-error @below {{'velk.concat_ref' op operand #0 must be variadic of , but got '!velk.i8'}}
  %0 = velk.concat_ref %a : (!velk.i8) -> <i8>
  return
}

// -----

func.func @ref_result(%a: !velk.ref<i8>) {
  // expected-error @below {{'velk.concat_ref' op result #0 must be , but got '!velk.i8'}}
  %0 = "velk.concat_ref"(%a) : (!velk.ref<i8>) -> !velk.i8
  return
}

// -----

func.func @ref_result_kind(%a: !velk.ref<i8>) {
  // expected-error @below {{invalid kind of type specified: expected velk.ref, but found '!velk.i8'}}
  %0 = velk.concat_ref %a : (!velk.ref<i8>) -> !velk.i8
  return
}

// -----

// Referenced values without a bit size cannot be concatenated.
func.func @ref_open_array(%a: !velk.ref<open_array<l8>>) {
  // expected-error @below {{'velk.concat_ref' op failed to infer returned types}}
  %0 = velk.concat_ref %a : (!velk.ref<open_array<l8>>) -> <l8>
  return
}

// -----

func.func @ref_string(%a: !velk.ref<string>) {
  // expected-error @below {{'velk.concat_ref' op failed to infer returned types}}
  %0 = velk.concat_ref %a : (!velk.ref<string>) -> <l8>
  return
}

// -----

func.func @ref_unpacked_array(%a: !velk.ref<uarray<2 x i4>>) {
  // expected-error @below {{'velk.concat_ref' op failed to infer returned types}}
  %0 = velk.concat_ref %a : (!velk.ref<uarray<2 x i4>>) -> <i8>
  return
}

// -----

func.func @replicate_operand(%a: !velk.array<2 x i4>) {
  // expected-error @below {{'velk.replicate' op operand #0 must be a simple bit vector type, but got '!velk.array<2 x i4>'}}
  %0 = "velk.replicate"(%a) : (!velk.array<2 x i4>) -> !velk.i8
  return
}

// -----

func.func @replicate_result(%a: !velk.i4) {
  // expected-error @below {{'velk.replicate' op result #0 must be a simple bit vector type, but got '!velk.array<2 x i4>'}}
  %0 = "velk.replicate"(%a) : (!velk.i4) -> !velk.array<2 x i4>
  return
}
