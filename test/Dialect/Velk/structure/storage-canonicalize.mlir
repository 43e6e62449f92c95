// RUN: velk-opt %s --canonicalize --split-input-file --verify-roundtrip | velk-opt --split-input-file | FileCheck %s

// A variable driven once and otherwise only read is the driven value; a
// named one leaves a named copy. The initial value goes with it.
// CHECK-LABEL: velk.module @dissolve
// CHECK-SAME:    (in %y : !velk.l8, out p : !velk.l8, out q : !velk.l8, out r : !velk.l8)
// CHECK-NEXT:    %x = velk.assigned_variable %y : l8
// CHECK-NEXT:    %n = velk.assigned_variable %y : l8
// CHECK-NEXT:    velk.output %x, %y, %n : !velk.l8, !velk.l8, !velk.l8
velk.module @dissolve(in %y : !velk.l8, out p : !velk.l8, out q : !velk.l8, out r : !velk.l8) {
  %x = velk.variable %y : <l8>
  %0 = velk.variable name "" : <l8>
  %n = velk.net wire : <l8>
  %1 = velk.read %x : <l8>
  %2 = velk.read %0 : <l8>
  %3 = velk.read %n : <l8>
  velk.assign %x, %y : l8
  velk.assign %0, %y : l8
  velk.assign %n, %y : l8
  velk.output %1, %2, %3 : !velk.l8, !velk.l8, !velk.l8
}

// -----

// Storage that does not dissolve: two drivers, no driver, a blocking
// assignment, the variable as an assigned value, a variable driven by its
// own value, a net with a declaration assignment and a driver.
// CHECK-LABEL: velk.module @kept
// CHECK:         %a = velk.variable
// CHECK-COUNT-2: velk.assign %a
// CHECK:         %c = velk.variable
// CHECK:         %d = velk.variable
// CHECK-NEXT:    velk.assign %d
// CHECK:         %e = velk.variable
// CHECK-NEXT:    velk.assign %e
// CHECK:         %f = velk.variable
// CHECK:         velk.assign %f
// CHECK:         %n = velk.net wire %y
// CHECK-NEXT:    velk.assign %n, %z
// CHECK-NOT:     velk.assigned_variable
velk.module @kept(in %y : !velk.l8, in %z : !velk.l8, in %rr : !velk.ref<ref<l8>>,
                  out o1 : !velk.l8, out o2 : !velk.l8, out o3 : !velk.l8,
                  out o4 : !velk.l8, out o5 : !velk.l8, out o6 : !velk.l8) {
  %a = velk.variable : <l8>
  velk.assign %a, %y : l8
  velk.assign %a, %z : l8
  %ra = velk.read %a : <l8>

  %c = velk.variable : <l8>
  %rc = velk.read %c : <l8>

  %d = velk.variable : <l8>
  velk.assign %d, %y : l8
  velk.blocking_assign %d, %z : l8
  %rd = velk.read %d : <l8>

  %e = velk.variable : <l8>
  velk.assign %e, %y : l8
  velk.assign %rr, %e : ref<l8>
  %re = velk.read %e : <l8>

  %f = velk.variable : <l8>
  %rf = velk.read %f : <l8>
  velk.assign %f, %rf : l8

  %n = velk.net wire %y : <l8>
  velk.assign %n, %z : l8
  %rn = velk.read %n : <l8>

  velk.output %ra, %rc, %rd, %re, %rf, %rn : !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8
}

// -----

// A net's single driver moves into the net; with a user that is not a read
// the net stays.
// CHECK-LABEL: velk.module @net_driver
// CHECK-NEXT:    %n = velk.net wire %y : <l8>
// CHECK-NEXT:    velk.nonblocking_assign %n, %y : l8
// CHECK-NEXT:    %0 = velk.read %n : <l8>
// CHECK-NEXT:    velk.output %0
velk.module @net_driver(in %y : !velk.l8, out q : !velk.l8) {
  %n = velk.net wire : <l8>
  velk.assign %n, %y : l8
  velk.nonblocking_assign %n, %y : l8
  %0 = velk.read %n : <l8>
  velk.output %0 : !velk.l8
}

// -----

// A net driven by its own value takes the driver and stays.
// CHECK-LABEL: velk.module @net_self
// CHECK-NEXT:    %n = velk.net wire %0 : <l8>
// CHECK-NEXT:    %0 = velk.read %n : <l8>
// CHECK-NEXT:    velk.output %0
velk.module @net_self(out q : !velk.l8) {
  %n = velk.net wire : <l8>
  %0 = velk.read %n : <l8>
  velk.assign %n, %0 : l8
  velk.output %0 : !velk.l8
}

// -----

// Only inside a procedure-like body does an initial value become a blocking
// assignment, at the initial value's location.
// CHECK-LABEL: func.func @initial
// CHECK-NEXT:    %x = velk.variable : <l8>
// CHECK-NEXT:    velk.blocking_assign %x, %arg0 : l8
// CHECK-NEXT:    %0 = velk.read %x
// CHECK-NEXT:    return %0
func.func @initial(%c: !velk.l8 loc("init")) -> !velk.l8 {
  %x = velk.variable %c : <l8>
  %0 = velk.read %x : <l8>
  return %0 : !velk.l8
}
// RUN: velk-opt %s --canonicalize --split-input-file --mlir-print-debuginfo | velk-opt --split-input-file --mlir-print-debuginfo | FileCheck %s --check-prefix=LOC
// LOC: [[INIT:#loc[0-9]*]] = loc("init")
// LOC: velk.blocking_assign %x, %arg0 : l8 loc([[INIT]])

