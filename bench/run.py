#!/usr/bin/env python3
"""Times velk-opt against upstream mlir-opt on the functions of generate.py.

For each size and task it prints the time of both tools, the ratio
velk/upstream and the peak resident memory of both processes. Times are the
best of several runs; "work" is MLIR's own timing of the task (without the
start of the process), "wall" the whole process. Each module of SECTIONS adds
a table of growth probes (scale.py), such as wide.py's wide constants.
`--only` runs one table. Nothing is asserted.
"""

import argparse
import importlib
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate  # noqa: E402
import scale  # noqa: E402
from scale import best, run  # noqa: E402

# Modules of growth probes, each with a TITLE and a list PROBES of
# scale.Probe: every one prints its own table.
SECTIONS = ["wide", "symbols", "promotion"]

# Task name, arguments after the input, input kind (text or bytecode), and the
# timer whose time is the task's work ("Total" for the whole run).
TASKS = [
    ("parse+verify+print", [], "text", "Total"),
    ("canonicalize", ["--canonicalize"], "text", "Total"),
    ("bytecode write", ["--emit-bytecode"], "text", "Output"),
    ("bytecode read", [], "bytecode", "Parser"),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velk-opt", required=True)
    parser.add_argument("--mlir-opt", required=True)
    parser.add_argument("--sizes", default="10000,100000,1000000")
    parser.add_argument("--repeats", type=int, default=3)
    parser.add_argument("--only", help="run only this table: 'functions' "
                        "or the module of a growth section")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        if args.only in (None, "functions"):
            functions(args, tmp)
        for name in SECTIONS:
            if args.only in (None, name):
                section = importlib.import_module(name)
                scale.table(section.TITLE, section.PROBES, args, tmp)


def functions(args, tmp):
    """One function of N operations in velk and upstream, per task."""
    tools = {"velk": (args.velk_opt, generate.VELK),
             "upstream": (args.mlir_opt, generate.UPSTREAM)}

    header = (f"{'task':<20}{'N':>9}  {'work velk':>10}{'upstream':>10}"
              f"{'ratio':>7}  {'wall velk':>10}{'upstream':>10}{'ratio':>7}"
              f"  {'peak MiB velk':>14}{'upstream':>10}")
    print(header)
    print("-" * len(header))
    for n in (int(s) for s in args.sizes.split(",")):
        files = {}
        for name, (tool, dialect) in tools.items():
            text = os.path.join(tmp, f"{name}.mlir")
            with open(text, "w") as out:
                generate.generate(n, dialect, out)
            code = os.path.join(tmp, f"{name}.mlirbc")
            run(tool, [text, "--emit-bytecode", "-o", code])
            files[name] = {"text": text, "bytecode": code}
        for task, extra, kind, timer in TASKS:
            out = os.path.join(tmp, "out")
            results = {
                name: best(tool, [files[name][kind]] + extra + ["-o", out],
                           [timer], args.repeats)
                for name, (tool, _) in tools.items()}
            (vw, vt, vm), (uw, ut, um) = results["velk"], results["upstream"]
            print(f"{task:<20}{n:>9}  {vw:>10.3f}{uw:>10.3f}"
                  f"{vw / uw if uw else 0:>7.2f}  {vt:>10.3f}{ut:>10.3f}"
                  f"{vt / ut if ut else 0:>7.2f}  {vm:>14.1f}{um:>10.1f}",
                  flush=True)


if __name__ == "__main__":
    main()
