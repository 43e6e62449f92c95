// Region simplification would erase the dead cycle below before the pattern
// sees it.
// RUN: velk-opt %s --canonicalize="region-simplify=disabled" --split-input-file --verify-roundtrip | velk-opt --split-input-file | FileCheck %s

// Reads of a member fold to the value that wrote it.

// CHECK-LABEL: func.func @extract_of_create
// CHECK-SAME: (%[[A:.*]]: !velk.i8, %[[B:.*]]: !velk.l1)
// CHECK-NEXT: return %[[B]], %[[A]]
func.func @extract_of_create(%a: !velk.i8, %b: !velk.l1) -> (!velk.l1, !velk.i8) {
  %s = velk.struct_create %a, %b : !velk.i8, !velk.l1 -> ustruct<{x: i8, y: l1}>
  %y = velk.struct_extract %s, "y" : ustruct<{x: i8, y: l1}> -> l1
  %x = velk.struct_extract %s, "x" : ustruct<{x: i8, y: l1}> -> i8
  return %y, %x : !velk.l1, !velk.i8
}

// The first of two members with one name is the one read.
// CHECK-LABEL: func.func @extract_of_create_repeated
// CHECK-SAME: (%[[A:.*]]: !velk.i8, %[[B:.*]]: !velk.i8)
// CHECK-NEXT: return %[[A]]
func.func @extract_of_create_repeated(%a: !velk.i8, %b: !velk.i8) -> !velk.i8 {
  %s = velk.struct_create %a, %b : !velk.i8, !velk.i8 -> struct<{x: i8, x: i8}>
  %x = velk.struct_extract %s, "x" : struct<{x: i8, x: i8}> -> i8
  return %x : !velk.i8
}

// An injection of the member read gives the injected value, whatever lies
// below it.
// CHECK-LABEL: func.func @extract_of_inject
// CHECK-SAME: (%{{.*}}: !velk.struct<{x: i8, y: l1}>, %[[V:.*]]: !velk.i8)
// CHECK-NEXT: return %[[V]]
func.func @extract_of_inject(%s: !velk.struct<{x: i8, y: l1}>, %v: !velk.i8) -> !velk.i8 {
  %t = velk.struct_inject %s, "x", %v : struct<{x: i8, y: l1}>, i8
  %x = velk.struct_extract %t, "x" : struct<{x: i8, y: l1}> -> i8
  return %x : !velk.i8
}

// An injection of another member is not looked through.
// CHECK-LABEL: func.func @extract_of_other_inject
// CHECK: %[[T:.*]] = velk.struct_inject
// CHECK: %[[Y:.*]] = velk.struct_extract %[[T]], "y"
// CHECK: return %[[Y]]
func.func @extract_of_other_inject(%s: !velk.struct<{x: i8, y: l1}>, %v: !velk.i8) -> !velk.l1 {
  %t = velk.struct_inject %s, "x", %v : struct<{x: i8, y: l1}>, i8
  %y = velk.struct_extract %t, "y" : struct<{x: i8, y: l1}> -> l1
  return %y : !velk.l1
}

// -----

// A single member is fixed by one injection, whatever it is injected into.
// CHECK-LABEL: func.func @single_member
// CHECK-SAME: (%{{.*}}: !velk.struct<{x: i8}>, %[[V:.*]]: !velk.i8)
// CHECK-NEXT: %[[S:.*]] = velk.struct_create %[[V]] : !velk.i8 -> struct<{x: i8}>
// CHECK-NEXT: return %[[S]]
func.func @single_member(%s: !velk.struct<{x: i8}>, %v: !velk.i8) -> !velk.struct<{x: i8}> {
  %0 = velk.struct_inject %s, "x", %v : struct<{x: i8}>, i8
  return %0 : !velk.struct<{x: i8}>
}

// -----

// The create supplies the members the injection leaves alone.
// CHECK-LABEL: func.func @over_create
// CHECK-SAME: (%[[A:.*]]: !velk.i8, %[[B:.*]]: !velk.l1, %[[C:.*]]: !velk.string, %[[V:.*]]: !velk.l1)
// CHECK-NEXT: %[[S:.*]] = velk.struct_create %[[A]], %[[V]], %[[C]] : !velk.i8, !velk.l1, !velk.string -> ustruct<{x: i8, y: l1, z: string}>
// CHECK-NEXT: return %[[S]]
func.func @over_create(%a: !velk.i8, %b: !velk.l1, %c: !velk.string, %v: !velk.l1) -> !velk.ustruct<{x: i8, y: l1, z: string}> {
  %s = velk.struct_create %a, %b, %c : !velk.i8, !velk.l1, !velk.string -> ustruct<{x: i8, y: l1, z: string}>
  %0 = velk.struct_inject %s, "y", %v : ustruct<{x: i8, y: l1, z: string}>, l1
  return %0 : !velk.ustruct<{x: i8, y: l1, z: string}>
}

