// RUN: velk-opt %s --split-input-file --verify-diagnostics

//===----------------------------------------------------------------------===//
// Tables
//===----------------------------------------------------------------------===//

// The root is reported as a string.
// expected-error @+1 {{'velk.vtable' op cannot resolve root class symbol '"Cat"' for sym_name @Cat::@vtable}}
velk.vtable @Cat::@vtable {}

// -----

func.func private @X()

// expected-error @+1 {{'velk.vtable' op root of sym_name must name a 'velk.class.classdecl', got @X::@vtable}}
velk.vtable @X::@vtable {}

// -----

velk.class.classdecl @C {}

// expected-error @+1 {{'velk.vtable' op body may only contain 'velk.vtable' or 'velk.vtable_entry' ops}}
velk.vtable @C::@vtable {
  velk.vtable @C::@inner {}
  %0 = velk.constant 0 : i1
}

// -----

// expected-error @+1 {{'velk.vtable' op requires attribute 'sym_name'}}
"velk.vtable"() ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.vtable' op attribute 'sym_name' failed to satisfy constraint: symbol reference attribute}}
velk.vtable @C::@vtable attributes {sym_name = "C"} {}

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
velk.vtable "C" {}

// -----

//===----------------------------------------------------------------------===//
// Entries, in the order of their checks
//===----------------------------------------------------------------------===//

velk.class.classdecl @C {
  velk.class.methoddecl @m -> @c : () -> ()
}
velk.coroutine @c() {
  velk.return
}

velk.vtable @C::@vtable {
  // expected-error @+1 {{'velk.vtable_entry' op cannot resolve target symbol to a function operation @c}}
  velk.vtable_entry @m -> @c
}

// -----

velk.class.classdecl @C {
  velk.class.methoddecl @m -> @C::@m : () -> ()
}

velk.vtable @C::@vtable {
  // expected-error @+1 {{'velk.vtable_entry' op cannot resolve target symbol to a function operation @C::@m}}
  velk.vtable_entry @m -> @C::@m
}

// -----

velk.class.classdecl @C {}

velk.vtable @C::@vtable {
  // expected-error @+1 {{'velk.vtable_entry' op cannot resolve target symbol to a function operation @nowhere}}
  velk.vtable_entry @m -> @nowhere
}

// -----

// The target is checked first, then the parent.
func.func private @f()

// expected-error @+1 {{'velk.vtable_entry' op must be nested directly inside a 'velk.vtable' op}}
velk.vtable_entry @m -> @f

// -----

velk.class.classdecl @Animal {
  velk.class.methoddecl @speak -> @Animal_speak : (!velk.class<@Animal>) -> ()
}
velk.class.classdecl @Dog extends @Animal {
  velk.class.methoddecl @speak -> @Dog_speak : (!velk.class<@Dog>) -> ()
}
func.func private @Animal_speak(!velk.class<@Animal>)
func.func private @Dog_speak(!velk.class<@Dog>)

// The inner class agrees, the outer one overrides.
velk.vtable @Dog::@vtable {
  velk.vtable @Animal::@vtable {
    // expected-error @+1 {{'velk.vtable_entry' op Target @Animal_speak should be overridden by @Dog::@vtable}}
    velk.vtable_entry @speak -> @Animal_speak
  }
}

// -----

velk.class.classdecl @C {
  velk.class.methoddecl @m -> @impl : () -> ()
  velk.class.methoddecl @unimplemented : () -> ()
}
func.func private @impl()
func.func private @other()

velk.vtable @C::@vtable {
  // expected-error @+1 {{'velk.vtable_entry' op Parent class does not point to any implementation!}}
  velk.vtable_entry @m -> @other
}

// -----

velk.class.classdecl @C {
  velk.class.methoddecl @unimplemented : () -> ()
}
func.func private @impl()

velk.vtable @C::@vtable {
  // expected-error @+1 {{'velk.vtable_entry' op Parent class does not point to any implementation!}}
  velk.vtable_entry @unimplemented -> @impl
}

// -----

// The base chain is not consulted by an entry.
velk.class.classdecl @Base {
  velk.class.methoddecl @m -> @impl : () -> ()
}
velk.class.classdecl @Derived extends @Base {}
func.func private @impl()

velk.vtable @Derived::@vtable {
  // expected-error @+1 {{'velk.vtable_entry' op Parent class does not point to any implementation!}}
  velk.vtable_entry @m -> @impl
}

// -----

// A property of the entry's name implements nothing.
velk.class.classdecl @C {
  velk.class.propertydecl @m : !velk.i32
}
func.func private @impl()

velk.vtable @C::@vtable {
  // expected-error @+1 {{'velk.vtable_entry' op Parent class does not point to any implementation!}}
  velk.vtable_entry @m -> @impl
}

// -----

// `impl` and `target` compare as references: @Lib::@impl is not @impl, even
// where both name the same function.
velk.class.classdecl @C {
  velk.class.methoddecl @m -> @impl : () -> ()
}
module @Lib {
  func.func private @impl()
}

