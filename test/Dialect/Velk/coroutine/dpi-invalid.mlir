// RUN: velk-opt %s --split-input-file --verify-diagnostics

// expected-error @+1 {{custom op 'velk.func.dpi' expected valid '@'-identifier for symbol name}}
velk.func.dpi (in %a : i32)

// -----

// expected-error @+1 {{custom op 'velk.func.dpi' expected valid keyword}}
velk.func.dpi @f(%a : i32)

// -----

// expected-error @+1 {{custom op 'velk.func.dpi' expected DPI argument direction keyword}}
velk.func.dpi @f(input %a : i32)

// -----

// expected-error @+1 {{custom op 'velk.func.dpi' expected valid keyword or string}}
velk.func.dpi @f(out %a : i32)

// -----

// expected-error @+1 {{expected SSA operand}}
velk.func.dpi @f(in a : i32)

// -----

// expected-error @+1 {{result number not allowed in argument list}}
velk.func.dpi @f(in %a#1 : i32)

// -----

// The list reader's messages carry no operation prefix.
// expected-error-re @+1 {{{{^}}expected ')' in DPI argument list}}
velk.func.dpi @f(in %a : i32 out b : i1)

// -----

// The dictionary holds only what the syntax does not already set, and what
// it holds is tested.
// expected-error @+1 {{custom op 'velk.func.dpi' 'velk.func.dpi' op attribute 'verilogName' failed to satisfy constraint: string attribute}}
velk.func.dpi @f(in %a : i32) attributes {verilogName = 1}

// -----

// expected-error @+1 {{custom op 'velk.func.dpi' 'sym_name' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
velk.func.dpi @f() attributes {sym_name = "g"}

// -----

// expected-error @+1 {{'function_type' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
velk.func.dpi @f() attributes {function_type = () -> ()}

// -----

// expected-error @+1 {{'dpi_arg_dirs' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
velk.func.dpi @f() attributes {dpi_arg_dirs = []}

// -----

// expected-error @+1 {{'dpi_arg_names' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
velk.func.dpi @f() attributes {dpi_arg_names = []}

// -----

// A location alias defined below its use, or nowhere, would be lost.
// expected-error @+1 {{custom op 'velk.func.dpi' location alias of a DPI argument must be defined before its use}}
velk.func.dpi @f(in %a : i1, in %b : i1 loc(#below))
#below = loc("tb.sv":1:1)

// -----

// expected-error @+1 {{custom op 'velk.func.dpi' location alias of a DPI argument must be defined before its use}}
velk.func.dpi @f(in %a : i1 loc(#nowhere))

// -----

// expected-error @+1 {{'argument_locs' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
velk.func.dpi @f() attributes {argument_locs = []}

// -----

// expected-error @+1 {{'sym_visibility' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
velk.func.dpi @f() attributes {sym_visibility = "private"}

// -----

// The required properties are tested first, in property order.
// expected-error @+1 {{'velk.func.dpi' op requires attribute 'dpi_arg_dirs'}}
"velk.func.dpi"() <{sym_name = "f"}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.func.dpi' op requires attribute 'sym_name'}}
"velk.func.dpi"() <{dpi_arg_dirs = [], dpi_arg_names = [], function_type = () -> ()}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.func.dpi' op attribute 'dpi_arg_dirs' failed to satisfy constraint: array attribute}}
"velk.func.dpi"() ({}) {sym_name = "f", function_type = () -> (), dpi_arg_dirs = 0 : i32, dpi_arg_names = []} : () -> ()

// -----

// expected-error @+1 {{'velk.func.dpi' op attribute 'argument_locs' failed to satisfy constraint: location array attribute}}
"velk.func.dpi"() <{sym_name = "f", function_type = () -> (), dpi_arg_dirs = [], dpi_arg_names = [], argument_locs = [1 : i32]}> ({}) : () -> ()

// -----

// A declaration has no body.
// expected-error @+1 {{'velk.func.dpi' op region #0 ('body') failed to verify constraint: region with at most 0 blocks}}
"velk.func.dpi"() <{sym_name = "f", function_type = (i32) -> (), dpi_arg_dirs = [0 : i32], dpi_arg_names = ["a"]}> ({
^bb0(%a: i32):
  velk.unreachable
}) : () -> ()

// -----

// expected-error @+1 {{'velk.func.dpi' op argument directions and names must have the same size}}
"velk.func.dpi"() <{sym_name = "f", function_type = (i32) -> (), dpi_arg_dirs = [0 : i32], dpi_arg_names = []}> ({}) : () -> ()

// -----

// A direction is a 32-bit signless integer from 0 to 3.
// expected-error @+1 {{'velk.func.dpi' op argument direction #1 is not a DPI argument direction}}
"velk.func.dpi"() <{sym_name = "f", function_type = (i32) -> i32, dpi_arg_dirs = [0 : i32, 4 : i32], dpi_arg_names = ["a", "b"]}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.func.dpi' op argument direction #0 is not a DPI argument direction}}
"velk.func.dpi"() <{sym_name = "f", function_type = (i32) -> (), dpi_arg_dirs = [0 : i64], dpi_arg_names = ["a"]}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.func.dpi' op argument direction #0 is not a DPI argument direction}}
"velk.func.dpi"() <{sym_name = "f", function_type = (i32) -> (), dpi_arg_dirs = ["in"], dpi_arg_names = ["a"]}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.func.dpi' op argument name #1 is not a string attribute}}
"velk.func.dpi"() <{sym_name = "f", function_type = (i32, i32) -> (), dpi_arg_dirs = [0 : i32, 0 : i32], dpi_arg_names = ["a", 1 : i32]}> ({}) : () -> ()

// -----

// The function type has exactly the inputs and results the directions give,
// an inout argument's type among both.
// expected-error @+1 {{'velk.func.dpi' op function type does not match the argument directions}}
"velk.func.dpi"() <{sym_name = "f", function_type = () -> (), dpi_arg_dirs = [0 : i32, 0 : i32], dpi_arg_names = ["a", "b"]}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.func.dpi' op function type does not match the argument directions}}
"velk.func.dpi"() <{sym_name = "f", function_type = (i32) -> (i32, i1), dpi_arg_dirs = [2 : i32], dpi_arg_names = ["a"]}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.func.dpi' op function type does not match the argument directions}}
"velk.func.dpi"() <{sym_name = "f", function_type = (i32) -> i1, dpi_arg_dirs = [2 : i32], dpi_arg_names = ["a"]}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.func.dpi' op argument locations must have one entry per argument}}
"velk.func.dpi"() <{sym_name = "f", function_type = (i32) -> (), dpi_arg_dirs = [0 : i32], dpi_arg_names = ["a"], argument_locs = []}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.func.dpi' op 'return' argument must be the last argument}}
velk.func.dpi @f(return r : i32, in %a : i32)

// -----

// expected-error @+1 {{'velk.func.dpi' op 'return' argument must be the last argument}}
velk.func.dpi @f(return r : i32, return s : i32)
