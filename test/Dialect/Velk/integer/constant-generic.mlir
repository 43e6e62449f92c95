// Constants as the generic form, builders and bytecode make them print
// custom text that reads back to the same constant.
// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// CHECK-LABEL: func.func @generic
func.func @generic() {
  // Unknown bits need a four-valued type; Z stays Z.
  // CHECK-NEXT: velk.constant bZ1X : l3
  %0 = "velk.constant"() <{value = #velk.fvint<bZ1X : 3>}> : () -> !velk.l3
  // A width of 0 holds no bit.
  // CHECK-NEXT: velk.constant 0 : i0
  %1 = "velk.constant"() <{value = #velk.fvint<0 : 0>}> : () -> !velk.i0
  // Above 64 bits, all ones in unsigned decimal.
  // CHECK-NEXT: velk.constant 36893488147419103231 : i65
  %2 = "velk.constant"() <{value = #velk.fvint<-1 : 65>}> : () -> !velk.i65
  return
}
