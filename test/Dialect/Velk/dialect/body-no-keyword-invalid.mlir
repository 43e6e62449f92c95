// A type or attribute body without a keyword is reported at its start, once,
// in full form and in the keyword form of operation formats: MLIR adds no
// message of its own.
// RUN: velk-opt %s --split-input-file --verify-diagnostics

// expected-error @+1 {{expected a type keyword}}
func.func private @f(!velk<4>)

// -----

// expected-error @+1 {{expected an attribute keyword}}
func.func private @f() attributes {a = #velk<"fvint">}

// -----

// expected-error @+1 {{expected a type keyword}}
func.func private @f(!velk.struct<{a: }>)

// -----

// expected-error @+1 {{expected a type keyword}}
func.func private @f(!velk.struct<{x: ?i8}>)

// -----

func.func @f(%a: !velk.l8) {
  // expected-error @+1 {{custom op 'velk.add' expected a type keyword}}
  %0 = velk.add %a, %a : <l8>
  return
}

// -----

func.func @f(%x: !velk.l8) {
  // expected-error @+1 {{custom op 'velk.struct_create' expected a type keyword}}
  %0 = velk.struct_create %x : !velk.l8 -> struct<{a: 5}>
  return
}
