// RUN: velk-opt %s --split-input-file --verify-diagnostics

// A detection stands directly in the body of its own kind of wait.

func.func @f(%clk: !velk.l1) {
  velk.procedure always {
    // expected-error @+1 {{'velk.detect_event' op expects parent op 'velk.wait_event'}}
    velk.detect_event posedge %clk : l1
    velk.return
  }
  return
}

// -----

func.func @f(%clk: !velk.l1) {
  velk.wait_level {
    // expected-error @+1 {{'velk.detect_event' op expects parent op 'velk.wait_event'}}
    velk.detect_event posedge %clk : l1
  }
  return
}

// -----

// One region deeper is not the body.
func.func @f(%en: !velk.i1, %clk: !velk.l1) {
  velk.wait_event {
    %0 = velk.conditional %en : i1 -> l1 {
      // expected-error @+1 {{'velk.detect_event' op expects parent op 'velk.wait_event'}}
      velk.detect_event posedge %clk : l1
      velk.yield %clk : l1
    } {
      velk.yield %clk : l1
    }
  }
  return
}

// -----

func.func @f(%c: !velk.l1) {
  velk.procedure always {
    // expected-error @+1 {{'velk.detect_level' op expects parent op 'velk.wait_level'}}
    velk.detect_level %c : l1
    velk.return
  }
  return
}

// -----

func.func @f(%c: !velk.l1) {
  velk.wait_event {
    // expected-error @+1 {{'velk.detect_level' op expects parent op 'velk.wait_level'}}
    velk.detect_level %c : l1
  }
  return
}

// -----

// Bodies: one block, and no arguments under an event wait.

// expected-error @+1 {{'velk.wait_event' op expects region #0 to have 0 or 1 blocks}}
velk.wait_event {
^bb0:
  cf.br ^bb1
^bb1:
}

// -----

// expected-error @+1 {{'velk.wait_level' op expects region #0 to have 0 or 1 blocks}}
velk.wait_level {
^bb0:
  cf.br ^bb1
^bb1:
}

// -----

// expected-error @+1 {{'velk.wait_event' op region should have no arguments}}
velk.wait_event {
^bb0(%a: !velk.l1):
  velk.detect_event posedge %a : l1
}

// -----

// Only the generic form writes a region without a block.
// expected-error @+1 {{'velk.wait_event' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
"velk.wait_event"() ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.wait_level' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
"velk.wait_level"() ({}) : () -> ()

// -----

// expected-error @+1 {{invalid properties {tag} for op velk.wait_event: this operation does not support properties}}
"velk.wait_event"() <{tag}> ({
^bb0:
}) : () -> ()

// -----

// The edge.

func.func @f(%clk: !velk.l1) {
  velk.wait_event {
    // expected-error @+1 {{custom op 'velk.detect_event' expected string or keyword containing one of the following enum values for attribute 'edge' [any, posedge, negedge, edge]}}
    velk.detect_event rising %clk : l1
  }
  return
}

// -----

func.func @f(%clk: !velk.l1) {
  velk.wait_event {
    // expected-error @+1 {{invalid edge attribute specification: "Posedge"}}
    velk.detect_event "Posedge" %clk : l1
  }
  return
}

// -----

func.func @f(%clk: !velk.l1) {
  velk.wait_event {
    // expected-error @+1 {{'velk.detect_event' op requires attribute 'edge'}}
    velk.detect_event "" %clk : l1
  }
  return
}

// -----

func.func @f(%clk: !velk.l1) {
  velk.wait_event {
    // expected-error @+1 {{'velk.detect_event' op attribute 'edge' failed to satisfy constraint: Edge kind}}
    velk.detect_event posedge %clk {edge = 7 : i32} : l1
  }
  return
}

// -----

func.func @f(%clk: !velk.l1) {
  velk.wait_event {
    // expected-error @+1 {{'velk.detect_event' op attribute 'edge' failed to satisfy constraint: Edge kind}}
    velk.detect_event posedge %clk {edge = 1 : ui32} : l1
  }
  return
}

// -----

func.func @f(%clk: !velk.l1) {
  velk.wait_event {
    // expected-error @+1 {{Invalid attribute `edge` in property conversion: 4 : i32}}
    "velk.detect_event"(%clk) <{edge = 4 : i32}> : (!velk.l1) -> ()
  }
  return
}

// -----

// Operands: the guard is i1, and there is at most one.

func.func @f(%clk: !velk.l1, %c: !velk.l1) {
  velk.wait_event {
    // expected-note @-2 {{prior use here}}
    // expected-error @+1 {{use of value '%c' expects different type than prior uses: '!velk.i1' vs '!velk.l1'}}
    velk.detect_event posedge %clk if %c : l1
  }
  return
}

// -----

func.func @f(%clk: !velk.l1, %c: !velk.l1) {
  velk.wait_event {
    // expected-error @+1 {{'velk.detect_event' op operand #1 must be `bit` type, but got '!velk.l1'}}
    "velk.detect_event"(%clk, %c) <{edge = 1 : i32}> : (!velk.l1, !velk.l1) -> ()
  }
  return
}

// -----

func.func @f(%clk: !velk.l1, %c: !velk.i1) {
  velk.wait_event {
    // expected-error @+1 {{'velk.detect_event' op operand group starting at #1 requires 0 or 1 element, but found 2}}
    "velk.detect_event"(%clk, %c, %c) <{edge = 1 : i32}> : (!velk.l1, !velk.i1, !velk.i1) -> ()
  }
  return
}

// -----

func.func @f(%s: !velk.format_string) {
  velk.wait_event {
    // expected-error @+1 {{'velk.detect_event' op operand #0 must be unpacked type, but got '!velk.format_string'}}
    "velk.detect_event"(%s) <{edge = 0 : i32}> : (!velk.format_string) -> ()
  }
  return
}

// -----

func.func @f(%s: !velk.format_string) {
  velk.wait_event {
    // expected-error @+1 {{invalid kind of type specified}}
    velk.detect_event any %s : !velk.format_string
  }
  return
}

// -----

func.func @f() {
  velk.wait_event {
    // expected-error @+1 {{'velk.detect_event' op expected 1 or more operands, but found 0}}
    "velk.detect_event"() <{edge = 0 : i32}> : () -> ()
  }
  return
}

// -----

// The level condition is one bit, read as an integer type.

func.func @f(%c: !velk.i8) {
  velk.wait_level {
    // expected-error @+1 {{'velk.detect_level' op operand #0 must be single bit type, but got '!velk.i8'}}
    velk.detect_level %c : i8
  }
  return
}

// -----

func.func @f(%c: !velk.f64) {
  velk.wait_level {
    // expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.f64'}}
    velk.detect_level %c : f64
  }
  return
}

// -----

// The delay is a time value.

func.func @f(%d: !velk.l64) {
  // expected-note @-1 {{prior use here}}
  // expected-error @+1 {{use of value '%d' expects different type than prior uses: '!velk.time' vs '!velk.l64'}}
  velk.wait_delay %d
  return
}

// -----

func.func @f(%d: !velk.l64) {
  // expected-error @+1 {{'velk.wait_delay' op operand #0 must be the SystemVerilog `time` and `realtime` type, but got '!velk.l64'}}
  "velk.wait_delay"(%d) : (!velk.l64) -> ()
  return
}

// -----

func.func @f(%d: !velk.time) {
  // expected-error @+1 {{'velk.wait_delay' op requires zero results}}
  %0 = "velk.wait_delay"(%d) : (!velk.time) -> !velk.i1
  return
}
