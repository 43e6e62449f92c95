velk.module @n(in %a : !velk.l8, in %b : !velk.l8, out p : !velk.l8, out q : !velk.l8) {
  velk.output %a, %b : !velk.l8, !velk.l8
}
velk.module @top(in %x : !velk.l8) {
  %0:2 = "velk.instance"(%x, %x) <{instanceName = "u", moduleName = @n, inputNames = ["a"], outputNames = ["p"]}> : (!velk.l8, !velk.l8) -> (!velk.l8, !velk.l8)
}