// -----

// Inside a procedure.
// CHECK-LABEL: velk.module @initial_in_procedure
// CHECK:         velk.procedure initial {
// CHECK-NEXT:      %x = velk.variable : <l8>
// CHECK-NEXT:      velk.blocking_assign %x, %c : l8
// CHECK-NEXT:      velk.nonblocking_assign %x, %c : l8
velk.module @initial_in_procedure(in %c : !velk.l8) {
  velk.procedure initial {
    %x = velk.variable %c : <l8>
    velk.nonblocking_assign %x, %c : l8
    velk.return
  }
}

// -----

// A read inside a nested region keeps the variable.
// CHECK-LABEL: velk.module @nested_read
// CHECK-NEXT:    %x = velk.variable : <l8>
// CHECK-NEXT:    velk.assign %x, %c : l8
velk.module @nested_read(in %c : !velk.l8, in %y : !velk.ref<l8>) {
  %x = velk.variable : <l8>
  velk.assign %x, %c : l8
  velk.procedure always {
    %0 = velk.read %x : <l8>
    velk.nonblocking_assign %y, %0 : l8
    velk.return
  }
}

// -----

// CHECK-LABEL: velk.module @initial_in_module
// CHECK-NEXT:    %x = velk.variable %c : <l8>
velk.module @initial_in_module(in %c : !velk.l8, out q : !velk.l8) {
  %x = velk.variable %c : <l8>
  %0 = velk.read %x : <l8>
  velk.output %0 : !velk.l8
}

// -----

// Named copies that repeat the name of the copy, input port or output port
// they stand for go; others stay. Names compare as attributes: no name
// equals no name only.
// CHECK-LABEL: velk.module @copies
// CHECK-NEXT:    %x = velk.assigned_variable %a : l8
// CHECK-NEXT:    %y = velk.assigned_variable %x : l8
// CHECK-NEXT:    %0 = velk.assigned_variable name "" %a : l8
// CHECK-NEXT:    %1 = velk.assigned_variable %0 : l8
// CHECK-NEXT:    %c = velk.assigned_variable %b : l8
// CHECK-NEXT:    %q = velk.assigned_variable %a : l8
// CHECK-NEXT:    velk.output %x, %y, %1, %c, %b, %q : !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8
velk.module @copies(in %a : !velk.l8, in %b : !velk.l8, out o1 : !velk.l8, out o2 : !velk.l8,
                    out o3 : !velk.l8, out o4 : !velk.l8, out s : !velk.l8, out t : !velk.l8) {
  // Copy of a copy: same name goes, another name or no name stays.
  %x = velk.assigned_variable %a : l8
  %x_0 = velk.assigned_variable name "x" %x : l8
  %y = velk.assigned_variable %x_0 : l8
  // Two copies without name: the outer goes; an empty name is not no name.
  %0 = velk.assigned_variable name "" %a : l8
  %1 = "velk.assigned_variable"(%0) : (!velk.l8) -> !velk.l8
  %2 = "velk.assigned_variable"(%1) : (!velk.l8) -> !velk.l8
  // Copy of input port b named b goes; named c stays.
  %b_0 = velk.assigned_variable name "b" %b : l8
  %c = velk.assigned_variable %b_0 : l8
  // Feeding output port s (named as the port) and t (named q, not t).
  %s = velk.assigned_variable %b : l8
  %q = velk.assigned_variable %a : l8
  velk.output %x, %y, %2, %c, %s, %q : !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8, !velk.l8
}

// -----

// Unused reads and declarations that only allocate are dead; operations that
// declare no effects (or a write) never are.
// CHECK-LABEL: velk.module @effects
// CHECK-NEXT:    velk.assign %x, %v : l8
// CHECK-NEXT:    velk.delayed_assign %x, %v, %t : l8
// CHECK-NEXT:    velk.blocking_assign %x, %v : l8
// CHECK-NEXT:    velk.nonblocking_assign %x, %v : l8
// CHECK-NEXT:    velk.delayed_nonblocking_assign %x, %v, %t : l8
// CHECK-NEXT:    %c = velk.assigned_variable %v : l8
// CHECK-NEXT:    %u.q = velk.instance "u" @m() -> (q: !velk.l8)
// CHECK-NEXT:    velk.output
velk.module @effects(in %x : !velk.ref<l8>, in %v : !velk.l8, in %t : !velk.time) {
  %0 = velk.read %x : <l8>
  velk.assign %x, %v : l8
  velk.delayed_assign %x, %v, %t : l8
  velk.blocking_assign %x, %v : l8
  velk.nonblocking_assign %x, %v : l8
  velk.delayed_nonblocking_assign %x, %v, %t : l8
  %c = velk.assigned_variable %v : l8
  %u.q = velk.instance "u" @m() -> (q: !velk.l8)
  %y = velk.variable : <l8>
  %n = velk.net wire : <l8>
}

velk.module @m(out q : !velk.l8) {
  %y = velk.variable : <l8>
  %0 = velk.read %y : <l8>
  velk.output %0 : !velk.l8
}
