#!/usr/bin/env python3
"""Writes one large func.func of integer-expression operations, in velk and
in MLIR's upstream arith/scf dialects, with the same operation count and the
same use-def shape.

Each group of 13 operations computes from the previous group's result:

    constant, add, sub, mul, and, xor, shl, eq,
    conditional { xor; yield } { and; yield }

Every value is used, constants are unique per group and no operand pattern
invites a fold, so canonicalization keeps the function whole in both forms.
"""

import argparse
import random

OPS_PER_GROUP = 13

VELK = {
    "constant": "velk.constant {k} : i32",
    "add": "velk.add {x}, {y} : i32",
    "sub": "velk.sub {x}, {y} : i32",
    "mul": "velk.mul {x}, {y} : i32",
    "and": "velk.and {x}, {y} : i32",
    "xor": "velk.xor {x}, {y} : i32",
    "shl": "velk.shl {x}, {y} : i32, i32",
    "eq": "velk.eq {x}, {y} : i32 -> i1",
    "if": "velk.conditional {x} : i1 -> i32 {{",
    "else": "}} {{",
    "yield": "velk.yield {x} : i32",
    "types": "!velk.i32",
}

UPSTREAM = {
    "constant": "arith.constant {k} : i32",
    "add": "arith.addi {x}, {y} : i32",
    "sub": "arith.subi {x}, {y} : i32",
    "mul": "arith.muli {x}, {y} : i32",
    "and": "arith.andi {x}, {y} : i32",
    "xor": "arith.xori {x}, {y} : i32",
    "shl": "arith.shli {x}, {y} : i32",
    "eq": "arith.cmpi eq, {x}, {y} : i32",
    "if": "scf.if {x} -> (i32) {{",
    "else": "}} else {{",
    "yield": "scf.yield {x} : i32",
    "types": "i32",
}


def generate(n, dialect, out, seed=1):
    """Writes the function with about `n` operations (a whole number of
    groups) in the given dialect table to the stream `out`."""
    rng = random.Random(seed)
    t = dialect["types"]
    w = out.write
    w(f"func.func @bench(%arg0: {t}, %arg1: {t}, %arg2: {t}) -> {t} {{\n")

    def op(result, kind, indent="  ", **operands):
        w(f"{indent}{result} = {dialect[kind].format(**operands)}\n")

    prev = "%arg2"
    earlier = ["%arg0", "%arg1", "%arg2"]
    for g in range(max(1, n // OPS_PER_GROUP)):
        c, a, b, m = f"%c{g}", f"%a{g}", f"%b{g}", f"%m{g}"
        nn, x, s, e = f"%n{g}", f"%x{g}", f"%s{g}", f"%e{g}"
        r, tt, f = f"%r{g}", f"%t{g}", f"%f{g}"
        op(c, "constant", k=2 * g + 1)
        op(a, "add", x=prev, y="%arg0")
        op(b, "sub", x=a, y=c)
        op(m, "mul", x=b, y=rng.choice(earlier))
        op(nn, "and", x=m, y="%arg1")
        op(x, "xor", x=nn, y=a)
        op(s, "shl", x=x, y=c)
        op(e, "eq", x=s, y=b)
        op(r, "if", x=e)
        op(tt, "xor", indent="    ", x=s, y=m)
        w("    " + dialect["yield"].format(x=tt) + "\n")
        w("  " + dialect["else"].format() + "\n")
        op(f, "and", indent="    ", x=x, y=nn)
        w("    " + dialect["yield"].format(x=f) + "\n")
        w("  }\n")
        prev = r
        earlier.append(a)
        if len(earlier) > 64:
            earlier.pop(0)
    w(f"  return {prev} : {t}\n}}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("n", type=int, help="number of operations")
    parser.add_argument("dialect", choices=["velk", "upstream"])
    parser.add_argument("output")
    args = parser.parse_args()
    with open(args.output, "w") as out:
        generate(args.n, VELK if args.dialect == "velk" else UPSTREAM, out)


if __name__ == "__main__":
    main()
