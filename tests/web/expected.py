# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the desktop tests' table of where every overlay stands (tests/support/expectedoverlays.h),
so that the page is held to the very same numbers."""
import re

from pagedriver import ROOT

FIELD = re.compile(r"o\.(\w+) = (\{[^}]*\}|\"[^\"]*\");")
FUNCTION = re.compile(r"inline Overlays (\w+)\(\)\s*\{(.*?)\n\}", re.DOTALL)
BASE = re.compile(r"Overlays o = (\w+)\(\);")


def overlays():
    """Each moment's explicitly written fields: lines as (x1, y1, x2, y2), texts, positions."""
    source = (ROOT / "tests" / "support" / "expectedoverlays.h").read_text(encoding="utf-8")
    moments = {}
    for name, body in FUNCTION.findall(source):
        base = BASE.search(body)
        fields = dict(moments.get(base.group(1), {})) if base else {}
        for key, value in FIELD.findall(body):
            if value.startswith('"'):
                fields[key] = value[1:-1]
            else:
                fields[key] = tuple(float(v) for v in value[1:-1].split(","))
        moments[name] = fields
    return moments
