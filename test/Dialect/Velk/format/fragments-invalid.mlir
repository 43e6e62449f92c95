// RUN: velk-opt %s --split-input-file --verify-diagnostics

// expected-error @+1 {{invalid kind of attribute specified}}
%0 = velk.fmt.literal @sym

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
%0 = velk.fmt.literal ["a"]

// -----

// No type is read after the literal.
// expected-error @+1 {{expected operation name in quotes}}
%0 = velk.fmt.literal "a" : i32

// -----

// expected-error @+1 {{'velk.fmt.literal' op attribute 'literal' failed to satisfy constraint: string attribute}}
%0 = velk.fmt.literal "a" {literal = 1 : i32}

// -----

// expected-error @+1 {{Invalid attribute `literal` in property conversion: 1 : i64}}
%0 = "velk.fmt.literal"() <{literal = 1}> : () -> !velk.format_string

// -----

// expected-error @+1 {{expected DictionaryAttr to set properties}}
%0 = "velk.fmt.literal"() <[1]> : () -> !velk.format_string

// -----

// expected-error @+1 {{'velk.fmt.literal' op requires attribute 'literal'}}
%0 = "velk.fmt.literal"() : () -> !velk.format_string

// -----

// expected-error @+1 {{'velk.fmt.literal' op result #0 must be a format string type, but got '!velk.i32'}}
%0 = "velk.fmt.literal"() <{literal = "a"}> : () -> !velk.i32

// -----

// expected-error @+1 {{this operation does not support properties}}
%0 = "velk.fmt.concat"() <{a = 1}> : () -> !velk.format_string

// -----

// The operands before the string pass; the result is not reached.
func.func @f(%m: !velk.format_string, %s: !velk.string) {
  // expected-error @+1 {{'velk.fmt.concat' op operand #1 must be variadic of a format string type, but got '!velk.string'}}
  %0 = "velk.fmt.concat"(%m, %s) : (!velk.format_string, !velk.string) -> !velk.i32
  return
}

// -----

func.func @f(%m: !velk.i8) {
  // expected-error @+2 {{use of value '%m' expects different type than prior uses: '!velk.format_string' vs '!velk.i8'}}
  // expected-note @-2 {{prior use here}}
  %0 = velk.fmt.concat (%m)
  return
}

// -----

func.func @f(%c: !velk.i8) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.f32'}}
  %0 = velk.fmt.char %c : f32
  return
}

// -----

// The dictionary follows the type.
func.func @f(%c: !velk.i8) {
  // expected-error @+1 {{expected ':'}}
  %0 = velk.fmt.char %c {note} : i8
  return
}

// -----

func.func @f(%r: !velk.f64) {
  // expected-error @+1 {{'velk.fmt.char' op operand #0 must be a simple bit vector type, but got '!velk.f64'}}
  %0 = "velk.fmt.char"(%r) : (!velk.f64) -> !velk.format_string
  return
}

// -----

// expected-error @+1 {{'velk.fmt.char' op requires a single operand}}
%0 = "velk.fmt.char"() : () -> !velk.format_string

// -----

// expected-error @+1 {{'velk.fmt.hier_path' op attribute 'useEscapes' failed to satisfy constraint: unit attribute}}
%0 = velk.fmt.hier_path {useEscapes = 1 : i32}

// -----

// expected-error @+1 {{Invalid attribute `useEscapes` in property conversion: 1 : i32}}
%0 = "velk.fmt.hier_path"() <{useEscapes = 1 : i32}> : () -> !velk.format_string

// -----

// The three enumerations of the integer fragment, each bare outside its list,
// quoted and unknown, and empty.
func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'format' [decimal, binary, octal, hex_lower, hex_upper]}}
  %0 = velk.fmt.int hexadecimal %v, align right, pad space : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{invalid format attribute specification: "hexadecimal"}}
  %0 = velk.fmt.int "hexadecimal" %v, align right, pad space : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{'velk.fmt.int' op requires attribute 'format'}}
  %0 = velk.fmt.int "" %v, align right, pad space : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'alignment' [right, left]}}
  %0 = velk.fmt.int decimal %v, align Left, pad space : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{invalid alignment attribute specification: "center"}}
  %0 = velk.fmt.int decimal %v, align "center", pad space : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'padding' [space, zero]}}
  %0 = velk.fmt.int decimal %v, align right, pad blank : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{invalid padding attribute specification: "Zero"}}
  %0 = velk.fmt.int decimal %v, align right, pad "Zero" : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{'velk.fmt.int' op requires attribute 'padding'}}
  %0 = velk.fmt.int decimal %v, align right, pad "" : l32
  return
}

