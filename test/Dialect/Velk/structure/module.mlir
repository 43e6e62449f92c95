// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// Body arguments print with their port names; output ports yield none.
// CHECK-LABEL: velk.module @ports(in %a : !velk.l8, out q : !velk.l8, inout %b : !velk.i1, out "x y" : !velk.i1) {
// CHECK-NEXT:    velk.output %a, %b : !velk.l8, !velk.i1
// CHECK-NEXT:  }
velk.module @ports(in %a : !velk.l8, out q : !velk.l8, inout %b : !velk.i1,
                   out "x y" : !velk.i1) {
  velk.output %a, %b : !velk.l8, !velk.i1
}

// No ports, and a body without terminator: the output is still printed.
// CHECK-LABEL: velk.module private @empty() {
// CHECK-NEXT:    velk.output
// CHECK-NEXT:  }
velk.module private @empty() {
}

// Port names the SSA names cannot carry; discardable attributes between the
// signature and the body.
// CHECK-LABEL: velk.module @names(in %a : !velk.l8, in %a_0 name "a" : !velk.l8, in %_0 name "0" : !velk.l8, in %arg0 name "" : !velk.l8, in %i32 : !velk.l8, out "" : !velk.l8, out i32 : !velk.l8) attributes {foo = 1 : i32} {
// CHECK-NEXT:    velk.output %a_0, %i32 : !velk.l8, !velk.l8
velk.module @names(in %a : !velk.l8, in %x name "a" : !velk.l8, in %0 : !velk.l8,
                   in %y name "" : !velk.l8, in %i32 : !velk.l8,
                   out "" : !velk.l8, out i32 : !velk.l8)
    attributes {foo = 1 : i32} {
  velk.output %x, %i32 : !velk.l8, !velk.l8
}

// Values in the graph-region body may be used before their definition.
// CHECK-LABEL: velk.module @graph(out q : !velk.l8) {
// CHECK-NEXT:    %0 = velk.read %x : <l8>
// CHECK-NEXT:    %x = velk.variable : <l8>
// CHECK-NEXT:    velk.output %0 : !velk.l8
velk.module @graph(out q : !velk.l8) {
  %0 = velk.read %x : <l8>
  %x = velk.variable : <l8>
  velk.output %0 : !velk.l8
}

// Instance results are named instance name, ".", output name; an empty
// output name leaves the result unnamed and port names are not compared with
// the module's.
// CHECK-LABEL: velk.module @top(in %x : !velk.l8, in %y : !velk.i1) {
// CHECK-NEXT:    %u1.q, %u1.x_y = velk.instance "u1" @ports(a: %x : !velk.l8, b: %y : !velk.i1) -> (q: !velk.l8, "x y": !velk.i1)
// CHECK-NEXT:    %0:2 = velk.instance "u2" @ports(c: %x : !velk.l8, "": %y : !velk.i1) -> ("": !velk.l8, "": !velk.i1) {foo}
// CHECK-NEXT:    velk.instance "u3" @empty() -> ()
// CHECK-NEXT:    %.q = velk.instance "" @graph() -> (q: !velk.l8)
velk.module @top(in %x : !velk.l8, in %y : !velk.i1) {
  %u1.q, %u1.x_y = velk.instance "u1" @ports(a: %x : !velk.l8, b: %y : !velk.i1) -> (q: !velk.l8, "x y": !velk.i1)
  %0:2 = velk.instance "u2" @ports(c: %x : !velk.l8, "": %y : !velk.i1) -> ("": !velk.l8, "": !velk.i1) {foo}
  velk.instance "u3" @empty() -> ()
  %1 = velk.instance "" @graph() -> (q: !velk.l8)
}

// The module type shows in the generic form.
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// GENERIC: module_type = !hw.modty<in a : !velk.l8, out q : !velk.l8, inout b : !velk.i1, out "x y" : !velk.i1>
// GENERIC: module_type = !hw.modty<>
