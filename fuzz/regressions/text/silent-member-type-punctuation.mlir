func.func private @f(!velk.struct<{x: ?i8}>)
