#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a project include points against the layers of docs/design.md.

The table under "## Layers" in the design map is the one list of arrows. In each row, the
backticked paths of the first column are the files the row holds (`ui/` a folder, `sim/walkmodel.*`
a pattern); the backticked paths of the last column are rows it may include, named by any of
their paths; anything else in a cell is prose. A file belongs to the row of its most specific
path (a pattern before a folder, a longer folder before a shorter one) and may include its own
row's headers too. Every C++ file must belong to a row, so a new folder needs its arrows first.

Usage: checklayers.py SOURCE_ROOT
"""
import fnmatch
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
BACKTICKED = re.compile(r"`([^`]+)`")


def paths_in(cell):
    return [p for p in BACKTICKED.findall(cell) if "/" in p]


def read_layers(design):
    """Returns the rows of the layer table as (paths, allowed paths)."""
    rows = []
    in_layers = False
    with open(design, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                in_layers = line.strip() == "## Layers"
                continue
            if not in_layers or not line.startswith("|") or line.startswith("|---"):
                continue
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            own = paths_in(cells[0])
            if own:
                rows.append((own, paths_in(cells[-1])))
    return rows


def specificity(path, pattern):
    """How closely pattern names path, or None when it does not."""
    if pattern.endswith("/"):
        return len(pattern) if path.startswith(pattern) else None
    return 10_000 + len(pattern) if fnmatch.fnmatchcase(path, pattern) else None


def row_of(path, rows):
    best, best_score = None, None
    for index, (own, _) in enumerate(rows):
        for pattern in own:
            score = specificity(path, pattern)
            if score is not None and (best_score is None or score > best_score):
                best, best_score = index, score
    return best


def sources(root):
    for folder, dirs, files in os.walk(root):
        # Build folders (anything CMake has configured) and hidden ones hold no sources of ours.
        dirs[:] = sorted(d for d in dirs if not d.startswith(".")
                         and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt")))
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def main():
    root = sys.argv[1]
    rows = read_layers(os.path.join(root, "docs", "design.md"))
    if not rows:
        print("docs/design.md: no layer table under '## Layers'")
        return 1
    faults = []
    allowed = []
    for own, names in rows:
        targets = set()
        for name in names:
            target = next((i for i, (paths, _) in enumerate(rows) if name in paths), None)
            if target is None:
                faults.append(f"docs/design.md: `{name}` in the row of `{own[0]}` names no row")
            else:
                targets.add(target)
        allowed.append(targets)
    folders = {own.split("/")[0] for paths, _ in rows for own in paths}
    checked = 0
    for path in sources(root):
        source_row = row_of(path, rows)
        if source_row is None:
            faults.append(f"{path}: belongs to no row of the layer table")
            continue
        checked += 1
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = f.read()
        for line_number, included in ((text.count("\n", 0, m.start()) + 1, m.group(1))
                                      for m in INCLUDE.finditer(text)):
            if "/" not in included or included.split("/")[0] not in folders:
                continue  # its own header by its bare name, or not one of ours
            target_row = row_of(included, rows)
            if target_row is None:
                faults.append(f"{path}:{line_number}: {included} belongs to no row")
            elif target_row != source_row and target_row not in allowed[source_row]:
                faults.append(f"{path}:{line_number}: {rows[source_row][0][0]} may not include "
                              f"{included} ({rows[target_row][0][0]})")
    for fault in faults:
        print(fault)
    print(f"layers: {checked} files, {len(rows)} rows, {len(faults)} wrong")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
