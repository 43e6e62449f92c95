// The custom form prints the body arguments that the port list names, so the
// body below does not read back from it: the output is read back in the
// generic form and as bytecode only.
// RUN: velk-opt %s --canonicalize --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s --canonicalize --mlir-print-op-generic | velk-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// A body with more arguments than the module type has inputs, and an
// instance with fewer port names than ports (generic form or builders):
// names are offered only where they exist, and the input-port copy rule
// does not look past the port list.

// CHECK-LABEL: velk.module @m(in %a : !velk.l8)
// CHECK-NEXT:    %0 = velk.assigned_variable %arg0 : l8
// CHECK-NEXT:    velk.output
// GENERIC:       ^bb0(%{{.*}}: !velk.l8, %[[B:.*]]: !velk.l8):
// GENERIC-NEXT:    "velk.assigned_variable"(%[[B]]) : (!velk.l8) -> !velk.l8
// GENERIC-NEXT:    "velk.output"
"velk.module"() <{sym_name = "m", module_type = !hw.modty<in a : !velk.l8>}> ({
^bb0(%arg0: !velk.l8, %arg1: !velk.l8):
  %0 = "velk.assigned_variable"(%arg0) <{name = "a"}> : (!velk.l8) -> !velk.l8
  %1 = "velk.assigned_variable"(%arg1) : (!velk.l8) -> !velk.l8
  "velk.output"() : () -> ()
}) : () -> ()

// CHECK-LABEL: velk.module @top
// CHECK-NEXT:    %u.p:2 = velk.instance "u" @n(a: %x : !velk.l8, "": %x : !velk.l8) -> (p: !velk.l8, "": !velk.l8)
velk.module @n(in %a : !velk.l8, in %b : !velk.l8, out p : !velk.l8, out q : !velk.l8) {
  velk.output %a, %b : !velk.l8, !velk.l8
}
velk.module @top(in %x : !velk.l8) {
  %0:2 = "velk.instance"(%x, %x) <{instanceName = "u", moduleName = @n, inputNames = ["a"], outputNames = ["p"]}> : (!velk.l8, !velk.l8) -> (!velk.l8, !velk.l8)
}
