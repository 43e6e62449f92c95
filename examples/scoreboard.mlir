// A testbench procedure with a queue, an associative array and strings,
// written the way a front end would emit it for:
//
//   module scoreboard;
//     initial begin
//       int q[$];
//       int scores[string];
//       string name, msg;
//       int first;
//       real ratio = 0.75;
//       q.push_back(2);
//       q.push_back(3);
//       q.push_front(1);
//       q.insert(1, 7);
//       first = q.pop_front();
//       $display("popped %0d, %d left", first, q.size());
//       scores["alice"] = 90;
//       scores["bob"] = 75;
//       if (scores.exists("bob"))
//         scores.delete("bob");
//       if (scores.first(name))
//         do
//           $display("%-8s %3d", name, scores[name]);
//         while (scores.next(name));
//       msg = {"score", "s"};
//       msg = msg.toupper();
//       name.itoa(first);
//       if (msg < name)
//         $display("%s %s %h %5.2f", msg, name, first, ratio);
//     end
//   endmodule
//
// Containers change in place through the reference of their variable; a
// value read from it is what size and element reads take. `first` and
// `next` move the index variable `name` and yield whether there was an
// entry. A string literal is an integer of 8 bits per character, made a
// string by `velk.int_to_string`.
//
// A message is a concatenation of fragments, and `$display`'s newline is its
// last literal. Each fragment spells its field in its own way: an integer
// has a radix, an alignment and a padding, and a `width` only when the
// specifier gives one (`%0d` is width 0, as few digits as the value needs;
// `%d` has none, so the value's type sets the field); a string has each of
// width, alignment and padding only when given; a real has an alignment and
// optional `fieldWidth` and `fracDigits`.
//
// `--mem2reg` promotes `first`, a packed variable, to SSA values; the
// strings, containers and the real stay in memory.

velk.module @scoreboard() {
  velk.procedure initial {
    %q = velk.variable : <queue<i32, 0>>
    %scores = velk.variable : <assoc_array<i32, string>>
    %name = velk.variable : <string>
    %msg = velk.variable : <string>
    %first = velk.variable : <i32>
    %c075 = velk.constant_real 7.500000e-01 : f64
    %ratio = velk.variable %c075 : <f64>

    // The queue ends as {1, 7, 2, 3}; then its front goes.
    %c1 = velk.constant 1 : i32
    %c2 = velk.constant 2 : i32
    %c3 = velk.constant 3 : i32
    %c7 = velk.constant 7 : i32
    velk.push_back %c2 into %q : <queue<i32, 0>>
    velk.push_back %c3 into %q : <queue<i32, 0>>
    velk.push_front %c1 into %q : <queue<i32, 0>>
    velk.queue.insert %c7 into %q at %c1 : <queue<i32, 0>>
    %popped = velk.pop_front from %q : <queue<i32, 0>>
    velk.blocking_assign %first, %popped : i32
    %first_v = velk.read %first : <i32>
    %q_v = velk.read %q : <queue<i32, 0>>
    %left = velk.builtin.size %q_v : <i32, 0>
    %a0 = velk.fmt.literal "popped "
    %a1 = velk.fmt.int decimal %first_v, align right, pad space width 0 : i32
    %a2 = velk.fmt.literal ", "
    %a3 = velk.fmt.int decimal %left, align right, pad space : i32
    %a4 = velk.fmt.literal " left\0A"
    %line1 = velk.fmt.concat (%a0, %a1, %a2, %a3, %a4)
    velk.builtin.display %line1

    // An element is written through its reference.
    %alice_bits = velk.constant_string "alice" : i40
    %alice = velk.int_to_string %alice_bits : i40
    %bob_bits = velk.constant_string "bob" : i24
    %bob = velk.int_to_string %bob_bits : i24
    %c90 = velk.constant 90 : i32
    %c75 = velk.constant 75 : i32
    %at_alice = velk.assoc_array_extract_ref %scores[%alice] : <assoc_array<i32, string>>
    velk.blocking_assign %at_alice, %c90 : i32
    %at_bob = velk.assoc_array_extract_ref %scores[%bob] : <assoc_array<i32, string>>
    velk.blocking_assign %at_bob, %c75 : i32
    %has_bob = velk.assoc_array.exists %bob in %scores : <assoc_array<i32, string>>
    %has_bob_b = velk.bool_cast %has_bob : i32 -> i1
    %has_bob_c = velk.to_builtin_int %has_bob_b : i1
    cf.cond_br %has_bob_c, ^drop_bob, ^walk
  ^drop_bob:
    velk.assoc_array.delete index %bob from %scores : <assoc_array<i32, string>>
    cf.br ^walk
  ^walk:
    %any = velk.assoc_array.first to %name from %scores : <assoc_array<i32, string>>
    %any_b = velk.bool_cast %any : i32 -> i1
    %any_c = velk.to_builtin_int %any_b : i1
    cf.cond_br %any_c, ^entry, ^strings
  ^entry:
    %key = velk.read %name : <string>
    %table = velk.read %scores : <assoc_array<i32, string>>
    %score = velk.assoc_array_extract %table[%key] : <i32, string>
    %b0 = velk.fmt.string %key, width 8, alignment left
    %b1 = velk.fmt.literal " "
    %b2 = velk.fmt.int decimal %score, align right, pad space width 3 : i32
    %b3 = velk.fmt.literal "\0A"
    %line2 = velk.fmt.concat (%b0, %b1, %b2, %b3)
    velk.builtin.display %line2
    %more = velk.assoc_array.next to %name from %scores : <assoc_array<i32, string>>
    %more_b = velk.bool_cast %more : i32 -> i1
    %more_c = velk.to_builtin_int %more_b : i1
    cf.cond_br %more_c, ^entry, ^strings

  ^strings:
    %score_bits = velk.constant_string "score" : i40
    %score_s = velk.int_to_string %score_bits : i40
    %s_bits = velk.constant_string "s" : i8
    %s_s = velk.int_to_string %s_bits : i8
    %joined = velk.string.concat (%score_s, %s_s)
    velk.blocking_assign %msg, %joined : string
    %msg_v = velk.read %msg : <string>
    %upper = velk.string.toupper %msg_v
    velk.blocking_assign %msg, %upper : string
    // itoa takes an `integer`, four-valued.
    %first_w = velk.read %first : <i32>
    %first_l = velk.int_to_logic %first_w : i32
    velk.string.itoa %name, %first_l : <string>, l32
    %msg_now = velk.read %msg : <string>
    %name_now = velk.read %name : <string>
    %before = velk.string_cmp lt %msg_now, %name_now : string -> i1
    %before_c = velk.to_builtin_int %before : i1
    cf.cond_br %before_c, ^report, ^done
  ^report:
    %msg_r = velk.read %msg : <string>
    %name_r = velk.read %name : <string>
    %first_r = velk.read %first : <i32>
    %ratio_r = velk.read %ratio : <f64>
    %d0 = velk.fmt.string %msg_r
    %sp = velk.fmt.literal " "
    %d1 = velk.fmt.string %name_r
    %d2 = velk.fmt.int hex_lower %first_r, align right, pad zero : i32
    %d3 = velk.fmt.real float %ratio_r, align right fieldWidth 5 fracDigits 2 : f64
    %nl = velk.fmt.literal "\0A"
    %line3 = velk.fmt.concat (%d0, %sp, %d1, %sp, %d2, %sp, %d3, %nl)
    velk.builtin.display %line3
    cf.br ^done
  ^done:
    velk.return
  }
  velk.output
}
