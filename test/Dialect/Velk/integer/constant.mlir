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

// Up to 64 bits a known value prints as its unsigned decimal number, and one
// with an X or Z bit as one digit per bit. Above, the text is as short as
// sign extension allows: a known value that needs more than 64 bits unsigned
// prints as its signed number, in hexadecimal when the magnitude needs more
// than 64 bits; the leading run of equal bit digits shrinks to one. Decimal
// reads at any width, in chunks of 19 digits.
// CHECK-LABEL: func.func @wide
func.func @wide() {
  // CHECK-NEXT: velk.constant 10000000000000000000 : i64
  %0 = velk.constant 10000000000000000000 : i64
  // CHECK-NEXT: velk.constant 18446744073709551615 : i64
  %1 = velk.constant -1 : i64
  // CHECK-NEXT: velk.constant 18446744073709551615 : i65
  %2 = velk.constant 18446744073709551615 : i65
  // CHECK-NEXT: velk.constant -1 : i65
  %3 = velk.constant 36893488147419103231 : i65
  // CHECK-NEXT: velk.constant -6 : l300
  // GENERIC: <{value = #velk.fvint<-6 : 300>}> : () -> !velk.l300
  %4 = velk.constant -6 : l300
  // 10^38 + 5 sets the top bit of 127.
  // CHECK-NEXT: velk.constant -0x34c4b357a5793b85f675ddbffffffffb : i127
  %5 = velk.constant 100000000000000000000000000000000000005 : i127
  // CHECK-NEXT: velk.constant -0x10000000000000001 : i100
  %6 = velk.constant -18446744073709551617 : i100
  // The least value's magnitude needs every bit.
  // CHECK-NEXT: velk.constant -0x8000000000000000000000000 : i100
  %7 = velk.constant 0x8000000000000000000000000 : i100
  // CHECK-NEXT: velk.constant 0x1234567890abcdef1234567890abcdef : i200
  %8 = velk.constant 0x00001234567890ABCDEF1234567890ABCDEF : i200
  // CHECK-NEXT: velk.constant b111111111111111111111111111111111111111111111111111111111111111X : l64
  %9 = velk.constant b1X : l64
  // CHECK-NEXT: velk.constant b1X : l65
  %10 = velk.constant b1X : l65
  // CHECK-NEXT: velk.constant bX : l300
  // GENERIC: <{value = #velk.fvint<bX : 300>}> : () -> !velk.l300
  %11 = velk.constant bXXXX : l300
  // CHECK-NEXT: velk.constant bZ : l300
  %12 = velk.constant bZ : l300
  // CHECK-NEXT: velk.constant b0X1 : l300
  %13 = velk.constant b000X1 : l300
  // CHECK-NEXT: velk.constant bZ01X0000000000000000000000000000000000000000000000000000000000000000000000X : l300
  %14 = velk.constant bZZZ01X0000000000000000000000000000000000000000000000000000000000000000000000X : l300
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
