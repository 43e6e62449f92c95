// RUN: velk-opt %s --cse --verify-roundtrip | velk-opt | FileCheck %s

// Identical fragments merge; fragments that differ in a property do not.
// CHECK-LABEL: func.func @fragments
// CHECK-NEXT:    %[[LIT:.+]] = velk.fmt.literal "x"
// CHECK-NEXT:    %[[PATH:.+]] = velk.fmt.hier_path
// CHECK-NEXT:    %[[ESC:.+]] = velk.fmt.hier_path escaped
// CHECK-NEXT:    %[[INT:.+]] = velk.fmt.int decimal %{{.+}}, align right, pad space : l32
// CHECK-NEXT:    %[[SIGNED:.+]] = velk.fmt.int decimal %{{.+}}, align right, pad space signed : l32
// CHECK-NEXT:    %[[REAL:.+]] = velk.fmt.real float %{{.+}}, align right : f64
// CHECK-NEXT:    %[[CHAR:.+]] = velk.fmt.char %{{.+}} : l32
// CHECK-NEXT:    %[[STR:.+]] = velk.fmt.string %{{.+}}, width 2
// CHECK-NEXT:    %[[LEFT:.+]] = velk.fmt.string %{{.+}}, width 2, alignment left
// CHECK-NEXT:    %[[CAT:.+]] = velk.fmt.concat (%[[LIT]], %[[PATH]], %[[ESC]], %[[INT]], %[[SIGNED]], %[[REAL]], %[[CHAR]], %[[STR]], %[[LEFT]])
// CHECK-NEXT:    velk.builtin.display %[[CAT]]
// CHECK-NEXT:    velk.builtin.display %[[CAT]]
// CHECK-NEXT:    return
func.func @fragments(%v: !velk.l32, %r: !velk.f64, %s: !velk.string) {
  %0 = velk.fmt.literal "x"
  %1 = velk.fmt.literal "x"
  %2 = velk.fmt.hier_path
  %3 = velk.fmt.hier_path
  %4 = velk.fmt.hier_path escaped
  %5 = velk.fmt.int decimal %v, align right, pad space : l32
  %6 = velk.fmt.int decimal %v, align right, pad space : l32
  %7 = velk.fmt.int decimal %v, align right, pad space signed : l32
  %8 = velk.fmt.real float %r, align right : f64
  %9 = velk.fmt.real float %r, align right : f64
  %10 = velk.fmt.char %v : l32
  %11 = velk.fmt.char %v : l32
  %12 = velk.fmt.string %s, width 2
  %13 = velk.fmt.string %s, width 2
  %14 = velk.fmt.string %s, width 2, alignment left
  %15 = velk.fmt.concat (%0, %2, %4, %5, %7, %8, %10, %12, %14)
  %16 = velk.fmt.concat (%1, %3, %4, %6, %7, %9, %11, %13, %14)
  velk.builtin.display %15
  velk.builtin.display %16
  return
}

// Identical tasks stay apart.
// CHECK-LABEL: func.func @tasks
// CHECK-COUNT-2: velk.builtin.severity error
// CHECK-COUNT-2: velk.builtin.finish 1
// CHECK-COUNT-2: velk.builtin.finish_message true
// CHECK-COUNT-2: velk.builtin.stop
// CHECK-NEXT:    return
func.func @tasks(%m: !velk.format_string) {
  velk.builtin.severity error %m
  velk.builtin.severity error %m
  velk.builtin.finish 1
  velk.builtin.finish 1
  velk.builtin.finish_message true
  velk.builtin.finish_message true
  velk.builtin.stop
  velk.builtin.stop
  return
}

// CHECK-LABEL: func.func @built_ins
// CHECK-COUNT-2: velk.builtin.fopen
// CHECK-COUNT-2: velk.builtin.fdisplay
// CHECK-COUNT-2: velk.builtin.fflush
// CHECK-COUNT-2: velk.builtin.plusargs_test
// CHECK-COUNT-2: velk.builtin.plusargs_value
// CHECK-COUNT-2: velk.builtin.urandom_range
// CHECK-COUNT-2: velk.builtin.fclose
// CHECK-NEXT:    return
func.func @built_ins(%name: !velk.string, %m: !velk.format_string, %a: !velk.i32) {
  %fd = velk.builtin.fopen %name
  %fd2 = velk.builtin.fopen %name
  velk.builtin.fdisplay %fd, %m
  velk.builtin.fdisplay %fd, %m
  velk.builtin.fflush %fd
  velk.builtin.fflush %fd
  %0 = velk.builtin.plusargs_test "a" : i1
  %1 = velk.builtin.plusargs_test "a" : i1
  %2:2 = velk.builtin.plusargs_value "a=%d" : i1, i32
  %3:2 = velk.builtin.plusargs_value "a=%d" : i1, i32
  %4 = velk.builtin.urandom_range %a, %a
  %5 = velk.builtin.urandom_range %a, %a
  velk.builtin.fclose %fd
  velk.builtin.fclose %fd
  return
}
