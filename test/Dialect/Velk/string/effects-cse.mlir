// RUN: velk-opt %s --cse --verify-roundtrip | velk-opt | FileCheck %s

// Identical pure operations merge; a different text or predicate does not.
// CHECK-LABEL: func.func @pure
// CHECK-NEXT:    %[[A:.+]] = velk.constant_string "a" : i8
// CHECK-NEXT:    %[[B:.+]] = velk.constant_string "b" : i8
// CHECK-NEXT:    %[[EQ:.+]] = velk.string_cmp eq
// CHECK-NEXT:    %[[NE:.+]] = velk.string_cmp ne
// CHECK-NEXT:    %[[IS:.+]] = velk.int_to_string
// CHECK-NEXT:    %[[SI:.+]] = velk.string_to_int
// CHECK-NEXT:    %[[FS:.+]] = velk.fstring_to_string
// CHECK-NEXT:    return %[[A]], %[[A]], %[[B]], %[[EQ]], %[[EQ]], %[[NE]], %[[IS]], %[[IS]], %[[SI]], %[[SI]], %[[FS]], %[[FS]]
func.func @pure(%s: !velk.string, %t: !velk.string, %i: !velk.i32, %m: !velk.format_string)
    -> (!velk.i8, !velk.i8, !velk.i8, !velk.i1, !velk.i1, !velk.i1, !velk.string, !velk.string, !velk.i32, !velk.i32, !velk.string, !velk.string) {
  %0 = velk.constant_string "a" : i8
  %1 = velk.constant_string "a" : i8
  %2 = velk.constant_string "b" : i8
  %3 = velk.string_cmp eq %s, %t : string -> i1
  %4 = velk.string_cmp eq %s, %t : string -> i1
  %5 = velk.string_cmp ne %s, %t : string -> i1
  %6 = velk.int_to_string %i : i32
  %7 = velk.int_to_string %i : i32
  %8 = velk.string_to_int %s : i32
  %9 = velk.string_to_int %s : i32
  %10 = velk.fstring_to_string %m
  %11 = velk.fstring_to_string %m
  return %0, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11
      : !velk.i8, !velk.i8, !velk.i8, !velk.i1, !velk.i1, !velk.i1, !velk.string, !velk.string, !velk.i32, !velk.i32, !velk.string, !velk.string
}

// The others stay apart.
// CHECK-LABEL: func.func @kept
// CHECK-COUNT-2: velk.string.concat
// CHECK-COUNT-2: velk.string.compare
// CHECK-COUNT-2: velk.string.len
// CHECK-COUNT-2: velk.string.get
// CHECK-COUNT-2: velk.string.toupper
// CHECK-COUNT-2: velk.string.atoi
// CHECK-COUNT-2: velk.string.atoreal
// CHECK-COUNT-2: velk.string.itoa
// CHECK-NEXT:    return
func.func @kept(%s: !velk.string, %i: !velk.i32, %n: !velk.l32, %dst: !velk.ref<string>) {
  %0 = velk.string.concat (%s)
  %1 = velk.string.concat (%s)
  %2 = velk.string.compare %s, %s
  %3 = velk.string.compare %s, %s
  %4 = velk.string.len %s
  %5 = velk.string.len %s
  %6 = velk.string.get %s[%i]
  %7 = velk.string.get %s[%i]
  %8 = velk.string.toupper %s
  %9 = velk.string.toupper %s
  %10 = velk.string.atoi %s : l32
  %11 = velk.string.atoi %s : l32
  %12 = velk.string.atoreal %s : f64
  %13 = velk.string.atoreal %s : f64
  velk.string.itoa %dst, %n : <string>, l32
  velk.string.itoa %dst, %n : <string>, l32
  return
}
