// RUN: velk-opt %s --split-input-file --verify-diagnostics

// The message points at the width.
// expected-error @+1 {{integer literal requires at least 8 bits, but attribute specifies only 7}}
module attributes {velk.a = #velk.fvint<255 : 7>} {}

// -----

// An all-X literal needs its full width.
// expected-error @+1 {{integer literal requires at least 4 bits, but attribute specifies only 3}}
module attributes {velk.a = #velk.fvint<bXXXX : 3>} {}

// -----

// A width with a minus sign is refused at the sign: MLIR's own reader would
// wrap it (-8 to 4294967288, -1 to a 4294967295-bit value).
// expected-error @+1 {{expected a non-negative integer}}
module attributes {velk.a = #velk.fvint<0 : -8>} {}

// -----

// expected-error @+1 {{expected a non-negative integer}}
module attributes {velk.a = #velk.fvint<1 : -1>} {}

// -----

// expected-error @+1 {{integer value too large}}
module attributes {velk.a = #velk.fvint<1 : 4294967296>} {}

// -----

// expected-error @+1 {{unknown attribute `foo` in dialect `velk`}}
module attributes {velk.a = #velk.foo<1>} {}

// -----

// expected-error @+1 {{expected integer literal or 'b' followed by the digits 0, 1, X and Z}}
module attributes {velk.a = #velk.fvint<b102 : 3>} {}

// -----

// expected-error @+1 {{expected ':'}}
module attributes {velk.a = #velk.fvint<5>} {}
