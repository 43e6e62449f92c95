// RUN: velk-opt %s --split-input-file --verify-diagnostics

// clear and size derive nothing from the written type, so a reference to
// anything parses and fails verification.
func.func @size_non_array(%r: !velk.ref<i32>) {
  // expected-error @below {{'velk.assoc_array.size' op operand #0 must be ref of an associative array type, but got '!velk.ref<i32>'}}
  %0 = velk.assoc_array.size %r : <i32>
  return
}

// -----

func.func @clear_queue(%r: !velk.ref<queue<i32, 0>>) {
  // expected-error @below {{'velk.assoc_array.clear' op operand #0 must be ref of an associative array type, but got '!velk.ref<queue<i32, 0>>'}}
  velk.assoc_array.clear %r : <queue<i32, 0>>
  return
}

// -----

// delete and exists derive the index type, so the parser tests the written
// type first.
func.func @exists_non_array(%r: !velk.ref<i32>, %k: !velk.i32) {
  // expected-error @below {{custom op 'velk.assoc_array.exists' 'assoc_array' must be ref of an associative array type, but got '!velk.ref<i32>'}}
  %0 = velk.assoc_array.exists %k in %r : <i32>
  return
}

// -----

func.func @delete_open_array(%r: !velk.ref<open_uarray<i32>>, %k: !velk.i32) {
  // expected-error @below {{custom op 'velk.assoc_array.delete' 'assoc_array' must be ref of an associative array type, but got '!velk.ref<open_uarray<i32>>'}}
  velk.assoc_array.delete index %k from %r : <open_uarray<i32>>
  return
}

// -----

func.func @clear_array_value(%a: !velk.assoc_array<i32, string>) {
  // expected-error @below {{custom op 'velk.assoc_array.clear' invalid kind of type specified: expected velk.ref, but found '!velk.assoc_array<i32, string>'}}
  velk.assoc_array.clear %a : !velk.assoc_array<i32, string>
  return
}

// -----

func.func @index_of_other_type(%aa: !velk.ref<assoc_array<i32, string>>, %k: !velk.i32) {
  // expected-note @above {{prior use here}}
  // expected-error @below {{use of value '%k' expects different type than prior uses: '!velk.string' vs '!velk.i32'}}
  velk.assoc_array.delete index %k from %aa : <assoc_array<i32, string>>
  return
}

// -----

func.func @exists_other_index(%aa: !velk.ref<assoc_array<i32, string>>, %k: !velk.i32) {
  // expected-error @below {{'velk.assoc_array.exists' op failed to verify that associative array index and given index must match}}
  %0 = "velk.assoc_array.exists"(%aa, %k) : (!velk.ref<assoc_array<i32, string>>, !velk.i32) -> !velk.i32
  return
}

// -----

func.func @delete_index_not_unpacked(%aa: !velk.ref<assoc_array<i32, string>>, %k: !velk.format_string) {
  // expected-error @below {{'velk.assoc_array.delete' op operand #1 must be unpacked type, but got '!velk.format_string'}}
  "velk.assoc_array.delete"(%aa, %k) : (!velk.ref<assoc_array<i32, string>>, !velk.format_string) -> ()
  return
}

// -----

func.func @exists_result(%aa: !velk.ref<assoc_array<i32, string>>, %k: !velk.string) {
  // expected-error @below {{'velk.assoc_array.exists' op result #0 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  %0 = "velk.assoc_array.exists"(%aa, %k) : (!velk.ref<assoc_array<i32, string>>, !velk.string) -> !velk.l32
  return
}

// -----

func.func @no_properties(%aa: !velk.ref<assoc_array<i32, string>>) {
  // expected-error @below {{invalid properties {x = 1 : i64} for op velk.assoc_array.size: this operation does not support properties}}
  %0 = "velk.assoc_array.size"(%aa) <{x = 1}> : (!velk.ref<assoc_array<i32, string>>) -> !velk.i32
  return
}

// -----

// The element relation comes before the index relation.
func.func @extract_element_first(%a: !velk.assoc_array<i32, string>, %k: !velk.i8) {
  // expected-error @below {{'velk.assoc_array_extract' op failed to verify that input's element type must match result type}}
  %0 = "velk.assoc_array_extract"(%a, %k) : (!velk.assoc_array<i32, string>, !velk.i8) -> !velk.l32
  return
}

// -----

func.func @extract_other_index(%a: !velk.assoc_array<i32, string>, %k: !velk.i8) {
  // expected-error @below {{'velk.assoc_array_extract' op failed to verify that associative array index and given index must match}}
  %0 = "velk.assoc_array_extract"(%a, %k) : (!velk.assoc_array<i32, string>, !velk.i8) -> !velk.i32
  return
}

// -----

func.func @extract_ref_element_first(%ra: !velk.ref<assoc_array<i32, string>>, %k: !velk.i8) {
  // expected-error @below {{'velk.assoc_array_extract_ref' op failed to verify that input reference and result reference types must match}}
  %0 = "velk.assoc_array_extract_ref"(%ra, %k) : (!velk.ref<assoc_array<i32, string>>, !velk.i8) -> !velk.ref<string>
  return
}

// -----

func.func @extract_ref_other_index(%ra: !velk.ref<assoc_array<i32, string>>, %k: !velk.i8) {
  // expected-error @below {{'velk.assoc_array_extract_ref' op failed to verify that associative array index and given index must match}}
  %0 = "velk.assoc_array_extract_ref"(%ra, %k) : (!velk.ref<assoc_array<i32, string>>, !velk.i8) -> !velk.ref<i32>
  return
}

// -----

