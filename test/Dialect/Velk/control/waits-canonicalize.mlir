// RUN: velk-opt %s --canonicalize --verify-roundtrip | velk-opt | FileCheck %s

// The waits and detections declare no effects, so none goes although none
// has results, and a procedure holding only a wait stays.

// CHECK-LABEL: func.func @kept
// CHECK-SAME: (%[[CLK:[^:]+]]: !velk.l1, %[[T:[^:]+]]: !velk.time)
// CHECK-NEXT:    velk.procedure always {
// CHECK-NEXT:      velk.wait_event {
// CHECK-NEXT:        velk.detect_event posedge %[[CLK]] : l1
// CHECK-NEXT:      }
// CHECK-NEXT:      velk.return
// CHECK-NEXT:    }
// CHECK-NEXT:    velk.wait_event {
// CHECK-NEXT:    }
// CHECK-NEXT:    velk.wait_level {
// CHECK-NEXT:      velk.detect_level %[[CLK]] : l1
// CHECK-NEXT:    }
// CHECK-NEXT:    velk.wait_level {
// CHECK-NEXT:    }
// CHECK-NEXT:    velk.wait_delay %[[T]]
// CHECK-NEXT:    return
func.func @kept(%clk: !velk.l1, %t: !velk.time) {
  velk.procedure always {
    velk.wait_event {
      velk.detect_event posedge %clk : l1
    }
    velk.return
  }
  velk.wait_event {}
  velk.wait_level {
    velk.detect_level %clk : l1
  }
  velk.wait_level {}
  velk.wait_delay %t
  return
}
