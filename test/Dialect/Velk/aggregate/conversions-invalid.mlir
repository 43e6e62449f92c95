// RUN: velk-opt %s --verify-diagnostics --split-input-file

// The domain is compared before the widths.
func.func @trunc_domain(%a: !velk.l8) {
  // expected-error @below {{'velk.trunc' op failed to verify that all of {input, result} have same domain}}
  %0 = velk.trunc %a : l8 -> i4
  return
}

// -----

func.func @trunc_equal(%a: !velk.l8) {
  // expected-error @below {{'velk.trunc' op failed to verify that result width must be smaller than input width}}
  %0 = velk.trunc %a : l8 -> l8
  return
}

// -----

func.func @zext_equal(%a: !velk.l8) {
  // expected-error @below {{'velk.zext' op failed to verify that result width must be larger than input width}}
  %0 = velk.zext %a : l8 -> l8
  return
}

// -----

func.func @sext_narrower(%a: !velk.i8) {
  // expected-error @below {{'velk.sext' op failed to verify that result width must be larger than input width}}
  %0 = velk.sext %a : i8 -> i4
  return
}

// -----

func.func @trunc_kind(%a: !velk.l8) {
  // expected-error @below {{invalid kind of type specified: expected velk.int, but found '!velk.array<2 x l4>'}}
  %0 = velk.trunc %a : l8 -> array<2 x l4>
  return
}

// -----

func.func @int_to_logic_of_logic(%a: !velk.l8) {
  // expected-error @below {{'input' must be two-valued integer type, but got '!velk.l8'}}
  %0 = velk.int_to_logic %a : l8
  return
}

// -----

func.func @logic_to_int_of_int(%a: !velk.i8) {
  // expected-error @below {{'input' must be four-valued integer type, but got '!velk.i8'}}
  %0 = velk.logic_to_int %a : i8
  return
}

// -----

func.func @int_to_logic_result(%a: !velk.i8) {
  // expected-error @below {{'velk.int_to_logic' op result #0 must be four-valued integer type, but got '!velk.i8'}}
  %0 = "velk.int_to_logic"(%a) : (!velk.i8) -> !velk.i8
  return
}

// -----

func.func @int_to_logic_width(%a: !velk.i8) {
  // expected-error @below {{'velk.int_to_logic' op failed to verify that result matches input with four-valued domain}}
  %0 = "velk.int_to_logic"(%a) : (!velk.i8) -> !velk.l4
  return
}

// -----

func.func @logic_to_int_width(%a: !velk.l8) {
  // expected-error @below {{'velk.logic_to_int' op failed to verify that result matches input with two-valued domain}}
  %0 = "velk.logic_to_int"(%a) : (!velk.l8) -> !velk.i16
  return
}

