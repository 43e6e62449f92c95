// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: func.func @predicates
func.func @predicates(%a: !velk.string, %b: !velk.string) {
  // CHECK-NEXT: velk.string_cmp eq %{{.+}}, %{{.+}} : string -> i1
  // GENERIC: "velk.string_cmp"(%{{.+}}, %{{.+}}) <{predicate = 0 : i64}> : (!velk.string, !velk.string) -> !velk.i1
  %0 = velk.string_cmp eq %a, %b : string -> i1
  // CHECK-NEXT: velk.string_cmp ne %{{.+}}, %{{.+}} : string -> i1
  // GENERIC: <{predicate = 1 : i64}>
  %1 = velk.string_cmp ne %a, %b : string -> i1
  // CHECK-NEXT: velk.string_cmp lt %{{.+}}, %{{.+}} : string -> i1
  // GENERIC: <{predicate = 2 : i64}>
  %2 = velk.string_cmp "lt" %a, %b : string -> i1
  // CHECK-NEXT: velk.string_cmp le %{{.+}}, %{{.+}} : string -> i1
  // GENERIC: <{predicate = 3 : i64}>
  %3 = velk.string_cmp le %a, %b : !velk.string -> !velk.i1
  // CHECK-NEXT: velk.string_cmp gt %{{.+}}, %{{.+}} {note} : string -> i1
  // GENERIC: <{predicate = 4 : i64}>
  %4 = velk.string_cmp gt %a, %b {note} : string -> i1
  // An empty quoted predicate leaves it to the dictionary.
  // CHECK-NEXT: velk.string_cmp ge %{{.+}}, %{{.+}} : string -> i1
  // GENERIC: <{predicate = 5 : i64}>
  %5 = velk.string_cmp "" %a, %b {predicate = 5 : i64} : string -> i1
  return
}

// CHECK-LABEL: func.func @methods
func.func @methods(%a: !velk.string, %b: !velk.string) {
  // CHECK-NEXT: velk.string.compare %{{.+}}, %{{.+}}{{$}}
  // GENERIC: "velk.string.compare"(%{{.+}}, %{{.+}}) : (!velk.string, !velk.string) -> !velk.i32
  %0 = velk.string.compare %a, %b
  // CHECK-NEXT: velk.string.icompare %{{.+}}, %{{.+}} {note}
  // GENERIC: "velk.string.icompare"(%{{.+}}, %{{.+}}) {note} : (!velk.string, !velk.string) -> !velk.i32
  %1 = velk.string.icompare %a, %b {note}
  return
}
