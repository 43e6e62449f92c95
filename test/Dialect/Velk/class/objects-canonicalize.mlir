// RUN: velk-opt %s --canonicalize --verify-roundtrip | velk-opt | FileCheck %s

velk.class.classdecl @Base {
  velk.class.propertydecl @p : !velk.i32
}
velk.class.classdecl @Derived extends @Base {}

// The allocation of a creation is tied to no value, so an unused one stays;
// unused upcasts and property references go.
// CHECK-LABEL: func.func @unused
// CHECK-NEXT:    velk.class.new : <@Derived>
// CHECK-NEXT:    return
func.func @unused(%d: !velk.class<@Derived>, %b: !velk.class<@Base>) {
  %0 = velk.class.new : <@Derived>
  %1 = velk.class.upcast %d : <@Derived> to <@Base>
  %2 = velk.class.property_ref %b[@p] : <@Base> -> <i32>
  return
}
