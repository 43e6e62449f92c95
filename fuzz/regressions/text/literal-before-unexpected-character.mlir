%0 = velk.constant 32 ÿß“
