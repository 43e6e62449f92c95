// Type and attribute bodies that do not begin with a keyword, or that go on
// after the type or attribute, are reported: MLIR itself would fail without
// a word on the first and drop the rest of the second.
// RUN: velk-opt %s --split-input-file --verify-diagnostics

// expected-error @+1 {{expected valid keyword}}
func.func private @f(!velk<4>)

// -----

// expected-error @+1 {{expected valid keyword}}
func.func private @f() attributes {a = #velk<"fvint">}

// -----

func.func @f(%x: !velk.l8) {
  // expected-error @+1 {{expected valid keyword}}
  %0 = velk.not %x : {
  return
}

// -----

func.func @f(%x: !velk.l8) {
  // expected-error @+1 {{expected valid keyword}}
  %0 = velk.struct_create %x : !velk.l8 -> struct<{a: 5}>
  return
}

// -----

// expected-error @+1 {{found trailing characters in type body: '<1>'}}
func.func private @f(!velk.l8<1>)

// -----

// expected-error @+1 {{found trailing characters in type body: 'i8'}}
func.func private @f(!velk<array<2 x l8> i8>)

// -----

// expected-error @+1 {{found trailing characters in attribute body: 'x'}}
func.func private @f() attributes {a = #velk<fvint<1 : 8> x>}
