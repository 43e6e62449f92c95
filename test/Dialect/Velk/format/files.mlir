// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: func.func @files
func.func @files(%name: !velk.string, %m: !velk.format_string) {
  // CHECK-NEXT: %[[FD:.+]] = velk.builtin.fopen %{{[^ ]+}}{{$}}
  // GENERIC: "velk.builtin.fopen"(%{{.+}}) : (!velk.string) -> !velk.i32
  %fd = velk.builtin.fopen %name
  // CHECK-NEXT: velk.builtin.fopen %{{[^ ]+}} mode = w{{$}}
  // GENERIC: "velk.builtin.fopen"(%{{.+}}) <{mode = 1 : i32}> : (!velk.string) -> !velk.i32
  %0 = velk.builtin.fopen %name mode = w
  // A quoted mode prints bare; an empty one sets none.
  // CHECK-NEXT: velk.builtin.fopen %{{[^ ]+}} mode = r_update{{$}}
  %1 = velk.builtin.fopen %name mode = "r_update"
  // CHECK-NEXT: velk.builtin.fopen %{{[^ ]+}}{{$}}
  // GENERIC: "velk.builtin.fopen"(%{{.+}}) : (!velk.string) -> !velk.i32
  %2 = velk.builtin.fopen %name mode = ""
  // CHECK-NEXT: velk.builtin.fopen %{{[^ ]+}} mode = a_update {note}
  %3 = velk.builtin.fopen %name {mode = 5 : i32, note}
  // CHECK-NEXT: velk.builtin.fclose %[[FD]]{{$}}
  // GENERIC: "velk.builtin.fclose"(%{{.+}}) : (!velk.i32) -> ()
  velk.builtin.fclose %fd
  // CHECK-NEXT: velk.builtin.fdisplay %[[FD]], %{{[^ ]+}}{{$}}
  // GENERIC: "velk.builtin.fdisplay"(%{{.+}}, %{{.+}}) : (!velk.i32, !velk.format_string) -> ()
  velk.builtin.fdisplay %fd, %m
  // CHECK-NEXT: velk.builtin.fdisplay %[[FD]], %{{[^ ]+}} {note}
  velk.builtin.fdisplay %fd, %m {note}
  // CHECK-NEXT: velk.builtin.fflush %[[FD]]{{$}}
  // GENERIC: "velk.builtin.fflush"(%{{.+}}) : (!velk.i32) -> ()
  velk.builtin.fflush %fd
  // CHECK-NEXT: velk.builtin.fflush %[[FD]] {note}
  velk.builtin.fflush %fd {note}
  // CHECK-NEXT: velk.builtin.fflush {note}
  velk.builtin.fflush {note}
  return
}

// Without a descriptor, before an operation with results, the flush prints an
// empty dictionary, so that the result is not read back as its descriptor.
// Elsewhere it prints bare.
// CHECK-LABEL: func.func @flush_all
func.func @flush_all(%name: !velk.string) {
  // CHECK-NEXT: velk.builtin.fflush {}{{$}}
  // GENERIC: "velk.builtin.fflush"() : () -> ()
  velk.builtin.fflush {}
  // CHECK-NEXT: %[[FD:.+]] = velk.builtin.fopen
  %fd = velk.builtin.fopen %name
  // CHECK-NEXT: velk.builtin.fflush{{$}}
  velk.builtin.fflush
  // CHECK-NEXT: velk.builtin.fclose %[[FD]]
  velk.builtin.fclose %fd
  // CHECK-NEXT: velk.builtin.fflush {}{{$}}
  velk.builtin.fflush {}
  // CHECK-NEXT: velk.builtin.plusargs_value
  %found, %result = velk.builtin.plusargs_value "x" : i1, i8
  return
}

// Last in its block.
// CHECK:      velk.builtin.fflush{{$}}
// CHECK-NEXT: }
velk.builtin.fflush
