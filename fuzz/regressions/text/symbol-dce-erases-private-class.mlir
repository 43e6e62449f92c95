velk.class.classdecl @C attributes {sym_visibility = "private"} {
}
velk.vtable @C::@vtable {
}
func.func @f() {
  %0 = velk.class.new : <@C>
  return
}
