#!/usr/bin/env python3
"""Growth probes: one input written at three sizes (N, 4N, 16N), each timed
in one velk-opt or mlir-opt process.

A probe is one row of a table: the tool, the three sizes, a function that
writes the input of size n, the flags after the input, and the timer of
MLIR's --mlir-timing whose seconds count ("Total": the whole run without the
start of the process). A probe with `bytecode` first has its tool write the
input as bytecode, and times reading that; one with `printed` first has its
tool print the input with those flags, and times reading what it printed. Each row prints seconds and peak
resident MiB per size and the growth per 4x (the largest of the two ratios).
"""

import os
import re
import subprocess
import sys
from dataclasses import dataclass, field
from typing import Callable, List, Optional, Sequence

TIMING = ["--mlir-timing", "--mlir-timing-display=list"]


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


@dataclass
class Probe:
    name: str
    tool: str                                   # "velk" or "upstream"
    sizes: Sequence[int]                        # N, 4N, 16N
    write: Callable[[int], str]                 # the input text of size n
    args: List[str] = field(default_factory=list)
    timer: str = "Total"
    bytecode: bool = False
    printed: Optional[List[str]] = None


def measure(probe, args, tmp):
    """(seconds, MiB) of `probe` at each of its sizes."""
    tool = args.velk_opt if probe.tool == "velk" else args.mlir_opt
    results = []
    for n in probe.sizes:
        source = os.path.join(tmp, "probe.mlir")
        with open(source, "w") as out:
            out.write(probe.write(n))
        if probe.bytecode:
            code = os.path.join(tmp, "probe.mlirbc")
            run(tool, [source, "--emit-bytecode", "-o", code])
            source = code
        if probe.printed is not None:
            text = os.path.join(tmp, "printed.mlir")
            run(tool, [source] + probe.printed + ["-o", text])
            source = text
        seconds, _, mib = best(tool, [source] + probe.args +
                               ["-o", os.path.join(tmp, "out")],
                               [probe.timer], args.repeats)
        results.append((seconds, mib))
    return results


def growth(results):
    """The largest ratio of one size's seconds to the previous size's."""
    ratios = [b[0] / a[0] for a, b in zip(results, results[1:]) if a[0] > 0]
    return max(ratios) if ratios else 0.0


def table(title, probes, args, tmp):
    """Times every probe and prints one row each."""
    header = (f"{title:<56}{'tool':>9}  {'N':>8}{'4N':>8}{'16N':>8}  "
              f"{'s':>8}{'s':>8}{'s':>8}  {'MiB':>7}{'MiB':>7}{'MiB':>7}"
              f"  {'x/4N':>6}")
    print("\n" + header)
    print("-" * len(header))
    for probe in probes:
        results = measure(probe, args, tmp)
        sizes = "".join(f"{n:>8}" for n in probe.sizes)
        seconds = "".join(f"{s:>8.3f}" for s, _ in results)
        memory = "".join(f"{m:>7.0f}" for _, m in results)
        print(f"{probe.name:<56}{probe.tool:>9}  {sizes}  {seconds}  "
              f"{memory}  {growth(results):>6.1f}", flush=True)
