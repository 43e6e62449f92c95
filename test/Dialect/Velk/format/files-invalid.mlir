// RUN: velk-opt %s --split-input-file --verify-diagnostics

func.func @f(%name: !velk.string) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'mode' [r, w, a, r_update, w_update, a_update]}}
  %0 = velk.builtin.fopen %name mode = rw
  return
}

// -----

func.func @f(%name: !velk.string) {
  // expected-error @+1 {{invalid mode attribute specification: "r+"}}
  %0 = velk.builtin.fopen %name mode = "r+"
  return
}

// -----

func.func @f(%name: !velk.string) {
  // expected-error @+1 {{expected '='}}
  %0 = velk.builtin.fopen %name mode w
  return
}

// -----

func.func @f(%name: !velk.string) {
  // expected-error @+1 {{'velk.builtin.fopen' op attribute 'mode' failed to satisfy constraint: File open mode}}
  %0 = velk.builtin.fopen %name {mode = 6 : i32}
  return
}

// -----

func.func @f(%name: !velk.string) {
  // expected-error @+1 {{Invalid attribute `mode` in property conversion: "w"}}
  %0 = "velk.builtin.fopen"(%name) <{mode = "w"}> : (!velk.string) -> !velk.i32
  return
}

// -----

// The result type is never written.
func.func @f(%name: !velk.string) {
  // expected-error @+1 {{expected operation name in quotes}}
  %0 = velk.builtin.fopen %name : i32
  return
}

// -----

func.func @f(%m: !velk.format_string) {
  // expected-error @+2 {{use of value '%m' expects different type than prior uses: '!velk.string' vs '!velk.format_string'}}
  // expected-note @-2 {{prior use here}}
  %0 = velk.builtin.fopen %m
  return
}

// -----

// The operand before the result.
func.func @f(%m: !velk.format_string) {
  // expected-error @+1 {{'velk.builtin.fopen' op operand #0 must be the SystemVerilog `string` type, but got '!velk.format_string'}}
  %0 = "velk.builtin.fopen"(%m) : (!velk.format_string) -> !velk.l32
  return
}

// -----

func.func @f(%name: !velk.string) {
  // expected-error @+1 {{'velk.builtin.fopen' op result #0 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  %0 = "velk.builtin.fopen"(%name) : (!velk.string) -> !velk.l32
  return
}

// -----

func.func @f(%fd: !velk.l32) {
  // expected-error @+1 {{'velk.builtin.fclose' op operand #0 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  "velk.builtin.fclose"(%fd) : (!velk.l32) -> ()
  return
}

// -----

func.func @f(%fd: !velk.l32) {
  // expected-error @+2 {{use of value '%fd' expects different type than prior uses: '!velk.i32' vs '!velk.l32'}}
  // expected-note @-2 {{prior use here}}
  velk.builtin.fclose %fd
  return
}

// -----

func.func @f(%fd: !velk.i32) {
  // expected-error @+1 {{this operation does not support properties}}
  "velk.builtin.fclose"(%fd) <{mode = 0 : i32}> : (!velk.i32) -> ()
  return
}

// -----

func.func @f(%fd: !velk.i32) {
  // expected-error @+1 {{'velk.builtin.fflush' op operand group starting at #0 requires 0 or 1 element, but found 2}}
  "velk.builtin.fflush"(%fd, %fd) : (!velk.i32, !velk.i32) -> ()
  return
}

// -----

func.func @f(%fd: !velk.l32) {
  // expected-error @+1 {{'velk.builtin.fflush' op operand #0 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  "velk.builtin.fflush"(%fd) : (!velk.l32) -> ()
  return
}

// -----

// Before an operation with results, a bare flush takes its result for a
// descriptor; its printer writes `{}` there.
func.func @f(%name: !velk.string) {
  velk.builtin.fflush
  // expected-error @+1 {{expected operation name in quotes}}
  %0 = velk.builtin.fopen %name
  return
}

// -----

func.func @f(%fd: !velk.l32, %m: !velk.string) {
  // expected-error @+1 {{'velk.builtin.fdisplay' op operand #0 must be 32-bit two-valued integer type, but got '!velk.l32'}}
  "velk.builtin.fdisplay"(%fd, %m) : (!velk.l32, !velk.string) -> ()
  return
}

// -----

func.func @f(%fd: !velk.i32, %m: !velk.string) {
  // expected-error @+1 {{'velk.builtin.fdisplay' op operand #1 must be a format string type, but got '!velk.string'}}
  "velk.builtin.fdisplay"(%fd, %m) : (!velk.i32, !velk.string) -> ()
  return
}

// -----

func.func @f(%fd: !velk.i32, %m: !velk.string) {
  // expected-error @+2 {{use of value '%m' expects different type than prior uses: '!velk.format_string' vs '!velk.string'}}
  // expected-note @-2 {{prior use here}}
  velk.builtin.fdisplay %fd, %m
  return
}

// -----

func.func @f(%fd: !velk.i32) {
  // expected-error @+1 {{'velk.builtin.fdisplay' op expected 2 operands, but found 1}}
  "velk.builtin.fdisplay"(%fd) : (!velk.i32) -> ()
  return
}
