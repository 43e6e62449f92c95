func.func @f(%a: !velk.l8) {
  %0 = velk.add %a, %a : <l8>
  return
}
