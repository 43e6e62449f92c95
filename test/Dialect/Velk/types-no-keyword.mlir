// A body without a keyword fails without a message of the dialect's own.
// RUN: not velk-opt %s 2>&1 | count 0

func.func private @f(!velk<4>)
