func.func @f(%q: !velk.queue<i32, 0>, %i: !velk.i32, %j: !velk.i32) {
  %0 = velk.queue.resize %q : <i32, 0> -> <i8, 0>
  %1 = velk.dyn_queue_extract %q from %i to %j : <i32, 0>, i32 -> i32
  return
}
