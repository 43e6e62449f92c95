velk.coroutine @c(%a: i1) attributes {arg_attrs = 1 : i32} {
  velk.return
}
