// The datapath of a small signal-processing block on four-valued 16-bit
// samples: a three-tap filter whose coefficients are constant expressions,
// a gain of 2 ** shift, saturation, an enable, and a status word.
//
// Canonicalization folds the coefficient arithmetic and the lower limit into
// constants, moves constants to the right of commutative operations, drops
// the subtraction of zero and the boolean cast of the one-bit enable, and
// turns both powers of 2 into shifts.

velk.global_variable @limit : !velk.l16 init {
  %0 = velk.constant 32767 : l16
  velk.yield %0 : l16
}

func.func @filter(%x0: !velk.l16, %x1: !velk.l16, %x2: !velk.l16,
                  %shift: !velk.l16, %bias: !velk.i8, %en: !velk.l1)
    -> (!velk.l16, !velk.l1, !velk.i1, !velk.i8) {
  // Coefficients 15, 16 and 15.
  %c0 = velk.constant 0 : l16
  %c3 = velk.constant 3 : l16
  %c4 = velk.constant 4 : l16
  %c5 = velk.constant 5 : l16
  %c64 = velk.constant 64 : l16
  %k0 = velk.mul %c3, %c5 : l16
  %k1 = velk.divu %c64, %c4 : l16
  %k2 = velk.sub %k0, %c0 : l16

  // The taps.
  %p0 = velk.mul %x0, %k0 : l16
  %p1 = velk.mul %k1, %x1 : l16
  %p2 = velk.mul %k2, %x2 : l16
  %s01 = velk.add %p0, %p1 : l16
  %sum = velk.add %s01, %p2 : l16

  // Gain: 2 ** shift, unsigned.
  %two = velk.constant 2 : l16
  %gain = velk.powu %two, %shift : l16
  %scaled = velk.mul %gain, %sum : l16

  // Saturate at the limit, from above and from below.
  %limit = velk.constant 32767 : l16
  %m1 = velk.constant -1 : l16
  %lowest = velk.mul %limit, %m1 : l16
  %high = velk.sgt %scaled, %limit : l16 -> l1
  %low = velk.slt %scaled, %lowest : l16 -> l1
  %clamped = velk.conditional %high : l1 -> l16 {
    velk.yield %limit : l16
  } {
    %inner = velk.conditional %low : l1 -> l16 {
      velk.yield %lowest : l16
    } {
      velk.yield %scaled : l16
    }
    velk.yield %inner : l16
  }

  // The enable is already one bit: its cast folds away.
  %on = velk.bool_cast %en : l1 -> l1
  %out = velk.conditional %on : l1 -> l16 {
    velk.yield %clamped : l16
  } {
    velk.yield %c0 : l16
  }

  // Status: parity of the output, whether it is fully known, and a
  // two-valued step of 2 ** bias (0 for a negative bias) under a mask.
  %parity = velk.reduce_xor %out : l16 -> l1
  %known = velk.case_eq %out, %out : l16
  %itwo = velk.constant 2 : i8
  %mask = velk.constant 127 : i8
  %step = velk.pows %itwo, %bias : i8
  %masked = velk.and %mask, %step : i8
  return %out, %parity, %known, %masked : !velk.l16, !velk.l1, !velk.i1, !velk.i8
}
