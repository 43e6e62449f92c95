// Type and attribute bodies that go on after the type or attribute are
// reported: MLIR itself would drop the rest.
// RUN: velk-opt %s --split-input-file --verify-diagnostics

// expected-error @+1 {{found trailing characters in type body: '<1>'}}
func.func private @f(!velk.l8<1>)

// -----

// expected-error @+1 {{found trailing characters in type body: 'i8'}}
func.func private @f(!velk<array<2 x l8> i8>)

// -----

// expected-error @+1 {{found trailing characters in attribute body: 'x'}}
func.func private @f() attributes {a = #velk<fvint<1 : 8> x>}
