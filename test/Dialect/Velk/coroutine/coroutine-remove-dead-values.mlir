// RUN: velk-opt %s --remove-dead-values --verify-roundtrip | velk-opt | FileCheck %s

// An unused argument of a private coroutine goes, and with it the operand
// that each call passes and what computed it.
// CHECK-LABEL: velk.coroutine private @task()
// CHECK-LABEL: func.func @main()
// CHECK-NEXT:    velk.call_coroutine @task() : () -> ()
velk.coroutine private @task(%a: !velk.i32) {
  velk.return
}
func.func @main() {
  %c = velk.constant 1 : i32
  velk.call_coroutine @task(%c) : (!velk.i32) -> ()
  return
}
