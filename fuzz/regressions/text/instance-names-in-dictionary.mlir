velk.module @n(in %a : !velk.l8, out q : !velk.l8) {
  velk.output %a : !velk.l8
}
velk.module @top(in %x : !velk.l8) {
  %u.q = velk.instance "u" @n(a: %x : !velk.l8) -> (q: !velk.l8) {inputNames = ["b"], outputNames = []}
}
