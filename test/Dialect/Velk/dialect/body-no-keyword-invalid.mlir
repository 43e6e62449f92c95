// A type or attribute body without a keyword fails without a message of the
// dialect's own, in full form and in the keyword form of operation formats.
// RUN: split-file %s %t
// RUN: not velk-opt %t/type.mlir 2>&1 | count 0
// RUN: not velk-opt %t/attribute.mlir 2>&1 | count 0
// RUN: not velk-opt %t/member.mlir 2>&1 | count 0

//--- type.mlir
func.func private @f(!velk<4>)

//--- attribute.mlir
func.func private @f() attributes {a = #velk<"fvint">}

//--- member.mlir
func.func @f(%x: !velk.l8) {
  %0 = velk.struct_create %x : !velk.l8 -> struct<{a: 5}>
  return
}
