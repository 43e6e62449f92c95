// RUN: velk-opt %s --split-input-file --verify-diagnostics

func.func @f() {
  // expected-error @+1 {{'velk.class.new' op referenced class symbol `@Nowhere` was not found}}
  %0 = velk.class.new : <@Nowhere>
  return
}

// -----

velk.global_variable @g : !velk.l8

func.func @f() {
  // expected-error @+1 {{'velk.class.new' op symbol `@g` does not name a `velk.class.classdecl`}}
  %0 = velk.class.new : <@g>
  return
}

// -----

// Only the nearest symbol table is searched: the outer class is not seen
// from a nested module.
velk.class.classdecl @Outer {}
module @Lib {
  func.func @f() {
    // expected-error @+1 {{'velk.class.new' op referenced class symbol `@Outer` was not found}}
    %0 = velk.class.new : <@Outer>
    return
  }
}

// -----

module @Lib {}

func.func @f() {
  // expected-error @+1 {{'velk.class.new' op referenced class symbol `@Lib::@Packet` was not found}}
  %0 = velk.class.new : <@Lib::@Packet>
  return
}

// -----

// A creation checks its class in its own verifier, which runs before any
// symbol use of the module is checked: neither a foreign call of nothing, nor
// an upcast to a class that is no base, nor the body check of the table
// around it, which runs once its contents have verified, comes first.
func.func @f() {
  velk.func.dpi.call @missing() : () -> ()
  // expected-error @+1 {{'velk.class.new' op referenced class symbol `@Missing` was not found}}
  %0 = velk.class.new : <@Missing>
  return
}

// -----

velk.class.classdecl @A {}
velk.class.classdecl @B {}

func.func @f(%a: !velk.class<@A>) {
  %0 = velk.class.upcast %a : <@A> to <@B>
  // expected-error @+1 {{'velk.class.new' op referenced class symbol `@Missing` was not found}}
  %1 = velk.class.new : <@Missing>
  return
}

// -----

velk.class.classdecl @C {}

velk.vtable @C::@vtable {
  // expected-error @+1 {{'velk.class.new' op referenced class symbol `@Missing` was not found}}
  %0 = velk.class.new : <@Missing>
}

// -----

func.func @f() {
  // expected-error @+1 {{'velk.class.new' op result #0 must be Class object handle type, pointing to an object on the heap., but got '!velk.chandle'}}
  %0 = "velk.class.new"() : () -> !velk.chandle
  return
}

// -----

func.func @f() {
  // expected-error @+1 {{invalid kind of type specified: expected velk.class, but found '!velk.chandle'}}
  %0 = velk.class.new : !velk.chandle
  return
}

// -----

// expected-error @+1 {{invalid properties {x = 1 : i64} for op velk.class.new: this operation does not support properties}}
%0 = "velk.class.new"() <{x = 1}> : () -> !velk.class<@C>

// -----

//===----------------------------------------------------------------------===//
// Upcasts, in the order of their checks
//===----------------------------------------------------------------------===//

func.func @f(%a: !velk.chandle) {
  // expected-error @+1 {{'velk.class.upcast' op operand #0 must be Class object handle type, pointing to an object on the heap., but got '!velk.chandle'}}
  %0 = "velk.class.upcast"(%a) : (!velk.chandle) -> !velk.class<@C>
  return
}

// -----

velk.class.classdecl @Square {}

// Both lookups are made before either is reported.
func.func @f(%s: !velk.class<@Square>, %n: !velk.class<@Nowhere>) {
  // expected-error @+1 {{'velk.class.upcast' op failed to resolve class symbol(s): src=@Square, dst=@Nowhere}}
  %0 = velk.class.upcast %s : <@Square> to <@Nowhere>
  return
}

// -----

velk.class.classdecl @Square {}

func.func @f(%n: !velk.class<@Nowhere>) {
  // expected-error @+1 {{'velk.class.upcast' op failed to resolve class symbol(s): src=@Nowhere, dst=@Square}}
  %0 = velk.class.upcast %n : <@Nowhere> to <@Square>
  return
}

// -----

velk.class.classdecl @Square {}

func.func @f(%s: !velk.class<@Square>) {
  // expected-error @+1 {{'velk.class.upcast' op symbol(s) do not name `velk.class.classdecl` ops: src=@Square, dst=@f}}
  %0 = velk.class.upcast %s : <@Square> to <@f>
  return
}

