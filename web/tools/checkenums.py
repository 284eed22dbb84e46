#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when an enumeration the page's runtime shares with the program (web/page/runtime/state.js)
differs from the C++ one it copies: a name missing on either side, or another value.

Usage: checkenums.py [ROOT]
"""
import pathlib
import re
import sys

# Each JS enumeration, the C++ one it copies, and the C++ names the page never receives.
SHARED = [
    ("Kind", "runtime/formdesign.h", "Kind", set()),
    ("Property", "runtime/controls.h", "Property", set()),
    ("Event", "web/bridge.h", "EventKind", {"None"}),
    ("Keys", "runtime/window.h", "Key", {"Other"}),
]
STATE = "web/page/runtime/state.js"


def cpp_enum(text, name):
    """The enumerators of `enum class name` in text, with their values."""
    text = re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)
    found = re.search(r"enum\s+class\s+" + name + r"\b[^{;]*\{(.*?)\}", text, flags=re.S)
    if not found:
        return None
    values, next_value = {}, 0
    for entry in filter(None, (e.strip() for e in found.group(1).split(","))):
        key, _, value = (part.strip() for part in entry.partition("="))
        next_value = int(value, 0) if value else next_value
        values[key] = next_value
        next_value += 1
    return values


def js_enum(text, name):
    """The members of `const name = { ... };` in text, with their values."""
    found = re.search(r"^const\s+" + name + r"\s*=\s*\{(.*?)\};", text, flags=re.S | re.M)
    if not found:
        return None
    return {key: int(value, 0) for key, value in re.findall(r"(\w+)\s*:\s*(\w+)", found.group(1))}


def differences(root):
    state = (root / STATE).read_text(encoding="utf-8")
    for js_name, header, cpp_name, left_out in SHARED:
        js = js_enum(state, js_name)
        cpp = cpp_enum((root / header).read_text(encoding="utf-8"), cpp_name)
        if js is None or cpp is None:
            where = STATE if js is None else header
            yield f"{where}: no enumeration {js_name if js is None else cpp_name}"
            continue
        for key in sorted(set(js) | set(cpp) - left_out, key=lambda k: cpp.get(k, js.get(k))):
            if key not in cpp:
                yield f"{STATE}: {js_name}.{key} is not in {cpp_name} of {header}"
            elif key not in js:
                yield f"{STATE}: {js_name} lacks {key} = {cpp[key]} of {cpp_name} in {header}"
            elif js[key] != cpp[key]:
                yield f"{STATE}: {js_name}.{key} is {js[key]}, but {cpp_name}::{key} is {cpp[key]} in {header}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    found = list(differences(root))
    for line in found:
        print(line, file=sys.stderr)
    if found:
        sys.exit(1)
    print(f"enumerations: the page's {', '.join(s[0] for s in SHARED)} agree with the program's")


if __name__ == "__main__":
    main()
