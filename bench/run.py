#!/usr/bin/env python3
"""Times velk-opt against upstream mlir-opt on the functions of generate.py.

For each size and task it prints the time of both tools, the ratio
velk/upstream and the peak resident memory of both processes. Times are the
best of several runs; "work" is MLIR's own timing of the task (without the
start of the process), "wall" the whole process. A second table times
velk-opt reading and printing one wide constant in its decimal (or, with
unknown bits, its binary) text. Nothing is asserted.
"""

import argparse
import os
import random
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate  # noqa: E402

TIMING = ["--mlir-timing", "--mlir-timing-display=list"]

# Task name, arguments after the input, input kind (text or bytecode), and the
# timer whose time is the task's work ("Total" for the whole run).
TASKS = [
    ("parse+verify+print", [], "text", "Total"),
    ("canonicalize", ["--canonicalize"], "text", "Total"),
    ("bytecode write", ["--emit-bytecode"], "text", "Output"),
    ("bytecode read", [], "bytecode", "Parser"),
]


def run(tool, args):
    """Runs one process; returns (wall seconds, peak RSS in MiB, timers)."""
    start = os.times().elapsed
    proc = subprocess.Popen([tool] + args + TIMING, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    stderr = proc.stderr.read()
    _, status, usage = os.wait4(proc.pid, 0)
    wall = os.times().elapsed - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{tool} {' '.join(args)} failed:\n{stderr}")
    timers = {}
    total = re.search(r"Total Execution Time: ([0-9.]+) seconds", stderr)
    if total:
        timers["Total"] = float(total.group(1))
    for seconds, name in re.findall(r"^\s+([0-9.]+) \(\s*[0-9.]+%\)\s+(\S.*)$",
                                    stderr, re.M):
        timers.setdefault(name.strip(), float(seconds))
    return wall, usage.ru_maxrss / 1024.0, timers


def best(tool, args, timers, repeats):
    """Of `repeats` runs: the least time of each of `timers`, then the least
    wall time and the highest peak memory."""
    runs = [run(tool, args) for _ in range(repeats)]
    return (*(min(r[2].get(timer, 0.0) for r in runs) for timer in timers),
            min(r[0] for r in runs), max(r[1] for r in runs))


# Wide constants: the literal velk-opt is given (hex is read in linear time
# and prints as decimal, so the printed text is the input of the timed runs).
LITERALS = [
    ("all ones", lambda bits: "-1", "l"),
    ("random", lambda bits: hex(random.Random(bits).getrandbits(bits)), "i"),
    ("all X", lambda bits: "b" + "X" * bits, "l"),
]


def literals(args, tmp):
    """Read and print times of one constant of each width and kind."""
    header = (f"{'wide constant':<20}{'bits':>9}  {'digits':>9}"
              f"{'read s':>10}{'print s':>10}")
    print("\n" + header)
    print("-" * len(header))
    for bits in (int(s) for s in args.literal_bits.split(",")):
        for kind, literal, domain in LITERALS:
            source = os.path.join(tmp, "literal.mlir")
            with open(source, "w") as out:
                out.write(f"%c = velk.constant {literal(bits)} : "
                          f"{domain}{bits}\n")
            text = os.path.join(tmp, "printed.mlir")
            run(args.velk_opt, [source, "-o", text])
            with open(text) as f:
                digits = len(f.read().split("velk.constant ")[1].split()[0])
            out = os.path.join(tmp, "out")
            read, printed, _, _ = best(args.velk_opt, [text, "-o", out],
                                       ["Parser", "Output"], args.repeats)
            print(f"{kind:<20}{bits:>9}  {digits:>9}{read:>10.3f}"
                  f"{printed:>10.3f}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velk-opt", required=True)
    parser.add_argument("--mlir-opt", required=True)
    parser.add_argument("--sizes", default="10000,100000,1000000")
    parser.add_argument("--literal-bits", default="65536,1000000")
    parser.add_argument("--repeats", type=int, default=3)
    args = parser.parse_args()
    tools = {"velk": (args.velk_opt, generate.VELK),
             "upstream": (args.mlir_opt, generate.UPSTREAM)}

    header = (f"{'task':<20}{'N':>9}  {'work velk':>10}{'upstream':>10}"
              f"{'ratio':>7}  {'wall velk':>10}{'upstream':>10}{'ratio':>7}"
              f"  {'peak MiB velk':>14}{'upstream':>10}")
    print(header)
    print("-" * len(header))
    with tempfile.TemporaryDirectory() as tmp:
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
        literals(args, tmp)


if __name__ == "__main__":
    main()
