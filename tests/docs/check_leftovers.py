#!/usr/bin/env python3
"""Checks that the source holds nothing a run left behind: no logs, core dumps, patch rejects,
editor backups, fuzzer findings or build output. The source is what scripts/export-source copies
into the source package: the files git knows and those it would add. Also checks that .gitignore
keeps every kind of leftover out of git, so that the next one is not added by accident.

    tests/docs/check_leftovers.py SOURCE_DIR
"""
import fnmatch
import os
import subprocess
import sys
import tempfile

# Each kind of leftover: what it is, and the file names (any case, in any folder) that mark it.
KINDS = [
    ("a log of a run", ["*.log", "*.log.[0-9]*", "*.log.gz", "nohup.out"]),
    ("a core dump", ["core", "core.[0-9]*", "vgcore.*"]),
    ("a leftover of a patch or a merge", ["*.orig", "*.rej", "*.porig", "*.bak"]),
    ("an editor's backup or swap file", ["*~", "*.swp", "*.swo", ".#*", "#*#"]),
    ("a fuzzer's finding", ["crash-*", "leak-*", "timeout-*", "oom-*", "slow-unit-*"]),
    ("a profile of a run", ["*.profraw", "*.profdata", "*.gcda", "*.gcno", "perf.data", "perf.data.*",
                            "callgrind.out.*", "massif.out.*"]),
    ("build output", ["*.o", "*.a", "*.so", "*.so.[0-9]*", "*.pyc", "CMakeCache.txt",
                      "cmake_install.cmake", "CTestTestfile.cmake", "compile_commands.json",
                      "*.deb", "*.ddeb", "*.changes", "*.buildinfo", "debhelper-build-stamp",
                      "*.substvars", "*.debhelper.log"]),
]
# Folders that only a build or a test run makes: nothing in them belongs to the source.
BUILD_FOLDERS = [
    ("build output", ["build", "build-*", "CMakeFiles", "__pycache__", "Testing", "*_autogen",
                      "debian/.debhelper", "debian/zorrimo", "debian/zorrimo-dbgsym", "debian/tmp"]),
]
# The inputs of the fuzz targets are any bytes at all, so only their names are judged.
CORPUS = "tests/fuzz/corpus/"
ELF_MAGIC = b"\x7fELF"
ELF_TYPES = {1: "an object file", 2: "a program", 3: "a shared library or a program", 4: "a core dump"}


def elf_kind(head):
    """What an ELF file is, from its first 18 bytes; None for any other file."""
    if not head.startswith(ELF_MAGIC) or len(head) < 18:
        return None
    little = head[5] == 1
    kind = int.from_bytes(head[16:18], "little" if little else "big")
    return ELF_TYPES.get(kind, "an ELF file")


def leftover(path, head):
    """Why the file at `path` (relative, with /) whose first bytes are `head` is a leftover of a
    run; None when it is not one."""
    parts = path.lower().split("/")
    for kind, patterns in KINDS:
        if any(fnmatch.fnmatchcase(parts[-1], pattern.lower()) for pattern in patterns):
            return kind
    for kind, patterns in BUILD_FOLDERS:
        for pattern in patterns:
            depth = pattern.count("/") + 1
            for end in range(depth, len(parts)):
                if fnmatch.fnmatchcase("/".join(parts[end - depth:end]), pattern.lower()):
                    return f"{kind} (in {pattern}/)"
    if not path.startswith(CORPUS):
        kind = elf_kind(head)
        if kind:
            return f"{kind} (an ELF file)"
    return None


