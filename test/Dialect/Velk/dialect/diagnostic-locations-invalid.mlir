// Where the type and attribute messages point.
// RUN: not velk-opt %s --split-input-file 2>&1 | FileCheck %s

// At the start of the width:
// CHECK: 6:47: error: integer literal requires at least 8 bits
module attributes {velk.a = #velk.fvint<255 : 7>} {}

// -----

// At the start of the word:
// CHECK: 12:35: error: unknown attribute `foo`
module attributes {velk.a = #velk.foo} {}

// -----

// At the start of the type body:
// CHECK: 18:28: error: integer width invalid
func.func private @f(!velk.i99999999999)

// -----

// At the "<" of a packed struct body, once:
// CHECK: 25:34: error: StructType/UnionType members must be packed types
// CHECK-NOT: error
func.func private @f(!velk.struct<{a: i1, s: string}>)
