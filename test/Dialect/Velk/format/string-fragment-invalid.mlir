// RUN: velk-opt %s --split-input-file --verify-diagnostics

// The groups come in the order width, alignment, padding, each at most once.
func.func @f(%s: !velk.string) {
  // expected-error @+1 {{expected 'padding'}}
  %0 = velk.fmt.string %s, alignment left, width 10
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{expected 'alignment' or 'padding'}}
  %0 = velk.fmt.string %s, width 10, width 10
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{expected no group after 'padding'}}
  %0 = velk.fmt.string %s, padding zero, padding zero
  return
}

// -----

// A trailing comma: the error stands at the next token.
func.func @f(%s: !velk.string) {
  // expected-error @+2 {{expected 'width', 'alignment' or 'padding'}}
  %0 = velk.fmt.string %s,
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{expected 'width', 'alignment' or 'padding'}}
  %0 = velk.fmt.string %s, {note}
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{expected 'width', 'alignment' or 'padding'}}
  %0 = velk.fmt.string %s, align left
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{invalid kind of attribute specified}}
  %0 = velk.fmt.string %s, width "10"
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{expected attribute value}}
  %0 = velk.fmt.string %s, width
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'alignment' [right, left]}}
  %0 = velk.fmt.string %s, alignment center
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{invalid alignment attribute specification: "center"}}
  %0 = velk.fmt.string %s, alignment "center"
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'padding' [space, zero]}}
  %0 = velk.fmt.string %s, padding 0
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{invalid padding attribute specification: "Zero"}}
  %0 = velk.fmt.string %s, padding "Zero"
  return
}

// -----

// The dictionary is checked in property order: alignment, padding, width.
func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.fmt.string' op attribute 'alignment' failed to satisfy constraint: Integer alignment}}
  %0 = velk.fmt.string %s {width = 1 : i64, padding = 2 : i32, alignment = 2 : i32}
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.fmt.string' op attribute 'padding' failed to satisfy constraint: Integer padding}}
  %0 = velk.fmt.string %s {width = 1 : i64, padding = 2 : i32}
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.fmt.string' op attribute 'width' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = velk.fmt.string %s {width = 1 : i64}
  return
}

// -----

func.func @f(%i: !velk.i8) {
  // expected-error @+2 {{use of value '%i' expects different type than prior uses: '!velk.string' vs '!velk.i8'}}
  // expected-note @-2 {{prior use here}}
  %0 = velk.fmt.string %i
  return
}

// -----

// Verification: width, then the operand, then the result.
func.func @f(%i: !velk.i8) {
  // expected-error @+1 {{'velk.fmt.string' op attribute 'width' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = "velk.fmt.string"(%i) <{width = 8 : i64}> : (!velk.i8) -> !velk.i8
  return
}

// -----

func.func @f(%i: !velk.i8) {
  // expected-error @+1 {{'velk.fmt.string' op operand #0 must be the SystemVerilog `string` type, but got '!velk.i8'}}
  %0 = "velk.fmt.string"(%i) <{alignment = 0 : i32}> : (!velk.i8) -> !velk.i8
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.fmt.string' op result #0 must be a format string type, but got '!velk.string'}}
  %0 = "velk.fmt.string"(%s) : (!velk.string) -> !velk.string
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{Invalid attribute `padding` in property conversion: 2 : i32}}
  %0 = "velk.fmt.string"(%s) <{padding = 2 : i32}> : (!velk.string) -> !velk.format_string
  return
}
