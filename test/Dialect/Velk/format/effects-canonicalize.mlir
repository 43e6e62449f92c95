// RUN: velk-opt %s --canonicalize --verify-roundtrip | velk-opt | FileCheck %s

// Fragments are pure: unused ones are erased, and nothing simplifies the ones
// a task uses, a concatenation of one operand included. The tasks declare no
// effects, so every one stays.

// CHECK-LABEL: func.func @unused_fragments
// CHECK-NEXT:    return
func.func @unused_fragments(%v: !velk.l32, %r: !velk.f64, %s: !velk.string) {
  %0 = velk.fmt.literal "x"
  %1 = velk.fmt.concat (%0)
  %2 = velk.fmt.char %v : l32
  %3 = velk.fmt.hier_path
  %4 = velk.fmt.int decimal %v, align right, pad space : l32
  %5 = velk.fmt.real float %r, align right : f64
  %6 = velk.fmt.string %s, width 2
  return
}

// CHECK-LABEL: func.func @tasks
// CHECK-NEXT:    %[[LIT:.+]] = velk.fmt.literal "x"
// CHECK-NEXT:    %[[ONE:.+]] = velk.fmt.concat (%[[LIT]])
// CHECK-NEXT:    velk.builtin.display %[[ONE]]
// CHECK-NEXT:    velk.builtin.severity info %[[LIT]]
// CHECK-NEXT:    velk.builtin.finish 0
// CHECK-NEXT:    velk.builtin.finish_message false
// CHECK-NEXT:    velk.builtin.stop
// CHECK-NEXT:    return
func.func @tasks() {
  %0 = velk.fmt.literal "x"
  %1 = velk.fmt.concat (%0)
  velk.builtin.display %1
  velk.builtin.severity info %0
  velk.builtin.finish 0
  velk.builtin.finish_message false
  velk.builtin.stop
  return
}

// The file, plus-argument and random-range built-ins stay, used or not.
// CHECK-LABEL: func.func @built_ins
// CHECK-NEXT:    %[[FD:.+]] = velk.builtin.fopen
// CHECK-NEXT:    velk.builtin.fopen
// CHECK-NEXT:    velk.builtin.fdisplay %[[FD]]
// CHECK-NEXT:    velk.builtin.fflush %[[FD]]
// CHECK-NEXT:    velk.builtin.fflush {}
// CHECK-NEXT:    velk.builtin.plusargs_test
// CHECK-NEXT:    velk.builtin.plusargs_value
// CHECK-NEXT:    velk.builtin.urandom_range
// CHECK-NEXT:    velk.builtin.fclose %[[FD]]
// CHECK-NEXT:    return
func.func @built_ins(%name: !velk.string, %m: !velk.format_string, %a: !velk.i32, %seed: !velk.ref<i32>) {
  %fd = velk.builtin.fopen %name
  %unused = velk.builtin.fopen %name mode = r
  velk.builtin.fdisplay %fd, %m
  velk.builtin.fflush %fd
  velk.builtin.fflush {}
  %0 = velk.builtin.plusargs_test "a" : i1
  %1:2 = velk.builtin.plusargs_value "a=%d" : i1, i32
  %2 = velk.builtin.urandom_range %a, %a, %seed
  velk.builtin.fclose %fd
  return
}