// -----

velk.class.classdecl @Shape {}
velk.class.classdecl @Square extends @Shape {}

// Down the chain.
func.func @f(%s: !velk.class<@Shape>) {
  // expected-error @+1 {{'velk.class.upcast' op cannot upcast from @Shape to @Square (destination is not a base class)}}
  %0 = velk.class.upcast %s : <@Shape> to <@Square>
  return
}

// -----

velk.class.classdecl @A {}
velk.class.classdecl @B {}

func.func @f(%a: !velk.class<@A>) {
  // expected-error @+1 {{'velk.class.upcast' op cannot upcast from @A to @B (destination is not a base class)}}
  %0 = velk.class.upcast %a : <@A> to <@B>
  return
}

// -----

// The interface list is never followed.
velk.class.classdecl @Drawable {}
velk.class.classdecl @Shape implements [@Drawable] {}

func.func @f(%s: !velk.class<@Shape>) {
  // expected-error @+1 {{'velk.class.upcast' op cannot upcast from @Shape to @Drawable (destination is not a base class)}}
  %0 = velk.class.upcast %s : <@Shape> to <@Drawable>
  return
}

// -----

// A chain through a missing class ends there.
velk.class.classdecl @Top {}
velk.class.classdecl @Leaf extends @Gone {}
velk.class.classdecl @Gone2 extends @Top {}

func.func @f(%l: !velk.class<@Leaf>) {
  // expected-error @+1 {{'velk.class.upcast' op cannot upcast from @Leaf to @Top (destination is not a base class)}}
  %0 = velk.class.upcast %l : <@Leaf> to <@Top>
  return
}

// -----

// So does a chain through something other than a class.
velk.class.classdecl @Top {}
velk.class.classdecl @Leaf extends @g {}
velk.global_variable @g : !velk.l8

func.func @f(%l: !velk.class<@Leaf>) {
  // expected-error @+1 {{'velk.class.upcast' op cannot upcast from @Leaf to @Top (destination is not a base class)}}
  %0 = velk.class.upcast %l : <@Leaf> to <@Top>
  return
}

// -----

// A circle without the destination ends instead of running forever, also a
// class that is its own base.
velk.class.classdecl @Top {}
velk.class.classdecl @Ring1 extends @Ring2 {}
velk.class.classdecl @Ring2 extends @Ring3 {}
velk.class.classdecl @Ring3 extends @Ring1 {}

func.func @f(%r: !velk.class<@Ring1>) {
  // expected-error @+1 {{'velk.class.upcast' op cannot upcast from @Ring1 to @Top (destination is not a base class)}}
  %0 = velk.class.upcast %r : <@Ring1> to <@Top>
  return
}

// -----

// So does a chain that runs into a circle.
velk.class.classdecl @Top {}
velk.class.classdecl @Tail extends @Loop1 {}
velk.class.classdecl @Loop1 extends @Loop2 {}
velk.class.classdecl @Loop2 extends @Loop3 {}
velk.class.classdecl @Loop3 extends @Loop1 {}

func.func @f(%t: !velk.class<@Tail>) {
  // expected-error @+1 {{'velk.class.upcast' op cannot upcast from @Tail to @Top (destination is not a base class)}}
  %0 = velk.class.upcast %t : <@Tail> to <@Top>
  return
}

// -----

velk.class.classdecl @Top {}
velk.class.classdecl @Self extends @Self {}

func.func @f(%s: !velk.class<@Self>) {
  // expected-error @+1 {{'velk.class.upcast' op cannot upcast from @Self to @Top (destination is not a base class)}}
  %0 = velk.class.upcast %s : <@Self> to <@Top>
  return
}

// -----

// The chain compares classes, not names: @Lib::@Base is another class than
// @Base.
velk.class.classdecl @Base {}
velk.class.classdecl @Derived extends @Base {}
module @Lib {
  velk.class.classdecl @Base {}
}

func.func @f(%d: !velk.class<@Derived>) {
  // expected-error @+1 {{'velk.class.upcast' op cannot upcast from @Derived to @Lib::@Base (destination is not a base class)}}
  %0 = velk.class.upcast %d : <@Derived> to <@Lib::@Base>
  return
}

// -----

