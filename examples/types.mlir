// Values of the dialect's scalar types flowing through a function signature.
module attributes {velk.reset_value = #velk.fvint<b01XZ : 4>} {
  func.func private @datapath(%a: !velk.l8, %b: !velk.i32, %t: !velk.time,
                              %r: !velk.f64, %s: !velk.string)
      -> (!velk.l8, !velk.f32)
}
