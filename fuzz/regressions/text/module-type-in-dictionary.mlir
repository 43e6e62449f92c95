velk.module @m(in %a : !velk.l8) attributes {module_type = !hw.modty<in a : !velk.i4>} {}
