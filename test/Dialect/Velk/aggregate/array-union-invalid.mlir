// RUN: velk-opt %s --verify-diagnostics --split-input-file

func.func @array_of_size_0_with_element(%x: !velk.l8) {
  // expected-error @below {{'velk.array_create' op has 1 operands, but result type requires 0}}
  %0 = velk.array_create %x : !velk.l8 -> array<0 x l8>
  return
}

// -----

// The count is checked before the element type.
func.func @array_count(%x: !velk.i8) {
  // expected-error @below {{'velk.array_create' op has 3 operands, but result type requires 2}}
  %0 = velk.array_create %x, %x, %x : !velk.i8, !velk.i8, !velk.i8 -> array<2 x l8>
  return
}

// -----

// Element types compare by identity: the domain counts.
func.func @array_element(%x: !velk.i8) {
  // expected-error @below {{'velk.array_create' op operands have type '!velk.i8', but array requires '!velk.l8'}}
  %0 = velk.array_create %x, %x : !velk.i8, !velk.i8 -> uarray<2 x l8>
  return
}

// -----

func.func @array_mixed(%x: !velk.i8, %y: !velk.l8) {
  // expected-error @below {{'velk.array_create' op requires all operands to have the same type}}
  %0 = velk.array_create %x, %y : !velk.i8, !velk.l8 -> array<2 x l8>
  return
}

// -----

func.func @array_result(%x: !velk.l8) {
  // expected-error @below {{'velk.array_create' op result #0 must be packed or unpacked static array type, but got '!velk.open_array<l8>'}}
  %0 = velk.array_create %x : !velk.l8 -> open_array<l8>
  return
}

// -----

func.func @array_operand(%x: !velk.null) {
  // expected-error @below {{'velk.array_create' op operand #0 must be variadic of unpacked type, but got '!velk.null'}}
  %0 = velk.array_create %x : !velk.null -> uarray<1 x l8>
  return
}

// -----

func.func @union_create_not_union(%x: !velk.l8) {
  // expected-error @below {{'velk.union_create' op result type '!velk.l8' must be a packed or unpacked union type}}
  %0 = velk.union_create %x {fieldName = "a"} : l8 -> l8
  return
}

// -----

// The first member of the name is the one named.
func.func @union_create_type(%x: !velk.string) {
  // expected-error @below {{'velk.union_create' op input type '!velk.string' does not match union field 'a' type '!velk.l8'}}
  %0 = velk.union_create %x {fieldName = "a"} : string -> uunion<{b: i8, a: l8, a: i8}>
  return
}

// -----

func.func @union_create_missing(%x: !velk.l8) {
  // expected-error @below {{'velk.union_create' op field 'c' not found in union type}}
  %0 = velk.union_create %x {fieldName = "c"} : l8 -> union<{a: l8, b: i8}>
  return
}

// -----

func.func @union_create_empty(%x: !velk.l8) {
  // expected-error @below {{'velk.union_create' op field 'a' not found in union type}}
  %0 = velk.union_create %x {fieldName = "a"} : l8 -> union<{}>
  return
}

// -----

func.func @union_create_no_name(%x: !velk.l8) {
  // expected-error @below {{'velk.union_create' op requires attribute 'fieldName'}}
  %0 = velk.union_create %x : l8 -> union<{a: l8}>
  return
}

// -----

func.func @union_create_name_kind(%x: !velk.l8) {
  // expected-error @below {{'velk.union_create' op attribute 'fieldName' failed to satisfy constraint: string attribute}}
  %0 = velk.union_create %x {fieldName = 3 : i32} : l8 -> union<{a: l8}>
  return
}

// -----

// Absent and mismatched members read alike.
func.func @union_extract_missing(%u: !velk.union<{a: l8}>) {
  // expected-error @below {{'velk.union_extract' op result type must match the union field type}}
  %0 = velk.union_extract %u, "c" : union<{a: l8}> -> l8
  return
}

// -----

func.func @union_extract_type(%u: !velk.union<{a: l8}>) {
  // expected-error @below {{'velk.union_extract' op result type must match the union field type}}
  %0 = velk.union_extract %u, "a" : union<{a: l8}> -> i8
  return
}

// -----

func.func @union_extract_empty(%u: !velk.uunion<{}>) {
  // expected-error @below {{'velk.union_extract' op result type must match the union field type}}
  %0 = velk.union_extract %u, "a" : uunion<{}> -> i8
  return
}

// -----

// A reference is an unpacked type, but no union.
func.func @union_extract_of_ref(%p: !velk.ref<union<{a: l8}>>) {
  // expected-error @below {{'velk.union_extract' op input type must be UnionType or UnpackedUnionType}}
  %0 = velk.union_extract %p, "a" : ref<union<{a: l8}>> -> l8
  return
}

// -----

func.func @union_extract_name_kind(%u: !velk.union<{a: l8}>) {
  // expected-error @below {{invalid kind of attribute specified}}
  %0 = velk.union_extract %u, [1] : union<{a: l8}> -> l8
  return
}

// -----

func.func @union_extract_ref_of_struct(%p: !velk.ref<struct<{a: l8}>>) {
  // expected-error @below {{'velk.union_extract_ref' op input type must be UnionType or UnpackedUnionType}}
  %0 = velk.union_extract_ref %p, "a" : <struct<{a: l8}>> -> <l8>
  return
}

// -----

func.func @union_extract_ref_type(%p: !velk.ref<uunion<{a: l8}>>) {
  // expected-error @below {{'velk.union_extract_ref' op result type must match the union field type}}
  %0 = velk.union_extract_ref %p, "a" : <uunion<{a: l8}>> -> <i8>
  return
}

// -----

func.func @union_extract_ref_of_value(%u: !velk.union<{a: l8}>) {
  // expected-error @below {{'velk.union_extract_ref' op operand #0 must be , but got '!velk.union<{a: l8}>'}}
  %0 = "velk.union_extract_ref"(%u) <{fieldName = "a"}> : (!velk.union<{a: l8}>) -> !velk.ref<l8>
  return
}
