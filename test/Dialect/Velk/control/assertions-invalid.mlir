// RUN: velk-opt %s --split-input-file --verify-diagnostics

// An assertion stands directly in a procedure body.

func.func @f(%c: !velk.l1) {
  // expected-error @+1 {{'velk.assert' op expects parent op 'velk.procedure'}}
  velk.assert immediate %c : l1
  return
}

// -----

velk.module @m(in %c : !velk.l1) {
  // expected-error @+1 {{'velk.assume' op expects parent op 'velk.procedure'}}
  velk.assume immediate %c : l1
}

// -----

%c = velk.constant 1 : i1
// expected-error @+1 {{'velk.cover' op expects parent op 'velk.procedure'}}
velk.cover immediate %c : i1

// -----

func.func @f(%c: !velk.l1) {
  velk.procedure always {
    velk.wait_event {
      // expected-error @+1 {{'velk.assert' op expects parent op 'velk.procedure'}}
      velk.assert immediate %c : l1
    }
    velk.return
  }
  return
}

// -----

// The mode.

func.func @f(%c: !velk.l1) {
  velk.procedure always {
    // expected-error @+1 {{custom op 'velk.assert' expected string or keyword containing one of the following enum values for attribute 'defer' [immediate, observed, final]}}
    velk.assert deferred %c : l1
    velk.return
  }
  return
}

// -----

func.func @f(%c: !velk.l1) {
  velk.procedure always {
    // expected-error @+1 {{invalid defer attribute specification: "deferred"}}
    velk.assert "deferred" %c : l1
    velk.return
  }
  return
}

// -----

func.func @f(%c: !velk.l1) {
  velk.procedure always {
    // expected-error @+1 {{'velk.assume' op requires attribute 'defer'}}
    velk.assume "" %c : l1
    velk.return
  }
  return
}

// -----

func.func @f(%c: !velk.l1) {
  velk.procedure always {
    // expected-error @+1 {{'velk.assert' op attribute 'defer' failed to satisfy constraint: assertion deferring mode}}
    velk.assert immediate %c {defer = 3 : i32} : l1
    velk.return
  }
  return
}

// -----

func.func @f(%c: !velk.l1) {
  velk.procedure always {
    // expected-error @+1 {{'velk.cover' op attribute 'defer' failed to satisfy constraint: assertion deferring mode}}
    velk.cover immediate %c {defer = 1 : i64} : l1
    velk.return
  }
  return
}

// -----

func.func @f(%c: !velk.l1) {
  velk.procedure always {
    // expected-error @+1 {{Invalid attribute `defer` in property conversion: 3 : i32}}
    "velk.assert"(%c) <{defer = 3 : i32}> : (!velk.l1) -> ()
    velk.return
  }
  return
}

// -----

// The label.

func.func @f(%c: !velk.l1) {
  velk.procedure always {
    // expected-error @+1 {{integer literal not valid for specified type}}
    velk.assert immediate %c label 5 : l1
    velk.return
  }
  return
}

// -----

func.func @f(%c: !velk.l1) {
  velk.procedure always {
    // expected-error @+1 {{invalid kind of attribute specified}}
    velk.assert immediate %c label [1] : l1
    velk.return
  }
  return
}

// -----

func.func @f(%c: !velk.l1) {
  velk.procedure always {
    // expected-error @+1 {{'velk.assert' op attribute 'label' failed to satisfy constraint: string attribute}}
    velk.assert immediate %c {label = 5 : i32} : l1
    velk.return
  }
  return
}

// -----

func.func @f(%c: !velk.l1) {
  velk.procedure always {
    // expected-error @+1 {{Invalid attribute `label` in property conversion: 5 : i32}}
    "velk.assert"(%c) <{defer = 0 : i32, label = 5 : i32}> : (!velk.l1) -> ()
    velk.return
  }
  return
}

// -----

// The condition is one bit, read as an integer type.

func.func @f(%c: !velk.i8) {
  velk.procedure always {
    // expected-error @+1 {{'velk.cover' op operand #0 must be single bit type, but got '!velk.i8'}}
    velk.cover immediate %c : i8
    velk.return
  }
  return
}

// -----

func.func @f(%c: !velk.f64) {
  velk.procedure always {
    // expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.f64'}}
    velk.assert immediate %c : f64
    velk.return
  }
  return
}

// -----

func.func @f(%c: !velk.l1) {
  velk.procedure always {
    // expected-error @+1 {{'velk.assert' op requires zero results}}
    %0 = "velk.assert"(%c) <{defer = 0 : i32}> : (!velk.l1) -> !velk.l1
    velk.return
  }
  return
}

// -----

func.func @f(%c: !velk.l1) {
  velk.procedure always {
    // expected-error @+1 {{'velk.assert' op requires a single operand}}
    "velk.assert"(%c, %c) <{defer = 0 : i32}> : (!velk.l1, !velk.l1) -> ()
    velk.return
  }
  return
}
