// RUN: not velk-opt %s --inline 2>&1 | FileCheck %s

// MLIR's inliner looks @C_m up once, from the class body, where it names
// nothing, and then erases the private function that the table entry uses
// (README, "What it does not do").
// CHECK: error: 'velk.vtable_entry' op cannot resolve target symbol to a function operation @C_m
velk.class.classdecl @C {
  velk.class.methoddecl @m -> @C_m : (!velk.class<@C>) -> ()
}
func.func private @C_m(%this: !velk.class<@C>) {
  return
}
velk.vtable @C::@vtable {
  velk.vtable_entry @m -> @C_m
}
