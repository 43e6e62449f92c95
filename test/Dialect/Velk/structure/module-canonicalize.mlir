// RUN: velk-opt %s --canonicalize --verify-roundtrip | velk-opt | FileCheck %s

// Body argument i is input port i, in-out ports counted: a copy named as the
// port it copies goes, also behind an in-out port. An instance result is no
// port of the enclosing module: its copy stays, whatever its name.

// CHECK-LABEL: velk.module @m(inout %r : !velk.ref<l8>, in %a : !velk.l8, out q : !velk.l8, out p : !velk.l8)
// CHECK-NEXT:    %b = velk.assigned_variable %a : l8
// CHECK-NEXT:    %u.q = velk.instance "u" @n(a: %a : !velk.l8) -> (q: !velk.l8)
// CHECK-NEXT:    %a_0 = velk.assigned_variable name "a" %u.q : l8
// CHECK-NEXT:    velk.output %b, %a_0 : !velk.l8, !velk.l8
velk.module @m(inout %r : !velk.ref<l8>, in %a : !velk.l8, out q : !velk.l8, out p : !velk.l8) {
  %r_0 = velk.assigned_variable name "r" %r : ref<l8>
  %a_1 = velk.assigned_variable name "a" %a : l8
  %b = velk.assigned_variable %a_1 : l8
  %u.q = velk.instance "u" @n(a: %a : !velk.l8) -> (q: !velk.l8)
  %a_2 = velk.assigned_variable name "a" %u.q : l8
  velk.output %b, %a_2 : !velk.l8, !velk.l8
}

velk.module @n(in %a : !velk.l8, out q : !velk.l8) {
  velk.output %a : !velk.l8
}

// Output port i counts only outputs, whatever in-out ports stand among them:
// the copy named as the output it feeds goes, one named as another output
// stays.
// CHECK-LABEL: velk.module @outputs(out x : !velk.l8, inout %y : !velk.ref<l8>, out z : !velk.l8, in %a : !velk.l8, out q : !velk.l8)
// CHECK-NEXT:    %z = velk.assigned_variable %a : l8
// CHECK-NEXT:    velk.output %a, %a, %z : !velk.l8, !velk.l8, !velk.l8
velk.module @outputs(out x : !velk.l8, inout %y : !velk.ref<l8>, out z : !velk.l8, in %a : !velk.l8, out q : !velk.l8) {
  %z = velk.assigned_variable name "z" %a : l8
  %q = velk.assigned_variable name "z" %a : l8
  velk.output %a, %z, %q : !velk.l8, !velk.l8, !velk.l8
}
