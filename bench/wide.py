"""One wide constant of each kind, W = 2^18, 2^20 and 2^22 bits: the text
velk-opt prints read back and printed again (custom and generic), and its
bytecode read back and written again; beside them `arith.constant` through
mlir-opt, and velk-opt reading a decimal literal, which it reads but does not
write above 1024 bits."""

import random

from scale import Probe

WIDTHS = [1 << 18, 1 << 20, 1 << 22]
FOUR_VALUED = bytes.maketrans(bytes(range(256)), b"01XZ" * 64)


def random_known(n):
    return hex(random.Random(n).getrandbits(n))


def random_four_valued(n):
    return "b" + random.Random(n).randbytes(n).translate(FOUR_VALUED).decode()


# Kind and the literal velk-opt is given at width n.
KINDS = [
    ("-6", lambda n: "-6"),
    ("random known bits", random_known),
    ("random 0/1/X/Z bits", random_four_valued),
    ("all X", lambda n: "bX"),
    ("all Z", lambda n: "bZ"),
]


def velk(literal):
    return lambda n: f"%0 = velk.constant {literal(n)} : l{n}\n"


def upstream(literal):
    return lambda n: f"%0 = arith.constant {literal(n)} : i{n}\n"


GENERIC = ["--mlir-print-op-generic"]
BYTECODE = ["--emit-bytecode"]

TITLE = "wide constant, W bits: read back and print again"
PROBES = (
    [Probe(f"{kind}: text", "velk", WIDTHS, velk(literal), printed=[])
     for kind, literal in KINDS]
    + [Probe("arith.constant -6: text", "upstream", WIDTHS,
             upstream(lambda n: "-6"), printed=[])]
    + [Probe(f"{kind}: generic text", "velk", WIDTHS, velk(literal),
             GENERIC, printed=GENERIC)
       for kind, literal in KINDS]
    + [Probe(f"{kind}: bytecode", "velk", WIDTHS, velk(literal), BYTECODE,
             bytecode=True)
       for kind, literal in KINDS]
    + [Probe("arith.constant -6: bytecode", "upstream", WIDTHS,
             upstream(lambda n: "-6"), BYTECODE, bytecode=True)]
    # Upstream reads hexadecimal one digit at a time over the full width and
    # prints decimal one division by ten at a time: both grow with the square
    # of the width (2^22 bits would take minutes), so narrower.
    + [Probe("arith.constant random bits: hex read, decimal print",
             "upstream", [1 << 14, 1 << 16, 1 << 18], upstream(random_known))]
    # The longest run of nines below 2^(W-1).
    + [Probe("decimal literal: read, print", "velk", WIDTHS,
             velk(lambda n: "9" * int((n - 1) * 0.30102999)))]
)
