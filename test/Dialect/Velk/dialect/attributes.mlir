// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// A literal is brought to the width: sign extension repeats the top bit's
// pair (X stays X), narrowing drops high bits it does not need.
// CHECK: velk.known = #velk.fvint<255 : 8>
// CHECK-SAME: velk.narrowed = #velk.fvint<255 : 8>
// CHECK-SAME: velk.negative = #velk.fvint<31 : 5>
// CHECK-SAME: velk.unknown = #velk.fvint<bXXX1 : 4>
// CHECK-SAME: velk.widened = #velk.fvint<255 : 16>
// CHECK-SAME: velk.z = #velk.fvint<b01XZ : 4>
// CHECK-SAME: velk.zero = #velk.fvint<0 : 0>
module attributes {
  velk.known = #velk.fvint<255 : 8>,
  velk.narrowed = #velk.fvint<0255 : 8>,
  velk.negative = #velk.fvint<-1 : 5>,
  velk.unknown = #velk.fvint<bX1 : 4>,
  velk.widened = #velk.fvint<255 : 16>,
  velk.z = #velk.fvint<b01xz : 4>,
  velk.zero = #velk.fvint<0 : 0>
} {}
