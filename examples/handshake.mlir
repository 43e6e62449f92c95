// Timing controls, a fork, assertions and a task, written the way a front
// end would emit them for:
//
//   task automatic strobe(ref logic sig, input time width);
//     sig = 1;
//     #width;
//     sig = 0;
//   endtask
//
//   module handshake(input logic clk);
//     logic req, ack;
//
//     always @(posedge clk) ack <= req;
//
//     initial begin
//       fork
//         begin
//           @(posedge clk);
//           strobe(req, 5ns);
//         end
//         wait (ack);
//         #100ns;
//       join_any
//       wait fork;
//       acked: assert (ack);
//       $display("done at %0d fs", $time);
//       assert #0 (!req);
//       settled: assert final (req == ack);
//     end
//   endmodule
//
// The task is a coroutine: it may suspend, and its body ends in
// `velk.return`. It sees nothing of the module, so `req` goes in as a
// reference. Times are counts of femtoseconds.
//
// Each branch of the fork is a region; a single-block branch needs no
// terminator. The body of an event or level control computes what it
// watches. An assertion stands directly in the procedure, immediate or
// deferred to the observed region (`#0`) or to the end of the time step
// (`final`).
//
// Canonicalization hoists the time constants into the module body; the
// waits, calls and assertions all stay where they are.

velk.coroutine @strobe(%sig: !velk.ref<l1>, %width: !velk.time) {
  %one = velk.constant 1 : l1
  %zero = velk.constant 0 : l1
  velk.blocking_assign %sig, %one : l1
  velk.wait_delay %width
  velk.blocking_assign %sig, %zero : l1
  velk.return
}

velk.module @handshake(in %clk : !velk.l1) {
  %req = velk.variable : <l1>
  %ack = velk.variable : <l1>

  velk.procedure always {
    velk.wait_event {
      velk.detect_event posedge %clk : l1
    }
    %r = velk.read %req : <l1>
    velk.nonblocking_assign %ack, %r : l1
    velk.return
  }

  velk.procedure initial {
    %pulse = velk.constant_time 5000000 fs
    %timeout = velk.constant_time 100000000 fs
    velk.fork join_any {
      velk.wait_event {
        velk.detect_event posedge %clk : l1
      }
      velk.call_coroutine @strobe(%req, %pulse) : (!velk.ref<l1>, !velk.time) -> ()
      velk.complete
    }, {
      velk.wait_level {
        %a = velk.read %ack : <l1>
        velk.detect_level %a : l1
      }
    }, {
      velk.wait_delay %timeout
    }
    velk.wait_fork

    %acked = velk.read %ack : <l1>
    velk.assert immediate %acked label "acked" : l1

    %now = velk.builtin.time
    %now_bits = velk.time_to_logic %now
    %m0 = velk.fmt.literal "done at "
    %m1 = velk.fmt.int decimal %now_bits, align right, pad space width 0 : l64
    %m2 = velk.fmt.literal " fs\0A"
    %msg = velk.fmt.concat (%m0, %m1, %m2)
    velk.builtin.display %msg

    %r = velk.read %req : <l1>
    %idle = velk.not %r : l1
    velk.assert observed %idle : l1
    %settled = velk.eq %r, %acked : l1 -> l1
    velk.assert final %settled label "settled" : l1
    velk.return
  }
  velk.output
}
