func.func private @f() attributes {a = #velk<"fvint">}
