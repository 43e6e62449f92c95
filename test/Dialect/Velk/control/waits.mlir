// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: func.func @events
// CHECK-SAME: (%[[CLK:[^:]+]]: !velk.l1, %[[EN:[^:]+]]: !velk.i1, %[[R:[^:]+]]: !velk.f64, %[[S:[^:]+]]: !velk.string, %[[E:[^:]+]]: !velk.event, %[[U:[^:]+]]: !velk.ustruct<{a: f64}>)
func.func @events(%clk: !velk.l1, %en: !velk.i1, %r: !velk.f64, %s: !velk.string,
                  %e: !velk.event, %u: !velk.ustruct<{a: f64}>) {
  // CHECK-NEXT: velk.wait_event {
  velk.wait_event {
    // Every keyword prints back as it was written, and the guard after it.
    // CHECK-NEXT: velk.detect_event any %[[CLK]] : l1
    // CHECK-NEXT: velk.detect_event posedge %[[CLK]] if %[[EN]] : l1
    // CHECK-NEXT: velk.detect_event negedge %[[CLK]] : l1
    // CHECK-NEXT: velk.detect_event edge %[[CLK]] : l1
    // GENERIC: "velk.detect_event"(%{{.+}}) <{edge = 0 : i32}> : (!velk.l1) -> ()
    // GENERIC: "velk.detect_event"(%{{.+}}, %{{.+}}) <{edge = 1 : i32}> : (!velk.l1, !velk.i1) -> ()
    // GENERIC: "velk.detect_event"(%{{.+}}) <{edge = 2 : i32}> : (!velk.l1) -> ()
    // GENERIC: "velk.detect_event"(%{{.+}}) <{edge = 3 : i32}> : (!velk.l1) -> ()
    velk.detect_event any %clk : l1
    velk.detect_event posedge %clk if %en : l1
    velk.detect_event negedge %clk : l1
    velk.detect_event edge %clk : l1
    // Quoted words read as the bare keyword; `if` alone records no guard.
    // CHECK-NEXT: velk.detect_event posedge %[[CLK]] : l1
    // CHECK-NEXT: velk.detect_event edge %[[CLK]] : l1
    // CHECK-NEXT: velk.detect_event any %[[CLK]] : l1
    velk.detect_event "posedge" %clk if : l1
    velk.detect_event "edge" %clk : !velk.l1
    velk.detect_event "any" %clk : l1
    // A dictionary entry replaces the edge read before it and is not printed.
    // CHECK-NEXT: velk.detect_event negedge %[[CLK]] {tag} : l1
    velk.detect_event "" %clk {edge = 2 : i32, tag} : l1
    // Any unpacked type may be watched.
    // CHECK-NEXT: velk.detect_event any %[[R]] : f64
    // CHECK-NEXT: velk.detect_event any %[[S]] : string
    // CHECK-NEXT: velk.detect_event any %[[E]] : event
    // CHECK-NEXT: velk.detect_event any %[[U]] : ustruct<{a: f64}>
    velk.detect_event any %r : f64
    velk.detect_event any %s : string
    velk.detect_event any %e : event
    velk.detect_event any %u : !velk.ustruct<{a: f64}>
    // The body may compute what it watches.
    // CHECK-NEXT: %[[N:.+]] = velk.not %[[CLK]] : l1
    // CHECK-NEXT: velk.detect_event posedge %[[N]] : l1
    %n = velk.not %clk : l1
    velk.detect_event posedge %n : l1
  // CHECK-NEXT: }
  }
  // An empty body is one empty block: braces alone, and a block in generic
  // form. A body need not detect anything.
  // CHECK-NEXT: velk.wait_event {
  // CHECK-NEXT: }
  // CHECK-NEXT: velk.wait_event attributes {tag} {
  // CHECK-NEXT:   velk.not
  // CHECK-NEXT: }
  // GENERIC: "velk.wait_event"() ({
  // GENERIC-NEXT: ^bb0:
  // GENERIC-NEXT: }) : () -> ()
  velk.wait_event {}
  velk.wait_event attributes {tag} {
    %0 = velk.not %en : i1
  }
  return
}

// CHECK-LABEL: func.func @levels
// CHECK-SAME: (%[[A:[^:]+]]: !velk.i1, %[[B:[^:]+]]: !velk.l1, %[[T:[^:]+]]: !velk.time)
func.func @levels(%a: !velk.i1, %b: !velk.l1, %t: !velk.time) {
  // CHECK-NEXT: velk.wait_level {
  // CHECK-NEXT:   velk.detect_level %[[A]] : i1
  // CHECK-NEXT:   velk.detect_level %[[B]] {tag} : l1
  // CHECK-NEXT: }
  // GENERIC: "velk.detect_level"(%{{.+}}) {tag} : (!velk.l1) -> ()
  velk.wait_level {
    velk.detect_level %a : i1
    velk.detect_level %b {tag} : !velk.l1
  }
  // The entry block may take arguments.
  // CHECK-NEXT: velk.wait_level attributes {tag} {
  // CHECK-NEXT: ^bb0(%[[X:.+]]: !velk.l1):
  // CHECK-NEXT:   velk.detect_level %[[X]] : l1
  // CHECK-NEXT: }
  velk.wait_level attributes {tag} {
  ^bb0(%x: !velk.l1):
    velk.detect_level %x : l1
  }
  // CHECK-NEXT: velk.wait_level {
  // CHECK-NEXT: }
  velk.wait_level {}
  // A delay stands in any region, its type unwritten.
  // CHECK-NEXT: velk.wait_delay %[[T]]
  // CHECK-NEXT: %[[C:.+]] = velk.constant_time 1000 fs
  // CHECK-NEXT: velk.wait_delay %[[C]] {tag}
  // GENERIC: "velk.wait_delay"(%{{.+}}) {tag} : (!velk.time) -> ()
  velk.wait_delay %t
  %c = velk.constant_time 1000 fs
  velk.wait_delay %c {tag}
  return
}

// Waits inside a procedure.
// CHECK-LABEL: velk.module @top
// CHECK:       velk.procedure always {
// CHECK-NEXT:    velk.wait_event {
// CHECK-NEXT:      velk.detect_event posedge %clk : l1
// CHECK-NEXT:    }
// CHECK-NEXT:    velk.constant_time
// CHECK-NEXT:    velk.wait_delay
// CHECK-NEXT:    velk.return
velk.module @top(in %clk : !velk.l1) {
  velk.procedure always {
    velk.wait_event {
      velk.detect_event posedge %clk : l1
    }
    %d = velk.constant_time 5 fs
    velk.wait_delay %d
    velk.return
  }
}
