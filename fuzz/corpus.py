#!/usr/bin/env python3
"""Seeds, dictionary, replay, campaigns and triage of the velk fuzz targets.

  seeds       the lit inputs and examples, split at `// -----` and `//---`
  dictionary  every operation the fuzz context registers, and every mnemonic,
              enumeration keyword and format literal the .td files declare
  replay      the seeds and fuzz/regressions/ through the replaying targets
  campaign    `make fuzz`: both libFuzzer targets, then triage and a summary
  triage      reruns crash artifacts and sorts them by whether a frame of
              ours is on the stack

Seeds and dictionary are made afresh from the sources every time, so that new
operations and their tests are fuzzed without any edit here.
"""

import argparse
import glob
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# Where LLVM's tools are; --llvm-bin sets it.
LLVM_BIN = "/usr/lib/llvm-22/bin"


def sanitizer_env():
    # MLIR's archives are not instrumented while LLVM's headers poison
    # allocator memory under ASan, so user poisoning must stay off.
    return dict(os.environ,
                ASAN_OPTIONS="allow_user_poisoning=0:detect_leaks=1",
                UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1",
                ASAN_SYMBOLIZER_PATH=os.path.join(LLVM_BIN, "llvm-symbolizer"))

# Tokens of the hand-written parsers and of MLIR's own syntax, which no
# declaration lists.
FIXED_TOKENS = [
    # module signatures, implicit names, visibility, literals
    "in", "out", "inout", "attributes", "name", "private", "public", "nested",
    "bX", "bZ", "b01XZ", "0x", "-1", "true", "false",
    # integer and real type shapes
    "i0", "i1", "i8", "i32", "i64", "l1", "l8", "l32", "l64", "f32", "f64",
    # MLIR's generic syntax
    "module", "builtin.module", "\"() <{", "}>", "({", "})", ": () -> ()",
    "^bb0", "^bb1", "%0", "%arg0", "@m", "!velk.", "#velk.", "!hw.modty<",
    "#velk.fvint<", "loc(", "unknown", "dense<", "dense_resource<", "{-#",
    "#-}", "<", ">", "{", "}", "(", ")", "[", "]", ":", ",", "=", "->", "?",
    "...", "\"", "//", "// -----",
]

STACK_FRAME = re.compile(r"^\s*#\d+ 0x[0-9a-f]+ in (.*)$", re.M)


