// RUN: velk-opt %s --mem2reg --split-input-file --verify-roundtrip | velk-opt --split-input-file | FileCheck %s

// A read before any store sees all X; after the store, the stored value.
// The variable, its reads and stores go.
// CHECK-LABEL: velk.module @straight
// CHECK:         velk.procedure initial {
// CHECK-NEXT:      %[[X:.*]] = velk.constant bXXXXXXXX : l8
// CHECK-NEXT:      velk.nonblocking_assign %out, %[[X]] : l8
// CHECK-NEXT:      velk.nonblocking_assign %out, %v : l8
// CHECK-NEXT:      velk.return
velk.module @straight(in %v : !velk.l8, in %out : !velk.ref<l8>) {
  velk.procedure initial {
    %x = velk.variable : <l8>
    %0 = velk.read %x : <l8>
    velk.nonblocking_assign %out, %0 : l8
    velk.blocking_assign %x, %v : l8
    %1 = velk.read %x : <l8>
    velk.nonblocking_assign %out, %1 : l8
    velk.return
  }
}

// -----

// Two-valued: zero. A default nobody reads does not stay behind.
// CHECK-LABEL: velk.module @two_valued
// CHECK:         velk.procedure initial {
// CHECK-NEXT:      %[[Z:.*]] = velk.constant 0 : i8
// CHECK-NEXT:      velk.nonblocking_assign %out, %[[Z]] : i8
// CHECK-NEXT:      velk.nonblocking_assign %out, %v : i8
// CHECK-NEXT:      velk.return
// CHECK:         velk.procedure final {
// CHECK-NEXT:      velk.nonblocking_assign %out, %v : i8
// CHECK-NEXT:      velk.return
velk.module @two_valued(in %v : !velk.i8, in %out : !velk.ref<i8>) {
  velk.procedure initial {
    %x = velk.variable : <i8>
    %0 = velk.read %x : <i8>
    velk.nonblocking_assign %out, %0 : i8
    velk.blocking_assign %x, %v : i8
    %1 = velk.read %x : <i8>
    velk.nonblocking_assign %out, %1 : i8
    velk.return
  }
  velk.procedure final {
    %x = velk.variable : <i8>
    velk.blocking_assign %x, %v : i8
    %0 = velk.read %x : <i8>
    velk.nonblocking_assign %out, %0 : i8
    velk.return
  }
}

// -----

// Slots that are not integers get their default through a conversion; an
// unused one goes with its constant.
// CHECK-LABEL: velk.module @packed
// CHECK:         velk.procedure initial {
// CHECK-NEXT:      %[[CU:.*]] = velk.constant 0 : i8
// CHECK-NEXT:      %[[U:.*]] = velk.sbv_to_packed %[[CU]] : union<{a: i8, b: i8}>
// CHECK-NEXT:      %[[CV:.*]] = velk.constant 0 : i0
// CHECK-NEXT:      %[[V:.*]] = velk.sbv_to_packed %[[CV]] : void
// CHECK-NEXT:      %[[CT:.*]] = velk.constant b{{X+}} : l64
// CHECK-NEXT:      %[[T:.*]] = velk.sbv_to_packed %[[CT]] : time
// CHECK-NEXT:      %[[CS:.*]] = velk.constant bXXXXXXXXXXXX : l12
// CHECK-NEXT:      %[[S:.*]] = velk.sbv_to_packed %[[CS]] : struct<{a: i8, b: l4}>
// CHECK-NEXT:      velk.nonblocking_assign %s, %[[S]]
// CHECK-NEXT:      velk.nonblocking_assign %t, %[[T]]
// CHECK-NEXT:      velk.nonblocking_assign %w, %[[V]]
// CHECK-NEXT:      velk.nonblocking_assign %u, %[[U]]
// CHECK-NEXT:      velk.return
// CHECK:         velk.procedure final {
// CHECK-NEXT:      velk.nonblocking_assign %s, %sv
// CHECK-NEXT:      velk.return
velk.module @packed(in %s : !velk.ref<struct<{a: i8, b: l4}>>, in %t : !velk.ref<time>,
                    in %w : !velk.ref<void>, in %u : !velk.ref<union<{a: i8, b: i8}>>,
                    in %sv : !velk.struct<{a: i8, b: l4}>) {
  velk.procedure initial {
    %xs = velk.variable : <struct<{a: i8, b: l4}>>
    %xt = velk.variable : <time>
    %xw = velk.variable : <void>
    %xu = velk.variable : <union<{a: i8, b: i8}>>
    %0 = velk.read %xs : <struct<{a: i8, b: l4}>>
    velk.nonblocking_assign %s, %0 : struct<{a: i8, b: l4}>
    %1 = velk.read %xt : <time>
    velk.nonblocking_assign %t, %1 : time
    %2 = velk.read %xw : <void>
    velk.nonblocking_assign %w, %2 : void
    %3 = velk.read %xu : <union<{a: i8, b: i8}>>
    velk.nonblocking_assign %u, %3 : union<{a: i8, b: i8}>
    velk.return
  }
  velk.procedure final {
    %xs = velk.variable : <struct<{a: i8, b: l4}>>
    velk.blocking_assign %xs, %sv : struct<{a: i8, b: l4}>
    %0 = velk.read %xs : <struct<{a: i8, b: l4}>>
    velk.nonblocking_assign %s, %0 : struct<{a: i8, b: l4}>
    velk.return
  }
}

