#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Type-checks the page's runtime as the page runs it: its parts joined by makepage.py into one
scope, with tsc over their JSDoc types and web/page/globals.d.ts. Each error is told at its line
in its part. Exits non-zero on any error.

Usage: checkruntime.py [ROOT]
"""
import pathlib
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import makepage

# The checks of --strict but two: parameters may go untyped (their uses are checked where the
# type is inferred) and null is left to the runtime, whose values are set once at build().
OPTIONS = ["--allowJs", "--checkJs", "--noEmit", "--target", "es2022", "--lib", "es2022,dom,dom.iterable",
           "--strict", "--noImplicitAny", "false", "--strictNullChecks", "false",
           "--noUnusedLocals", "--noUnusedParameters", "--noImplicitReturns", "--noFallthroughCasesInSwitch"]


def part_lines(page):
    """Where each line of the joined runtime comes from, as (part, line in it), by line number."""
    origin = [None] * makepage.RUNTIME_HEAD.count("\n")
    for name in makepage.RUNTIME_PARTS:
        text = (page / "runtime" / f"{name}.js").read_text(encoding="utf-8")
        origin += [(f"web/page/runtime/{name}.js", n + 1) for n in range(text.count("\n") + 1)]
    return origin


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    page = root / "web" / "page"
    with tempfile.TemporaryDirectory() as folder:
        joined = pathlib.Path(folder) / "runtime.js"
        joined.write_text(makepage.runtime_script(page), encoding="utf-8")
        try:
            result = subprocess.run(["tsc", *OPTIONS, str(joined), str(page / "globals.d.ts")],
                                    capture_output=True, text=True, cwd=root)
        except FileNotFoundError:
            sys.exit("tsc is missing: scripts/setup.sh installs it (Debian's node-typescript)")
    origin = part_lines(page)

    def located(match):
        where = origin[int(match.group(1)) - 1] if int(match.group(1)) <= len(origin) else None
        return f"{where[0]}:{where[1]}:{match.group(2)}" if where else match.group(0)

    report = re.sub(r"^\S*runtime\.js\((\d+),(\d+)\)", located, result.stdout + result.stderr, flags=re.M)
    errors = len(re.findall(r"error TS\d+", report))
    if result.returncode != 0:
        print(report, end="")
        print(f"tsc: {errors} errors in the page's runtime", file=sys.stderr)
        sys.exit(1)
    print(f"tsc: the page's runtime ({len(makepage.RUNTIME_PARTS)} parts) type-checks")


if __name__ == "__main__":
    main()
