// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s

// CHECK-LABEL: velk.class.classdecl @Shape implements [@Drawable] {
// CHECK-NEXT:    velk.class.propertydecl @area : !velk.i32
// CHECK-NEXT:    velk.class.propertydecl @raw : i32
// CHECK-NEXT:    velk.class.methoddecl @getArea -> @Shape_getArea : (!velk.class<@Shape>) -> !velk.i32
// CHECK-NEXT:    velk.class.methoddecl @draw : () -> ()
// CHECK-NEXT:  }
velk.class.classdecl @Shape implements [@Drawable] {
  velk.class.propertydecl @area : !velk.i32
  velk.class.propertydecl @raw : i32
  velk.class.methoddecl @getArea -> @Shape_getArea : (!velk.class<@Shape>) -> !velk.i32
  velk.class.methoddecl @draw : () -> ()
}

// An empty body prints as braces on two lines.
// CHECK-LABEL: velk.class.classdecl @Square extends @Shape {
// CHECK-NEXT:  }
velk.class.classdecl @Square extends @Shape {}

// Members of different classes may share names; a body may hold methods
// alone.
// CHECK-LABEL: velk.class.classdecl @Circle extends @Shape implements [] attributes {velk.tag} {
// CHECK-NEXT:    velk.class.methoddecl @draw -> @Lib::@draw_circle : (!velk.class<@Circle>) -> () {velk.final}
// CHECK-NEXT:  }
velk.class.classdecl @Circle extends @Shape implements [] attributes {velk.tag} {
  velk.class.methoddecl @draw -> @Lib::@draw_circle : (!velk.class<@Circle>) -> () {velk.final}
}

// A base is not resolved by the declaration: it may name nothing, a module,
// the class itself, or a nested reference.
// CHECK: velk.class.classdecl @Orphan extends @Nowhere {
// CHECK: velk.class.classdecl @OnModule extends @m {
// CHECK: velk.class.classdecl @Self extends @Self {
// CHECK: velk.class.classdecl @Nested extends @Outer::@Inner implements [@I, @Lib::@J] {
// CHECK: velk.class.classdecl @"quoted name" {
velk.class.classdecl @Orphan extends @Nowhere {}
velk.class.classdecl @OnModule extends @m {}
velk.class.classdecl @Self extends @Self {}
velk.class.classdecl @Nested extends @Outer::@Inner implements [@I, @Lib::@J] {}
velk.class.classdecl @"quoted name" {}

velk.module @m() {
}
