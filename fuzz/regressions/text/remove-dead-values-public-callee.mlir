velk.coroutine @task(%a: !velk.i32) {
  velk.return
}
func.func @main() {
  %c = velk.constant 1 : i32
  velk.call_coroutine @task(%c) : (!velk.i32) -> ()
  return
}
