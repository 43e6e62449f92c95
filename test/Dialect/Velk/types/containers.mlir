// RUN: velk-opt %s --verify-roundtrip | FileCheck %s
// RUN: velk-opt %s | velk-opt | FileCheck %s
// RUN: velk-opt %s --emit-bytecode | velk-opt | FileCheck %s

// Bodies print with one space on each side of the x and one after a comma;
// nested types print in keyword form and may be read in full form.
// CHECK-LABEL: func.func private @arrays
// CHECK-SAME: (!velk.array<4 x l8>, !velk.array<0 x i1>, !velk.array<4294967295 x l1>, !velk.uarray<3 x string>, !velk.uarray<2 x ref<i1>>, !velk.open_array<array<2 x i1>>, !velk.open_uarray<uarray<2 x l8>>)
func.func private @arrays(!velk.array<4   x   l8>, !velk.array<0 x !velk.i1>,
                          !velk.array<4294967295 x l1>,
                          !velk.uarray<3 x string>, !velk.uarray<2 x ref<i1>>,
                          !velk.open_array<!velk.array<2 x i1>>,
                          !velk.open_uarray<uarray<2 x l8>>)

// CHECK-LABEL: func.func private @containers
// CHECK-SAME: (!velk.assoc_array<i32, string>, !velk.assoc_array<l8, struct<{a: i1}>>, !velk.queue<l8, 0>, !velk.queue<class<@C>, 4294967295>)
func.func private @containers(!velk.assoc_array<i32,string>,
                              !velk.assoc_array<l8, struct<{a: i1}>>,
                              !velk.queue<l8,0>,
                              !velk.queue<class<@C>, 4294967295>)

// CHECK-LABEL: func.func private @references
// CHECK-SAME: (!velk.ref<uarray<2 x i8>>, !velk.ref<ref<l1>>, !velk.ref<f64>, !velk.ref<class<@A::@B>>, !velk.class<@A::@B>, !velk.class<@C>)
func.func private @references(!velk.ref<uarray<2 x i8>>, !velk.ref<ref<l1>>,
                              !velk.ref<!velk.f64>, !velk.ref<class<@A::@B>>,
                              !velk.class<@A::@B>, !velk.class<@C>)