// -----

// Every member written, in any order and with repeats: the newest value of
// each, and the base is not used.
// CHECK-LABEL: func.func @all_written
// CHECK-SAME: (%{{.*}}: !velk.struct<{x: i8, y: l1}>, %[[X1:.*]]: !velk.i8, %[[X2:.*]]: !velk.i8, %[[Y:.*]]: !velk.l1)
// CHECK-NEXT: %[[S:.*]] = velk.struct_create %[[X2]], %[[Y]] : !velk.i8, !velk.l1 -> struct<{x: i8, y: l1}>
// CHECK-NEXT: return %[[S]]
func.func @all_written(%s: !velk.struct<{x: i8, y: l1}>, %x1: !velk.i8, %x2: !velk.i8, %y: !velk.l1) -> !velk.struct<{x: i8, y: l1}> {
  %0 = velk.struct_inject %s, "x", %x1 : struct<{x: i8, y: l1}>, i8
  %1 = velk.struct_inject %0, "y", %y : struct<{x: i8, y: l1}>, l1
  %2 = velk.struct_inject %1, "x", %x2 : struct<{x: i8, y: l1}>, i8
  return %2 : !velk.struct<{x: i8, y: l1}>
}

// -----

// A repeated write is dropped; the rebuilt chain follows the members, not the
// writes.
// CHECK-LABEL: func.func @repeat
// CHECK-SAME: (%[[S:.*]]: !velk.struct<{x: i8, y: l1, z: i8}>, %{{.*}}: !velk.i8, %[[X2:.*]]: !velk.i8, %[[Y:.*]]: !velk.l1)
// CHECK-NEXT: %[[A:.*]] = velk.struct_inject %[[S]], "x", %[[X2]]
// CHECK-NEXT: %[[B:.*]] = velk.struct_inject %[[A]], "y", %[[Y]]
// CHECK-NEXT: return %[[B]]
func.func @repeat(%s: !velk.struct<{x: i8, y: l1, z: i8}>, %x1: !velk.i8, %x2: !velk.i8, %y: !velk.l1) -> !velk.struct<{x: i8, y: l1, z: i8}> {
  %0 = velk.struct_inject %s, "x", %x1 : struct<{x: i8, y: l1, z: i8}>, i8
  %1 = velk.struct_inject %0, "y", %y : struct<{x: i8, y: l1, z: i8}>, l1
  %2 = velk.struct_inject %1, "x", %x2 : struct<{x: i8, y: l1, z: i8}>, i8
  return %2 : !velk.struct<{x: i8, y: l1, z: i8}>
}

// -----

// Distinct members that leave one unwritten, over anything but a create:
// nothing to do.
// CHECK-LABEL: func.func @distinct
// CHECK-NEXT: velk.struct_inject %{{.*}}, "z"
// CHECK-NEXT: velk.struct_inject %{{.*}}, "x"
// CHECK-NEXT: return
func.func @distinct(%s: !velk.struct<{x: i8, y: l1, z: i8}>, %v: !velk.i8) -> !velk.struct<{x: i8, y: l1, z: i8}> {
  %0 = velk.struct_inject %s, "z", %v : struct<{x: i8, y: l1, z: i8}>, i8
  %1 = velk.struct_inject %0, "x", %v : struct<{x: i8, y: l1, z: i8}>, i8
  return %1 : !velk.struct<{x: i8, y: l1, z: i8}>
}

// -----

// A name shared by two members is written once, to the first of them, and
// the rewriting comes to rest (a second injection of the same name would be
// rebuilt forever).
// CHECK-LABEL: func.func @shared_name
// CHECK-SAME: (%[[S:.*]]: !velk.struct<{x: i8, x: i8, y: l1}>, %{{.*}}: !velk.i8, %[[X2:.*]]: !velk.i8)
// CHECK-NEXT: %[[A:.*]] = velk.struct_inject %[[S]], "x", %[[X2]]
// CHECK-NEXT: return %[[A]]
func.func @shared_name(%s: !velk.struct<{x: i8, x: i8, y: l1}>, %x1: !velk.i8, %x2: !velk.i8) -> !velk.struct<{x: i8, x: i8, y: l1}> {
  %0 = velk.struct_inject %s, "x", %x1 : struct<{x: i8, x: i8, y: l1}>, i8
  %1 = velk.struct_inject %0, "x", %x2 : struct<{x: i8, x: i8, y: l1}>, i8
  return %1 : !velk.struct<{x: i8, x: i8, y: l1}>
}

