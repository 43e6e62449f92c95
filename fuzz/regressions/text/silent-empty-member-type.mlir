func.func private @f(!velk.struct<{a: }>)
