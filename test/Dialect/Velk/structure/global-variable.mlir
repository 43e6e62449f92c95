// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// CHECK:      velk.global_variable @g : !velk.l8{{$}}
// CHECK-NEXT: velk.global_variable @s {tag} : !velk.string{{$}}
// CHECK-NEXT: velk.global_variable @q : !velk.queue<class<@C>, 4>{{$}}
// CHECK-NEXT: velk.global_variable @r : !velk.ref<l8> init {
// CHECK-NEXT:   %[[G:.*]] = velk.get_global_variable @g : <l8>
// CHECK-NEXT:   velk.yield %[[G]] : ref<l8>
// CHECK-NEXT: }
// CHECK-NEXT: velk.global_variable @k : !velk.i8 init {
// CHECK-NEXT:   %[[C:.*]] = velk.constant 1 : i1
// CHECK-NEXT:   %[[R:.*]] = velk.conditional %[[C]] : i1 -> i8 {
// CHECK:        velk.yield %[[R]] : i8
// CHECK-NEXT: }
velk.global_variable @g : !velk.l8
velk.global_variable @s {tag} : !velk.string
velk.global_variable @q : !velk.queue<class<@C>, 4>
velk.global_variable @r : !velk.ref<l8> init {
  %0 = velk.get_global_variable @g : <l8>
  velk.yield %0 : ref<l8>
}
velk.global_variable @k : !velk.i8 init {
  %c = velk.constant 1 : i1
  %0 = velk.conditional %c : i1 -> i8 {
    %1 = velk.constant 42 : i8
    velk.yield %1 : i8
  } {
    %1 = velk.constant 7 : i8
    velk.yield %1 : i8
  }
  velk.yield %0 : i8
}

// CHECK-LABEL: func.func @use
// CHECK-NEXT:   velk.get_global_variable @s : <string>
// CHECK-NEXT:   velk.get_global_variable @q {tag} : <queue<class<@C>, 4>>
func.func @use() {
  %0 = velk.get_global_variable @s : !velk.ref<string>
  %1 = velk.get_global_variable @q {tag} : <queue<class<@C>, 4>>
  return
}
