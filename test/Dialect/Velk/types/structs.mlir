// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// CHECK-LABEL: func.func private @members
// CHECK-SAME: (!velk.struct<{a: i1, b: l8}>, !velk.ustruct<{name: string, age: i32}>, !velk.union<{a: i8, b: l8}>, !velk.uunion<{s: string, n: i32}>)
func.func private @members(!velk.struct<{a:i1,b:l8}>,
                           !velk.ustruct<{name: string, age: !velk.i32}>,
                           !velk.union<{a: i8, b: l8}>,
                           !velk.uunion<{s: string, n: i32}>)

// CHECK-LABEL: func.func private @empty
// CHECK-SAME: (!velk.struct<{}>, !velk.ustruct<{}>, !velk.union<{}>, !velk.uunion<{}>)
func.func private @empty(!velk.struct<{}>, !velk.ustruct<{}>, !velk.union<{}>,
                         !velk.uunion<{}>)

// Names that are no identifiers print quoted; repeated names are kept.
// CHECK-LABEL: func.func private @names
// CHECK-SAME: (!velk.struct<{"a b": i1, "1x": l2, "": i3, "q\22": i1, plain: i1, a: i2, a: i3}>)
func.func private @names(!velk.struct<{"a b": i1, "1x": l2, "": i3, "q\"": i1,
                                       "plain": i1, a: i2, a: i3}>)

// Packed members of every kind; unpacked ones in unpacked types.
// CHECK-LABEL: func.func private @packed
// CHECK-SAME: (!velk.struct<{o: open_array<i1>, u: union<{x: i1}>, t: time, v: void, s: struct<{}>}>, !velk.ustruct<{r: ref<i1>, q: queue<l8, 2>, c: class<@C>}>)
func.func private @packed(
    !velk.struct<{o: open_array<i1>, u: union<{x: i1}>, t: time, v: void,
                  s: struct<{}>}>,
    !velk.ustruct<{r: ref<i1>, q: queue<l8, 2>, c: class<@C>}>)