def split_lit_file(path):
    """The chunks of one lit input, without full-line comments."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    chunks, current = [], []
    for line in text.splitlines():
        if line.startswith("// -----") or line.startswith("//--- "):
            chunks.append(current)
            current = []
        elif not line.lstrip().startswith("//"):
            current.append(line)
    chunks.append(current)
    for lines in chunks:
        chunk = "\n".join(lines).strip()
        if chunk:
            yield chunk + "\n"


def fresh_dir(path):
    """Makes `path` an empty directory."""
    if os.path.isdir(path):
        shutil.rmtree(path)
    os.makedirs(path)


def write_seeds(source, out):
    """Writes every chunk of the lit inputs and examples into `out`."""
    fresh_dir(out)
    files = sorted(glob.glob(os.path.join(source, "test", "**", "*.mlir"),
                             recursive=True) +
                   glob.glob(os.path.join(source, "examples", "*.mlir")))
    count = 0
    for path in files:
        for chunk in split_lit_file(path):
            name = hashlib.sha1(chunk.encode()).hexdigest()[:16] + ".mlir"
            target = os.path.join(out, name)
            if not os.path.exists(target):
                with open(target, "w", encoding="utf-8") as f:
                    f.write(chunk)
                count += 1
    return count


def run_checked(args, **kwargs):
    proc = subprocess.run(args, text=True, capture_output=True, **kwargs)
    if proc.returncode != 0:
        sys.exit(f"{' '.join(args)} failed ({proc.returncode}):\n"
                 f"{proc.stdout}{proc.stderr}")
    return proc.stdout


def declared_tokens(source):
    """Mnemonics, enumeration keywords and format literals of the .td files.

    Every file is read on its own; one that does not stand alone (a chunk
    another file includes) is skipped, its records come with that file."""
    tokens = set()
    roots = sorted(glob.glob(os.path.join(source, "include", "**", "*.td"),
                             recursive=True))
    with tempfile.TemporaryDirectory() as tmp:
        for root in roots:
            out = os.path.join(tmp, "records.json")
            proc = subprocess.run(
                [os.path.join(LLVM_BIN, "llvm-tblgen"), "--dump-json",
                 "-I", os.path.join(source, "include"),
                 "-I", os.path.join(os.path.dirname(LLVM_BIN), "include"),
                 root, "-o", out], capture_output=True)
            if proc.returncode != 0:
                continue
            with open(out) as f:
                records = json.load(f)
            kinds = records["!instanceof"]
            for name in kinds.get("AttrOrTypeDef", []):
                mnemonic = records[name].get("mnemonic")
                if mnemonic:
                    tokens.add(mnemonic)
            for name in kinds.get("EnumCase", []):
                if isinstance(records[name].get("str"), str):
                    tokens.add(records[name]["str"])
            for kind in ("Op", "AttrOrTypeDef"):
                for name in kinds.get(kind, []):
                    fmt = records[name].get("assemblyFormat")
                    if isinstance(fmt, str):
                        # Literals stand between backquotes; `` is one.
                        tokens.update(t for t in fmt.split("`")[1::2] if t)
                        if "attr-dict-with-keyword" in fmt:
                            tokens.add("attributes")
    return tokens


def write_dictionary(source, text_fuzzer, out):
    """A libFuzzer dictionary of the registered operations and declarations."""
    operations = run_checked([text_fuzzer, "--list-operations"]).split()
    tokens = set(FIXED_TOKENS) | declared_tokens(source)
    for op in operations:
        tokens.add(op)
        tokens.add(f'"{op}"')
    tokens.discard("")
    with open(out, "w") as f:
        for token in sorted(tokens):
            escaped = token.replace("\\", "\\\\").replace('"', '\\"')
            f.write(f'"{escaped}"\n')
    return len(operations), len(tokens)


def replay(args):
    """Seeds and regressions through both replaying targets."""
    text_seeds = os.path.join(args.work, "text")
    bytecode_seeds = os.path.join(args.work, "bytecode")
    write_seeds(args.source, text_seeds)
    fresh_dir(bytecode_seeds)
    regressions = os.path.join(args.source, "fuzz", "regressions")
    env = sanitizer_env()
    for fuzzer, inputs in (
            (args.text_fuzzer, [f"--write-bytecode={bytecode_seeds}",
                                text_seeds,
                                os.path.join(regressions, "text")]),
            (args.bytecode_fuzzer, [bytecode_seeds,
                                    os.path.join(regressions, "bytecode")])):
        inputs = [i for i in inputs if i.startswith("-") or os.path.exists(i)]
        proc = subprocess.run([fuzzer] + inputs, env=env, text=True,
                              capture_output=True)
        sys.stdout.write(f"{os.path.basename(fuzzer)}: {proc.stdout}")
        if proc.returncode != 0:
            sys.stdout.write(proc.stderr)
            return 1
    return 0


def frames(log):
    """The stack frames of a sanitizer or libFuzzer report: (function, file),
    the file empty where the frame has no line table."""
    result = []
    for m in STACK_FRAME.finditer(log):
        text = re.sub(r"( \((/|BuildId:)[^()]*\))+$", "", m.group(1))
        function, _, location = text.rpartition(" ")
        if not function or not re.search(r"\.(c|cc|cpp|h|inc)(:\d+)*$",
                                         location):
            function, location = text, ""
        result.append((function, location))
    return result


RUNTIME_FRAMES = ("__", "fuzzer::", "malloc", "calloc", "realloc", "free",
                  "operator new", "operator delete", "abort", "raise",
                  "std::", "llvm::sys::", "llvm::SmallVectorBase",
                  "llvm::report_", "llvm::llvm_unreachable", "velk_fuzz::",
                  "LLVMFuzzerTestOneInput")


def is_library(function):
    """A frame of MLIR or LLVM rather than of the runtime or the harness."""
    return bool(function) and not function.startswith(RUNTIME_FRAMES) and \
        not function.startswith("0x")


def qualified_name(function):
    """The name a frame's function is declared under, without its return
    type, template arguments and parameters: MLIR's templates instantiated
    with our types are not ours."""
    name = function.replace("(anonymous namespace)", "{anonymous}")
    while True:
        shorter = re.sub(r"<[^<>]*>", "", name)
        if shorter == name:
            break
        name = shorter
    return name.split("(")[0].split(" ")[-1]


def is_ours(function, location, source):
    """A frame of the dialect's code, generated code included; not the
    harness, which is on every stack."""
    if "velk_fuzz::" in function or "LLVMFuzzerTestOneInput" in function:
        return False
    if qualified_name(function).startswith("orvane::"):
        return True
    # Only our code has line tables; MLIR's frames name a stray file.
    path = location.split(":")[0]
    if not os.path.isabs(path) or not path.startswith(source + os.sep):
        return False
    relative = os.path.relpath(path, source).split(os.sep)
    return relative[0] in ("lib", "include") or "include" in relative[1:2]


def only_reads_properties(stack, ours):
    """Whether our frames are only generated `readProperties` calls into
    MLIR's bytecode reader, which failed below them: a fault of the reader."""
    if not all("::readProperties(" in f[0] for f in ours):
        return False
    innermost = next(f for f in stack if is_library(f[0]) or f in ours)
    return innermost not in ours


