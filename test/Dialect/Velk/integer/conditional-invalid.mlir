// RUN: velk-opt %s --split-input-file --verify-diagnostics

func.func @f(%c: !velk.i2, %a: !velk.l8) {
  // expected-error @+1 {{'velk.conditional' op operand #0 must be single bit type, but got '!velk.i2'}}
  %0 = velk.conditional %c : i2 -> l8 {
    velk.yield %a : l8
  } {
    velk.yield %a : l8
  }
  return
}

// -----

func.func @f(%c: !velk.i1, %a: !velk.format_string) {
  // expected-error @+1 {{'velk.conditional' op result #0 must be unpacked type, but got '!velk.format_string'}}
  %0 = "velk.conditional"(%c) ({
    "velk.yield"(%a) : (!velk.format_string) -> ()
  }, {
    "velk.yield"(%a) : (!velk.format_string) -> ()
  }) : (!velk.i1) -> !velk.format_string
  return
}

// -----

// No terminator is inserted: an empty region stays without blocks.
func.func @f(%c: !velk.i1, %a: !velk.l8) {
  // expected-error @+1 {{'velk.conditional' op region #1 ('falseRegion') failed to verify constraint: region with 1 blocks}}
  %0 = velk.conditional %c : i1 -> l8 {
    velk.yield %a : l8
  } {
  }
  return
}

// -----

func.func @f(%c: !velk.i1, %a: !velk.l8) {
  // expected-error @+1 {{'velk.conditional' op region #0 ('trueRegion') failed to verify constraint: region with 1 blocks}}
  %0 = velk.conditional %c : i1 -> l8 {
    velk.yield %a : l8
  ^bb1:
    velk.yield %a : l8
  } {
    velk.yield %a : l8
  }
  return
}

// -----

func.func @f(%c: !velk.i1, %a: !velk.l8) {
  // expected-error @+1 {{'velk.conditional' op region #0 should have no arguments}}
  %0 = velk.conditional %c : i1 -> l8 {
  ^bb0(%x: !velk.l8):
    velk.yield %x : l8
  } {
    velk.yield %a : l8
  }
  return
}

// -----

func.func @f(%c: !velk.i1, %a: !velk.l8) {
  %0 = velk.conditional %c : i1 -> l8 {
    // expected-error @+1 {{block with no terminator}}
    %1 = velk.add %a, %a : l8
  } {
    velk.yield %a : l8
  }
  return
}

// -----

// Each region is checked on its own against the conditional's result type.
func.func @f(%c: !velk.i1, %a: !velk.l8, %b: !velk.i8) {
  %0 = velk.conditional %c : i1 -> l8 {
    velk.yield %a : l8
  } {
    // expected-error @+1 {{'velk.yield' op yields '!velk.i8', but parent expects '!velk.l8'}}
    velk.yield %b : i8
  }
  return
}

// -----

func.func @f(%c: !velk.i1, %a: !velk.l8, %b: !velk.i8) {
  %0 = velk.conditional %c : i1 -> i8 {
    // expected-error @+1 {{'velk.yield' op yields '!velk.l8', but parent expects '!velk.i8'}}
    velk.yield %a : l8
  } {
    velk.yield %b : i8
  }
  return
}

// -----

// The parent is checked before the yielded type.
func.func @f(%a: !velk.l8) {
  // expected-error @+1 {{'velk.yield' op expects parent op to be one of 'velk.conditional, velk.global_variable'}}
  velk.yield %a : l8
}

// -----

func.func @f(%c: !velk.i1, %a: !velk.l8) {
  %0 = velk.conditional %c : i1 -> l8 {
    // expected-error @+1 {{'velk.yield' op must be the last operation in the parent block}}
    velk.yield %a : l8
    velk.yield %a : l8
  } {
    velk.yield %a : l8
  }
  return
}

// -----

func.func @f(%c: !velk.i1, %a: !velk.format_string) {
  %0 = "velk.conditional"(%c) ({
    // expected-error @+1 {{'velk.yield' op operand #0 must be unpacked type, but got '!velk.format_string'}}
    "velk.yield"(%a) : (!velk.format_string) -> ()
  }, {
    "velk.yield"(%a) : (!velk.format_string) -> ()
  }) : (!velk.i1) -> !velk.string
  return
}
