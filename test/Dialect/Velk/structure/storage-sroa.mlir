// RUN: velk-opt %s --sroa --split-input-file --verify-roundtrip | velk-opt --split-input-file | FileCheck %s
// RUN: velk-opt %s --sroa --mem2reg --split-input-file | velk-opt --split-input-file | FileCheck %s --check-prefix=PROMOTED

// A struct variable used through member references splits by member, in
// member order, the new variables named after the old one; the member
// references go.
// CHECK-LABEL: velk.module @split
// CHECK:         velk.procedure initial {
// CHECK-NEXT:      %s.a = velk.variable : <i8>
// CHECK-NEXT:      %s.b = velk.variable : <string>
// CHECK-NEXT:      velk.blocking_assign %s.b, %str : string
// CHECK-NEXT:      velk.blocking_assign %s.a, %v : i8
// CHECK-NEXT:      %[[R:.*]] = velk.read %s.a : <i8>
// CHECK-NEXT:      velk.nonblocking_assign %out, %[[R]] : i8
// CHECK-NEXT:      velk.return
// PROMOTED-LABEL: velk.module @split
// PROMOTED:         velk.procedure initial {
// PROMOTED-NEXT:      %s.b = velk.variable : <string>
// PROMOTED-NEXT:      velk.blocking_assign %s.b, %str : string
// PROMOTED-NEXT:      velk.nonblocking_assign %out, %v : i8
// PROMOTED-NEXT:      velk.return
velk.module @split(in %v : !velk.i8, in %str : !velk.string, in %out : !velk.ref<i8>) {
  velk.procedure initial {
    %s = velk.variable : <ustruct<{a: i8, b: string}>>
    %b = velk.struct_extract_ref %s, "b" : <ustruct<{a: i8, b: string}>> -> <string>
    velk.blocking_assign %b, %str : string
    %a = velk.struct_extract_ref %s, "a" : <ustruct<{a: i8, b: string}>> -> <i8>
    velk.blocking_assign %a, %v : i8
    %0 = velk.read %a : <i8>
    velk.nonblocking_assign %out, %0 : i8
    velk.return
  }
}

// -----

// Only used members are made; without a name (or with an empty one) the new
// variables have none. Nested structs split again.
// CHECK-LABEL: velk.module @unnamed
// CHECK:         velk.procedure initial {
// CHECK-NEXT:      %[[A:.*]] = velk.variable : <i8>
// CHECK-NEXT:      velk.blocking_assign %[[A]], %v : i8
// CHECK-NEXT:      %[[Y:.*]] = velk.variable : <l1>
// CHECK-NEXT:      velk.blocking_assign %[[Y]], %w : l1
// CHECK-NEXT:      %n.i.y = velk.variable : <l1>
// CHECK-NEXT:      velk.blocking_assign %n.i.y, %w : l1
// CHECK-NEXT:      velk.return
velk.module @unnamed(in %v : !velk.i8, in %w : !velk.l1) {
  velk.procedure initial {
    %0 = velk.variable : <struct<{a: i8, b: l4}>>
    %a = velk.struct_extract_ref %0, "a" : <struct<{a: i8, b: l4}>> -> <i8>
    velk.blocking_assign %a, %v : i8
    %1 = velk.variable name "" : <ustruct<{i: struct<{x: i8, y: l1}>}>>
    %i = velk.struct_extract_ref %1, "i" : <ustruct<{i: struct<{x: i8, y: l1}>}>> -> <struct<{x: i8, y: l1}>>
    %y = velk.struct_extract_ref %i, "y" : <struct<{x: i8, y: l1}>> -> <l1>
    velk.blocking_assign %y, %w : l1
    %n = velk.variable : <ustruct<{i: struct<{x: i8, y: l1}>}>>
    %ni = velk.struct_extract_ref %n, "i" : <ustruct<{i: struct<{x: i8, y: l1}>}>> -> <struct<{x: i8, y: l1}>>
    %ny = velk.struct_extract_ref %ni, "y" : <struct<{x: i8, y: l1}>> -> <l1>
    velk.blocking_assign %ny, %w : l1
    velk.return
  }
}

// -----

// Not split: a struct also read whole, an initial value, and a
// variable in a module body.
// CHECK-LABEL: velk.module @kept
// CHECK:         %w = velk.variable : <struct<{a: i8, b: l4}>>
// CHECK:         %i = velk.variable %sv : <struct<{a: i8, b: l4}>>
// CHECK:         %m = velk.variable : <struct<{a: i8, b: l4}>>
velk.module @kept(in %v : !velk.i8, in %sv : !velk.struct<{a: i8, b: l4}>, in %out : !velk.ref<struct<{a: i8, b: l4}>>) {
  velk.procedure initial {
    %w = velk.variable : <struct<{a: i8, b: l4}>>
    %wa = velk.struct_extract_ref %w, "a" : <struct<{a: i8, b: l4}>> -> <i8>
    velk.blocking_assign %wa, %v : i8
    %0 = velk.read %w : <struct<{a: i8, b: l4}>>
    velk.nonblocking_assign %out, %0 : struct<{a: i8, b: l4}>
    %i = velk.variable %sv : <struct<{a: i8, b: l4}>>
    %ia = velk.struct_extract_ref %i, "a" : <struct<{a: i8, b: l4}>> -> <i8>
    velk.blocking_assign %ia, %v : i8
    velk.return
  }
  %m = velk.variable : <struct<{a: i8, b: l4}>>
  %ma = velk.struct_extract_ref %m, "a" : <struct<{a: i8, b: l4}>> -> <i8>
  velk.nonblocking_assign %ma, %v : i8
}