// -----

// Over a create of such a struct, a chain without a repeat is left alone and
// one with a repeat keeps one injection per name it writes; the names the
// create fills are not written again (else each injection of the rebuilt
// chain would be rebuilt in turn, without end).
// CHECK-LABEL: func.func @shared_name_over_create
// CHECK-SAME: (%{{.*}}: !velk.i8, %{{.*}}: !velk.i8, %{{.*}}: !velk.l1, %[[V:.*]]: !velk.l1, %[[W:.*]]: !velk.l1)
// CHECK-NEXT: %[[S:.*]] = velk.struct_create
// CHECK-NEXT: %[[A:.*]] = velk.struct_inject %[[S]], "y", %[[V]]
// CHECK-NEXT: %[[B:.*]] = velk.struct_inject %[[S]], "y", %[[W]]
// CHECK-NEXT: return %[[A]], %[[B]]
func.func @shared_name_over_create(%a: !velk.i8, %b: !velk.i8, %y: !velk.l1, %v: !velk.l1, %w: !velk.l1) -> (!velk.struct<{x: i8, x: i8, y: l1}>, !velk.struct<{x: i8, x: i8, y: l1}>) {
  %s = velk.struct_create %a, %b, %y : !velk.i8, !velk.i8, !velk.l1 -> struct<{x: i8, x: i8, y: l1}>
  %0 = velk.struct_inject %s, "y", %v : struct<{x: i8, x: i8, y: l1}>, l1
  %1 = velk.struct_inject %0, "y", %w : struct<{x: i8, x: i8, y: l1}>, l1
  return %0, %1 : !velk.struct<{x: i8, x: i8, y: l1}>, !velk.struct<{x: i8, x: i8, y: l1}>
}

// -----

// Injections feeding each other in a graph region leave the pattern failing.
// CHECK-LABEL: module @cycle
// CHECK: %[[A:.*]] = velk.struct_inject %[[B:.*]], "x"
// CHECK: %[[B]] = velk.struct_inject %[[A]], "y"
module @cycle {
  %x = builtin.unrealized_conversion_cast to !velk.i8
  %y = builtin.unrealized_conversion_cast to !velk.l1
  %a = velk.struct_inject %b, "x", %x : struct<{x: i8, y: l1, z: i8}>, i8
  %b = velk.struct_inject %a, "y", %y : struct<{x: i8, y: l1, z: i8}>, l1
}

// -----

// Members injected in any order, one twice, over a create: the end of the
// chain and an injection within it that is also used each become one
// create, each with the values written nearest to it.
// CHECK-LABEL: func.func @any_order
// CHECK-SAME: (%[[A:.*]]: !velk.i8, %[[B:.*]]: !velk.l1, %{{.*}}: !velk.i8, %[[X:.*]]: !velk.i8, %[[Y:.*]]: !velk.l1, %[[Z:.*]]: !velk.i8)
// CHECK-NEXT: %[[S1:.*]] = velk.struct_create %[[X]], %[[B]], %[[Z]] :
// CHECK-NEXT: %[[S3:.*]] = velk.struct_create %[[A]], %[[Y]], %[[Z]] :
// CHECK-NEXT: return %[[S1]], %[[S3]]
func.func @any_order(%a: !velk.i8, %b: !velk.l1, %c: !velk.i8, %x: !velk.i8, %y: !velk.l1, %z: !velk.i8) -> (!velk.struct<{x: i8, y: l1, z: i8}>, !velk.struct<{x: i8, y: l1, z: i8}>) {
  %s = velk.struct_create %a, %b, %c : !velk.i8, !velk.l1, !velk.i8 -> struct<{x: i8, y: l1, z: i8}>
  %0 = velk.struct_inject %s, "z", %z : struct<{x: i8, y: l1, z: i8}>, i8
  %1 = velk.struct_inject %0, "x", %x : struct<{x: i8, y: l1, z: i8}>, i8
  %2 = velk.struct_inject %1, "y", %y : struct<{x: i8, y: l1, z: i8}>, l1
  %3 = velk.struct_inject %2, "x", %a : struct<{x: i8, y: l1, z: i8}>, i8
  return %1, %3 : !velk.struct<{x: i8, y: l1, z: i8}>, !velk.struct<{x: i8, y: l1, z: i8}>
}

