module attributes {velk.a = #velk.fvint<0 : -8>} {}
