// RUN: velk-opt %s --canonicalize --verify-roundtrip | velk-opt | FileCheck %s

// The constant, the comparison and the conversions are pure: unused, they go.
// CHECK-LABEL: func.func @pure
// CHECK-NEXT:    return
func.func @pure(%s: !velk.string, %i: !velk.i32, %m: !velk.format_string) {
  %0 = velk.constant_string "a" : i8
  %1 = velk.string_cmp eq %s, %s : string -> i1
  %2 = velk.int_to_string %i : i32
  %3 = velk.string_to_int %s : i32
  %4 = velk.fstring_to_string %m
  return
}

// The methods and the concatenation declare no effects: unused, they stay.
// CHECK-LABEL: func.func @kept
// CHECK-NEXT:    velk.string.concat
// CHECK-NEXT:    velk.string.compare
// CHECK-NEXT:    velk.string.icompare
// CHECK-NEXT:    velk.string.len
// CHECK-NEXT:    velk.string.get
// CHECK-NEXT:    velk.string.substr
// CHECK-NEXT:    velk.string.toupper
// CHECK-NEXT:    velk.string.tolower
// CHECK-NEXT:    velk.string.atoi
// CHECK-NEXT:    velk.string.atohex
// CHECK-NEXT:    velk.string.atooct
// CHECK-NEXT:    velk.string.atobin
// CHECK-NEXT:    velk.string.atoreal
// CHECK-NEXT:    velk.string.put
// CHECK-NEXT:    velk.string.itoa
// CHECK-NEXT:    velk.string.hextoa
// CHECK-NEXT:    velk.string.octtoa
// CHECK-NEXT:    velk.string.bintoa
// CHECK-NEXT:    velk.string.realtoa
// CHECK-NEXT:    return
func.func @kept(%s: !velk.string, %i: !velk.i32, %c: !velk.i8, %n: !velk.l32, %r: !velk.f64, %dst: !velk.ref<string>) {
  %0 = velk.string.concat (%s)
  %1 = velk.string.compare %s, %s
  %2 = velk.string.icompare %s, %s
  %3 = velk.string.len %s
  %4 = velk.string.get %s[%i]
  %5 = velk.string.substr %s[%i : %i]
  %6 = velk.string.toupper %s
  %7 = velk.string.tolower %s
  %8 = velk.string.atoi %s : l32
  %9 = velk.string.atohex %s : l32
  %10 = velk.string.atooct %s : l32
  %11 = velk.string.atobin %s : l32
  %12 = velk.string.atoreal %s : f64
  velk.string.put %dst[%i], %c : <string>
  velk.string.itoa %dst, %n : <string>, l32
  velk.string.hextoa %dst, %n : <string>, l32
  velk.string.octtoa %dst, %n : <string>, l32
  velk.string.bintoa %dst, %n : <string>, l32
  velk.string.realtoa %dst, %r : <string>, f64
  return
}
