#!/usr/bin/env python3
"""Checks that what the README and the pages of docs/ tell a reader to type works on a clean clone:
every make target they name exists and `make -n` accepts the command as written, every path into
the repository they name exists (a command among them is executable), every ctest label they name is
given to some test, and every link leads to a file and a heading that are there.

    tests/docs/check_docs.py SOURCE_DIR
"""
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
# What the build makes is not in a clean clone; these folders are checked against the Makefile.
BUILD_FOLDERS = ("build", "build-fuzz")
SEPARATORS = re.compile(r"\s*(?:&&|\|\||;|\|)\s*")
ASSIGNMENT = re.compile(r"^[A-Z_][A-Z0-9_]*=")

problems = []


def pages():
    docs = os.path.join(ROOT, "docs")
    return ["README.md"] + sorted(
        os.path.join("docs", name) for name in os.listdir(docs) if name.endswith(".md"))


def make_targets():
    with open(os.path.join(ROOT, "Makefile"), encoding="utf-8") as makefile:
        text = makefile.read()
    targets = set()
    for line in text.splitlines():
        match = re.match(r"^([A-Za-z0-9_.-]+(?:\s+[A-Za-z0-9_.-]+)*)\s*:(?!=)", line)
        if match and not line.startswith(".PHONY"):
            targets.update(match.group(1).split())
    for folder_variable, folder in (("BUILD", "build"), ("FUZZ_BUILD", "build-fuzz")):
        if not re.search(rf"^{folder_variable} \?= {folder}$", text, re.M):
            problems.append(f"Makefile: {folder_variable} is not {folder}, as the pages say")
    return targets


def ctest_labels():
    labels = set()
    for folder, _, files in os.walk(os.path.join(ROOT, "tests")):
        if "CMakeLists.txt" in files:
            with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as cmake:
                for match in re.finditer(r"LABELS\s+\"?([\w;]+)", cmake.read()):
                    labels.update(match.group(1).split(";"))
    return labels


def top_level_entries():
    return {name for name in os.listdir(ROOT) if not name.startswith("build")} - {".git"}


TOP = top_level_entries()


def is_repository_path(token):
    if "/" not in token or any(c in token for c in "*<>$~{}() ") or token.startswith(("/", "./build")):
        return False
    first = token.split("/", 1)[0]
    return first in TOP


def check_path(page, token, executable=False):
    path = os.path.join(ROOT, token.split("#", 1)[0])
    if not os.path.exists(path):
        problems.append(f"{page}: {token} does not exist")
    elif executable and not os.access(path, os.X_OK):
        problems.append(f"{page}: {token} is not executable")


def check_command(page, command, targets, labels):
    try:
        words = shlex.split(command, comments=True)
    except ValueError:
        problems.append(f"{page}: cannot read the command {command!r}")
        return
    while words and ASSIGNMENT.match(words[0]):
        words.pop(0)
    if not words or words[0] in ("sudo",):
        return
    program, arguments = words[0], words[1:]
    if program == "make":
        named = [w for w in arguments if not w.startswith("-") and not ASSIGNMENT.match(w)]
        for target in named:
            if target not in targets:
                problems.append(f"{page}: make has no target {target}")
        if all(t in targets for t in named):
            dry = subprocess.run(["make", "-n", "-s", "-C", ROOT] + arguments, capture_output=True, text=True)
            if dry.returncode != 0:
                problems.append(f"{page}: `{command}` fails under make -n: {dry.stderr.strip()}")
        return
    if program == "cd":
        folder = arguments[0] if arguments else ""
        if folder not in BUILD_FOLDERS:
            check_path(page, folder)
        return
    if program == "ctest":
        for option, value in zip(arguments, arguments[1:]):
            if option in ("-L", "-LE") and value not in labels:
                problems.append(f"{page}: no test has the ctest label {value}")
        return
    if "/" in program and not program.startswith(BUILD_FOLDERS):
        check_path(page, program, executable=True)
    for token in arguments:
        if is_repository_path(token):
            check_path(page, token)


def heading_anchors(page):
    anchors = set()
    with open(os.path.join(ROOT, page), encoding="utf-8") as text:
        for line in text:
            match = re.match(r"^#+\s+(.*)", line)
            if match:
                slug = re.sub(r"[^\w\- ]", "", match.group(1).strip().lower()).replace(" ", "-")
                anchors.add(slug)
    return anchors


def check_link(page, target):
    if re.match(r"^[a-z]+:", target):
        return
    path, _, anchor = target.partition("#")
    linked = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
    if not os.path.exists(os.path.join(ROOT, linked)):
        problems.append(f"{page}: the link to {target} leads nowhere")
    elif anchor and linked.endswith(".md") and anchor not in heading_anchors(linked):
        problems.append(f"{page}: {linked} has no heading #{anchor}")


def check_page(page, targets, labels):
    with open(os.path.join(ROOT, page), encoding="utf-8") as text:
        lines = text.read().splitlines()
    in_block = False
    shell_block = False
    for line in lines:
        fence = re.match(r"^```(\w*)", line)
        if fence:
            in_block = not in_block
            shell_block = in_block and fence.group(1) in ("sh", "bash", "")
            continue
        if in_block:
            if shell_block:
                for command in SEPARATORS.split(line.strip()):
                    if command:
                        check_command(page, command, targets, labels)
            continue
        for target in re.findall(r"\]\(([^)\s]+)\)", line):
            check_link(page, target)
        for span in re.findall(r"`([^`]+)`", line):
            if span.startswith("make "):
                check_command(page, span, targets, labels)
            elif is_repository_path(span):
                check_path(page, span)


def main():
    targets = make_targets()
    labels = ctest_labels()
    checked = pages()
    for page in checked:
        check_page(page, targets, labels)
    for problem in problems:
        print(problem)
    print(f"{len(checked)} pages checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
