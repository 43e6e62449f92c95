// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s

velk.class.classdecl @Shape {
  velk.class.propertydecl @area : !velk.i32
  velk.class.propertydecl @name : !velk.string
}
velk.class.classdecl @Square extends @Shape {
  velk.class.propertydecl @side : !velk.l8
}
velk.class.classdecl @Tile extends @Square {}

// CHECK-LABEL: func.func @objects
// CHECK-NEXT:    %0 = velk.class.new : <@Tile>
// CHECK-NEXT:    %1 = velk.class.upcast %0 : <@Tile> to <@Square>
// CHECK-NEXT:    %2 = velk.class.upcast %0 : <@Tile> to <@Shape>
// CHECK-NEXT:    %3 = velk.class.property_ref %2[@area] : <@Shape> -> <i32>
// CHECK-NEXT:    %4 = velk.class.property_ref %1[@side] : <@Square> -> <l8> {velk.tag}
// CHECK-NEXT:    %5 = velk.class.property_ref %2[@name] : <@Shape> -> <string>
// CHECK-NEXT:    %6 = velk.class.new : <@Later> {velk.tag}
func.func @objects() -> !velk.i32 {
  %0 = velk.class.new : <@Tile>
  // Up one class, and further up the chain; the full type form reads too.
  %1 = velk.class.upcast %0 : !velk.class<@Tile> to <@Square>
  %2 = velk.class.upcast %0 : <@Tile> to !velk.class<@Shape>
  %3 = velk.class.property_ref %2[@area] : <@Shape> -> !velk.ref<i32>
  %4 = velk.class.property_ref %1[@side] : <@Square> -> <l8> {velk.tag}
  %5 = velk.class.property_ref %2[@name] : <@Shape> -> <string>
  // A class declared further down is found.
  %6 = velk.class.new : <@Later> {velk.tag}
  %7 = velk.read %3 : <i32>
  return %7 : !velk.i32
}

// An upcast to its own type looks nothing up, even of a missing class.
// CHECK-LABEL: func.func @same_type
// CHECK-NEXT:    velk.class.upcast %arg0 : <@Nowhere> to <@Nowhere>
// CHECK-NEXT:    velk.class.upcast %arg1 : <@Lib::@Packet> to <@Lib::@Packet>
func.func @same_type(%a: !velk.class<@Nowhere>, %b: !velk.class<@Lib::@Packet>) {
  %0 = velk.class.upcast %a : <@Nowhere> to <@Nowhere>
  %1 = velk.class.upcast %b : <@Lib::@Packet> to <@Lib::@Packet>
  return
}

// A circular chain that holds the destination is walked to it.
velk.class.classdecl @Ring1 extends @Ring2 {}
velk.class.classdecl @Ring2 extends @Ring1 {}
// CHECK-LABEL: func.func @circular
// CHECK-NEXT:    velk.class.upcast %arg0 : <@Ring1> to <@Ring2>
func.func @circular(%a: !velk.class<@Ring1>) {
  %0 = velk.class.upcast %a : <@Ring1> to <@Ring2>
  return
}

velk.class.classdecl @Later {}

// Each base resolves from the upcast, not from the class that names it: the
// base @Top of @Lib::@Mid is the outer @Top here, not @Lib::@Top.
velk.class.classdecl @Top {}
module @Lib {
  velk.class.classdecl @Top {}
  velk.class.classdecl @Mid extends @Top {}
}
velk.class.classdecl @Outer extends @Lib::@Mid {}
// CHECK-LABEL: func.func @resolved_from_user
// CHECK-NEXT:    velk.class.upcast %arg0 : <@Lib::@Mid> to <@Top>
// CHECK-NEXT:    velk.class.upcast %arg1 : <@Outer> to <@Lib::@Mid>
func.func @resolved_from_user(%m: !velk.class<@Lib::@Mid>, %o: !velk.class<@Outer>) {
  %0 = velk.class.upcast %m : <@Lib::@Mid> to <@Top>
  %1 = velk.class.upcast %o : <@Outer> to <@Lib::@Mid>
  return
}

// A chain that runs into a circle reaches every class of the circle, also the
// one met just before the walk comes round.
velk.class.classdecl @Tail1 extends @Tail2 {}
velk.class.classdecl @Tail2 extends @Loop1 {}
velk.class.classdecl @Loop1 extends @Loop2 {}
velk.class.classdecl @Loop2 extends @Loop3 {}
velk.class.classdecl @Loop3 extends @Loop1 {}
// CHECK-LABEL: func.func @into_circle
// CHECK-NEXT:    velk.class.upcast %arg0 : <@Tail1> to <@Loop3>
// CHECK-NEXT:    velk.class.upcast %arg0 : <@Tail1> to <@Loop1>
func.func @into_circle(%t: !velk.class<@Tail1>) {
  %0 = velk.class.upcast %t : <@Tail1> to <@Loop3>
  %1 = velk.class.upcast %t : <@Tail1> to <@Loop1>
  return
}

// A creation resolves its class from the nearest symbol table: the nested
// @Pkg::@Packet here, and from outside through the nested reference.
module @Pkg {
  velk.class.classdecl @Packet {}
  // CHECK-LABEL: func.func @nested_new
  // CHECK-NEXT:    velk.class.new : <@Packet>
  func.func @nested_new() {
    %0 = velk.class.new : <@Packet>
    return
  }
}
// CHECK-LABEL: func.func @new_through_module
// CHECK-NEXT:    velk.class.new : <@Pkg::@Packet>
func.func @new_through_module() {
  %0 = velk.class.new : <@Pkg::@Packet>
  return
}
