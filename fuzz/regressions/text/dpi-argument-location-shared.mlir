velk.func.dpi @f(in %a : !velk.i32 loc("tb.sv":3:7), in %b : !velk.i32 loc("tb.sv":4:1), out "carry out" : !velk.i32) loc("tb.sv":3:7)
func.func @g(%x: !velk.i32) {
  %0 = velk.func.dpi.call @f(%x, %x) : (!velk.i32, !velk.i32) -> !velk.i32 loc("tb.sv":4:1)
  return
}
