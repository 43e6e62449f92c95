// RUN: velk-opt %s --split-input-file --verify-diagnostics

// expected-error @+1 {{unknown type `x8` in dialect `velk`}}
func.func private @f(!velk.x8)

// -----

// expected-error @+1 {{unknown type `i` in dialect `velk`}}
func.func private @f(!velk.i)

// -----

// expected-error @+1 {{unknown type `l` in dialect `velk`}}
func.func private @f(!velk.l)

// -----

// expected-error @+1 {{unknown type `f16` in dialect `velk`}}
func.func private @f(!velk.f16)

// -----

// expected-error @+1 {{integer width invalid}}
func.func private @f(!velk.i4294967296)

// -----

// expected-error @+1 {{integer width invalid}}
func.func private @f(!velk.l8a)
