// A counter module with an enable and a synchronous clear, written the way a
// front end would emit it: variables with initial values inside the
// procedure, a struct-typed status variable, and a net that a single
// continuous assignment drives.
//
// Canonicalization turns the initial value into a blocking assignment,
// collapses the struct injections and dissolves the continuously driven net
// into the driven value (its named copy goes, since it feeds the output port
// of the same name); `--mem2reg` then promotes the procedures' variables to
// SSA values, with a block argument where the branches join.

velk.module @counter(in %clk : !velk.l1, in %en : i1, in %clear : i1,
                     out count : !velk.l8, out status : !velk.struct<{zero: l1, top: l1}>) {
  %count_q = velk.variable : <l8>
  %status_q = velk.variable : <struct<{zero: l1, top: l1}>>

  velk.procedure always_ff {
    %zero8 = velk.constant 0 : l8
    %one8 = velk.constant 1 : l8
    %next = velk.variable %zero8 : <l8>
    %old = velk.read %count_q : <l8>
    cf.cond_br %clear, ^done, ^count
  ^count:
    cf.cond_br %en, ^step, ^hold
  ^step:
    %inc = velk.add %old, %one8 : l8
    velk.blocking_assign %next, %inc : l8
    cf.br ^done
  ^hold:
    velk.blocking_assign %next, %old : l8
    cf.br ^done
  ^done:
    %value = velk.read %next : <l8>
    velk.nonblocking_assign %count_q, %value : l8
    velk.return
  }

  velk.procedure always_comb {
    %zero = velk.constant 0 : l1
    %flags = velk.variable : <struct<{zero: l1, top: l1}>>
    %init = velk.struct_create %zero, %zero : !velk.l1, !velk.l1 -> struct<{zero: l1, top: l1}>
    velk.blocking_assign %flags, %init : struct<{zero: l1, top: l1}>
    %cur = velk.read %count_q : <l8>
    %c0 = velk.constant 0 : l8
    %c255 = velk.constant 255 : l8
    %z = velk.eq %cur, %c0 : l8 -> l1
    %t = velk.eq %cur, %c255 : l8 -> l1
    %f0 = velk.read %flags : <struct<{zero: l1, top: l1}>>
    %f1 = velk.struct_inject %f0, "zero", %z : struct<{zero: l1, top: l1}>, l1
    %f2 = velk.struct_inject %f1, "top", %t : struct<{zero: l1, top: l1}>, l1
    velk.blocking_assign %flags, %f2 : struct<{zero: l1, top: l1}>
    %out = velk.read %flags : <struct<{zero: l1, top: l1}>>
    velk.nonblocking_assign %status_q, %out : struct<{zero: l1, top: l1}>
    velk.return
  }

  %count = velk.net wire : <l8>
  %c = velk.read %count_q : <l8>
  velk.assign %count, %c : l8
  %q = velk.read %count : <l8>
  %s = velk.read %status_q : <struct<{zero: l1, top: l1}>>
  velk.output %q, %s : !velk.l8, !velk.struct<{zero: l1, top: l1}>
}
