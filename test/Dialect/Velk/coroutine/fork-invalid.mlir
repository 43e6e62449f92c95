// RUN: velk-opt %s --split-input-file --verify-diagnostics

// The region rule names the branch's position.
// expected-error @+1 {{'velk.fork' op region #1 ('body') failed to verify constraint: region with at least 1 blocks}}
velk.fork join_all {
  velk.complete
}, {
}

// -----

// expected-error @+1 {{custom op 'velk.fork' expected string or keyword containing one of the following enum values for attribute 'kind' [join_all, join_any, join_none]}}
velk.fork join

// -----

// expected-error @+1 {{custom op 'velk.fork' invalid kind attribute specification: "join"}}
velk.fork "join"

// -----

// expected-error @+1 {{'velk.fork' op requires attribute 'kind'}}
velk.fork ""

// -----

// expected-error @+1 {{custom op 'velk.fork' 'velk.fork' op attribute 'kind' failed to satisfy constraint: Join kind}}
velk.fork join_all attributes {kind = 3 : i32}

// -----

// The generic form's dictionary tests the kind; as a property it does not
// convert.
// expected-error @+1 {{'velk.fork' op attribute 'kind' failed to satisfy constraint: Join kind}}
"velk.fork"() {kind = 3 : i32} : () -> ()

// -----

// expected-error @+1 {{'velk.fork' op attribute 'kind' failed to satisfy constraint: Join kind}}
"velk.fork"() {kind = 1 : i64} : () -> ()

// -----

// expected-error @+1 {{invalid properties {kind = 3 : i32} for op velk.fork: Invalid attribute `kind` in property conversion: 3 : i32}}
"velk.fork"() <{kind = 3 : i32}> : () -> ()

// -----

// expected-error @+1 {{invalid properties {} for op velk.wait_fork: this operation does not support properties}}
"velk.wait_fork"() <{}> : () -> ()

// -----

velk.coroutine @c() {
  // expected-error @+1 {{'velk.complete' op expects parent op 'velk.fork'}}
  velk.complete
}

// -----

// expected-error @+1 {{'velk.complete' op expects parent op 'velk.fork'}}
velk.complete

// -----

velk.fork join_all {
  // expected-error @+1 {{'velk.complete' op must be the last operation in the parent block}}
  velk.complete
  velk.wait_fork
}

// -----

// A branch of several blocks needs a terminator in each.
velk.fork join_all {
  cf.br ^next
^next:
  // expected-error @+1 {{block with no terminator}}
  velk.wait_fork
}

// -----

// Branches are no graph regions: a value is defined before its use.
func.func @f() {
  velk.fork join_all {
    // expected-error @+1 {{operand #0 does not dominate this use}}
    %1 = velk.not %0 : i1
    // expected-note @+1 {{operand defined here}}
    %0 = velk.constant 0 : i1
  }
  return
}
