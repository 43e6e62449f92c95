// RUN: velk-opt %s --split-input-file --inline --symbol-dce | velk-opt --split-input-file | FileCheck %s

// A public implementation outlives the inliner and symbol DCE, whoever
// names it; so does a public class that only types and a table name.
// CHECK-LABEL: velk.class.classdecl @C {
// CHECK-NEXT:    velk.class.methoddecl @m -> @C_m
// CHECK:       func.func @C_m(
// CHECK:       velk.vtable @C::@vtable {
// CHECK-NEXT:    velk.vtable_entry @m -> @C_m
// CHECK:       velk.procedure initial {
// CHECK-NEXT:    %[[OBJ:.+]] = velk.class.new : <@C>
// CHECK-NEXT:    func.call @C_m(%[[OBJ]])
velk.class.classdecl @C {
  velk.class.methoddecl @m -> @C_m : (!velk.class<@C>) -> ()
}
func.func @C_m(%this: !velk.class<@C>) {
  return
}
velk.vtable @C::@vtable {
  velk.vtable_entry @m -> @C_m
}
velk.module @top() {
  velk.procedure initial {
    %obj = velk.class.new : <@C>
    func.call @C_m(%obj) : (!velk.class<@C>) -> ()
    velk.return
  }
}