// -----

// Every injection is rewritten on its own, the inner ones too: here the
// inner repeat of "c" is rebuilt first, after which the end of the chain
// writes each member once and stays, after the rebuilt "c".
// CHECK-LABEL: func.func @inner_repeat
// CHECK-SAME: (%[[S:.*]]: !velk.struct<{b: i8, a: i8, c: i8}>, %[[V:.*]]: !velk.i8, %[[W:.*]]: !velk.i8)
// CHECK-NEXT: %[[C:.*]] = velk.struct_inject %[[S]], "c", %[[W]]
// CHECK-NEXT: %[[A:.*]] = velk.struct_inject %[[C]], "a", %[[V]]
// CHECK-NEXT: return %[[A]]
func.func @inner_repeat(%s: !velk.struct<{b: i8, a: i8, c: i8}>, %v: !velk.i8, %w: !velk.i8) -> !velk.struct<{b: i8, a: i8, c: i8}> {
  %0 = velk.struct_inject %s, "c", %v : struct<{b: i8, a: i8, c: i8}>, i8
  %1 = velk.struct_inject %0, "c", %w : struct<{b: i8, a: i8, c: i8}>, i8
  %2 = velk.struct_inject %1, "a", %v : struct<{b: i8, a: i8, c: i8}>, i8
  return %2 : !velk.struct<{b: i8, a: i8, c: i8}>
}

// -----

// The same over a create: where it fills every member each injection becomes
// a create of its own values; where a shared name keeps the create from
// filling them, the repeat in the middle is rebuilt first, and the end of the
// chain then stays after it.
// CHECK-LABEL: func.func @inner_repeat_over_create
// CHECK-SAME: (%[[A:.*]]: !velk.i8, %[[B:.*]]: !velk.i8, %[[C:.*]]: !velk.i8, %[[V:.*]]: !velk.i8, %[[W:.*]]: !velk.i8)
// CHECK-NEXT: %[[S:.*]] = velk.struct_create %[[V]], %[[W]], %[[C]] : !velk.i8, !velk.i8, !velk.i8 -> struct<{x: i8, y: i8, z: i8}>
// CHECK-NEXT: %[[T:.*]] = velk.struct_create %[[A]], %[[B]], %[[C]] : !velk.i8, !velk.i8, !velk.i8 -> struct<{x: i8, x: i8, y: i8}>
// CHECK-NEXT: %[[Y:.*]] = velk.struct_inject %[[T]], "y", %[[W]]
// CHECK-NEXT: %[[X:.*]] = velk.struct_inject %[[Y]], "x", %[[V]]
// CHECK-NEXT: return %[[S]], %[[X]]
func.func @inner_repeat_over_create(%a: !velk.i8, %b: !velk.i8, %c: !velk.i8, %v: !velk.i8, %w: !velk.i8) -> (!velk.struct<{x: i8, y: i8, z: i8}>, !velk.struct<{x: i8, x: i8, y: i8}>) {
  %s = velk.struct_create %a, %b, %c : !velk.i8, !velk.i8, !velk.i8 -> struct<{x: i8, y: i8, z: i8}>
  %s0 = velk.struct_inject %s, "y", %v : struct<{x: i8, y: i8, z: i8}>, i8
  %s1 = velk.struct_inject %s0, "y", %w : struct<{x: i8, y: i8, z: i8}>, i8
  %s2 = velk.struct_inject %s1, "x", %v : struct<{x: i8, y: i8, z: i8}>, i8
  %t = velk.struct_create %a, %b, %c : !velk.i8, !velk.i8, !velk.i8 -> struct<{x: i8, x: i8, y: i8}>
  %t0 = velk.struct_inject %t, "y", %v : struct<{x: i8, x: i8, y: i8}>, i8
  %t1 = velk.struct_inject %t0, "y", %w : struct<{x: i8, x: i8, y: i8}>, i8
  %t2 = velk.struct_inject %t1, "x", %v : struct<{x: i8, x: i8, y: i8}>, i8
  return %s2, %t2 : !velk.struct<{x: i8, y: i8, z: i8}>, !velk.struct<{x: i8, x: i8, y: i8}>
}
