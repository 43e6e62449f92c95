// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: func.func @plusargs
func.func @plusargs() {
  // CHECK-NEXT: velk.builtin.plusargs_test "verbose" : i1{{$}}
  // GENERIC: "velk.builtin.plusargs_test"() <{formatString = "verbose"}> : () -> !velk.i1
  %0 = velk.builtin.plusargs_test "verbose" : i1
  // CHECK-NEXT: velk.builtin.plusargs_test "" {note} : i1{{$}}
  %1 = velk.builtin.plusargs_test "" {note} : !velk.i1
  // The two results are named after their meaning; the value may have any
  // unpacked type.
  // CHECK-NEXT: %found, %result = velk.builtin.plusargs_value "seed=%d" : i1, i32{{$}}
  // GENERIC: "velk.builtin.plusargs_value"() <{formatString = "seed=%d"}> : () -> (!velk.i1, !velk.i32)
  %2:2 = velk.builtin.plusargs_value "seed=%d" : i1, i32
  // CHECK-NEXT: %found_0, %result_1 = velk.builtin.plusargs_value "name=%s" {note} : i1, string{{$}}
  %3:2 = velk.builtin.plusargs_value "name=%s" {note} : i1, !velk.string
  // CHECK-NEXT: velk.builtin.plusargs_value "r=%f" : i1, f64{{$}}
  %4:2 = velk.builtin.plusargs_value "r=%f" : i1, f64
  // CHECK-NEXT: velk.builtin.plusargs_value "q" : i1, queue<i8, 4>{{$}}
  %5:2 = velk.builtin.plusargs_value "q" : i1, !velk.queue<i8, 4>
  return
}

// CHECK-LABEL: func.func @urandom_range
func.func @urandom_range(%a: !velk.i32, %b: !velk.i32, %seed: !velk.ref<i32>) {
  // CHECK-NEXT: velk.builtin.urandom_range %{{[^ ]+}}, %{{[^ ,]+}}{{$}}
  // GENERIC: "velk.builtin.urandom_range"(%{{.+}}, %{{.+}}) : (!velk.i32, !velk.i32) -> !velk.i32
  %0 = velk.builtin.urandom_range %a, %b
  // CHECK-NEXT: velk.builtin.urandom_range %{{[^ ]+}}, %{{[^ ]+}}, %{{[^ ,]+}} {note}
  // GENERIC: "velk.builtin.urandom_range"(%{{.+}}, %{{.+}}, %{{.+}}) {note} : (!velk.i32, !velk.i32, !velk.ref<i32>) -> !velk.i32
  %1 = velk.builtin.urandom_range %a, %b, %seed {note}
  // A comma without a seed after it reads as no seed.
  // CHECK-NEXT: velk.builtin.urandom_range %{{[^ ]+}}, %{{[^ ,]+}}{{$}}
  %2 = velk.builtin.urandom_range %a, %b,
  return
}
