// RUN: velk-opt %s --split-input-file --verify-diagnostics

// A body without terminator gets an output without operands.
// expected-error @+1 {{'velk.output' op has 0 operands, but enclosing module @m has 1 outputs}}
velk.module @m(out q : !velk.l8) {
}

// -----

velk.module @m(in %a : !velk.i8, in %b : !velk.l8, out p : !velk.l8, out q : !velk.i8) {
  // Only the first mismatch, counted from zero.
  // expected-error @+1 {{'velk.output' op operand 0 ('!velk.i8') does not match output type ('!velk.l8') of module @m}}
  velk.output %a, %b : !velk.i8, !velk.l8
}

// -----

func.func @f(%x: !velk.l8) {
  // expected-error @+1 {{'velk.output' op expects parent op 'velk.module'}}
  velk.output %x : !velk.l8
}

// -----

velk.module @outer() {
  // expected-error @+1 {{symbol's parent must have the SymbolTable trait}}
  velk.module @inner() {
  }
}

// -----

// A module built without body block.
// expected-error @+1 {{'velk.module' op region #0 ('bodyRegion') failed to verify constraint: region with 1 blocks}}
"velk.module"() <{sym_name = "m", module_type = !hw.modty<>}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.module' op requires attribute 'module_type'}}
"velk.module"() <{sym_name = "m"}> ({
  "velk.output"() : () -> ()
}) : () -> ()

// -----

// expected-error @+1 {{'velk.module' op attribute 'module_type' failed to satisfy constraint: type attribute of module type}}
"velk.module"() <{sym_name = "m", module_type = i32}> ({
  "velk.output"() : () -> ()
}) : () -> ()

// -----

// The signature is the only text of the body's arguments, so they must be
// what it says: in number and in type.
// expected-error @+1 {{'velk.module' op entry block must have 1 arguments to match the module signature}}
"velk.module"() <{sym_name = "m", module_type = !hw.modty<in a : !velk.l8, out q : !velk.l8>}> ({
^bb0(%a: !velk.l8, %b: !velk.l8):
  "velk.output"(%b) : (!velk.l8) -> ()
}) : () -> ()

// -----

// expected-error @+1 {{'velk.module' op entry block must have 1 arguments to match the module signature}}
"velk.module"() <{sym_name = "m", module_type = !hw.modty<in a : !velk.l8>}> ({
  "velk.output"() : () -> ()
}) : () -> ()

// -----

// An in-out port is a body argument too.
// expected-error @+1 {{'velk.module' op type of entry block argument #1 ('!velk.i8') must match the type of input port #1 ('!velk.ref<l8>')}}
"velk.module"() <{sym_name = "m", module_type = !hw.modty<in a : !velk.l8, inout b : !velk.ref<l8>>}> ({
^bb0(%a: !velk.l8, %b: !velk.i8):
  "velk.output"() : () -> ()
}) : () -> ()

// -----

// expected-error @+1 {{expected port direction 'in', 'out' or 'inout', but found 'input'}}
velk.module @m(input %a : !velk.l8) {
}

// -----

// Two input ports of one name need the explicit form for one of them.
// expected-note @+2 {{previously referenced here}}
// expected-error @+1 {{region entry argument '%a' is already in use}}
velk.module @m(in %a : !velk.l8, in %a : !velk.l8) {
}

// -----

// The syntax sets every inherent attribute: a dictionary entry would replace
// what the signature, the name or the visibility keyword say.
// expected-error @+1 {{'module_type' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
velk.module @m(in %a : !velk.l8) attributes {module_type = !hw.modty<in a : !velk.i4>} {
}

// -----

// expected-error @+1 {{'sym_name' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
velk.module @m() attributes {sym_name = "n"} {
}

// -----

// expected-error @+1 {{'sym_visibility' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
velk.module @m() attributes {sym_visibility = 1} {
}

//===----------------------------------------------------------------------===//
// Instances against their modules
//===----------------------------------------------------------------------===//

// -----

velk.module @top() {
  // expected-error @+1 {{'velk.instance' op references unknown symbol @nope}}
  velk.instance "u" @nope() -> ()
}

// -----

func.func private @f()
velk.module @top() {
  // expected-error @+1 {{'velk.instance' op must reference a 'velk.module', but @f is a 'func.func'}}
  velk.instance "u" @f() -> ()
}

// -----

velk.module @m(in %a : !velk.l8, out q : !velk.l8) {
  velk.output %a : !velk.l8
}
velk.module @top(in %x : !velk.l8) {
  // expected-error @+1 {{'velk.instance' op has 2 operands, but target module @m has 1 inputs}}
  %0 = velk.instance "u" @m(a: %x : !velk.l8, b: %x : !velk.l8) -> (q: !velk.l8)
}

