// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: func.func @constants
func.func @constants() {
  // CHECK-NEXT: velk.constant_string "abcd" : i32
  // GENERIC: "velk.constant_string"() <{value = "abcd"}> : () -> !velk.i32
  %0 = velk.constant_string "abcd" : i32
  // The length of the text and the width are independent.
  // CHECK-NEXT: velk.constant_string "" : i1
  %1 = velk.constant_string "" : i1
  // CHECK-NEXT: velk.constant_string "ten chars!" : i8
  %2 = velk.constant_string "ten chars!" : i8
  // CHECK-NEXT: velk.constant_string "a\22\\\0A" {note} : l16
  %3 = velk.constant_string "a\"\\\n" {note} : !velk.l16
  return
}

// CHECK-LABEL: func.func @concat
func.func @concat(%a: !velk.string, %b: !velk.string) {
  // CHECK-NEXT: %[[NONE:.+]] = velk.string.concat (){{$}}
  // GENERIC: "velk.string.concat"() : () -> !velk.string
  %0 = velk.string.concat ()
  // The operands in order, the same one twice included.
  // CHECK-NEXT: velk.string.concat (%{{.+}}, %[[NONE]], %{{.+}}, %{{.+}}) {note}
  // GENERIC: "velk.string.concat"(%{{.+}}, %{{.+}}, %{{.+}}, %{{.+}}) {note} : (!velk.string, !velk.string, !velk.string, !velk.string) -> !velk.string
  %1 = velk.string.concat (%b, %0, %a, %a) {note}
  return
}
