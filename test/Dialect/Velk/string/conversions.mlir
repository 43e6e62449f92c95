// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: func.func @conversions
func.func @conversions(%b: !velk.i1, %w: !velk.i64, %s: !velk.string, %m: !velk.format_string) {
  // The type written is the operand's for int_to_string, the result's for
  // string_to_int.
  // CHECK-NEXT: velk.int_to_string %{{.+}} : i1
  // GENERIC: "velk.int_to_string"(%{{.+}}) : (!velk.i1) -> !velk.string
  %0 = velk.int_to_string %b : i1
  // CHECK-NEXT: velk.int_to_string %{{.+}} {note} : i64
  %1 = velk.int_to_string %w {note} : !velk.i64
  // CHECK-NEXT: velk.string_to_int %{{.+}} : i32
  // GENERIC: "velk.string_to_int"(%{{.+}}) : (!velk.string) -> !velk.i32
  %2 = velk.string_to_int %s : !velk.i32
  // CHECK-NEXT: velk.string_to_int %{{.+}} : i8
  %3 = velk.string_to_int %s : i8
  // CHECK-NEXT: velk.fstring_to_string %{{.+}}{{$}}
  // GENERIC: "velk.fstring_to_string"(%{{.+}}) : (!velk.format_string) -> !velk.string
  %4 = velk.fstring_to_string %m
  // CHECK-NEXT: velk.fstring_to_string %{{.+}} {note}
  %5 = velk.fstring_to_string %m {note}
  return
}
