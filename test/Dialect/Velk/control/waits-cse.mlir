// RUN: velk-opt %s --cse --verify-roundtrip | velk-opt | FileCheck %s

// Identical waits and detections are not merged: each may have effects.

// CHECK-LABEL: func.func @not_merged
// CHECK-COUNT-2: velk.detect_event posedge
// CHECK:         }
// CHECK-NEXT:    velk.wait_event {
// CHECK-NEXT:      velk.detect_event posedge
// CHECK-NEXT:    }
// CHECK-NEXT:    velk.wait_level {
// CHECK-NEXT:      velk.detect_level
// CHECK-NEXT:      velk.detect_level
// CHECK-NEXT:    }
// CHECK-NEXT:    velk.wait_level {
// CHECK-NEXT:    }
// CHECK-NEXT:    velk.wait_level {
// CHECK-NEXT:    }
// CHECK-NEXT:    velk.wait_delay
// CHECK-NEXT:    velk.wait_delay
// CHECK-NEXT:    return
func.func @not_merged(%clk: !velk.l1, %t: !velk.time) {
  velk.wait_event {
    velk.detect_event posedge %clk : l1
    velk.detect_event posedge %clk : l1
  }
  velk.wait_event {
    velk.detect_event posedge %clk : l1
  }
  velk.wait_level {
    velk.detect_level %clk : l1
    velk.detect_level %clk : l1
  }
  velk.wait_level {}
  velk.wait_level {}
  velk.wait_delay %t
  velk.wait_delay %t
  return
}