velk.vtable @C::@vtable {
  // expected-error @+1 {{'velk.vtable_entry' op Parent class does not point to any implementation!}}
  velk.vtable_entry @m -> @Lib::@impl
}

// -----

velk.class.classdecl @C {}

velk.vtable @C::@vtable {
  // expected-error @+1 {{'velk.vtable_entry' op requires attribute 'target'}}
  "velk.vtable_entry"() <{name = "m"}> : () -> ()
}

// -----

// expected-error @+1 {{expected valid '@'-identifier for symbol name}}
velk.vtable_entry m -> @f

// -----

// expected-error @+1 {{expected '->'}}
velk.vtable_entry @m @f

// -----

// expected-error @+1 {{Invalid attribute `name` in property conversion: @m}}
"velk.vtable_entry"() <{name = @m, target = @f}> : () -> ()

// -----

//===----------------------------------------------------------------------===//
// Method loads, in the order of their checks
//===----------------------------------------------------------------------===//

// The class is resolved before the method name is looked at.
func.func @f(%d: !velk.class<@Dog>) {
  // expected-error @+1 {{'velk.vtable.load_method' op implementing class @Dog not found}}
  %0 = velk.vtable.load_method %d : @"" of <@Dog> -> () -> ()
  return
}

// -----

// A handle of something other than a class has no class to search.
func.func @f(%d: !velk.class<@f>) {
  // expected-error @+1 {{'velk.vtable.load_method' op symbol `@f` does not name a `velk.class.classdecl`}}
  %0 = velk.vtable.load_method %d : @speak of <@f> -> () -> ()
  return
}

// -----

velk.class.classdecl @Dog {}

func.func @f(%d: !velk.class<@Dog>) {
  // expected-error @+1 {{'velk.vtable.load_method' op empty method name}}
  %0 = velk.vtable.load_method %d : @"" of <@Dog> -> () -> ()
  return
}

// -----

// A member of that name in the object's own class ends the search, although
// the base declares the method.
velk.class.classdecl @Animal {
  velk.class.methoddecl @speak : () -> ()
}
velk.class.classdecl @Dog extends @Animal {
  velk.class.propertydecl @speak : !velk.i32
}

func.func @f(%d: !velk.class<@Dog>) {
  // expected-error @+1 {{'velk.vtable.load_method' op `"speak"` is not a method declaration}}
  %0 = velk.vtable.load_method %d : @speak of <@Dog> -> () -> ()
  return
}

// -----

velk.class.classdecl @Animal {}
velk.class.classdecl @Dog extends @Animal {}

func.func @f(%d: !velk.class<@Dog>) {
  // expected-error @+1 {{'velk.vtable.load_method' op no method `"speak"` found in Dog or its bases}}
  %0 = velk.vtable.load_method %d : @speak of <@Dog> -> () -> ()
  return
}

// -----

// A circle of bases ends the search too.
velk.class.classdecl @Ring1 extends @Ring2 {}
velk.class.classdecl @Ring2 extends @Ring1 {}

func.func @f(%r: !velk.class<@Ring1>) {
  // expected-error @+1 {{'velk.vtable.load_method' op no method `"m"` found in Ring1 or its bases}}
  %0 = velk.vtable.load_method %r : @m of <@Ring1> -> () -> ()
  return
}

// -----

velk.class.classdecl @Dog {
  velk.class.methoddecl @speak : (!velk.class<@Dog>) -> ()
}

func.func @f(%d: !velk.class<@Dog>) {
  // expected-error @+1 {{'velk.vtable.load_method' op result type '() -> ()' does not match method erased ABI '(!velk.class<@Dog>) -> ()'}}
  %0 = velk.vtable.load_method %d : @speak of <@Dog> -> () -> ()
  return
}

// -----

func.func @f(%d: !velk.class<@Dog>) {
  // The sentence of the result test is empty.
  // expected-error @+1 {{'velk.vtable.load_method' op result #0 must be , but got 'i32'}}
  %0 = velk.vtable.load_method %d : @speak of <@Dog> -> i32
  return
}

// -----

func.func @f(%c: !velk.chandle) {
  // expected-error @+1 {{'velk.vtable.load_method' op operand #0 must be Class object handle type, pointing to an object on the heap., but got '!velk.chandle'}}
  %0 = "velk.vtable.load_method"(%c) <{methodSym = @m}> : (!velk.chandle) -> (() -> ())
  return
}

// -----

func.func @f(%c: !velk.chandle) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.class, but found '!velk.chandle'}}
  %0 = velk.vtable.load_method %c : @m of !velk.chandle -> () -> ()
  return
}

// -----

func.func @f(%d: !velk.class<@Dog>) {
  // expected-error @+1 {{custom op 'velk.vtable.load_method' expected 'of'}}
  %0 = velk.vtable.load_method %d : @m <@Dog> -> () -> ()
  return
}

// -----

func.func @f(%d: !velk.class<@Dog>) {
  // expected-error @+1 {{'velk.vtable.load_method' op requires attribute 'methodSym'}}
  %0 = "velk.vtable.load_method"(%d) : (!velk.class<@Dog>) -> (() -> ())
  return
}
