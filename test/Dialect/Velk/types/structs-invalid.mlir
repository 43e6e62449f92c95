// RUN: velk-opt %s --split-input-file --verify-diagnostics

// Reported once, at the "<" of the body.
// expected-error @+1 {{StructType/UnionType members must be packed types}}
func.func private @f(!velk.struct<{a: i1, s: string}>)

// -----

// expected-error @+1 {{StructType/UnionType members must be packed types}}
func.func private @f(!velk.union<{u: ustruct<{}>}>)

// -----

// expected-error @+1 {{expected valid keyword or string}}
func.func private @f(!velk.ustruct<{4: i1}>)

// -----

// A member list adds no message of its own.
// expected-error @+1 {{invalid kind of type specified}}
func.func private @f(!velk.ustruct<{a: null}>)

// -----

// expected-error @+1 {{expected ':'}}
func.func private @f(!velk.uunion<{a i1}>)

// -----

// expected-error @+1 {{expected '>'}}
func.func private @f(!velk.ustruct<{a: i1}, >)

// -----

// expected-error @+1 {{expected '{'}}
func.func private @f(!velk.struct<a: i1>)
