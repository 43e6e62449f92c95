// RUN: velk-opt %s --split-input-file --verify-diagnostics

// Keywords are case-sensitive.
// expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'kind' [initial, final, always, always_comb, always_latch, always_ff]}}
velk.procedure Initial {
}

// -----

// expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'kind' [initial, final, always, always_comb, always_latch, always_ff]}}
velk.procedure alway {
}

// -----

// expected-error @+1 {{invalid kind attribute specification: "alway"}}
velk.procedure "alway" {
}

// -----

// An empty quoted kind sets no kind.
// expected-error @+1 {{'velk.procedure' op requires attribute 'kind'}}
velk.procedure "" {
}

// -----

// expected-error @+1 {{'velk.procedure' op attribute 'kind' failed to satisfy constraint: Procedure kind}}
velk.procedure initial attributes {kind = 9 : i32} {
}

// -----

// expected-error @+1 {{Invalid attribute `kind` in property conversion: 6 : i32}}
"velk.procedure"() <{kind = 6 : i32}> ({}) : () -> ()

// -----

// expected-error @+1 {{Invalid attribute `kind` in property conversion: 1 : i64}}
"velk.procedure"() <{kind = 1 : i64}> ({}) : () -> ()

// -----

// expected-error @+1 {{Invalid attribute `kind` in property conversion: 1 : ui32}}
"velk.procedure"() <{kind = 1 : ui32}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.procedure' op requires attribute 'kind'}}
"velk.procedure"() ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.procedure' op region should have no arguments}}
velk.procedure initial {
^bb0(%a: i32):
  velk.unreachable
}

// -----

func.func private @g()

velk.procedure initial {
  // expected-error @+1 {{block with no terminator}}
  %0 = func.constant @g : () -> ()
}
