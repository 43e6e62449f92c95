#!/usr/bin/env python3
"""Growth probes of promotion, splitting, struct folds and port lookups.

Each input grows with N in the one collection a loop walks: the variables
and blocks of a procedure, the members of a struct or union, the ports of a
module. Struct and union types are written once as an alias and the result
is written as bytecode, so that neither the input nor the output holds the
type once per operation.
"""

from scale import Probe

TITLE = "promotion, struct folds, port lookups"

BYTECODE = ["--emit-bytecode"]


def _procedure(body):
    return ("velk.module @m(in %c : i1, in %v : !velk.l8, in %b : !velk.l1, "
            "in %out : !velk.ref<l8>) {\n  velk.procedure always {\n"
            + "".join(body) + "    velk.return\n  }\n}\n")


def _block_chain(n, indent, declaration):
    """N blocks, each holding `declaration` of its number and a branch to
    the next, then the block the last one branches to."""
    lines = []
    for i in range(n):
        if i:
            lines.append(f"{indent}^b{i}:\n")
        lines.append(f"{indent}  {declaration.format(i=i)}\n")
        lines.append(f"{indent}  cf.br ^b{i + 1}\n")
    lines.append(f"{indent}^b{n}:\n")
    return lines


def unused_variables(n):
    """N unused variables, one in each block of a chain of N blocks."""
    return _procedure(_block_chain(n, "  ", "%x{i} = velk.variable : <l8>"))


def unused_allocas(n):
    """The same in upstream: N unused memref.alloca."""
    return "".join(["func.func @f() {\n"] +
                   _block_chain(n, "", "%x{i} = memref.alloca() : memref<i8>")
                   + ["  return\n}\n"])


