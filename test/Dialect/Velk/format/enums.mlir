// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s

// Every keyword against its number: the generic form holds the number as a
// signless 32-bit integer, the custom form prints the keyword.

// CHECK-LABEL: func.func @int_format_align_padding
func.func @int_format_align_padding(%v: !velk.i8) {
  // CHECK-NEXT: velk.fmt.int decimal %{{.+}}, align right, pad space : i8
  %0 = "velk.fmt.int"(%v) <{alignment = 0 : i32, format = 0 : i32, padding = 0 : i32}> : (!velk.i8) -> !velk.format_string
  // CHECK-NEXT: velk.fmt.int binary %{{.+}}, align left, pad space : i8
  %1 = "velk.fmt.int"(%v) <{alignment = 1 : i32, format = 1 : i32, padding = 0 : i32}> : (!velk.i8) -> !velk.format_string
  // CHECK-NEXT: velk.fmt.int octal %{{.+}}, align right, pad zero : i8
  %2 = "velk.fmt.int"(%v) <{alignment = 0 : i32, format = 2 : i32, padding = 1 : i32}> : (!velk.i8) -> !velk.format_string
  // CHECK-NEXT: velk.fmt.int hex_lower %{{.+}}, align left, pad zero : i8
  %3 = "velk.fmt.int"(%v) <{alignment = 1 : i32, format = 3 : i32, padding = 1 : i32}> : (!velk.i8) -> !velk.format_string
  // CHECK-NEXT: velk.fmt.int hex_upper %{{.+}}, align right, pad space : i8
  %4 = "velk.fmt.int"(%v) <{alignment = 0 : i32, format = 4 : i32, padding = 0 : i32}> : (!velk.i8) -> !velk.format_string
  return
}

// CHECK-LABEL: func.func @real_format
func.func @real_format(%r: !velk.f64) {
  // CHECK-NEXT: velk.fmt.real float %{{.+}}, align right : f64
  %0 = "velk.fmt.real"(%r) <{alignment = 0 : i32, format = 0 : i32}> : (!velk.f64) -> !velk.format_string
  // CHECK-NEXT: velk.fmt.real exponential %{{.+}}, align right : f64
  %1 = "velk.fmt.real"(%r) <{alignment = 0 : i32, format = 1 : i32}> : (!velk.f64) -> !velk.format_string
  // CHECK-NEXT: velk.fmt.real general %{{.+}}, align right : f64
  %2 = "velk.fmt.real"(%r) <{alignment = 0 : i32, format = 2 : i32}> : (!velk.f64) -> !velk.format_string
  return
}

// CHECK-LABEL: func.func @severity
func.func @severity(%m: !velk.format_string) {
  // CHECK-NEXT: velk.builtin.severity info %{{.+}}
  "velk.builtin.severity"(%m) <{severity = 0 : i32}> : (!velk.format_string) -> ()
  // CHECK-NEXT: velk.builtin.severity warning %{{.+}}
  "velk.builtin.severity"(%m) <{severity = 1 : i32}> : (!velk.format_string) -> ()
  // CHECK-NEXT: velk.builtin.severity error %{{.+}}
  "velk.builtin.severity"(%m) <{severity = 2 : i32}> : (!velk.format_string) -> ()
  // CHECK-NEXT: velk.builtin.severity fatal %{{.+}}
  "velk.builtin.severity"(%m) <{severity = 3 : i32}> : (!velk.format_string) -> ()
  return
}

// CHECK-LABEL: func.func @fopen_mode
func.func @fopen_mode(%name: !velk.string) {
  // CHECK-NEXT: velk.builtin.fopen %{{.+}} mode = r{{$}}
  %0 = "velk.builtin.fopen"(%name) <{mode = 0 : i32}> : (!velk.string) -> !velk.i32
  // CHECK-NEXT: velk.builtin.fopen %{{.+}} mode = w{{$}}
  %1 = "velk.builtin.fopen"(%name) <{mode = 1 : i32}> : (!velk.string) -> !velk.i32
  // CHECK-NEXT: velk.builtin.fopen %{{.+}} mode = a{{$}}
  %2 = "velk.builtin.fopen"(%name) <{mode = 2 : i32}> : (!velk.string) -> !velk.i32
  // CHECK-NEXT: velk.builtin.fopen %{{.+}} mode = r_update{{$}}
  %3 = "velk.builtin.fopen"(%name) <{mode = 3 : i32}> : (!velk.string) -> !velk.i32
  // CHECK-NEXT: velk.builtin.fopen %{{.+}} mode = w_update{{$}}
  %4 = "velk.builtin.fopen"(%name) <{mode = 4 : i32}> : (!velk.string) -> !velk.i32
  // CHECK-NEXT: velk.builtin.fopen %{{.+}} mode = a_update{{$}}
  %5 = "velk.builtin.fopen"(%name) <{mode = 5 : i32}> : (!velk.string) -> !velk.i32
  return
}