// The element itself is no reference: the reference test, which has no
// sentence, fails first.
func.func @extract_ref_result_not_ref(%ra: !velk.ref<assoc_array<i32, string>>, %k: !velk.string) {
  // expected-error @below {{'velk.assoc_array_extract_ref' op result #0 must be , but got '!velk.i32'}}
  %0 = "velk.assoc_array_extract_ref"(%ra, %k) : (!velk.ref<assoc_array<i32, string>>, !velk.string) -> !velk.i32
  return
}

// -----

// A value and a reference are not interchangeable.
func.func @extract_of_reference(%ra: !velk.ref<assoc_array<i32, string>>, %k: !velk.string) {
  // expected-error @below {{'velk.assoc_array_extract' op operand #0 must be an associative array type, but got '!velk.ref<assoc_array<i32, string>>'}}
  %0 = "velk.assoc_array_extract"(%ra, %k) : (!velk.ref<assoc_array<i32, string>>, !velk.string) -> !velk.i32
  return
}

// -----

func.func @extract_ref_of_value(%a: !velk.assoc_array<i32, string>, %k: !velk.string) {
  // expected-error @below {{'velk.assoc_array_extract_ref' op operand #0 must be ref of an associative array type, but got '!velk.assoc_array<i32, string>'}}
  %0 = "velk.assoc_array_extract_ref"(%a, %k) : (!velk.assoc_array<i32, string>, !velk.string) -> !velk.ref<i32>
  return
}

// -----

// The fallback names the class each position reads.
func.func @extract_written_reference(%ra: !velk.ref<assoc_array<i32, string>>, %k: !velk.string) {
  // expected-error @below {{custom op 'velk.assoc_array_extract' invalid kind of type specified: expected velk.assoc_array, but found '!velk.ref<assoc_array<i32, string>>'}}
  %0 = velk.assoc_array_extract %ra[%k] : !velk.ref<assoc_array<i32, string>>
  return
}

// -----

func.func @extract_ref_written_value(%a: !velk.assoc_array<i32, string>, %k: !velk.string) {
  // expected-error @below {{custom op 'velk.assoc_array_extract_ref' invalid kind of type specified: expected velk.ref, but found '!velk.assoc_array<i32, string>'}}
  %0 = velk.assoc_array_extract_ref %a[%k] : !velk.assoc_array<i32, string>
  return
}

// -----

func.func @extract_ref_of_queue(%r: !velk.ref<queue<i32, 0>>, %k: !velk.i32) {
  // expected-error @below {{custom op 'velk.assoc_array_extract_ref' 'input' must be ref of an associative array type, but got '!velk.ref<queue<i32, 0>>'}}
  %0 = velk.assoc_array_extract_ref %r[%k] : <queue<i32, 0>>
  return
}

// -----

func.func @first_of_integer(%r: !velk.ref<i32>, %k: !velk.ref<i32>) {
  // expected-error @below {{custom op 'velk.assoc_array.first' 'assoc_array' must be ref of an associative array type, but got '!velk.ref<i32>'}}
  %0 = velk.assoc_array.first to %k from %r : <i32>
  return
}

// -----

func.func @prev_of_value(%a: !velk.assoc_array<i32, string>, %k: !velk.ref<string>) {
  // expected-error @below {{custom op 'velk.assoc_array.prev' invalid kind of type specified: expected velk.ref, but found '!velk.assoc_array<i32, string>'}}
  %0 = velk.assoc_array.prev to %k from %a : !velk.assoc_array<i32, string>
  return
}

// -----

func.func @next_of_queue(%r: !velk.ref<queue<i32, 0>>, %k: !velk.ref<i32>) {
  // expected-error @below {{'velk.assoc_array.next' op operand #0 must be ref of an associative array type, but got '!velk.ref<queue<i32, 0>>'}}
  %0 = "velk.assoc_array.next"(%r, %k) : (!velk.ref<queue<i32, 0>>, !velk.ref<i32>) -> !velk.i32
  return
}

// -----

func.func @key_of_other_type(%ra: !velk.ref<assoc_array<i32, string>>, %k: !velk.ref<i32>) {
  // expected-error @below {{'velk.assoc_array.first' op failed to verify that associative array index type and given index type must match}}
  %0 = "velk.assoc_array.first"(%ra, %k) : (!velk.ref<assoc_array<i32, string>>, !velk.ref<i32>) -> !velk.i32
  return
}

// -----

// The key is the index variable, not an index value.
func.func @key_not_reference(%ra: !velk.ref<assoc_array<i32, string>>, %k: !velk.string) {
  // expected-error @below {{'velk.assoc_array.last' op operand #1 must be , but got '!velk.string'}}
  %0 = "velk.assoc_array.last"(%ra, %k) : (!velk.ref<assoc_array<i32, string>>, !velk.string) -> !velk.i32
  return
}

// -----

func.func @key_in_text(%ra: !velk.ref<assoc_array<i32, string>>, %k: !velk.ref<i32>) {
  // expected-note @above {{prior use here}}
  // expected-error @below {{use of value '%k' expects different type than prior uses: '!velk.ref<string>' vs '!velk.ref<i32>'}}
  %0 = velk.assoc_array.next to %k from %ra : <assoc_array<i32, string>>
  return
}

// -----

func.func @traversal_result(%ra: !velk.ref<assoc_array<i32, string>>, %k: !velk.ref<string>) {
  // expected-error @below {{'velk.assoc_array.prev' op result #0 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  %0 = "velk.assoc_array.prev"(%ra, %k) : (!velk.ref<assoc_array<i32, string>>, !velk.ref<string>) -> !velk.l32
  return
}
