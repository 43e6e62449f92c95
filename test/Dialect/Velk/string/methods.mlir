// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: func.func @queries
func.func @queries(%s: !velk.string, %i: !velk.i32, %j: !velk.i32) {
  // CHECK-NEXT: velk.string.len %{{.+}}{{$}}
  // GENERIC: "velk.string.len"(%{{.+}}) : (!velk.string) -> !velk.i32
  %0 = velk.string.len %s
  // CHECK-NEXT: velk.string.get %{{[^ ]+}}[%{{[^ ]+}}]{{$}}
  // GENERIC: "velk.string.get"(%{{.+}}, %{{.+}}) : (!velk.string, !velk.i32) -> !velk.i8
  %1 = velk.string.get %s[%i]
  // CHECK-NEXT: velk.string.get %{{[^ ]+}}[%{{[^ ]+}}] {note}
  %2 = velk.string.get %s [ %i ] {note}
  // CHECK-NEXT: velk.string.substr %{{[^ ]+}}[%{{[^ ]+}} : %{{[^ ]+}}]{{$}}
  // GENERIC: "velk.string.substr"(%{{.+}}, %{{.+}}, %{{.+}}) : (!velk.string, !velk.i32, !velk.i32) -> !velk.string
  %3 = velk.string.substr %s[%i:%j]
  // CHECK-NEXT: velk.string.toupper %{{.+}} {note}
  // GENERIC: "velk.string.toupper"(%{{.+}}) {note} : (!velk.string) -> !velk.string
  %4 = velk.string.toupper %s {note}
  // CHECK-NEXT: velk.string.tolower %{{.+}}{{$}}
  // GENERIC: "velk.string.tolower"(%{{.+}}) : (!velk.string) -> !velk.string
  %5 = velk.string.tolower %s {}
  return
}

// CHECK-LABEL: func.func @numbers
func.func @numbers(%s: !velk.string) {
  // CHECK-NEXT: velk.string.atoi %{{.+}} : l32
  // GENERIC: "velk.string.atoi"(%{{.+}}) : (!velk.string) -> !velk.l32
  %0 = velk.string.atoi %s : l32
  // CHECK-NEXT: velk.string.atohex %{{.+}} : l32
  %1 = velk.string.atohex %s : !velk.l32
  // CHECK-NEXT: velk.string.atooct %{{.+}} {note} : l32
  %2 = velk.string.atooct %s {note} : l32
  // CHECK-NEXT: velk.string.atobin %{{.+}} : l32
  // GENERIC: "velk.string.atobin"(%{{.+}}) : (!velk.string) -> !velk.l32
  %3 = velk.string.atobin %s : l32
  // Either real width, as written.
  // CHECK-NEXT: velk.string.atoreal %{{.+}} : f32
  // GENERIC: "velk.string.atoreal"(%{{.+}}) : (!velk.string) -> !velk.f32
  %4 = velk.string.atoreal %s : f32
  // CHECK-NEXT: velk.string.atoreal %{{.+}} : f64
  %5 = velk.string.atoreal %s : f64
  return
}

// CHECK-LABEL: func.func @updates
func.func @updates(%dst: !velk.ref<string>, %n: !velk.l32, %i: !velk.i32, %c: !velk.i8, %r: !velk.f64, %q: !velk.f32) {
  // CHECK-NEXT: velk.string.put %{{[^ ]+}}[%{{[^ ]+}}], %{{.+}} : <string>
  // GENERIC: "velk.string.put"(%{{.+}}, %{{.+}}, %{{.+}}) : (!velk.ref<string>, !velk.i32, !velk.i8) -> ()
  velk.string.put %dst[%i], %c : <string>
  // The full form of the reference prints body-only.
  // CHECK-NEXT: velk.string.put %{{[^ ]+}}[%{{[^ ]+}}], %{{.+}} {note} : <string>
  velk.string.put %dst[%i], %c {note} : !velk.ref<string>
  // CHECK-NEXT: velk.string.itoa %{{.+}}, %{{.+}} : <string>, l32
  // GENERIC: "velk.string.itoa"(%{{.+}}, %{{.+}}) : (!velk.ref<string>, !velk.l32) -> ()
  velk.string.itoa %dst, %n : <string>, l32
  // CHECK-NEXT: velk.string.hextoa %{{.+}}, %{{.+}} : <string>, l32
  velk.string.hextoa %dst, %n : !velk.ref<!velk.string>, !velk.l32
  // CHECK-NEXT: velk.string.octtoa %{{.+}}, %{{.+}} {note} : <string>, l32
  velk.string.octtoa %dst, %n {note} : <string>, l32
  // CHECK-NEXT: velk.string.bintoa %{{.+}}, %{{.+}} : <string>, l32
  velk.string.bintoa %dst, %n : <string>, l32
  // CHECK-NEXT: velk.string.realtoa %{{.+}}, %{{.+}} : <string>, f64
  // GENERIC: "velk.string.realtoa"(%{{.+}}, %{{.+}}) : (!velk.ref<string>, !velk.f64) -> ()
  velk.string.realtoa %dst, %r : <string>, f64
  // CHECK-NEXT: velk.string.realtoa %{{.+}}, %{{.+}} : <string>, f32
  velk.string.realtoa %dst, %q : <string>, f32
  return
}
