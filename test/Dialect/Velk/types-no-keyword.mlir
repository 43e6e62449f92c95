// A type or attribute body without a keyword is reported where the keyword
// should begin, in full form and in the keyword form of operation formats.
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
