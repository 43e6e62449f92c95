// Reals and math built-ins written to a file, with plus-arguments and a
// random range, as a front end would emit them for:
//
//   module waveform;
//     initial begin
//       int steps = 8;
//       int fd;
//       real phase, y;
//       void'($value$plusargs("steps=%d", steps));
//       fd = $fopen("wave.txt", "w");
//       for (int i = 0; i < steps; i++) begin
//         phase = 6.283185307179586 * i / steps;
//         y = $sin(phase) * $exp(-0.25 * phase);
//         $fdisplay(fd, "%0d %f %e", i, y, $sqrt(phase));
//       end
//       $fclose(fd);
//       if ($test$plusargs("verbose")) begin
//         $fflush;
//         $display("wrote %0d samples (%0d bits), jitter %0d",
//                  steps, $clog2(steps), $urandom_range(9));
//       end
//     end
//   endmodule
//
// `$value$plusargs` yields whether the argument was given and its value,
// which the program stores only then. `$urandom_range(9)` takes the bounds
// maximum first, with the minimum 0 written out.
//
// A `velk.builtin.fflush` without a descriptor prints `{}` when an operation
// with results follows it, so that the next result is not read back as its
// descriptor.
//
// `--mem2reg` promotes the integer variables, `steps`, `fd` and the loop
// counter: the loop head takes the counter as a block argument, and so does
// the block where the paths around the store under `$value$plusargs` join,
// which the second canonicalization turns into a select of the given or the
// initial `steps`. The real variables are not packed and stay in memory.

velk.module @waveform() {
  velk.procedure initial {
    %c0 = velk.constant 0 : i32
    %c1 = velk.constant 1 : i32
    %c8 = velk.constant 8 : i32
    %c9 = velk.constant 9 : i32
    %steps = velk.variable %c8 : <i32>
    %fd = velk.variable : <i32>
    %phase = velk.variable : <f64>
    %y = velk.variable : <f64>
    %i = velk.variable : <i32>

    %found, %given = velk.builtin.plusargs_value "steps=%d" : i1, i32
    %found_c = velk.to_builtin_int %found : i1
    cf.cond_br %found_c, ^set_steps, ^open
  ^set_steps:
    velk.blocking_assign %steps, %given : i32
    cf.br ^open

  ^open:
    %file_bits = velk.constant_string "wave.txt" : i64
    %file = velk.int_to_string %file_bits : i64
    %opened = velk.builtin.fopen %file mode = w
    velk.blocking_assign %fd, %opened : i32
    velk.blocking_assign %i, %c0 : i32
    cf.br ^test
  ^test:
    %iv = velk.read %i : <i32>
    %n = velk.read %steps : <i32>
    %more = velk.slt %iv, %n : i32 -> i1
    %more_c = velk.to_builtin_int %more : i1
    cf.cond_br %more_c, ^body, ^close
  ^body:
    %tau = velk.constant_real 6.2831853071795862 : f64
    %ir = velk.sint_to_real %iv : i32 -> f64
    %nr = velk.sint_to_real %n : i32 -> f64
    %turn = velk.fmul %tau, %ir : f64
    %p = velk.fdiv %turn, %nr : f64
    velk.blocking_assign %phase, %p : f64
    %ph = velk.read %phase : <f64>
    %quarter = velk.constant_real 2.500000e-01 : f64
    %rate = velk.fneg %quarter : f64
    %rp = velk.fmul %rate, %ph : f64
    %decay = velk.builtin.exp %rp : f64
    %sine = velk.builtin.sin %ph : f64
    %yv = velk.fmul %sine, %decay : f64
    velk.blocking_assign %y, %yv : f64
    %yr = velk.read %y : <f64>
    %root = velk.builtin.sqrt %ph : f64
    %fdv = velk.read %fd : <i32>
    %l0 = velk.fmt.int decimal %iv, align right, pad space width 0 : i32
    %sp = velk.fmt.literal " "
    %l1 = velk.fmt.real float %yr, align right : f64
    %l2 = velk.fmt.real exponential %root, align right : f64
    %nl = velk.fmt.literal "\0A"
    %line = velk.fmt.concat (%l0, %sp, %l1, %sp, %l2, %nl)
    velk.builtin.fdisplay %fdv, %line
    %inc = velk.add %iv, %c1 : i32
    velk.blocking_assign %i, %inc : i32
    cf.br ^test

  ^close:
    %fdc = velk.read %fd : <i32>
    velk.builtin.fclose %fdc
    %verbose = velk.builtin.plusargs_test "verbose" : i1
    %verbose_c = velk.to_builtin_int %verbose : i1
    cf.cond_br %verbose_c, ^report, ^done
  ^report:
    velk.builtin.fflush {}
    %jitter = velk.builtin.urandom_range %c9, %c0
    %total = velk.read %steps : <i32>
    %bits = velk.builtin.clog2 %total : i32
    %m0 = velk.fmt.literal "wrote "
    %m1 = velk.fmt.int decimal %total, align right, pad space width 0 : i32
    %m2 = velk.fmt.literal " samples ("
    %m3 = velk.fmt.int decimal %bits, align right, pad space width 0 : i32
    %m4 = velk.fmt.literal " bits), jitter "
    %m5 = velk.fmt.int decimal %jitter, align right, pad space width 0 : i32
    %m6 = velk.fmt.literal "\0A"
    %msg = velk.fmt.concat (%m0, %m1, %m2, %m3, %m4, %m5, %m6)
    velk.builtin.display %msg
    cf.br ^done
  ^done:
    velk.return
  }
  velk.output
}