// -----

// Branches: the merge block gets an argument where MLIR puts one.
// CHECK-LABEL: velk.module @branches
// CHECK:         velk.procedure always {
// CHECK-NEXT:      %[[X:.*]] = velk.constant bXXXXXXXX : l8
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2(%[[X]] : !velk.l8)
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.br ^bb2(%a : !velk.l8)
// CHECK-NEXT:    ^bb2(%[[M:.*]]: !velk.l8):
// CHECK-NEXT:      velk.nonblocking_assign %out, %[[M]] : l8
// CHECK-NEXT:      velk.return
velk.module @branches(in %c : i1, in %a : !velk.l8, in %out : !velk.ref<l8>) {
  velk.procedure always {
    %x = velk.variable : <l8>
    cf.cond_br %c, ^then, ^join
  ^then:
    velk.blocking_assign %x, %a : l8
    cf.br ^join
  ^join:
    %0 = velk.read %x : <l8>
    velk.nonblocking_assign %out, %0 : l8
    velk.return
  }
}

// -----

// Left alone: an initial value, a module body (a graph region), types
// without a known size or not packed, a use that is neither a read nor a
// blocking assignment, and a blocking assignment that stores the reference
// itself.
// CHECK-LABEL: velk.module @kept
// CHECK:         %init = velk.variable %v : <l8>
// CHECK:         %open = velk.variable : <open_array<i8>>
// CHECK:         %str = velk.variable : <string>
// CHECK:         %ref = velk.variable : <ref<i8>>
// CHECK:         %nba = velk.variable : <l8>
// CHECK:         %self = velk.variable : <l8>
// CHECK:         %graph = velk.variable : <l8>
velk.module @kept(in %v : !velk.l8, in %out : !velk.ref<l8>, in %refs : !velk.ref<ref<l8>>,
                  in %o : !velk.open_array<i8>, in %s : !velk.string, in %r : !velk.ref<i8>) {
  velk.procedure initial {
    %init = velk.variable %v : <l8>
    %0 = velk.read %init : <l8>
    velk.nonblocking_assign %out, %0 : l8

    %open = velk.variable : <open_array<i8>>
    velk.blocking_assign %open, %o : open_array<i8>
    %s_0 = velk.variable name "str" : <string>
    velk.blocking_assign %s_0, %s : string
    %ref = velk.variable : <ref<i8>>
    velk.blocking_assign %ref, %r : ref<i8>

    %nba = velk.variable : <l8>
    velk.nonblocking_assign %nba, %v : l8
    %1 = velk.read %nba : <l8>
    velk.nonblocking_assign %out, %1 : l8

    %self = velk.variable : <l8>
    velk.blocking_assign %self, %v : l8
    %2 = velk.read %self : <l8>
    velk.nonblocking_assign %out, %2 : l8
    velk.blocking_assign %refs, %self : ref<l8>
    velk.return
  }
  %graph = velk.variable : <l8>
  velk.blocking_assign %graph, %v : l8
  %3 = velk.read %graph : <l8>
  velk.nonblocking_assign %out, %3 : l8
}

