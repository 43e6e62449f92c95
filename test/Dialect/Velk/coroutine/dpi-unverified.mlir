// RUN: velk-opt %s --mlir-very-unsafe-disable-verifier-on-parsing --mlir-print-assume-verified | FileCheck %s
// RUN: velk-opt %s --mlir-very-unsafe-disable-verifier-on-parsing --mlir-print-assume-verified | not velk-opt 2>&1 | FileCheck %s --check-prefix=READ

// A declaration the verifier rejects still prints when told to assume it
// verified: each array is read only as far as it goes.
// CHECK: velk.func.dpi @short(in %a : i32, in "" : i1, out "" : <<NULL TYPE>>,  "" : <<NULL TYPE>>, return "" : <<NULL TYPE>>)
// Read back, the missing types are an error, not a crash.
// READ: error: expected non-function type
"velk.func.dpi"() <{sym_name = "short", function_type = (i32) -> i1, dpi_arg_dirs = [0 : i32, 0 : i32, 1 : i32, 5 : i32, 3 : i32], dpi_arg_names = ["a", 1 : i32], argument_locs = [loc("x":1:1)]}> ({}) : () -> ()
