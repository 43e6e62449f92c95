// Unknown bits with a two-valued type are refused only by the parser: the
// generic form verifies, and its custom text does not read back, so this case
// stands apart from the text forms in constant.mlir.
// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// CHECK-LABEL: func.func @generic
func.func @generic() {
  // CHECK-NEXT: velk.constant bX : i1
  %0 = "velk.constant"() <{value = #velk.fvint<bX : 1>}> : () -> !velk.i1
  return
}
