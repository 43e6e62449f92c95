// Argument locations survive text printed with locations, aliased or in local
// scope: read back in a new process, it prints the same again and holds the
// same IR, every location included. Text printed without locations names none,
// and bytecode keeps them all.
// RUN: velk-opt %s --verify-roundtrip --mlir-print-op-generic --mlir-print-debuginfo --mlir-print-local-scope -o %t.ir
// RUN: velk-opt %s --mlir-print-debuginfo -o %t.alias
// RUN: velk-opt %t.alias --mlir-print-debuginfo | diff %t.alias -
// RUN: velk-opt %t.alias --mlir-print-op-generic --mlir-print-debuginfo --mlir-print-local-scope | diff %t.ir -
// RUN: velk-opt %s --mlir-print-debuginfo --mlir-print-local-scope -o %t.local
// RUN: velk-opt %t.local --mlir-print-debuginfo --mlir-print-local-scope | diff %t.local -
// RUN: velk-opt %t.local --mlir-print-op-generic --mlir-print-debuginfo --mlir-print-local-scope | diff %t.ir -
// RUN: FileCheck %s < %t.local
// RUN: FileCheck %s --check-prefix=ALIAS < %t.alias
// RUN: velk-opt %s -o %t.plain && velk-opt %t.plain | diff %t.plain -
// RUN: FileCheck %s --check-prefix=PLAIN < %t.plain
// RUN: velk-opt %s --emit-bytecode | velk-opt --mlir-print-op-generic --mlir-print-debuginfo --mlir-print-local-scope | diff %t.ir -

// PLAIN-NOT: {{#loc|loc\(}}

// An alias a location gets elsewhere is defined above its first use.
// ALIAS:     [[DECL:#loc[0-9]*]] = loc("tb.sv":3:7)
// ALIAS:     {{^}}module {
// ALIAS-NEXT: velk.func.dpi @f(in %a : !velk.i32 loc([[DECL]]), {{.*}}) loc([[DECL]])

// Shared with the declaration, and with a call below.
// CHECK: velk.func.dpi @f(in %a : !velk.i32 loc("tb.sv":3:7), in %b : !velk.i32 loc("tb.sv":4:1), out "carry out" : !velk.i32) loc("tb.sv":3:7)
velk.func.dpi @f(in %a : !velk.i32 loc("tb.sv":3:7), in %b : !velk.i32 loc("tb.sv":4:1), out "carry out" : !velk.i32) loc("tb.sv":3:7)
func.func @g(%x: !velk.i32) {
  %0 = velk.func.dpi.call @f(%x, %x) : (!velk.i32, !velk.i32) -> !velk.i32 loc("tb.sv":4:1)
  return
}

// Shared between arguments, with an alias written above.
// CHECK: velk.func.dpi @args(in %a : i1 loc("tb.sv":5:1), in %b : i1 loc("tb.sv":5:1), return r : i1 loc("tb.sv":9:9))
#shared = loc("tb.sv":9:9)
velk.func.dpi @args(in %a : i1 loc("tb.sv":5:1), in %b : i1 loc("tb.sv":5:1), return r : i1 loc(#shared))

// Fused, name and call-site locations, made of locations that operations far
// below carry too.
// CHECK: velk.func.dpi @fused(in %a : i1 loc(fused["x.sv":1:1, "tb.sv":20:2]), inout %b : i1 loc(fused<"meta">["tb.sv":21:3, "y.sv":2:2]))
// CHECK: velk.func.dpi @named(in %a : i1 loc("n"("tb.sv":20:2)), in %b : i1 loc("only-name"))
// CHECK: velk.func.dpi @callsite(in %a : i1 loc(callsite("tb.sv":21:3 at "tb.sv":20:2)), out o : i1 loc("tb.sv":9:9))
velk.func.dpi @fused(in %a : i1 loc(fused["x.sv":1:1, "tb.sv":20:2]), inout %b : i1 loc(fused<"meta">["tb.sv":21:3, "y.sv":2:2]))
velk.func.dpi @named(in %a : i1 loc("n"("tb.sv":20:2)), in %b : i1 loc("only-name"))
velk.func.dpi @callsite(in %a : i1 loc(callsite("tb.sv":21:3 at "tb.sv":20:2)), out o : i1 loc("tb.sv":9:9))

// Shared with an operation after the declaration, and whole locations shared
// with an operation.
// CHECK: velk.func.dpi @later(in %a : i1 loc("tb.sv":30:1), in %b : i1 loc("n"("tb.sv":20:2)))
velk.func.dpi @later(in %a : i1 loc("tb.sv":30:1), in %b : i1 loc("n"("tb.sv":20:2)))
func.func @h(%x: i1 loc("tb.sv":20:2)) {
  %0 = velk.func.dpi.call @callsite(%x) : (i1) -> i1 loc("tb.sv":21:3)
  %1 = velk.func.dpi.call @args(%x, %x) : (i1, i1) -> i1 loc(#shared)
  velk.func.dpi.call @named(%x, %x) : (i1, i1) -> () loc("n"("tb.sv":20:2))
  return loc("tb.sv":30:1)
}
