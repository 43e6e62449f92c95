// RUN: velk-opt %s --verify-diagnostics --split-input-file

// The count is checked before any operand type.
func.func @create_count(%a: !velk.l8) {
  // expected-error @below {{'velk.struct_create' op has 3 operands, but result type requires 2}}
  %0 = velk.struct_create %a, %a, %a : !velk.l8, !velk.l8, !velk.l8 -> struct<{x: i8, y: l1}>
  return
}

// -----

// Only the first operand of a wrong type is reported; types compare by
// identity, so the domain counts.
func.func @create_type(%a: !velk.i8, %b: !velk.i1) {
  // expected-error @below {{'velk.struct_create' op operand #1 has type '!velk.i1', but struct field "y" requires '!velk.l1'}}
  %0 = velk.struct_create %a, %b : !velk.i8, !velk.i1 -> struct<{x: i8, y: l1}>
  return
}

// -----

func.func @create_not_struct(%a: !velk.i8) {
  // expected-error @below {{'velk.struct_create' op result #0 must be packed or unpacked struct type, but got '!velk.union<{x: i8}>'}}
  %0 = velk.struct_create %a : !velk.i8 -> union<{x: i8}>
  return
}

// -----

func.func @create_operand(%a: !velk.null) {
  // expected-error @below {{'velk.struct_create' op operand #0 must be variadic of unpacked type, but got '!velk.null'}}
  %0 = velk.struct_create %a : !velk.null -> struct<{x: i8}>
  return
}

// -----

func.func @create_result_kind(%a: !velk.i8) {
  // expected-error @below {{invalid kind of type specified}}
  %0 = velk.struct_create %a : !velk.i8 -> !velk.format_string
  return
}

// -----

func.func @create_type_count(%a: !velk.i8) {
  // expected-error @below {{number of operands and types do not match: got 1 operands and 2 types}}
  %0 = velk.struct_create %a : !velk.i8, !velk.i8 -> struct<{x: i8, y: i8}>
  return
}

// -----

func.func @extract_missing(%s: !velk.struct<{x: i8, y: l1}>) {
  // expected-error @below {{'velk.struct_extract' op extracts field "z" which does not exist in '!velk.struct<{x: i8, y: l1}>'}}
  %0 = velk.struct_extract %s, "z" : struct<{x: i8, y: l1}> -> i8
  return
}

// -----

func.func @extract_type(%s: !velk.struct<{x: i8, y: l1}>) {
  // expected-error @below {{'velk.struct_extract' op result type '!velk.l8' must match struct field type '!velk.i8'}}
  %0 = velk.struct_extract %s, "x" : struct<{x: i8, y: l1}> -> l8
  return
}

// -----

// The second member of a repeated name is never reached.
func.func @extract_repeated(%s: !velk.struct<{x: i8, x: l1}>) {
  // expected-error @below {{result type '!velk.l1' must match struct field type '!velk.i8'}}
  %0 = velk.struct_extract %s, "x" : struct<{x: i8, x: l1}> -> l1
  return
}

// -----

func.func @extract_not_struct(%u: !velk.union<{x: i8}>) {
  // expected-error @below {{'velk.struct_extract' op operand #0 must be packed or unpacked struct type, but got '!velk.union<{x: i8}>'}}
  %0 = velk.struct_extract %u, "x" : union<{x: i8}> -> i8
  return
}

// -----

func.func @extract_name_in_dict(%s: !velk.struct<{x: i8}>) {
  // expected-error @below {{'velk.struct_extract' op attribute 'fieldName' failed to satisfy constraint: string attribute}}
  %0 = velk.struct_extract %s, "x" {fieldName = 1 : i32} : struct<{x: i8}> -> i8
  return
}

// -----

func.func @extract_no_name(%s: !velk.struct<{x: i8}>) {
  // expected-error @below {{'velk.struct_extract' op requires attribute 'fieldName'}}
  %0 = "velk.struct_extract"(%s) : (!velk.struct<{x: i8}>) -> !velk.i8
  return
}

// -----

// The missing-member message names the reference type itself ...
func.func @extract_ref_missing(%r: !velk.ref<struct<{x: i8}>>) {
  // expected-error @below {{'velk.struct_extract_ref' op extracts field "z" which does not exist in '!velk.ref<struct<{x: i8}>>'}}
  %0 = velk.struct_extract_ref %r, "z" : <struct<{x: i8}>> -> <i8>
  return
}

// -----

// ... the mismatch message the nested result type.
func.func @extract_ref_type(%r: !velk.ref<struct<{x: i8}>>) {
  // expected-error @below {{'velk.struct_extract_ref' op result ref of type '!velk.l8' must match struct field type '!velk.i8'}}
  %0 = velk.struct_extract_ref %r, "x" : <struct<{x: i8}>> -> <l8>
  return
}

// -----

func.func @extract_ref_not_struct(%r: !velk.ref<union<{x: i8}>>) {
  // expected-error @below {{'velk.struct_extract_ref' op operand #0 must be ref of packed or unpacked struct type, but got '!velk.ref<union<{x: i8}>>'}}
  %0 = velk.struct_extract_ref %r, "x" : <union<{x: i8}>> -> <i8>
  return
}

// -----

func.func @extract_ref_result(%r: !velk.ref<struct<{x: i8}>>) {
  // expected-error @below {{'velk.struct_extract_ref' op result #0 must be , but got '!velk.i8'}}
  %0 = "velk.struct_extract_ref"(%r) <{fieldName = "x"}> : (!velk.ref<struct<{x: i8}>>) -> !velk.i8
  return
}

// -----

func.func @extract_ref_kind(%r: !velk.ref<struct<{x: i8}>>) {
  // expected-error @below {{invalid kind of type specified: expected velk.ref, but found '!velk.i8'}}
  %0 = velk.struct_extract_ref %r, "x" : <struct<{x: i8}>> -> !velk.i8
  return
}

// -----

func.func @inject_missing(%s: !velk.struct<{x: i8}>, %v: !velk.i8) {
  // expected-error @below {{'velk.struct_inject' op injects field "z" which does not exist in '!velk.struct<{x: i8}>'}}
  %0 = velk.struct_inject %s, "z", %v : struct<{x: i8}>, i8
  return
}

// -----

func.func @inject_type(%s: !velk.struct<{x: i8}>, %v: !velk.l8) {
  // expected-error @below {{'velk.struct_inject' op injected value '!velk.l8' must match struct field type '!velk.i8'}}
  %0 = velk.struct_inject %s, "x", %v : struct<{x: i8}>, l8
  return
}

// -----

func.func @inject_result(%s: !velk.struct<{x: i8}>, %v: !velk.i8) {
  // expected-error @below {{'velk.struct_inject' op failed to verify that all of {input, result} have same type}}
  %0 = "velk.struct_inject"(%s, %v) <{fieldName = "x"}> : (!velk.struct<{x: i8}>, !velk.i8) -> !velk.struct<{y: i8}>
  return
}