// -----

// The optional groups are tried once, in order.
func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{expected ':'}}
  %0 = velk.fmt.int decimal %v, align right, pad space signed width 8 : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{expected ':'}}
  %0 = velk.fmt.int decimal %v, align right, pad space width 8 width 9 : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{invalid kind of attribute specified}}
  %0 = velk.fmt.int decimal %v, align right, pad space width "8" : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{expected ','}}
  %0 = velk.fmt.int decimal %v align right, pad space : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.f32'}}
  %0 = velk.fmt.int decimal %v, align right, pad space : f32
  return
}

// -----

// A dictionary entry named like a property is checked as the property.
func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{'velk.fmt.int' op attribute 'format' failed to satisfy constraint: Integer format}}
  %0 = velk.fmt.int decimal %v, align right, pad space {format = 7 : i32} : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{'velk.fmt.int' op attribute 'alignment' failed to satisfy constraint: Integer alignment}}
  %0 = velk.fmt.int decimal %v, align right, pad space {alignment = 2 : i32} : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{'velk.fmt.int' op attribute 'padding' failed to satisfy constraint: Integer padding}}
  %0 = velk.fmt.int decimal %v, align right, pad space {padding = 0 : i64} : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{'velk.fmt.int' op attribute 'isSigned' failed to satisfy constraint: unit attribute}}
  %0 = velk.fmt.int decimal %v, align right, pad space {isSigned = true} : l32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{'velk.fmt.int' op attribute 'specifierWidth' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = velk.fmt.int decimal %v, align right, pad space {specifierWidth = 8 : ui32} : l32
  return
}

// -----

// The enumeration classes take a signless 32-bit integer of a listed value:
// a bare number is 64 bits wide.
func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{Invalid attribute `format` in property conversion: 0 : i64}}
  %0 = "velk.fmt.int"(%v) <{alignment = 0 : i32, format = 0, padding = 0 : i32}> : (!velk.l32) -> !velk.format_string
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{Invalid attribute `format` in property conversion: 5 : i32}}
  %0 = "velk.fmt.int"(%v) <{alignment = 0 : i32, format = 5 : i32, padding = 0 : i32}> : (!velk.l32) -> !velk.format_string
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{Invalid attribute `alignment` in property conversion: -1 : i32}}
  %0 = "velk.fmt.int"(%v) <{alignment = -1 : i32, format = 0 : i32, padding = 0 : i32}> : (!velk.l32) -> !velk.format_string
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{Invalid attribute `padding` in property conversion: 1 : si32}}
  %0 = "velk.fmt.int"(%v) <{alignment = 0 : i32, format = 0 : i32, padding = 1 : si32}> : (!velk.l32) -> !velk.format_string
  return
}

// -----

// Verification order: presence by property name, then the properties, then
// the operand, then the result.
func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{'velk.fmt.int' op requires attribute 'alignment'}}
  %0 = "velk.fmt.int"(%v) : (!velk.l32) -> !velk.format_string
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{'velk.fmt.int' op requires attribute 'format'}}
  %0 = "velk.fmt.int"(%v) <{alignment = 0 : i32}> : (!velk.l32) -> !velk.format_string
  return
}

// -----

func.func @f(%r: !velk.f64) {
  // expected-error @+1 {{'velk.fmt.int' op attribute 'specifierWidth' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = "velk.fmt.int"(%r) <{alignment = 0 : i32, format = 0 : i32, padding = 0 : i32, specifierWidth = 8 : i64}> : (!velk.f64) -> !velk.i32
  return
}

