// Foreign functions imported through the DPI and their calls, written the
// way a front end would emit them for:
//
//   import "DPI-C" function int lfsr_next(input int state, output bit wrapped);
//   import "DPI-C" c_mix = function void mix(inout int acc, input int value);
//   import "DPI-C" function int sum(input int data[]);
//   import "DPI-C" function void report(input string label, input int value);
//
//   module dpi_user;
//     initial begin
//       int state = 1;
//       bit wrapped;
//       int acc;
//       int samples[] = new[4];
//       state = lfsr_next(state, wrapped);
//       mix(acc, state);
//       report("mean", sum(samples) / samples.size());
//       if (wrapped)
//         report("wrapped", acc);
//     end
//   endmodule
//
// A declaration lists the arguments with their directions; its function
// type takes the `in` and `inout` arguments and yields the `inout`, `out`
// and `return` ones, in argument order, and a call matches that type. The
// symbol is the foreign name; where the source names the function apart,
// `verilogName` keeps the source's name. A dynamic array is an open
// unpacked array.
//
// `--mem2reg` promotes `state`, `wrapped` and `acc` to SSA values, so the
// calls take and give values directly; the dynamic array stays in memory.

velk.func.dpi @lfsr_next(in %state : !velk.i32, out wrapped : !velk.i1,
                         return result : !velk.i32)
velk.func.dpi @c_mix(inout %acc : !velk.i32, in %value : !velk.i32)
    attributes {verilogName = "mix"}
velk.func.dpi @sum(in %data : !velk.open_uarray<i32>, return result : !velk.i32)
velk.func.dpi @report(in %label : !velk.string, in %value : !velk.i32)

velk.module @dpi_user() {
  velk.procedure initial {
    %c1 = velk.constant 1 : i32
    %c4 = velk.constant 4 : i32
    %state = velk.variable %c1 : <i32>
    %wrapped = velk.variable : <i1>
    %acc = velk.variable : <i32>
    %fresh = velk.open_uarray_create %c4 : i32 -> <i32>
    %samples = velk.variable %fresh : <open_uarray<i32>>

    // state = lfsr_next(state, wrapped);
    %s0 = velk.read %state : <i32>
    %next:2 = velk.func.dpi.call @lfsr_next(%s0) : (!velk.i32) -> (!velk.i1, !velk.i32)
    velk.blocking_assign %wrapped, %next#0 : i1
    velk.blocking_assign %state, %next#1 : i32

    // mix(acc, state);
    %a0 = velk.read %acc : <i32>
    %s1 = velk.read %state : <i32>
    %mixed = velk.func.dpi.call @c_mix(%a0, %s1) : (!velk.i32, !velk.i32) -> !velk.i32
    velk.blocking_assign %acc, %mixed : i32

    // report("mean", sum(samples) / samples.size());
    %data = velk.read %samples : <open_uarray<i32>>
    %total = velk.func.dpi.call @sum(%data) : (!velk.open_uarray<i32>) -> !velk.i32
    %count = velk.open_uarray_size %data : <i32>
    %mean = velk.divs %total, %count : i32
    %mean_bits = velk.constant_string "mean" : i32
    %mean_s = velk.int_to_string %mean_bits : i32
    velk.func.dpi.call @report(%mean_s, %mean) : (!velk.string, !velk.i32) -> ()

    %w = velk.read %wrapped : <i1>
    %w_c = velk.to_builtin_int %w : i1
    cf.cond_br %w_c, ^tell, ^done
  ^tell:
    %wrapped_bits = velk.constant_string "wrapped" : i56
    %wrapped_s = velk.int_to_string %wrapped_bits : i56
    %a1 = velk.read %acc : <i32>
    velk.func.dpi.call @report(%wrapped_s, %a1) : (!velk.string, !velk.i32) -> ()
    cf.br ^done
  ^done:
    velk.return
  }
  velk.output
}
