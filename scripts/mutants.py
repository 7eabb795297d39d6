#!/usr/bin/env python3
"""The mutation check: every mutant in tests/mutants must be killed.

A mutant is a deliberate fault a user would meet, one file each,
tests/mutants/NAME.mutant:

    # the fault as a user would meet it
    file: path/relative/to/the/repository
    tests: a ctest -R regular expression naming the tests that kill it
    <<<<<<< find
    exact text, occurring exactly once in that file
    =======
    the replacement text
    >>>>>>> replace

For each mutant this applies the edit in a scratch copy of the tree
(build-mutants/tree, the working tree as it is now, uncommitted changes
too), builds only the test programs its tests run (one build directory,
kept between mutants and runs), runs `ctest -R TESTS` and puts the edit
back. A mutant is killed when one of its tests fails (a crash or a time-out
counts), SURVIVED when they all pass, BROKEN when its file is malformed,
its text is not there exactly once, it does not compile or its tests name
no test. Before the mutants the same tests run on the unmutated tree, which
must pass.

    scripts/mutants.sh               every mutant
    scripts/mutants.sh NAME...       only these (file names without .mutant)

Exit status 0 when every mutant was killed, 1 otherwise, 2 when the tests
fail without any mutant. MUTANTS_JOBS sets the build's and ctest's jobs
(default 2), MUTANTS_TIMEOUT a test's seconds (default 600).
"""

import json
import os
import re
import shutil
import subprocess
import sys
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MUTANTS = ROOT / "tests" / "mutants"
SCRATCH = ROOT / "build-mutants"
TREE = SCRATCH / "tree"
# Inside the copy as build/ is inside the repository, so ccache finds the
# same relative paths as in an ordinary build (with CCACHE_BASEDIR set).
BUILD = TREE / "build"
LOGS = SCRATCH / "logs"
JOBS = os.environ.get("MUTANTS_JOBS", "2")
TIMEOUT = os.environ.get("MUTANTS_TIMEOUT", "600")
# The test programs built before the first listing of the tests.
TEST_PROGRAMS = ["core_tests", "fault_tests", "gui_tests", "gui_fault_tests", "stress_test",
                 "command_line_test", "icon_test"]


class Broken(Exception):
    """A mutant that cannot be tried, and why."""


@dataclass
class Mutant:
    name: str
    fault: str
    file: str
    tests: str
    find: bytes
    replace: bytes


def parse(path: Path) -> Mutant:
    lines = path.read_text(encoding="utf-8").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    fields = {}
    fault = ""
    at = 0
    while at < len(lines) and lines[at] != "<<<<<<< find":
        line = lines[at]
        at += 1
        if line.startswith("#"):
            fault = fault or line[1:].strip()
            continue
        if not line.strip():
            continue
        key, sep, value = line.partition(":")
        if not sep or key.strip() not in ("file", "tests"):
            raise Broken(f"line {at}: expected 'file:' or 'tests:', found {line!r}")
        fields[key.strip()] = value.strip()
    for key in ("file", "tests"):
        if not fields.get(key):
            raise Broken(f"no '{key}:' line")
    if at == len(lines):
        raise Broken("no '<<<<<<< find' line")
    try:
        middle = lines.index("=======", at + 1)
        end = lines.index(">>>>>>> replace", middle + 1)
    except ValueError:
        raise Broken("no '=======' and '>>>>>>> replace' after the find text") from None
    if any(line.strip() for line in lines[end + 1 :]):
        raise Broken("text after '>>>>>>> replace'")
    find = "\n".join(lines[at + 1 : middle])
    if not find:
        raise Broken("the find text is empty")
    return Mutant(
        name=path.stem,
        fault=fault,
        file=fields["file"],
        tests=fields["tests"],
        find=find.encode("utf-8"),
        replace="\n".join(lines[middle + 1 : end]).encode("utf-8"),
    )


def write(path: Path, data: bytes) -> None:
    """Writes the file with the time of now, so the build sees it changed."""
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def sync_tree() -> None:
    """Brings the copy to the working tree: tracked and new files, as they
    are now. Only files whose bytes differ are written, so the build
    directory's objects of the others stay valid."""
    listed = subprocess.run(
        ["git", "ls-files", "-co", "--exclude-standard", "-z"],
        cwd=ROOT, check=True, capture_output=True,
    ).stdout.decode().split("\0")
    wanted = set()
    for name in filter(None, listed):
        source = ROOT / name
        if not source.is_file():
            continue  # deleted but not yet staged
        wanted.add(name)
        data = source.read_bytes()
        target = TREE / name
        if not target.is_file() or target.read_bytes() != data:
            write(target, data)
            target.chmod(source.stat().st_mode & 0o777)
    for path in sorted(TREE.rglob("*"), reverse=True):
        relative = path.relative_to(TREE)
        if relative.parts[0] == "build":
            continue
        if path.is_file() and str(relative) not in wanted:
            path.unlink()
        elif path.is_dir() and not any(path.iterdir()):
            path.rmdir()


def run(command, log=None, cwd=None) -> int:
    if log is None:
        return subprocess.run(command, cwd=cwd).returncode
    with open(log, "a") as out:
        out.write("$ " + " ".join(command) + "\n")
        out.flush()
        return subprocess.run(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT).returncode


def configure() -> None:
    if (BUILD / "build.ninja").exists():
        return
    command = [
        "cmake", "-S", str(TREE), "-B", str(BUILD), "-G", "Ninja",
        "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DTARROWBY_TESTS=ON", "-DTARROWBY_WERROR=ON",
        "-DTARROWBY_BENCHMARKS=OFF",
    ]
    if shutil.which("ccache"):
        command.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
    if run(command) != 0:
        sys.exit("mutants: cmake failed on the unmutated tree")


