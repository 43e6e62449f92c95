// RUN: velk-opt %s --split-input-file --verify-diagnostics

// The message points at the width.
// expected-error @+1 {{integer literal requires at least 8 bits, but attribute specifies only 7}}
module attributes {velk.a = #velk.fvint<255 : 7>} {}

// -----

// An all-X literal needs its full width.
// expected-error @+1 {{integer literal requires at least 4 bits, but attribute specifies only 3}}
module attributes {velk.a = #velk.fvint<bXXXX : 3>} {}

// -----

// expected-error @+1 {{unknown attribute `foo` in dialect `velk`}}
module attributes {velk.a = #velk.foo<1>} {}

// -----

// expected-error @+1 {{expected integer literal or 'b' followed by the digits 0, 1, X and Z}}
module attributes {velk.a = #velk.fvint<b102 : 3>} {}

// -----

// expected-error @+1 {{expected ':'}}
module attributes {velk.a = #velk.fvint<5>} {}
