// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// The literal is brought to the width of the result type: a narrower one is
// sign-extended (an X on top repeats), a wider one narrowed when the bits it
// needs fit. Fully known values of up to 64 bits print in unsigned decimal.
// CHECK-LABEL: func.func @widths
func.func @widths() {
  // CHECK-NEXT: velk.constant 42 : i8
  // GENERIC: <{value = #velk.fvint<42 : 8>}> : () -> !velk.i8
  %0 = velk.constant 42 : i8
  // CHECK-NEXT: velk.constant 250 : l8
  // GENERIC: <{value = #velk.fvint<250 : 8>}> : () -> !velk.l8
  %1 = velk.constant b1010 : l8
  // CHECK-NEXT: velk.constant 10 : i4
  // GENERIC: <{value = #velk.fvint<10 : 4>}> : () -> !velk.i4
  %2 = velk.constant b1010 : i4
  // 10 reads as the 5-bit 01010 and needs only its 4 active bits.
  // CHECK-NEXT: velk.constant 10 : i4
  %3 = velk.constant 10 : i4
  // 255 reads as 9 bits.
  // CHECK-NEXT: velk.constant 255 : i8
  // GENERIC: <{value = #velk.fvint<255 : 8>}> : () -> !velk.i8
  %4 = velk.constant 255 : i8
  // CHECK-NEXT: velk.constant 65535 : l16
  %5 = velk.constant -1 : l16
  // CHECK-NEXT: velk.constant 1 : i1
  %6 = velk.constant -1 : i1
  // CHECK-NEXT: velk.constant 0 : i0
  // GENERIC: <{value = #velk.fvint<0 : 0>}> : () -> !velk.i0
  %7 = velk.constant 0 : i0
  // CHECK-NEXT: velk.constant bXXXXX01Z : l8
  %8 = velk.constant bX01Z : l8
  // CHECK-NEXT: velk.constant b01XZ : l4
  %9 = velk.constant b01XZ : l4
  // An X below the width survives narrowing once the known high zeros go.
  // CHECK-NEXT: velk.constant b0X1 : l3
  %10 = velk.constant b000X1 : l3
  // CHECK-NEXT: velk.constant 3 : l64
  %11 = velk.constant 3 : !velk.l64
  return
}

// Up to 1024 bits a known value prints as its unsigned decimal number, read
// and printed in chunks of 19 digits (the zeros inside a chunk stay), and a
// value with an X or Z bit as one digit per bit. Wider, the text is as short
// as sign extension allows: a negative known value prints as its signed
// number, in hexadecimal when the magnitude needs more than 64 bits, and the
// leading run of equal bit digits shrinks to one.
// CHECK-LABEL: func.func @wide
func.func @wide() {
  // CHECK-NEXT: velk.constant 10000000000000000000 : i64
  %0 = velk.constant 10000000000000000000 : i64
  // CHECK-NEXT: velk.constant 100000000000000000000000000000000000005 : i127
  %1 = velk.constant 0x4b3b4ca85a86c47a098a224000000005 : i127
  // CHECK-NEXT: velk.constant 1606938044258990275541962092341162602522202993782792835301375 : l200
  %2 = velk.constant -1 : l200
  // CHECK-NEXT: velk.constant 17976931348623159077{{[0-9]+}}35356329624224137215 : l1024
  %3 = velk.constant -1 : l1024
  // CHECK-NEXT: velk.constant b1111{{1+}}X : l1024
  %4 = velk.constant b1X : l1024
  // CHECK-NEXT: velk.constant -1 : l1025
  %5 = velk.constant -1 : l1025
  // CHECK-NEXT: velk.constant -6 : l65536
  // GENERIC: <{value = #velk.fvint<-6 : 65536>}> : () -> !velk.l65536
  %6 = velk.constant -6 : l65536
  // CHECK-NEXT: velk.constant 18446744073709551615 : i2000
  %7 = velk.constant 18446744073709551615 : i2000
  // CHECK-NEXT: velk.constant -0x10000000000000001 : i2000
  %8 = velk.constant -18446744073709551617 : i2000
  // CHECK-NEXT: velk.constant 0x1234567890abcdef1234567890abcdef : i2000
  %9 = velk.constant 0x00001234567890ABCDEF1234567890ABCDEF : i2000
  // CHECK-NEXT: velk.constant b1X : l1025
  %10 = velk.constant b1X : l1025
  // CHECK-NEXT: velk.constant bX : l2000
  // GENERIC: <{value = #velk.fvint<bX : 2000>}> : () -> !velk.l2000
  %11 = velk.constant bXXXX : l2000
  // CHECK-NEXT: velk.constant bZ : l2000
  %12 = velk.constant bZ : l2000
  // CHECK-NEXT: velk.constant b0X1 : l2000
  %13 = velk.constant b000X1 : l2000
  // CHECK-NEXT: velk.constant bZ01X0000000000000000000000000000000000000000000000000000000000000000000000X : l2000
  %14 = velk.constant bZZZ01X0000000000000000000000000000000000000000000000000000000000000000000000X : l2000
  return
}

// The dictionary stands between the literal and the colon, without `value`.
// CHECK-LABEL: func.func @dictionary
func.func @dictionary() {
  // CHECK-NEXT: velk.constant 5 {note = "five"} : i32
  // GENERIC: <{value = #velk.fvint<5 : 32>}> {note = "five"} : () -> !velk.i32
  %0 = velk.constant 5 {note = "five"} : i32
  return
}

// The generic form reads the property from its dictionary, or from the
// attribute dictionary, where it names an inherent attribute.
// CHECK-LABEL: func.func @generic
func.func @generic() {
  // CHECK-NEXT: velk.constant b1X : l2
  %0 = "velk.constant"() <{value = #velk.fvint<b1X : 2>}> : () -> !velk.l2
  // CHECK-NEXT: velk.constant 7 : i3
  %1 = "velk.constant"() {value = #velk.fvint<7 : 3>} : () -> !velk.i3
  return
}
