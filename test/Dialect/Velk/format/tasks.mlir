// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: func.func @messages
func.func @messages(%m: !velk.format_string) {
  // CHECK-NEXT: velk.builtin.display %{{.+}}{{$}}
  // GENERIC: "velk.builtin.display"(%{{.+}}) : (!velk.format_string) -> ()
  velk.builtin.display %m
  // CHECK-NEXT: velk.builtin.display %{{.+}} {note}
  velk.builtin.display %m {note}
  // CHECK-NEXT: velk.builtin.severity warning %{{.+}}{{$}}
  // GENERIC: "velk.builtin.severity"(%{{.+}}) <{severity = 1 : i32}> : (!velk.format_string) -> ()
  velk.builtin.severity warning %m
  // A quoted severity prints bare.
  // CHECK-NEXT: velk.builtin.severity error %{{.+}}{{$}}
  velk.builtin.severity "error" %m
  // An empty quoted severity leaves it to the dictionary.
  // CHECK-NEXT: velk.builtin.severity fatal %{{.+}} {note}
  velk.builtin.severity "" %m {note, severity = 3 : i32}
  return
}

// CHECK-LABEL: func.func @simulation_control
func.func @simulation_control() {
  // CHECK-NEXT: velk.builtin.finish 0{{$}}
  // GENERIC: "velk.builtin.finish"() <{exitCode = 0 : i8}> : () -> ()
  velk.builtin.finish 0
  // The 8-bit code prints signed: 255 and -1 are the same code.
  // CHECK-NEXT: velk.builtin.finish -1{{$}}
  // GENERIC: "velk.builtin.finish"() <{exitCode = -1 : i8}> : () -> ()
  velk.builtin.finish 255
  // CHECK-NEXT: velk.builtin.finish -1 {note}
  velk.builtin.finish -1 {note}
  // CHECK-NEXT: velk.builtin.finish_message true{{$}}
  // GENERIC: "velk.builtin.finish_message"() <{withStats = true}> : () -> ()
  velk.builtin.finish_message 1
  // CHECK-NEXT: velk.builtin.finish_message false{{$}}
  velk.builtin.finish_message 0
  // CHECK-NEXT: velk.builtin.finish_message true{{$}}
  velk.builtin.finish_message true
  // CHECK-NEXT: velk.builtin.finish_message false{{$}}
  velk.builtin.finish_message false
  // CHECK-NEXT: velk.builtin.stop{{$}}
  // GENERIC: "velk.builtin.stop"() : () -> ()
  velk.builtin.stop
  // CHECK-NEXT: velk.builtin.stop {note}
  velk.builtin.stop {note}
  return
}