func.func @f(%a: !velk.class<@A>) {
  // expected-error @+1 {{custom op 'velk.class.upcast' expected 'to'}}
  %0 = velk.class.upcast %a : <@A> <@B>
  return
}

// -----

//===----------------------------------------------------------------------===//
// Property references, in the order of their checks
//===----------------------------------------------------------------------===//

func.func @f(%c: !velk.class<@C>) {
  // expected-error @+1 {{'velk.class.property_ref' op requires attribute 'property'}}
  %0 = "velk.class.property_ref"(%c) : (!velk.class<@C>) -> !velk.ref<i32>
  return
}

// -----

velk.class.classdecl @C {
  velk.class.propertydecl @p : !velk.i32
}

func.func @f(%c: !velk.class<@C>) {
  // The sentence of the reference test is empty.
  // expected-error @+1 {{'velk.class.property_ref' op result #0 must be , but got '!velk.i32'}}
  %0 = "velk.class.property_ref"(%c) <{property = @p}> : (!velk.class<@C>) -> !velk.i32
  return
}

// -----

func.func @f(%c: !velk.class<@Nowhere>) {
  // expected-error @+1 {{'velk.class.property_ref' op referenced class symbol `@Nowhere` was not found}}
  %0 = velk.class.property_ref %c[@p] : <@Nowhere> -> <i32>
  return
}

// -----

func.func @f(%c: !velk.class<@f>) {
  // expected-error @+1 {{'velk.class.property_ref' op symbol `@f` does not name a `velk.class.classdecl`}}
  %0 = velk.class.property_ref %c[@p] : <@f> -> <i32>
  return
}

// -----

// Only the handle's own class is searched: upcast first.
velk.class.classdecl @Shape {
  velk.class.propertydecl @area : !velk.i32
}
velk.class.classdecl @Square extends @Shape {}

func.func @f(%s: !velk.class<@Square>) {
  // expected-error @+1 {{'velk.class.property_ref' op no field `@area` in class @Square}}
  %0 = velk.class.property_ref %s[@area] : <@Square> -> <i32>
  return
}

// -----

velk.class.classdecl @C {
  velk.class.methoddecl @m : () -> ()
}

func.func @f(%c: !velk.class<@C>) {
  // expected-error @+1 {{'velk.class.property_ref' op symbol `@m` is not a `velk.class.propertydecl`}}
  %0 = velk.class.property_ref %c[@m] : <@C> -> <i32>
  return
}

// -----

// A property of the builtin i32 matches no reference, whose nested type is
// always one of the dialect's.
velk.class.classdecl @C {
  velk.class.propertydecl @p : i32
}

func.func @f(%c: !velk.class<@C>) {
  // expected-error @+1 {{'velk.class.property_ref' op result element type ('!velk.i32') does not match field type ('i32')}}
  %0 = velk.class.property_ref %c[@p] : <@C> -> <i32>
  return
}

// -----

velk.class.classdecl @C {
  velk.class.propertydecl @p : !velk.i32
}

func.func @f(%c: !velk.class<@C>) {
  // expected-error @+1 {{'velk.class.property_ref' op result element type ('!velk.l32') does not match field type ('!velk.i32')}}
  %0 = velk.class.property_ref %c[@p] : <@C> -> <l32>
  return
}

// -----

func.func @f(%c: !velk.class<@C>) {
  // expected-error @+1 {{invalid kind of attribute specified}}
  %0 = velk.class.property_ref %c[@C::@p] : <@C> -> <i32>
  return
}

// -----

func.func @f(%c: !velk.class<@C>) {
  // expected-error @+1 {{invalid kind of type specified: expected velk.ref, but found '!velk.i32'}}
  %0 = velk.class.property_ref %c[@p] : <@C> -> !velk.i32
  return
}

// -----

func.func @f(%c: !velk.class<@C>) {
  // expected-error @+1 {{'velk.class.property_ref' op attribute 'property' failed to satisfy constraint: flat symbol reference attribute}}
  %0 = velk.class.property_ref %c[@p] : <@C> -> <i32> {property = 1}
  return
}

// -----

func.func @f(%c: !velk.class<@C>) {
  // expected-error @+1 {{Invalid attribute `property` in property conversion: @C::@p}}
  %0 = "velk.class.property_ref"(%c) <{property = @C::@p}> : (!velk.class<@C>) -> !velk.ref<i32>
  return
}
