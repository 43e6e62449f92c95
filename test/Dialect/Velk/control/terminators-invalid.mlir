// RUN: velk-opt %s --split-input-file --verify-diagnostics

// expected-error @+1 {{'velk.return' op expects parent op to be one of 'velk.procedure, velk.coroutine'}}
velk.return

// -----

func.func @f() {
  // expected-error @+1 {{'velk.return' op expects parent op to be one of 'velk.procedure, velk.coroutine'}}
  velk.return
}

// -----

velk.module @m() {
  // expected-error @+1 {{'velk.return' op expects parent op to be one of 'velk.procedure, velk.coroutine'}}
  velk.return
}

// -----

// Only the direct parent counts: a branch of a conditional inside a procedure
// is not the procedure body.
func.func @f(%c: !velk.i1, %a: !velk.i8) {
  velk.procedure initial {
    %0 = velk.conditional %c : i1 -> i8 {
      // expected-error @+1 {{'velk.return' op expects parent op to be one of 'velk.procedure, velk.coroutine'}}
      velk.return
    } {
      velk.yield %a : i8
    }
    velk.return
  }
  return
}

// -----

velk.procedure initial {
  // expected-error @+1 {{'velk.return' op must be the last operation in the parent block}}
  velk.return
  velk.unreachable
}

// -----

velk.procedure initial {
  // expected-error @+1 {{'velk.unreachable' op must be the last operation in the parent block}}
  velk.unreachable
  velk.return
}

// -----

// The count checks come before the parent check.
func.func @f(%x: i32) {
  // expected-error @+1 {{'velk.return' op requires zero operands}}
  "velk.return"(%x) : (i32) -> ()
}

// -----

// expected-error @+1 {{this operation does not support properties}}
"velk.return"() <{}> : () -> ()

// -----

// expected-error @+1 {{this operation does not support properties}}
"velk.unreachable"() <{}> : () -> ()