def build(targets, log=None) -> bool:
    return run(["cmake", "--build", str(BUILD), "-j", JOBS, "--target", *targets], log) == 0


def tests_of(regex: str):
    """The tests `ctest -R regex` runs, and the targets that build them."""
    listing = subprocess.run(
        ["ctest", "--test-dir", str(BUILD), "-R", regex, "--show-only=json-v1"],
        capture_output=True, check=True,
    ).stdout.decode(errors="replace")
    # A test program built anew lists its tests first, and may say so.
    tests = json.loads(listing[listing.find("{\n") :]).get("tests", [])
    targets = set()
    for test in tests:
        command = test.get("command") or [""]
        program = Path(command[0])
        inside = str(program).startswith(str(BUILD))
        if not inside or program.name.endswith("_NOT_BUILT") or test["name"].endswith("_NOT_BUILT"):
            targets.add("all")  # a script, or a program not built yet
        else:
            targets.add(program.name)
    return [t["name"] for t in tests], sorted(targets)


def union(regexes) -> str:
    """One regular expression matching what any of them matches. ctest's
    expressions do not nest alternatives in groups well: a plain
    alternation of each one's alternatives, each kept once."""
    parts = []
    for regex in regexes:
        pieces = regex.split("|") if "(" not in regex else [regex]
        parts += [piece for piece in pieces if piece not in parts]
    return "|".join(parts)


def run_tests(regex: str, log: Path):
    """Runs the tests; the names of those that failed."""
    failed_log = BUILD / "Testing" / "Temporary" / "LastTestsFailed.log"
    failed_log.unlink(missing_ok=True)
    code = run(
        ["ctest", "--test-dir", str(BUILD), "-R", regex, "-j", JOBS, "--timeout", TIMEOUT,
         "--output-on-failure"],
        log,
    )
    failed = []
    if failed_log.exists():
        for line in failed_log.read_text().splitlines():
            # A parameterized test's name carries "  # GetParam() = ...".
            failed.append(line.split(":", 1)[-1].split("  # ")[0])
    if code != 0 and not failed:
        failed = ["ctest failed (see the log)"]
    return failed


def check(mutant: Mutant) -> str:
    """The verdict on one mutant: the tests that killed it, SURVIVED or BROKEN."""
    log = LOGS / f"{mutant.name}.log"
    log.unlink(missing_ok=True)
    target = TREE / mutant.file
    if not target.is_file():
        return f"BROKEN: no file {mutant.file}"
    original = target.read_bytes()
    found = original.count(mutant.find)
    if found != 1:
        return f"BROKEN: the find text occurs {found} times in {mutant.file}"
    names, targets = tests_of(mutant.tests)
    if not names:
        return f"BROKEN: no test matches {mutant.tests!r}"
    write(target, original.replace(mutant.find, mutant.replace))
    try:
        if not build(targets, log):
            return f"BROKEN: does not build (see {log.relative_to(ROOT)})"
        failed = run_tests(mutant.tests, log)
    finally:
        write(target, original)  # newer than the mutant's objects: rebuilt next time
    if not failed:
        return "SURVIVED"
    shown = ", ".join(failed[:4]) + (f" and {len(failed) - 4} more" if len(failed) > 4 else "")
    return "killed by " + shown


def main(argv) -> int:
    if any(arg in ("-h", "--help") for arg in argv):
        print(__doc__)
        return 0
    paths = sorted(MUTANTS.glob("*.mutant"))
    if argv:
        wanted = {name.removesuffix(".mutant") for name in argv}
        unknown = wanted - {p.stem for p in paths}
        if unknown:
            sys.exit("mutants: no such mutant: " + ", ".join(sorted(unknown)))
        paths = [p for p in paths if p.stem in wanted]
    if not paths:
        sys.exit("mutants: no mutants in tests/mutants")
    started = time.monotonic()
    LOGS.mkdir(parents=True, exist_ok=True)
    TREE.mkdir(parents=True, exist_ok=True)
    sync_tree()
    configure()
    if not build(TEST_PROGRAMS):
        sys.exit("mutants: the unmutated tree does not build")

    verdicts = {}
    mutants = []
    for path in paths:
        try:
            mutants.append(parse(path))
        except (Broken, UnicodeDecodeError) as problem:
            verdicts[path.stem] = f"BROKEN: {problem}"

    # The tests must pass before any mutant can be said to be killed.
    if mutants:
        regex = union(m.tests for m in mutants)
        _, targets = tests_of(regex)
        baseline = LOGS / "unmutated.log"
        baseline.unlink(missing_ok=True)
        if not build(targets, baseline):
            sys.exit("mutants: the unmutated tree does not build")
        failed = run_tests(regex, baseline)
        if failed:
            print("The tests fail without any mutant: " + ", ".join(failed), file=sys.stderr)
            print(f"(see {baseline.relative_to(ROOT)})", file=sys.stderr)
            return 2

    for mutant in mutants:
        print(f"{mutant.name} ...", end="", flush=True)
        verdicts[mutant.name] = check(mutant)
        print(" " + verdicts[mutant.name], flush=True)

    print()
    print("| mutant | verdict |")
    print("|---|---|")
    for name in sorted(verdicts):
        print(f"| {name} | {verdicts[name]} |")
    minutes = (time.monotonic() - started) / 60
    bad = [n for n, v in verdicts.items() if not v.startswith("killed")]
    print(f"\n{len(verdicts) - len(bad)} of {len(verdicts)} killed in {minutes:.0f} minutes")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