def bit_select_variables(n):
    """N variables declared up front, four written through a bit select in
    the branch of each of N/4 diamonds and read at its join."""
    body = [f"    %x{i} = velk.variable : <l8>\n" for i in range(n)]
    for d in range(n // 4):
        body.append(f"    cf.cond_br %c, ^t{d}, ^j{d}\n  ^t{d}:\n")
        for i in range(4 * d, 4 * d + 4):
            body.append(f"    %r{i} = velk.extract_ref %x{i} from 0 : "
                        "<l8> -> <l1>\n")
            body.append(f"    velk.blocking_assign %r{i}, %b : l1\n")
        body.append(f"    cf.br ^j{d}\n  ^j{d}:\n")
        for i in range(4 * d, 4 * d + 4):
            body.append(f"    %v{i} = velk.read %x{i} : <l8>\n")
            body.append(f"    velk.nonblocking_assign %out, %v{i} : l8\n")
    return _procedure(body)


def escaping_allocas(n):
    """The same in upstream: each memref.alloca also goes to a call, which
    keeps it from promotion."""
    lines = ["func.func private @sink(memref<i8>)\n",
             "func.func @f(%c: i1, %v: i8) {\n"]
    lines += [f"  %x{i} = memref.alloca() : memref<i8>\n" for i in range(n)]
    for d in range(n // 4):
        lines.append(f"  cf.cond_br %c, ^t{d}, ^j{d}\n^t{d}:\n")
        for i in range(4 * d, 4 * d + 4):
            lines.append(f"  func.call @sink(%x{i}) : (memref<i8>) -> ()\n")
            lines.append(f"  memref.store %v, %x{i}[] : memref<i8>\n")
        lines.append(f"  cf.br ^j{d}\n^j{d}:\n")
        for i in range(4 * d, 4 * d + 4):
            lines.append(f"  %v{i} = memref.load %x{i}[] : memref<i8>\n")
    lines.append("  return\n}\n")
    return "".join(lines)


def _struct(kind, n, member="i32"):
    members = ", ".join(f"m{i}: {member}" for i in range(n))
    return f"!s = !velk.{kind}<{{{members}}}>\n"


def _constants(n, start=0):
    return "".join(f"  %c{i} = velk.constant {start + i} : i32\n"
                   for i in range(n))


def struct_create(n):
    """One struct_create of N distinct constants."""
    fields = ", ".join(f"%c{i}" for i in range(n))
    types = ", ".join(["!velk.i32"] * n)
    return (_struct("struct", n) + "func.func @f() -> !s {\n" + _constants(n)
            + f"  %s = velk.struct_create {fields} : {types} -> !s\n"
            "  return %s : !s\n}\n")


def inject_over_create(n, one_constant=False):
    """A chain of N struct_inject, one per member, over a struct_create of N
    constants; the injected values are other constants."""
    values = (["%c0"] * n if one_constant else
              [f"%c{i}" for i in range(n)])
    lines = [_struct("struct", n), "func.func @f() -> !s {\n",
             _constants(1 if one_constant else 2 * n)]
    types = ", ".join(["!velk.i32"] * n)
    lines.append(f"  %s0 = velk.struct_create {', '.join(values)} : "
                 f"{types} -> !s\n")
    for i in range(n):
        value = "%c0" if one_constant else f"%c{n + i}"
        lines.append(f"  %s{i + 1} = velk.struct_inject %s{i}, \"m{i}\", "
                     f"{value} : !s, i32\n")
    lines.append(f"  return %s{n} : !s\n}}\n")
    return "".join(lines)


def inject_chain(n):
    """A chain of N struct_inject into an argument of N + 1 members, each
    into another member (the last member is never written)."""
    lines = [_struct("struct", n + 1, "i8"),
             "func.func @f(%s0: !s, %v: !velk.i8) -> !s {\n"]
    for i in range(n):
        lines.append(f"  %s{i + 1} = velk.struct_inject %s{i}, \"m{i}\", %v "
                     ": !s, i8\n")
    lines.append(f"  return %s{n} : !s\n}}\n")
    return "".join(lines)


def insertvalue_chain(n):
    """The same in upstream: a chain of N llvm.insertvalue."""
    fields = ", ".join(["i8"] * (n + 1))
    lines = [f"!s = !llvm.struct<({fields})>\n",
             "llvm.func @f(%s0: !s, %v: i8) -> !s {\n"]
    for i in range(n):
        lines.append(f"  %s{i + 1} = llvm.insertvalue %v, %s{i}[{i}] : !s\n")
    lines.append(f"  llvm.return %s{n} : !s\n}}\n")
    return "".join(lines)


def split_variable(n):
    """A variable of an N-member struct, each member written through its
    member reference, in reverse member order."""
    body = [f"    %s = velk.variable : <!s>\n"]
    for i in reversed(range(n)):
        body.append(f"    %m{i} = velk.struct_extract_ref %s, \"m{i}\" : "
                    "<!s> -> <l8>\n")
        body.append(f"    velk.blocking_assign %m{i}, %v : l8\n")
    return _struct("ustruct", n, "l8") + _procedure(body)


def split_alloca(n):
    """The same in upstream: an llvm.alloca of an N-member struct, each
    member written through its getelementptr."""
    fields = ", ".join(["i8"] * n)
    lines = [f"!s = !llvm.struct<({fields})>\n",
             "llvm.func @f(%v: i8) {\n",
             "  %one = llvm.mlir.constant(1 : i32) : i32\n",
             "  %s = llvm.alloca %one x !s : (i32) -> !llvm.ptr\n"]
    for i in reversed(range(n)):
        lines.append(f"  %m{i} = llvm.getelementptr %s[0, {i}] : "
                     "(!llvm.ptr) -> !llvm.ptr, !s\n")
        lines.append(f"  llvm.store %v, %m{i} : i8, !llvm.ptr\n")
    lines.append("  llvm.return\n}\n")
    return "".join(lines)


def named_outputs(n):
    """A module whose N outputs are driven through copies named after
    them, each copy of its own input."""
    ports = ", ".join([f"in %a{i} : !velk.l8" for i in range(n)] +
                      [f"out o{i} : !velk.l8" for i in range(n)])
    lines = [f"velk.module @m({ports}) {{\n"]
    lines += [f"  %o{i} = velk.assigned_variable name \"o{i}\" %a{i} : l8\n"
              for i in range(n)]
    lines.append("  velk.output " + ", ".join(f"%o{i}" for i in range(n))
                 + " : " + ", ".join(["!velk.l8"] * n) + "\n}\n")
    return "".join(lines)


def _extracts(kind, op, n):
    lines = [_struct(kind, n, "i8"), "func.func @f(%u: !s) {\n"]
    lines += [f"  %e{i} = velk.{op} %u, \"m{i}\" : !s -> i8\n"
              for i in range(n)]
    lines.append("  return\n}\n")
    return "".join(lines)


PROBES = [
    Probe("N unused variables, N blocks: --mem2reg", "velk",
          [2000, 8000, 32000], unused_variables, ["--mem2reg"]),
    Probe("  memref.alloca + --mem2reg", "upstream",
          [2000, 8000, 32000], unused_allocas, ["--mem2reg"]),
    Probe("N bit-select variables, N/4 diamonds: --mem2reg", "velk",
          [1000, 4000, 16000], bit_select_variables, ["--mem2reg"]),
    Probe("  memref.alloca passed to a call + --mem2reg", "upstream",
          [1000, 4000, 16000], escaping_allocas, ["--mem2reg"]),
    Probe("struct_create of N constants: --canonicalize", "velk",
          [4000, 16000, 64000], struct_create, ["--canonicalize"] + BYTECODE),
    Probe("N injects over a constant create: --canonicalize", "velk",
          [125, 500, 2000], inject_over_create, ["--canonicalize"] + BYTECODE),
    Probe("  one constant in every member", "velk", [125, 500, 2000],
          lambda n: inject_over_create(n, one_constant=True),
          ["--canonicalize"] + BYTECODE),
    Probe("N injects into other members: --canonicalize", "velk",
          [1000, 4000, 16000], inject_chain, ["--canonicalize"] + BYTECODE),
    Probe("  llvm.insertvalue chain + --canonicalize", "upstream",
          [1000, 4000, 16000], insertvalue_chain,
          ["--canonicalize"] + BYTECODE),
    Probe("N injects over a constant create: --sccp", "velk",
          [500, 2000, 8000], inject_over_create, ["--sccp"] + BYTECODE),
    Probe("variable of an N-member struct: --sroa", "velk",
          [1000, 4000, 16000], split_variable, ["--sroa"] + BYTECODE),
    Probe("  llvm.alloca + --sroa", "upstream", [1000, 4000, 16000],
          split_alloca, ["--sroa"] + BYTECODE),
    Probe("N outputs through named copies: --canonicalize", "velk",
          [4000, 16000, 64000], named_outputs, ["--canonicalize"]),
    Probe("N union_extract of an N-member union: parse", "velk",
          [2000, 8000, 32000],
          lambda n: _extracts("union", "union_extract", n), BYTECODE),
    Probe("  struct_extract of an N-member struct: parse", "velk",
          [2000, 8000, 32000],
          lambda n: _extracts("struct", "struct_extract", n), BYTECODE),
]