def triage(fuzzer, artifacts, source, timeout):
    """Reruns every new artifact; files it under ours/ or mlir/ (or gone/
    when it no longer fails) with its report, and returns lines of a
    summary."""
    summary = []
    env = sanitizer_env()
    # MLIR's code has no frame pointers: the slow unwinder sees through it.
    env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
    for path in sorted(glob.glob(os.path.join(artifacts, "*"))):
        name = os.path.basename(path)
        if os.path.isdir(path) or name.endswith(".log") or "-" not in name:
            continue
        try:
            proc = subprocess.run([fuzzer, f"-timeout={timeout}", path],
                                  env=env, text=True, capture_output=True,
                                  timeout=timeout * 3 + 30)
            log = proc.stdout + proc.stderr
            code = proc.returncode
        except subprocess.TimeoutExpired as e:
            code = None
            log = (e.stdout or b"").decode(errors="replace") + \
                  (e.stderr or b"").decode(errors="replace") + "\n(hung)\n"
        stack = frames(log)
        ours = [f for f in stack if is_ours(f[0], f[1], source)]
        if ours and only_reads_properties(stack, ours):
            ours = []
        if code == 0:
            verdict, where = "gone", "no longer fails"
        elif "velk fuzz finding" in log:
            verdict = "ours"
            where = re.search(r"velk fuzz finding: (.*)", log).group(1)
        elif ours:
            verdict, where = "ours", ours[0][0]
        else:
            verdict = "mlir"
            where = next((f[0] for f in stack if is_library(f[0])),
                         "no stack")
        target_dir = os.path.join(artifacts, verdict)
        os.makedirs(target_dir, exist_ok=True)
        shutil.move(path, os.path.join(target_dir, name))
        with open(os.path.join(target_dir, name + ".log"), "w") as f:
            f.write(log)
        summary.append(f"{verdict}\t{name.split('-')[0]}\t{where}\t"
                       f"{os.path.join(target_dir, name)}")
    return summary


STATUS = re.compile(r"^#(\d+): cov: .*? exec/s: (\d+).*? "
                    r"oom/timeout/crash: (\d+)/(\d+)/(\d+) time: (\d+)s", re.M)


def run_target(name, binary, corpus_dirs, dictionary, artifacts, args,
               extra):
    os.makedirs(artifacts, exist_ok=True)
    log_path = os.path.join(os.path.dirname(artifacts), f"{name}.log")
    command = [binary, f"-fork={args.jobs}",
               f"-max_total_time={args.seconds}", f"-timeout={args.timeout}",
               f"-rss_limit_mb={args.rss_mb}",
               f"-malloc_limit_mb={args.rss_mb}", "-max_len=4096",
               f"-dict={dictionary}", f"-artifact_prefix={artifacts}/",
               "-print_final_stats=1"] + extra + args.flags + corpus_dirs
    print(f"== {name}: {args.seconds} s on {args.jobs} jobs "
          f"(log: {log_path})", flush=True)
    env = sanitizer_env()
    with open(log_path, "w") as log:
        code = subprocess.call(command, env=env, stdout=log,
                               stderr=subprocess.STDOUT)
    with open(log_path, errors="replace") as f:
        text = f.read()
    status = STATUS.findall(text)
    if not status:
        print(text[-4000:])
        sys.exit(f"{name} reported no progress (exit {code})")
    executions, _, ooms, timeouts, crashes, seconds = map(int, status[-1])
    return {"target": name, "executions": executions,
            "seconds": max(seconds, 1), "jobs": args.jobs, "exit": code,
            "ooms": ooms, "timeouts": timeouts, "crashes": crashes}


