// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// All eight combinations of the three groups, each printed alone.
// CHECK-LABEL: func.func @groups
func.func @groups(%s: !velk.string) {
  // CHECK-NEXT: velk.fmt.string %{{[^ ,]+}}{{$}}
  // GENERIC: "velk.fmt.string"(%{{.+}}) : (!velk.string) -> !velk.format_string
  %0 = velk.fmt.string %s
  // CHECK-NEXT: velk.fmt.string %{{[^ ,]+}}, padding zero{{$}}
  // GENERIC: "velk.fmt.string"(%{{.+}}) <{padding = 1 : i32}> : (!velk.string) -> !velk.format_string
  %1 = velk.fmt.string %s, padding zero
  // CHECK-NEXT: velk.fmt.string %{{[^ ,]+}}, alignment left{{$}}
  // GENERIC: "velk.fmt.string"(%{{.+}}) <{alignment = 1 : i32}> : (!velk.string) -> !velk.format_string
  %2 = velk.fmt.string %s, alignment left
  // CHECK-NEXT: velk.fmt.string %{{[^ ,]+}}, alignment left, padding zero{{$}}
  // GENERIC: "velk.fmt.string"(%{{.+}}) <{alignment = 1 : i32, padding = 1 : i32}> : (!velk.string) -> !velk.format_string
  %3 = velk.fmt.string %s, alignment left, padding zero
  // CHECK-NEXT: velk.fmt.string %{{[^ ,]+}}, width 10{{$}}
  // GENERIC: "velk.fmt.string"(%{{.+}}) <{width = 10 : i32}> : (!velk.string) -> !velk.format_string
  %4 = velk.fmt.string %s, width 10
  // CHECK-NEXT: velk.fmt.string %{{[^ ,]+}}, width 10, padding zero{{$}}
  // GENERIC: "velk.fmt.string"(%{{.+}}) <{padding = 1 : i32, width = 10 : i32}> : (!velk.string) -> !velk.format_string
  %5 = velk.fmt.string %s, width 10, padding zero
  // CHECK-NEXT: velk.fmt.string %{{[^ ,]+}}, width 10, alignment left{{$}}
  // GENERIC: "velk.fmt.string"(%{{.+}}) <{alignment = 1 : i32, width = 10 : i32}> : (!velk.string) -> !velk.format_string
  %6 = velk.fmt.string %s, width 10, alignment left
  // CHECK-NEXT: velk.fmt.string %{{[^ ,]+}}, width 10, alignment left, padding zero{{$}}
  // GENERIC: "velk.fmt.string"(%{{.+}}) <{alignment = 1 : i32, padding = 1 : i32, width = 10 : i32}> : (!velk.string) -> !velk.format_string
  %7 = velk.fmt.string %s, width 10, alignment left, padding zero
  return
}

// CHECK-LABEL: func.func @values
func.func @values(%s: !velk.string) {
  // Quoted cases print bare; -1 is kept as the 32-bit pattern; a width of 0
  // is valid.
  // CHECK-NEXT: velk.fmt.string %{{[^ ,]+}}, width -1, alignment right, padding space{{$}}
  %0 = velk.fmt.string %s, width -1, alignment "right", padding "space"
  // CHECK-NEXT: velk.fmt.string %{{[^ ,]+}}, width 0{{$}}
  %1 = velk.fmt.string %s, width 0
  // An empty quoted case sets nothing, and the group is not printed.
  // CHECK-NEXT: velk.fmt.string %{{[^ ,]+}}, padding zero{{$}}
  %2 = velk.fmt.string %s, alignment "", padding zero
  // CHECK-NEXT: velk.fmt.string %{{[^ ,]+}}{{$}}
  %3 = velk.fmt.string %s, padding ""
  // Groups given in the dictionary print as groups; other entries stay.
  // CHECK-NEXT: velk.fmt.string %{{[^ ,]+}}, width 4, alignment left {note}
  %4 = velk.fmt.string %s, width 4 {alignment = 1 : i32, note}
  return
}
