// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s

velk.class.classdecl @Animal {
  velk.class.methoddecl @speak -> @Animal_speak : (!velk.class<@Animal>) -> ()
  velk.class.methoddecl @name : (!velk.class<@Animal>) -> !velk.string
}
velk.class.classdecl @Dog extends @Animal {
  velk.class.methoddecl @speak -> @Dog_speak : (!velk.class<@Dog>) -> ()
  velk.class.propertydecl @age : !velk.i32
}
func.func private @Animal_speak(!velk.class<@Animal>)
func.func private @Dog_speak(!velk.class<@Dog>)

// The inner entry passes over Animal's own implementation, since Dog around
// it gives @Dog_speak.
// CHECK-LABEL: velk.vtable @Dog::@vtable {
// CHECK-NEXT:    velk.vtable @Animal::@vtable {
// CHECK-NEXT:      velk.vtable_entry @speak -> @Dog_speak
// CHECK-NEXT:    }
// CHECK-NEXT:    velk.vtable_entry @speak -> @Dog_speak {velk.tag}
// CHECK-NEXT:  }
velk.vtable @Dog::@vtable {
  velk.vtable @Animal::@vtable {
    velk.vtable_entry @speak -> @Dog_speak
  }
  velk.vtable_entry @speak -> @Dog_speak {velk.tag}
}

// Tables are no symbols: two may carry one name, and only the root of the
// name is resolved. A table without a block gets an empty one.
// CHECK:       velk.vtable @Animal::@vtable {
// CHECK-NEXT:    velk.vtable_entry @speak -> @Animal_speak
// CHECK-NEXT:  }
// CHECK-NEXT:  velk.vtable @Animal::@vtable attributes {velk.tag} {
// CHECK-NEXT:  }
// CHECK-NEXT:  velk.vtable @Animal::@anything::@at::@all {
// CHECK-NEXT:  }
velk.vtable @Animal::@vtable {
  velk.vtable_entry @speak -> @Animal_speak
}
velk.vtable @Animal::@vtable attributes {velk.tag} {}
"velk.vtable"() <{sym_name = @Animal::@anything::@at::@all}> ({}) : () -> ()

// A method only a base declares is found there; the root of the method's
// name is never resolved.
// CHECK-LABEL: func.func @load
// CHECK-NEXT:    velk.vtable.load_method %arg0 : @speak of <@Dog> -> (!velk.class<@Dog>) -> ()
// CHECK-NEXT:    velk.vtable.load_method %arg0 : @Nowhere::@speak of <@Dog> -> (!velk.class<@Dog>) -> ()
// CHECK-NEXT:    velk.vtable.load_method %arg0 : @name of <@Dog> -> (!velk.class<@Animal>) -> !velk.string {velk.tag}
func.func @load(%d: !velk.class<@Dog>) {
  %0 = velk.vtable.load_method %d : @speak of <@Dog> -> (!velk.class<@Dog>) -> ()
  %1 = velk.vtable.load_method %d : @Nowhere::@speak of !velk.class<@Dog> -> (!velk.class<@Dog>) -> ()
  %2 = velk.vtable.load_method %d : @name of <@Dog> -> (!velk.class<@Animal>) -> !velk.string {velk.tag}
  return
}

// A circular chain is walked until the method turns up.
velk.class.classdecl @Ring1 extends @Ring2 {}
velk.class.classdecl @Ring2 extends @Ring1 {
  velk.class.methoddecl @m : () -> ()
}
// CHECK-LABEL: func.func @circular
// CHECK-NEXT:    velk.vtable.load_method %arg0 : @m of <@Ring1> -> () -> ()
func.func @circular(%r: !velk.class<@Ring1>) {
  %0 = velk.vtable.load_method %r : @m of <@Ring1> -> () -> ()
  return
}