// -----

// A variable declared in a block on a cycle is left alone: the promotion
// would carry it around the loop with a default made inside the loop, which
// does not dominate the way in. Off any cycle, a block other than the entry
// block is fine.
// CHECK-LABEL: velk.module @declared_in_blocks
// CHECK:         cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      %[[X:.*]] = velk.constant bXXXXXXXX : l8
// CHECK-NEXT:      velk.nonblocking_assign %out, %[[X]] : l8
// CHECK-NEXT:      velk.nonblocking_assign %out, %v : l8
// CHECK-NEXT:      cf.br ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      %loop = velk.variable : <l8>
// CHECK-NEXT:      %[[R:.*]] = velk.read %loop : <l8>
// CHECK-NEXT:      velk.nonblocking_assign %out, %[[R]] : l8
// CHECK-NEXT:      velk.blocking_assign %loop, %v : l8
// CHECK-NEXT:      cf.cond_br %c, ^bb2, ^bb3
velk.module @declared_in_blocks(in %c : i1, in %v : !velk.l8, in %out : !velk.ref<l8>) {
  velk.procedure always {
    cf.cond_br %c, ^then, ^loop
  ^then:
    %x = velk.variable : <l8>
    %0 = velk.read %x : <l8>
    velk.nonblocking_assign %out, %0 : l8
    velk.blocking_assign %x, %v : l8
    %1 = velk.read %x : <l8>
    velk.nonblocking_assign %out, %1 : l8
    cf.br ^loop
  ^loop:
    %loop = velk.variable : <l8>
    %2 = velk.read %loop : <l8>
    velk.nonblocking_assign %out, %2 : l8
    velk.blocking_assign %loop, %v : l8
    cf.cond_br %c, ^loop, ^done
  ^done:
    velk.return
  }
}

// -----

// A variable declared before a loop and used in it is on no cycle: it is
// promoted, the loop carrying its value. In the loop, a variable without
// uses and one written through a bit select stay, as MLIR leaves them.
// CHECK-LABEL: velk.module @around_cycles
// CHECK:         cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      %[[X:.*]] = velk.constant bXXXXXXXX : l8
// CHECK-NEXT:      cf.br ^bb2(%[[X]] : !velk.l8)
// CHECK-NEXT:    ^bb2(%[[M:.*]]: !velk.l8):
// CHECK-NEXT:      velk.nonblocking_assign %out, %[[M]] : l8
// CHECK-NEXT:      %unused = velk.variable : <l8>
// CHECK-NEXT:      %bits = velk.variable : <l8>
// CHECK-NEXT:      %[[B:.*]] = velk.extract_ref %bits from 0 : <l8> -> <l1>
// CHECK-NEXT:      velk.blocking_assign %[[B]], %b : l1
// CHECK-NEXT:      cf.cond_br %c, ^bb2(%v : !velk.l8), ^bb3
velk.module @around_cycles(in %c : i1, in %v : !velk.l8, in %b : !velk.l1, in %out : !velk.ref<l8>) {
  velk.procedure always {
    cf.br ^pre
  ^pre:
    %x = velk.variable : <l8>
    cf.br ^loop
  ^loop:
    %0 = velk.read %x : <l8>
    velk.nonblocking_assign %out, %0 : l8
    velk.blocking_assign %x, %v : l8
    %unused = velk.variable : <l8>
    %bits = velk.variable : <l8>
    %1 = velk.extract_ref %bits from 0 : <l8> -> <l1>
    velk.blocking_assign %1, %b : l1
    cf.cond_br %c, ^loop, ^done
  ^done:
    velk.return
  }
}