// -----

velk.module @m(in %a : !velk.l8, in %b : !velk.i1) {
}
velk.module @top(in %x : !velk.l8, in %y : !velk.i1) {
  // Exchanged operands: only the first position is reported.
  // expected-error @+1 {{'velk.instance' op operand 0 ('!velk.i1') does not match input type ('!velk.l8') of module @m}}
  velk.instance "u" @m(a: %y : !velk.i1, b: %x : !velk.l8) -> ()
}

// -----

velk.module @m(in %a : !velk.l8, out q : !velk.l8) {
  velk.output %a : !velk.l8
}
velk.module @top(in %x : !velk.l8) {
  // expected-error @+1 {{'velk.instance' op has 0 results, but target module @m has 1 outputs}}
  velk.instance "u" @m(a: %x : !velk.l8) -> ()
}

// -----

velk.module @m(in %a : !velk.l8, out q : !velk.l8) {
  velk.output %a : !velk.l8
}
velk.module @top(in %x : !velk.l8) {
  // expected-error @+1 {{'velk.instance' op result 0 ('!velk.i8') does not match output type ('!velk.l8') of module @m}}
  %0 = velk.instance "u" @m(a: %x : !velk.l8) -> (q: !velk.i8)
}

// -----

velk.module @top() {
  // expected-error @+1 {{invalid kind of attribute specified}}
  velk.instance @u @m() -> ()
}

// -----

velk.module @top() {
  // expected-error @+1 {{invalid kind of attribute specified}}
  velk.instance "u" @m::@n() -> ()
}

// -----

// A name of another kind is refused as written, before any type is implied.
velk.module @top() {
  // expected-error @+1 {{custom op 'velk.instance' invalid kind of attribute specified}}
  velk.instance 3 @m() -> ()
}

// -----

velk.module @top() {
  // expected-error @+1 {{custom op 'velk.instance' invalid kind of attribute specified}}
  velk.instance "u" 3() -> ()
}

// -----

velk.module @top() {
  // expected-error @+1 {{'velk.instance' op attribute 'inputNames' failed to satisfy constraint: string array attribute}}
  "velk.instance"() <{instanceName = "u", moduleName = @m, inputNames = [1], outputNames = []}> : () -> ()
}

// -----

velk.module @top() {
  // expected-error @+1 {{'velk.instance' op requires attribute 'inputNames'}}
  "velk.instance"() <{instanceName = "u", moduleName = @m, outputNames = []}> : () -> ()
}

// -----

// The port lists write one name per port.
velk.module @n(in %a : !velk.l8, in %b : !velk.l8, out p : !velk.l8, out q : !velk.l8) {
  velk.output %a, %b : !velk.l8, !velk.l8
}
velk.module @top(in %x : !velk.l8) {
  // expected-error @+1 {{'velk.instance' op has 2 operands, but 1 input names}}
  %0:2 = "velk.instance"(%x, %x) <{instanceName = "u", moduleName = @n, inputNames = ["a"], outputNames = ["p", "q"]}> : (!velk.l8, !velk.l8) -> (!velk.l8, !velk.l8)
}

// -----

velk.module @n(in %a : !velk.l8, out p : !velk.l8) {
  velk.output %a : !velk.l8
}
velk.module @top(in %x : !velk.l8) {
  // expected-error @+1 {{'velk.instance' op has 1 results, but 2 output names}}
  %0 = "velk.instance"(%x) <{instanceName = "u", moduleName = @n, inputNames = ["a"], outputNames = ["p", "q"]}> : (!velk.l8) -> !velk.l8
}

// -----

// The names and the port lists set every inherent attribute of an instance.
velk.module @n(in %a : !velk.l8, out q : !velk.l8) {
  velk.output %a : !velk.l8
}
velk.module @top(in %x : !velk.l8) {
  // expected-error @+1 {{'inputNames' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
  %u.q = velk.instance "u" @n(a: %x : !velk.l8) -> (q: !velk.l8) {inputNames = ["b"]}
}

// -----

velk.module @n(in %a : !velk.l8, out q : !velk.l8) {
  velk.output %a : !velk.l8
}
velk.module @top(in %x : !velk.l8) {
  // expected-error @+1 {{'instanceName' is an inferred attribute and should not be specified in the explicit attribute dictionary}}
  %u.q = velk.instance "u" @n(a: %x : !velk.l8) -> (q: !velk.l8) {note, instanceName = "v"}
}
