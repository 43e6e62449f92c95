// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-debuginfo | velk-opt --mlir-print-debuginfo | FileCheck %s --check-prefix=LOC
// Printed without locations, the text names none and prints the same again.
// RUN: velk-opt %s -o %t && velk-opt %t | diff %t -
// RUN: FileCheck %s --check-prefix=NOLOC < %t
// NOLOC-NOT: {{#loc|loc\(}}

// Every direction; an inout argument stands among both inputs and results.
// CHECK-LABEL: velk.func.dpi private @sum(in %a : !velk.i32, inout %acc : !velk.i32, out carry : !velk.i1, return result : !velk.i32){{$}}
velk.func.dpi private @sum(in %a : !velk.i32, inout %acc : !velk.i32, out carry : !velk.i1, return result : !velk.i32)

// CHECK-LABEL: velk.func.dpi @no_arguments(){{$}}
velk.func.dpi @no_arguments()

// A public declaration verifies; a bare i32 is the builtin type.
// CHECK-LABEL: velk.func.dpi public @only_return(return r : i32)
velk.func.dpi public @only_return(return r : i32)

// Names from SSA names of every shape read back; out and return names are
// keywords or strings.
// CHECK-LABEL: velk.func.dpi nested @names(in %0 : i1, inout %a-b : i1, in %$x.y_1 : i1, out "0" : i1, out "a-b" : i1, return "" : i1)
velk.func.dpi nested @names(in %0 : i1, inout %a-b : i1, in %$x.y_1 : i1, out "0" : i1, out "a-b" : i1, return "" : i1)

// An input name that cannot follow "%" (empty, spaced, not ASCII) is a quoted
// string.
// CHECK-LABEL: velk.func.dpi @quoted(in "" : i1, inout "a b" : i1, in "\FF-b" : i1, in %c : i1)
velk.func.dpi @quoted(in "" : i1, inout "a b" : i1, in "\FF-b" : i1, in %c : i1)
// CHECK-LABEL: velk.func.dpi @spaced(in "a b" : i32)
"velk.func.dpi"() <{sym_name = "spaced", function_type = (i32) -> (), dpi_arg_dirs = [0 : i32], dpi_arg_names = ["a b"]}> ({}) : () -> ()

// verilogName and discardable attributes stand in the dictionary.
// CHECK-LABEL: velk.func.dpi @renamed(in %x : !velk.l8) attributes {velk.tag, verilogName = "c_renamed"}
velk.func.dpi @renamed(in %x : !velk.l8) attributes {verilogName = "c_renamed", velk.tag}

// Only the arguments written with a location print one.
// CHECK-LABEL: velk.func.dpi @located(in %a : i1, in %b : i1, in %c : i1){{$}}
// LOC:       [[B:#loc[0-9]+]] = loc("b.sv":2:3)
// LOC:       velk.func.dpi @located(in %a : i1, in %b : i1 loc([[B]]), in %c : i1)
velk.func.dpi @located(in %a : i1, in %b : i1 loc("b.sv":2:3), in %c : i1)

// Calls take their types from the written function type, so a call may
// precede its callee.
// CHECK-LABEL: func.func @calls
// CHECK-NEXT:    %0:3 = velk.func.dpi.call @sum(%arg0, %arg0) {velk.tag} : (!velk.i32, !velk.i32) -> (!velk.i32, !velk.i1, !velk.i32)
// CHECK-NEXT:    velk.func.dpi.call @no_arguments() : () -> ()
// CHECK-NEXT:    velk.func.dpi.call @later(%arg1) : (i1) -> ()
// A func.func callee is not compared with the call.
// CHECK-NEXT:    %1 = velk.func.dpi.call @plain(%arg0) : (!velk.i32) -> i8
func.func @calls(%x: !velk.i32, %b: i1) {
  %0:3 = velk.func.dpi.call @sum(%x, %x) {velk.tag} : (!velk.i32, !velk.i32) -> (!velk.i32, !velk.i1, !velk.i32)
  velk.func.dpi.call @no_arguments() : () -> ()
  velk.func.dpi.call @later(%b) : (i1) -> ()
  %1 = velk.func.dpi.call @plain(%x) : (!velk.i32) -> i8
  return
}
velk.func.dpi @later(in %b : i1)
func.func private @plain(i1, i1) -> ()
