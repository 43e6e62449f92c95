// RUN: velk-opt %s --verify-diagnostics --split-input-file

func.func @missing_low_bit(%a: !velk.l8) {
  // expected-error @below {{'velk.extract' op requires attribute 'lowBit'}}
  %0 = "velk.extract"(%a) : (!velk.l8) -> !velk.l1
  return
}

// -----

func.func @wide_low_bit(%a: !velk.l8) {
  // expected-error @below {{'velk.extract' op attribute 'lowBit' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = "velk.extract"(%a) <{lowBit = 1 : i64}> : (!velk.l8) -> !velk.l1
  return
}

// -----

func.func @unsigned_low_bit(%p: !velk.ref<l8>) {
  // expected-error @below {{'velk.extract_ref' op attribute 'lowBit' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = "velk.extract_ref"(%p) <{lowBit = 1 : ui32}> : (!velk.ref<l8>) -> !velk.ref<l1>
  return
}

// -----

func.func @low_bit_in_dict(%a: !velk.l8) {
  // expected-error @below {{'velk.extract' op attribute 'lowBit' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = velk.extract %a from 1 {lowBit = "x"} : l8 -> l1
  return
}

// -----

func.func @low_bit_not_integer(%a: !velk.l8) {
  // expected-error @below {{invalid kind of attribute specified}}
  %0 = velk.extract %a from "x" : l8 -> l1
  return
}

// -----

func.func @extract_of_null(%a: !velk.null) {
  // expected-error @below {{'velk.extract' op operand #0 must be unpacked type, but got '!velk.null'}}
  %0 = "velk.extract"(%a) <{lowBit = 0 : i32}> : (!velk.null) -> !velk.l1
  return
}

// -----

func.func @extract_kind(%a: !velk.l8) {
  // expected-error @below {{invalid kind of type specified}}
  %0 = velk.extract %a from 0 : l8 -> !velk.format_string
  return
}

// -----

func.func @extract_ref_of_value(%a: !velk.l8) {
  // expected-error @below {{'velk.extract_ref' op operand #0 must be , but got '!velk.l8'}}
  %0 = "velk.extract_ref"(%a) <{lowBit = 0 : i32}> : (!velk.l8) -> !velk.ref<l1>
  return
}

// -----

func.func @extract_ref_kind(%a: !velk.l8) {
  // expected-error @below {{invalid kind of type specified: expected velk.ref, but found '!velk.l8'}}
  %0 = velk.extract_ref %a from 0 : !velk.l8 -> <l1>
  return
}

// -----

func.func @dyn_index(%a: !velk.l8, %i: !velk.format_string) {
  // expected-error @below {{'velk.dyn_extract' op operand #1 must be unpacked type, but got '!velk.format_string'}}
  %0 = "velk.dyn_extract"(%a, %i) : (!velk.l8, !velk.format_string) -> !velk.l1
  return
}

// -----

func.func @dyn_ref_result(%p: !velk.ref<l8>, %i: !velk.i3) {
  // expected-error @below {{'velk.dyn_extract_ref' op result #0 must be , but got '!velk.l1'}}
  %0 = "velk.dyn_extract_ref"(%p, %i) : (!velk.ref<l8>, !velk.i3) -> !velk.l1
  return
}