# The rules on their own, so that a rule that stopped matching shows here and not by a leftover
# slipping through: names that must be caught, with the first bytes of the file, and names of the
# source that must pass.
CORE_HEAD = ELF_MAGIC + bytes([2, 1, 1]) + bytes(9) + bytes([4, 0])
PROGRAM_HEAD = ELF_MAGIC + bytes([2, 1, 1]) + bytes(9) + bytes([3, 0])
CAUGHT = [
    ("forky-desk.log", b"bash: line 73"),
    ("docs/Stage.LOG", b""),
    ("tests/e2e/run.log.1", b""),
    ("core", CORE_HEAD),
    ("tests/core.4711", b""),
    ("notes.txt", CORE_HEAD),
    ("assets/icons/icon", PROGRAM_HEAD),
    ("music/fluid_synth.cpp.orig", b""),
    ("debian/control.rej", b""),
    ("README.md~", b""),
    ("scripts/.install-deps.swp", b""),
    ("crash-da39a3ee5e6b4b0d3255bfef95601890afd80709", b""),
    ("tests/fuzz/corpus/save_file/leak-0a1b", b""),
    ("default.profraw", b""),
    ("engine/board.cpp.o", b""),
    ("build/zorrimo/zorrimo", b""),
    ("tests/music/__pycache__/x.cpython-311.pyc", b""),
    ("tests/e2e/CMakeFiles/e2e.dir/flags.make", b""),
    ("debian/zorrimo/usr/games/zorrimo", b""),
    ("debian/debhelper-build-stamp", b""),
    ("zorrimo_1.0_amd64.deb", b"!<arch>"),
]
PASSED = [
    ("Makefile", b"# The two"),
    ("CMakeLists.txt", b"cmake_minimum"),
    ("debian/changelog", b"zorrimo (1.0)"),
    ("debian/source/lintian-overrides", b"# An input"),
    ("tests/tools/debian-root.sh", b"# shellcheck"),
    ("tests/fuzz/corpus/save_file/b1d804396f97878ea27b34d70fae39eb6db4b12b", b"3\r\r\n"),
    ("tests/fuzz/corpus/soundfont_cut/ff00", CORE_HEAD),
    ("assets/Geluid/daysof49.mid", b"MThd"),
    ("scripts/build-package", b"#!/usr/bin/env bash"),
    ("tests/fuzz/corpus/midi_instruments/daysof49.mid", b"MThd"),
]


def check_rules():
    problems = []
    for path, head in CAUGHT:
        if not leftover(path, head):
            problems.append(f"the rules no longer catch {path}")
    for path, head in PASSED:
        why = leftover(path, head)
        if why:
            problems.append(f"the rules take {path} for {why}")
    return problems


def git_command(root, scratch):
    """git for the source at `root`: its own repository, or outside a checkout of its own (a copy in a
    clean root, an unpacked source package) a throwaway one in `scratch`, so that the tree's
    .gitignore still tells a run's output from the source."""
    inside = subprocess.run(["git", "-C", root, "rev-parse", "--show-toplevel"], capture_output=True, text=True)
    if inside.returncode == 0 and os.path.realpath(inside.stdout.strip()) == os.path.realpath(root):
        return ["git", "-C", root]
    subprocess.run(["git", "init", "-q", "--bare", scratch], check=True)
    return ["git", "-C", root, f"--git-dir={scratch}", f"--work-tree={root}"]


def source_files(root, git):
    """The files of the source as scripts/export-source copies them: those git knows and those it
    would add, each with its first bytes."""
    listed = subprocess.run(git + ["ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            capture_output=True, check=True)
    files = []
    for path in listed.stdout.decode("utf-8", "surrogateescape").split("\0"):
        full = os.path.join(root, path)
        if not path or not os.path.lexists(full):  # deleted, not yet committed
            continue
        head = b""
        if os.path.isfile(full) and not os.path.islink(full):
            with open(full, "rb") as f:
                head = f.read(18)
        files.append((path, head))
    return files


def check_source(files):
    names = {path for path, _ in files}
    # A listing that went wrong must not pass as a clean source.
    if not {"Makefile", "debian/control", "scripts/export-source"} <= names:
        return [f"git listed {len(files)} files, not the source"]
    return [f"{path}: {why}, left behind; it would ship in the source package. Take it out (git rm, "
            f"or delete it) and keep such files out with .gitignore"
            for path, head in sorted(files) if (why := leftover(path, head))]


def check_ignored(git):
    """An example of every kind of leftover, in the top folder and deeper, must be one that git
    ignores. Those known by their bytes alone have names git cannot tell from the source's."""
    examples = [path for path, _ in CAUGHT if leftover(path, b"")]
    asked = subprocess.run(git + ["check-ignore", "--no-index", "--stdin", "-z"],
                           input="\0".join(examples) + "\0", capture_output=True, text=True)
    if asked.returncode not in (0, 1):
        return [f"git check-ignore failed: {asked.stderr.strip()}"]
    ignored = set(asked.stdout.split("\0"))
    return [f".gitignore does not keep out {path} ({leftover(path, b'')}): add a pattern for it"
            for path in examples if path not in ignored]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
    with tempfile.TemporaryDirectory(prefix="zorrimo-leftovers-") as scratch:
        git = git_command(root, scratch)
        files = source_files(root, git)
        problems = check_rules() + check_source(files) + check_ignored(git)
    for problem in problems:
        print(problem)
    print(f"{len(files)} files of the source checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
