// RUN: not velk-opt %s --remove-dead-values -o /dev/null 2>&1 | FileCheck %s

// A public coroutine keeps its arguments; MLIR's remove-dead-values still
// erases the value that a call passes to an unused one and leaves the call's
// operand null, as it does for a public func.func and its func.call.
// CHECK: error: null operand found
// CHECK-NEXT: velk.call_coroutine @task(%c)
velk.coroutine @task(%a: !velk.i32) {
  velk.return
}
func.func @main() {
  %c = velk.constant 1 : i32
  velk.call_coroutine @task(%c) : (!velk.i32) -> ()
  return
}
