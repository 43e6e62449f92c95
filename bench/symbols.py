"""Growth probes of symbol references: class handles, method tables, base
chains and wide module signatures, beside upstream's calls of private
functions. Each input is read, verified and printed."""

from scale import Probe

TITLE = "symbol references (parse + verify + print)"

SIZES = (2000, 8000, 32000)
PORT_SIZES = (8000, 32000, 128000)


def declared_and_used(n, declaration, use):
    """n declarations and one function that uses each, both written by
    formatting `{i}`."""
    lines = [declaration.format(i=i) for i in range(n)]
    lines.append("func.func @f() {")
    lines += ["  " + use.format(i=i) for i in range(n)]
    lines += ["  return", "}"]
    return "\n".join(lines) + "\n"


def classes(n):
    """n empty classes and one velk.class.new of each."""
    return declared_and_used(n, "velk.class.classdecl @C{i} {{}}",
                             "%h{i} = velk.class.new : <@C{i}>")


def calls(n):
    """n private functions and one func.call of each."""
    return declared_and_used(n, "func.func private @f{i}()",
                             "func.call @f{i}() : () -> ()")


def properties(n):
    """n classes of one property each, and a function per class that takes
    a handle and references the property."""
    lines = []
    for i in range(n):
        lines.append(f"velk.class.classdecl @C{i} {{")
        lines.append("  velk.class.propertydecl @p : !velk.i32")
        lines.append("}")
        lines.append(f"func.func @f{i}(%h: !velk.class<@C{i}>) {{")
        lines.append(f"  %r = velk.class.property_ref %h[@p] : <@C{i}> -> <i32>")
        lines += ["  return", "}"]
    return "\n".join(lines) + "\n"


def methods(n):
    """One class of n methods with n private implementations and one table
    of n entries."""
    handle = "!velk.class<@C>"
    lines = ["velk.class.classdecl @C {"]
    lines += [f"  velk.class.methoddecl @m{i} -> @impl{i} : ({handle}) -> ()"
              for i in range(n)]
    lines.append("}")
    lines += [f"func.func private @impl{i}({handle})" for i in range(n)]
    lines.append("velk.vtable @C::@vtable {")
    lines += [f"  velk.vtable_entry @m{i} -> @impl{i}" for i in range(n)]
    lines.append("}")
    return "\n".join(lines) + "\n"


def chain(n):
    """A chain of n classes, each handle upcast to the root and passed to a
    call."""
    root = "!velk.class<@C0>"
    lines = ["velk.class.classdecl @C0 {}"]
    lines += [f"velk.class.classdecl @C{i} extends @C{i - 1} {{}}"
              for i in range(1, n)]
    lines.append(f"func.func private @use({root})")
    lines.append("func.func @f() {")
    for i in range(n):
        lines.append(f"  %h{i} = velk.class.new : <@C{i}>")
        lines.append(f"  %u{i} = velk.class.upcast %h{i} : <@C{i}> to <@C0>")
        lines.append(f"  func.call @use(%u{i}) : ({root}) -> ()")
    lines += ["  return", "}"]
    return "\n".join(lines) + "\n"


def ports(n):
    """One velk.module of n input ports."""
    signature = ", ".join(f"in %p{i} : !velk.l1" for i in range(n))
    return f"velk.module @m({signature}) {{\n}}\n"


def arguments(n):
    """One func.func of n arguments: MLIR's own cost of a wide signature."""
    signature = ", ".join(f"%p{i}: i1" for i in range(n))
    return f"func.func @f({signature}) {{\n  return\n}}\n"


PROBES = [
    Probe("N classes, one velk.class.new of each", "velk", SIZES, classes),
    Probe("N private func.func, one func.call of each", "upstream", SIZES,
          calls),
    Probe("N classes, a property reference into each", "velk", SIZES,
          properties),
    Probe("class of N methods, N implementations, vtable of N", "velk",
          SIZES, methods),
    # Its walks add up to N^2/2 steps: the row shows the cost of a step.
    Probe("chain of N classes, each upcast to the root", "velk",
          (500, 2000, 8000), chain),
    Probe("velk.module of N input ports", "velk", PORT_SIZES, ports),
    Probe("func.func of N arguments", "upstream", PORT_SIZES, arguments),
]
