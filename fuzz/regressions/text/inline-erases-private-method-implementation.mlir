velk.class.classdecl @C {
  velk.class.methoddecl @m -> @C_m : (!velk.class<@C>) -> ()
}
func.func private @C_m(%this: !velk.class<@C>) {
  return
}
velk.vtable @C::@vtable {
  velk.vtable_entry @m -> @C_m
}