// -----

func.func @f(%r: !velk.f64) {
  // expected-error @+1 {{'velk.fmt.int' op operand #0 must be a simple bit vector type, but got '!velk.f64'}}
  %0 = "velk.fmt.int"(%r) <{alignment = 0 : i32, format = 0 : i32, padding = 0 : i32}> : (!velk.f64) -> !velk.i32
  return
}

// -----

func.func @f(%v: !velk.l32) {
  // expected-error @+1 {{'velk.fmt.int' op result #0 must be a format string type, but got '!velk.i32'}}
  %0 = "velk.fmt.int"(%v) <{alignment = 0 : i32, format = 0 : i32, padding = 0 : i32}> : (!velk.l32) -> !velk.i32
  return
}

// -----

func.func @f(%r: !velk.f64) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'format' [float, exponential, general]}}
  %0 = velk.fmt.real decimal %r, align right : f64
  return
}

// -----

func.func @f(%r: !velk.f64) {
  // expected-error @+1 {{invalid format attribute specification: "fixed"}}
  %0 = velk.fmt.real "fixed" %r, align right : f64
  return
}

// -----

func.func @f(%r: !velk.f64) {
  // expected-error @+1 {{'velk.fmt.real' op requires attribute 'alignment'}}
  %0 = velk.fmt.real float %r, align "" : f64
  return
}

// -----

// No padding in the real fragment.
func.func @f(%r: !velk.f64) {
  // expected-error @+1 {{expected ':'}}
  %0 = velk.fmt.real float %r, align right, pad space : f64
  return
}

// -----

func.func @f(%r: !velk.f64) {
  // expected-error @+1 {{expected ':'}}
  %0 = velk.fmt.real float %r, align right fracDigits 3 fieldWidth 12 : f64
  return
}

// -----

func.func @f(%i: !velk.i32) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.real, but found '!velk.i32'}}
  %0 = velk.fmt.real float %i, align right : i32
  return
}

// -----

func.func @f(%r: !velk.f64) {
  // expected-error @+1 {{'velk.fmt.real' op attribute 'format' failed to satisfy constraint: Real format}}
  %0 = velk.fmt.real float %r, align right {format = 3 : i32} : f64
  return
}

// -----

func.func @f(%r: !velk.f64) {
  // expected-error @+1 {{'velk.fmt.real' op attribute 'fracDigits' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = velk.fmt.real float %r, align right {fracDigits = "3"} : f64
  return
}

// -----

func.func @f(%r: !velk.f64) {
  // expected-error @+1 {{'velk.fmt.real' op requires attribute 'alignment'}}
  %0 = "velk.fmt.real"(%r) : (!velk.f64) -> !velk.format_string
  return
}

// -----

func.func @f(%i: !velk.i32) {
  // expected-error @+1 {{'velk.fmt.real' op attribute 'fieldWidth' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = "velk.fmt.real"(%i) <{alignment = 0 : i32, fieldWidth = 1 : i64, format = 0 : i32, fracDigits = 1 : i64}> : (!velk.i32) -> !velk.format_string
  return
}

// -----

func.func @f(%i: !velk.i32) {
  // expected-error @+1 {{'velk.fmt.real' op attribute 'fracDigits' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = "velk.fmt.real"(%i) <{alignment = 0 : i32, format = 0 : i32, fracDigits = 1 : i64}> : (!velk.i32) -> !velk.format_string
  return
}

// -----

func.func @f(%i: !velk.i32) {
  // expected-error @+1 {{'velk.fmt.real' op operand #0 must be a SystemVerilog real type, but got '!velk.i32'}}
  %0 = "velk.fmt.real"(%i) <{alignment = 0 : i32, format = 0 : i32}> : (!velk.i32) -> !velk.i32
  return
}

// -----

func.func @f(%r: !velk.f32) {
  // expected-error @+1 {{'velk.fmt.real' op result #0 must be a format string type, but got '!velk.string'}}
  %0 = "velk.fmt.real"(%r) <{alignment = 0 : i32, format = 0 : i32}> : (!velk.f32) -> !velk.string
  return
}
