"velk.func.dpi"() <{sym_name = "f", function_type = (i1) -> (), dpi_arg_dirs = [0 : i32], dpi_arg_names = ["\FF-b"]}> ({}) : () -> ()
