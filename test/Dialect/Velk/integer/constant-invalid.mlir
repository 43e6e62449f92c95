// RUN: velk-opt %s --split-input-file --verify-diagnostics

// expected-error @+1 {{value requires 8 bits, but result type only has 7}}
%0 = velk.constant 255 : i7

// -----

// An X above the width is not dropped: it counts towards the bits needed.
// expected-error @+1 {{value requires 8 bits, but result type only has 7}}
%0 = velk.constant bX0000000 : l7

// -----

// expected-error @+1 {{value requires 2 bits, but result type only has 1}}
%0 = velk.constant -2 : i1

// -----

// A negative hexadecimal number needs its sign bit.
// expected-error @+1 {{value requires 9 bits, but result type only has 8}}
%0 = velk.constant -0x81 : i8

// -----

// The test comes after narrowing, and names the type in full form.
// expected-error @+1 {{value contains X or Z bits, but result type '!velk.i8' only allows two-valued bits}}
%0 = velk.constant b0X : i8

// -----

// expected-error @+1 {{value contains X or Z bits, but result type '!velk.i2' only allows two-valued bits}}
%0 = velk.constant b00Z0 : i2

// -----

// What follows the literal is reported by MLIR's lexer, also after a literal
// this parser reads itself.
// expected-error @+1 {{unexpected character}}
%0 = velk.constant 32 `

// -----

// expected-error @+1 {{'value' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
%0 = velk.constant 5 {value = #velk.fvint<4 : 8>} : l8

// -----

// expected-error @+1 {{invalid kind of type specified: expected velk.int, but found '!velk.string'}}
%0 = velk.constant 5 : string

// -----

// expected-error @+1 {{expected ':'}}
%0 = velk.constant 5

// -----

// expected-error @+1 {{attribute width 4 does not match return type's width 8}}
%0 = "velk.constant"() <{value = #velk.fvint<4 : 4>}> : () -> !velk.l8

// -----

// The verifier refuses what the parser refuses: the custom text of such a
// constant would not read back.
// expected-error @+1 {{value contains X or Z bits, but result type '!velk.i1' only allows two-valued bits}}
%0 = "velk.constant"() <{value = #velk.fvint<bX : 1>}> : () -> !velk.i1

// -----

// expected-error @+1 {{'velk.constant' op requires attribute 'value'}}
%0 = "velk.constant"() <{}> : () -> !velk.i8

// -----

// expected-error @+1 {{'velk.constant' op attribute 'value' failed to satisfy constraint: An attribute containing a four-valued integer}}
%0 = "velk.constant"() {value = 4 : i8} : () -> !velk.i8

// -----

// expected-error @+1 {{'velk.constant' op result #0 must be a simple bit vector type, but got '!velk.string'}}
%0 = "velk.constant"() <{value = #velk.fvint<4 : 4>}> : () -> !velk.string

// -----

// expected-error @+1 {{Invalid attribute `value` in property conversion: 5 : i8}}
%0 = "velk.constant"() <{value = 5 : i8}> : () -> !velk.i8

// -----

// expected-error @+1 {{expected DictionaryAttr to set properties}}
%0 = "velk.constant"() <5 : i8> : () -> !velk.i8
