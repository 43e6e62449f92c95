// A type or attribute body without a keyword fails without a message of the
// dialect's own, in full form and in the keyword form of operation formats.
// RUN: not velk-opt %s --split-input-file 2>&1 | count 0

func.func private @f(!velk<4>)

// -----

func.func private @f() attributes {a = #velk<"fvint">}

// -----

func.func @f(%x: !velk.l8) {
  %0 = velk.struct_create %x : !velk.l8 -> struct<{a: 5}>
  return
}
