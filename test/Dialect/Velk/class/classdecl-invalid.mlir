// RUN: velk-opt %s --split-input-file --verify-diagnostics --allow-unregistered-dialect

// The body check names only properties, and runs before the members verify:
// any other operation fails it, also after valid members.
// expected-error @+1 {{'velk.class.classdecl' op body may only contain 'velk.class.propertydecl' operations}}
velk.class.classdecl @C {
  velk.class.propertydecl @p : !velk.i32
  velk.class.methoddecl @m : () -> ()
  %0 = velk.constant 0 : i1
}

// -----

// expected-error @+1 {{'velk.class.classdecl' op body may only contain 'velk.class.propertydecl' operations}}
velk.class.classdecl @C {
  "test.member"() : () -> ()
}

// -----

// Properties and methods share one name space.
velk.class.classdecl @C {
  // expected-note @+1 {{see existing symbol definition here}}
  velk.class.propertydecl @x : !velk.i32
  // expected-error @+1 {{redefinition of symbol named 'x'}}
  velk.class.methoddecl @x : () -> ()
}

// -----

// expected-error @+1 {{'velk.class.propertydecl' op expects parent op 'velk.class.classdecl'}}
velk.class.propertydecl @p : !velk.i32

// -----

func.func @f() {
  // expected-error @+1 {{'velk.class.methoddecl' op expects parent op 'velk.class.classdecl'}}
  velk.class.methoddecl @m : () -> ()
  return
}

// -----

// The interface list is read as any array and checked by verification.
// expected-error @+1 {{'velk.class.classdecl' op attribute 'implementedInterfaces' failed to satisfy constraint: symbol ref array attribute}}
velk.class.classdecl @C implements [@I, 1] {}

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
velk.class.classdecl @C extends "B" {}

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
velk.class.classdecl @C implements @I {}

// -----

// expected-error @+1 {{expected valid '@'-identifier for symbol name}}
velk.class.classdecl C {}

// -----

velk.class.classdecl @C {
  // A signature is any type until verification.
  // expected-error @+1 {{'velk.class.methoddecl' op attribute 'function_type' failed to satisfy constraint: type attribute of function type}}
  velk.class.methoddecl @m : i32
}

// -----

velk.class.classdecl @C {
  // expected-error @+1 {{invalid kind of attribute specified}}
  velk.class.methoddecl @m -> "impl" : () -> ()
}

// -----

velk.class.classdecl @C {
  // expected-error @+1 {{invalid kind of attribute specified}}
  velk.class.propertydecl @p : "i32"
}

// -----

// Property entries in the attribute dictionary meet their own tests.
// expected-error @+1 {{'velk.class.classdecl' op attribute 'base' failed to satisfy constraint: symbol reference attribute}}
velk.class.classdecl @C attributes {base = 1} {}

// -----

velk.class.classdecl @C {
  // expected-error @+1 {{'velk.class.propertydecl' op attribute 'type' failed to satisfy constraint: any type attribute}}
  velk.class.propertydecl @p : !velk.i32 {type = 1}
}

// -----

// expected-error @+1 {{'velk.class.classdecl' op requires attribute 'sym_name'}}
"velk.class.classdecl"() ({}) : () -> ()

// -----

velk.class.classdecl @C {
  // expected-error @+1 {{'velk.class.propertydecl' op requires attribute 'type'}}
  "velk.class.propertydecl"() <{sym_name = "p"}> : () -> ()
}

// -----

velk.class.classdecl @C {
  // expected-error @+1 {{'velk.class.methoddecl' op requires attribute 'function_type'}}
  "velk.class.methoddecl"() <{sym_name = "m"}> : () -> ()
}

// -----

// expected-error @+1 {{Invalid attribute `sym_name` in property conversion: 1 : i64}}
"velk.class.classdecl"() <{sym_name = 1}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.class.classdecl' op expects region #0 to have 0 or 1 blocks}}
"velk.class.classdecl"() <{sym_name = "C"}> ({
^bb0:
^bb1:
}) : () -> ()