def campaign(args):
    work = args.work
    os.makedirs(work, exist_ok=True)
    text_seeds = os.path.join(work, "text-seeds")
    bytecode_seeds = os.path.join(work, "bytecode-seeds")
    seeds = write_seeds(args.source, text_seeds)
    fresh_dir(bytecode_seeds)
    env = sanitizer_env()
    subprocess.run([args.replay_text, f"--write-bytecode={bytecode_seeds}",
                    text_seeds], env=env, check=True, capture_output=True)
    dictionary = os.path.join(work, "velk.dict")
    operations, tokens = write_dictionary(args.source, args.replay_text,
                                          dictionary)
    print(f"{seeds} text seeds, {len(os.listdir(bytecode_seeds))} bytecode "
          f"seeds, {tokens} dictionary entries ({operations} operations)")

    regressions = os.path.join(args.source, "fuzz", "regressions")
    results, summary = [], []
    targets = (
        ("text", text_seeds, []),
        # MLIR's reader crashes, hangs and exhausts memory on some corrupt
        # files: keep going and sort afterwards.
        ("bytecode", bytecode_seeds,
         ["-ignore_crashes=1", "-ignore_timeouts=1", "-ignore_ooms=1"]))
    for name, seeds_dir, extra in targets:
        if name not in args.targets.split(","):
            continue
        binary = os.path.join(args.fuzz_build, "bin", f"velk-{name}-fuzzer")
        corpus = os.path.join(work, f"{name}-corpus")
        os.makedirs(corpus, exist_ok=True)
        artifacts = os.path.join(work, f"{name}-findings")
        dirs = [corpus, seeds_dir, os.path.join(regressions, name)]
        results.append(run_target(
            name, binary, [d for d in dirs if os.path.isdir(d)],
            dictionary, artifacts, args, extra))
        summary += [f"{name}\t{line}" for line in
                    triage(binary, artifacts, args.source, args.timeout)]

    history = os.path.join(work, "history.json")
    past = []
    if os.path.exists(history):
        with open(history) as f:
            past = json.load(f)
    past += results
    with open(history, "w") as f:
        json.dump(past, f, indent=1)

    print("\ntarget    executions   exec/s  per job  total so far  "
          "oom/timeout/crash")
    for r in results:
        total = sum(p["executions"] for p in past if p["target"] == r["target"])
        rate = r["executions"] / r["seconds"]
        print(f"{r['target']:<9}{r['executions']:>11}{rate:>9.0f}"
              f"{rate / r['jobs']:>9.0f}{total:>14}  "
              f"{r['ooms']}/{r['timeouts']}/{r['crashes']}")
    if summary:
        print("\nfindings by verdict, kind and place (count, one of them):")
        groups = {}
        for line in summary:
            target, verdict, kind, where, path = line.split("\t")
            groups.setdefault((target, verdict, kind, where), []).append(path)
        for (target, verdict, kind, where), paths in sorted(groups.items()):
            print(f"{target:<9}{verdict:<5}{kind:<8}{len(paths):>4}  {where}\n"
                  f"{'':30}{paths[0]}")
    ours = [line for line in summary if "\tours\t" in line]
    if ours:
        print(f"\n{len(ours)} finding(s) in our code: minimize with "
              f"`<fuzzer> -minimize_crash=1 -runs=20000 <file>` and keep the "
              f"result in fuzz/regressions/")
        return 1
    return 0


def main():
    global LLVM_BIN
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="command", required=True)

    def command(name, *required):
        """A subcommand with --source and the other flags it requires."""
        p = sub.add_parser(name)
        for flag in ("--source",) + required:
            p.add_argument(flag, required=True)
        return p

    command("seeds", "--out")
    command("dictionary", "--text-fuzzer", "--out")
    command("replay", "--work", "--text-fuzzer", "--bytecode-fuzzer")

    p = command("campaign", "--work", "--fuzz-build")
    p.add_argument("--replay-text", required=True,
                   help="the replaying text target of the normal build")
    p.add_argument("--seconds", type=int, default=600)
    p.add_argument("--jobs", type=int, default=os.cpu_count())
    p.add_argument("--timeout", type=int, default=10)
    p.add_argument("--rss-mb", type=int, default=2048)
    p.add_argument("--targets", default="text,bytecode")
    p.add_argument("flags", nargs="*", help="more libFuzzer flags")

    p = command("triage", "--fuzzer", "--artifacts")
    p.add_argument("--timeout", type=int, default=10)

    for p in sub.choices.values():
        p.add_argument("--llvm-bin", default=LLVM_BIN)
    args = parser.parse_args()
    args.source = os.path.realpath(args.source)
    LLVM_BIN = args.llvm_bin
    if args.command == "seeds":
        print(f"{write_seeds(args.source, args.out)} seeds")
    elif args.command == "dictionary":
        print("%d operations, %d entries" %
              write_dictionary(args.source, args.text_fuzzer, args.out))
    elif args.command == "replay":
        return replay(args)
    elif args.command == "campaign":
        return campaign(args)
    elif args.command == "triage":
        print("\n".join(triage(args.fuzzer, args.artifacts, args.source,
                               args.timeout)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
