"velk.constant"() <{value = #velk.fvint<bX : 1>}> : () -> !velk.i1
