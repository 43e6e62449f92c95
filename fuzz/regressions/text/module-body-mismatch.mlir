"velk.module"() <{sym_name = "m", module_type = !hw.modty<in a : !velk.i4>}> ({
^bb0(%arg0: !velk.l8):
  "velk.output"() : () -> ()
}) : () -> ()
