// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: func.func @text_fragments
func.func @text_fragments(%c: !velk.i8, %l: !velk.l8, %w: !velk.i64, %b: !velk.i1) {
  // Quotes, backslashes and newlines print escaped and read back the same.
  // CHECK-NEXT: %[[LIT:.+]] = velk.fmt.literal "say \22hi\22\\\0A"
  // GENERIC: "velk.fmt.literal"() <{literal = "say \22hi\22\\\0A"}> : () -> !velk.format_string
  %0 = velk.fmt.literal "say \"hi\"\\\n"
  // CHECK-NEXT: %[[EMPTY:.+]] = velk.fmt.literal ""
  %1 = velk.fmt.literal ""
  // A dictionary entry other than `literal` stays in the dictionary.
  // CHECK-NEXT: velk.fmt.literal "x" {note}
  %2 = velk.fmt.literal "x" {note}
  // CHECK-NEXT: %[[NONE:.+]] = velk.fmt.concat ()
  // GENERIC: "velk.fmt.concat"() : () -> !velk.format_string
  %3 = velk.fmt.concat ()
  // One operand stays a concatenation, and nested ones stay nested.
  // CHECK-NEXT: %[[ONE:.+]] = velk.fmt.concat (%[[LIT]])
  %4 = velk.fmt.concat (%0)
  // CHECK-NEXT: velk.fmt.concat (%[[ONE]], %[[EMPTY]], %[[NONE]]) {note}
  %5 = velk.fmt.concat (%4, %1, %3) {note}
  // The character may be any integer type; the dictionary follows the type.
  // CHECK-NEXT: velk.fmt.char %{{.+}} : i8
  // GENERIC: "velk.fmt.char"(%{{.+}}) : (!velk.i8) -> !velk.format_string
  %6 = velk.fmt.char %c : i8
  // CHECK-NEXT: velk.fmt.char %{{.+}} : l8 {note}
  %7 = velk.fmt.char %l : !velk.l8 {note}
  // CHECK-NEXT: velk.fmt.char %{{.+}} : i64
  %8 = velk.fmt.char %w : i64
  // CHECK-NEXT: velk.fmt.char %{{.+}} : i1
  %9 = velk.fmt.char %b : i1
  // CHECK-NEXT: velk.fmt.hier_path{{$}}
  // GENERIC: "velk.fmt.hier_path"() : () -> !velk.format_string
  %10 = velk.fmt.hier_path
  // CHECK-NEXT: velk.fmt.hier_path escaped{{$}}
  // GENERIC: "velk.fmt.hier_path"() <{useEscapes}> : () -> !velk.format_string
  %11 = velk.fmt.hier_path escaped
  // CHECK-NEXT: velk.fmt.hier_path escaped {note}
  %12 = velk.fmt.hier_path {note, useEscapes}
  return
}

// CHECK-LABEL: func.func @int_fragments
func.func @int_fragments(%v: !velk.l32, %i: !velk.i8) {
  // CHECK-NEXT: velk.fmt.int hex_lower %{{.+}}, align left, pad zero width 8 signed : l32
  // GENERIC: "velk.fmt.int"(%{{.+}}) <{alignment = 1 : i32, format = 3 : i32, isSigned, padding = 1 : i32, specifierWidth = 8 : i32}> : (!velk.l32) -> !velk.format_string
  %0 = velk.fmt.int hex_lower %v, align left, pad zero width 8 signed : l32
  // Neither optional group.
  // CHECK-NEXT: velk.fmt.int decimal %{{.+}}, align right, pad space : i8
  // GENERIC: "velk.fmt.int"(%{{.+}}) <{alignment = 0 : i32, format = 0 : i32, padding = 0 : i32}> : (!velk.i8) -> !velk.format_string
  %1 = velk.fmt.int decimal %i, align right, pad space : i8
  // Each group alone; a width of 0 is valid.
  // CHECK-NEXT: velk.fmt.int binary %{{.+}}, align right, pad space width 0 : l32
  %2 = velk.fmt.int binary %v, align right, pad space width 0 : l32
  // CHECK-NEXT: velk.fmt.int octal %{{.+}}, align right, pad space signed : l32
  %3 = velk.fmt.int octal %v, align right, pad space signed : l32
  // A quoted keyword prints bare; -1 is kept as the 32-bit pattern.
  // CHECK-NEXT: velk.fmt.int hex_upper %{{.+}}, align left, pad zero width -1 {note} : l32
  // GENERIC: specifierWidth = -1 : i32
  %4 = velk.fmt.int "hex_upper" %v, align "left", pad "zero" width -1 {note} : !velk.l32
  // The properties given in the dictionary only.
  // CHECK-NEXT: velk.fmt.int decimal %{{.+}}, align right, pad space width 4 : l32
  %5 = velk.fmt.int "" %v, align right, pad space {format = 0 : i32, specifierWidth = 4 : i32} : l32
  return
}

// CHECK-LABEL: func.func @real_fragments
func.func @real_fragments(%d: !velk.f64, %s: !velk.f32) {
  // CHECK-NEXT: velk.fmt.real exponential %{{.+}}, align right fieldWidth 12 fracDigits 3 : f64
  // GENERIC: "velk.fmt.real"(%{{.+}}) <{alignment = 0 : i32, fieldWidth = 12 : i32, format = 1 : i32, fracDigits = 3 : i32}> : (!velk.f64) -> !velk.format_string
  %0 = velk.fmt.real exponential %d, align right fieldWidth 12 fracDigits 3 : f64
  // CHECK-NEXT: velk.fmt.real float %{{.+}}, align left : f32
  // GENERIC: "velk.fmt.real"(%{{.+}}) <{alignment = 1 : i32, format = 0 : i32}> : (!velk.f32) -> !velk.format_string
  %1 = velk.fmt.real float %s, align left : f32
  // CHECK-NEXT: velk.fmt.real general %{{.+}}, align right fieldWidth 5 : f64
  // GENERIC: "velk.fmt.real"(%{{.+}}) <{alignment = 0 : i32, fieldWidth = 5 : i32, format = 2 : i32}> : (!velk.f64) -> !velk.format_string
  %2 = velk.fmt.real general %d, align right fieldWidth 5 : f64
  // CHECK-NEXT: velk.fmt.real general %{{.+}}, align right fracDigits 0 {note} : f32
  %3 = velk.fmt.real "general" %s, align right fracDigits 0 {note} : !velk.f32
  return
}
