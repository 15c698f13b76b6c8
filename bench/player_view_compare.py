#!/usr/bin/python3
"""Compares two captures of bench/player_view.sh, BEFORE and AFTER: every picture pixel for pixel
(ImageMagick's compare -metric AE), the accessibility trees, what Orca said and the opened-files
log as text, the save files byte for byte. A file in one capture and not in the other is a
difference too. Prints every difference and a summary, writes a diff picture (and a text or hex
diff) of each difference to DIFFS (default AFTER/diffs), and exits 1 on any difference, 0 when
the two are the same. log/, diffs/ and meta.txt are not compared.

    bench/player_view_compare.py BEFORE AFTER [DIFFS]
"""

import difflib
import filecmp
import os
import re
import shutil
import subprocess
import sys

NOT_COMPARED = {"log", "diffs", "meta.txt"}
# What a file is, by its folder and its ending.
KINDS = {("pictures", ".png"): "picture", ("pictures", ".txt"): "list of pictures", ("trees", ".txt"): "tree",
         ("orca", ".txt"): "Orca's words", ("saves", ".dat"): "save file", ("saves", ".txt"): "opened files"}
SHOWN_DIFF_LINES = 12
SHOWING = re.compile(r" states=\[[^\]]*\bshowing\b")


def files(root):
    """The compared files of a capture, by their path inside it."""
    found = set()
    for folder, subfolders, names in os.walk(root):
        inside = os.path.relpath(folder, root)
        if inside == ".":
            subfolders[:] = [name for name in subfolders if name not in NOT_COMPARED]
            names = [name for name in names if name not in NOT_COMPARED]
        found.update(os.path.normpath(os.path.join(inside, name)) for name in names)
    return found


def kind(path):
    return KINDS.get((path.split(os.sep)[0], os.path.splitext(path)[1]), "other file")


def differing_pixels(before, after, diff_picture):
    """How many pixels of two pictures of the same size differ, writing a picture of where."""
    result = subprocess.run(["compare", "-metric", "AE", before, after, diff_picture], capture_output=True, text=True)
    if result.returncode not in (0, 1):
        raise RuntimeError(f"compare failed on {before}: {result.stderr.strip()}")
    return int(float(result.stderr.split()[0]))


def picture_size(path):
    """The picture's width x height; an unreadable picture says so."""
    result = subprocess.run(["identify", "-format", "%wx%h", path], capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else "no picture"


def hex_lines(data):
    return [f"{i:08x}  {data[i:i + 16].hex(' ')}  {''.join(chr(b) if 32 <= b < 127 else '.' for b in data[i:i + 16])}"
            for i in range(0, len(data), 16)]


def text_diff(before, after, name):
    with open(before, encoding="utf-8", errors="replace") as f:
        old = f.read().splitlines()
    with open(after, encoding="utf-8", errors="replace") as f:
        new = f.read().splitlines()
    return list(difflib.unified_diff(old, new, f"before/{name}", f"after/{name}", lineterm=""))


def on_screen_lines(diff):
    """Of a tree's differing lines, how many are of objects on screen (showing)."""
    changed = [line for line in diff[2:] if line[:1] in "+-"]
    return len(changed), sum(bool(SHOWING.search(line)) for line in changed)


class Comparison:
    def __init__(self, before, after, diffs):
        self.before, self.after, self.diffs = before, after, diffs
        self.compared = {}
        self.differing = {}

    def report(self, path, what, detail=()):
        self.differing.setdefault(kind(path), []).append(path)
        print(f"DIFFERS  {path}: {what}")
        for line in detail:
            print(f"         {line}")

    def keep(self, path, suffix, lines=None, source=None):
        target = os.path.join(self.diffs, path + suffix)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if source is not None:
            shutil.move(source, target)
        else:
            with open(target, "w", encoding="utf-8") as f:
                f.write("\n".join(lines) + "\n")
        return target

    def compare(self, path):
        before, after = os.path.join(self.before, path), os.path.join(self.after, path)
        self.compared[kind(path)] = self.compared.get(kind(path), 0) + 1
        if filecmp.cmp(before, after, shallow=False):
            return
        if path.endswith(".png"):
            sizes = picture_size(before), picture_size(after)
            if sizes[0] != sizes[1]:
                self.report(path, f"{sizes[0]} pixels before, {sizes[1]} after")
                return
            scratch = os.path.join(self.diffs, ".scratch.png")
            os.makedirs(self.diffs, exist_ok=True)
            count = differing_pixels(before, after, scratch)
            if count == 0:  # the same pixels, written otherwise
                os.remove(scratch)
                return
            picture = self.keep(path, ".diff.png", source=scratch)
            self.report(path, f"{count} pixels differ ({picture})")
        elif path.endswith(".dat"):
            with open(before, "rb") as f:
                old = f.read()
            with open(after, "rb") as f:
                new = f.read()
            diff = list(difflib.unified_diff(hex_lines(old), hex_lines(new), f"before/{path}", f"after/{path}",
                                             lineterm=""))
            kept = self.keep(path, ".diff", diff)
            self.report(path, f"{len(old)} bytes before, {len(new)} after ({kept})", diff[2:2 + SHOWN_DIFF_LINES])
        else:
            diff = text_diff(before, after, path)
            kept = self.keep(path, ".diff", diff)
            what = f"{sum(line[:1] in '+-' for line in diff[2:])} lines differ"
            if kind(path) == "tree":
                changed, shown = on_screen_lines(diff)
                what = f"{changed} lines differ, {shown} of them of objects on screen"
            self.report(path, f"{what} ({kept})", diff[2:2 + SHOWN_DIFF_LINES])

    def run(self):
        before, after = files(self.before), files(self.after)
        for path in sorted(before - after):
            self.report(path, "only in BEFORE")
        for path in sorted(after - before):
            self.report(path, "only in AFTER")
        for path in sorted(before & after):
            self.compare(path)
        print()
        for name in sorted(set(self.compared) | set(self.differing)):
            print(f"{name}: {self.compared.get(name, 0)} compared, {len(self.differing.get(name, []))} differ")
        total = sum(len(paths) for paths in self.differing.values())
        print("no difference" if total == 0 else f"{total} differences, kept in {self.diffs}")
        return total


def stage_line(capture):
    try:
        with open(os.path.join(capture, "meta.txt")) as f:
            meta = dict(line.rstrip("\n").split(": ", 1) for line in f if ": " in line)
    except OSError:
        return "no meta.txt"
    return f"{meta.get('stage', '?')} (commit {meta.get('stage commit', '?')}), captured {meta.get('date', '?')}"


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    before, after = sys.argv[1], sys.argv[2]
    diffs = sys.argv[3] if len(sys.argv) == 4 else os.path.join(after, "diffs")
    for capture in (before, after):
        if not os.path.isdir(capture):
            print(f"{capture} is not a capture folder", file=sys.stderr)
            return 2
    shutil.rmtree(diffs, ignore_errors=True)
    print(f"before: {before}: {stage_line(before)}")
    print(f"after:  {after}: {stage_line(after)}")
    return 1 if Comparison(before, after, diffs).run() else 0


if __name__ == "__main__":
    sys.exit(main())
