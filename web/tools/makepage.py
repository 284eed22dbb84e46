#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the one-file page: the program's script (wasm inside), the page's runtime and style, the
landscape as a PNG, a subset of the font with only the characters the page can show or a teacher
may type, and the licence texts.

Usage: makepage.py ROOT PROGRAM_JS FONT_FILE FONT_LICENCE OUT_HTML

web/tools/checkruntime.py joins the runtime with runtime_script() for the type check.
"""
import base64
import html
import io
import json
import pathlib
import re
import struct
import sys
import zlib

FAMILY = "HireiGothic"
# The page's runtime, one file a job (web/page/runtime/), joined in this order into one scope.
RUNTIME_PARTS = ["state", "measures", "wait", "layers", "picture", "controls", "combobox", "picturebox",
                 "build", "keys", "touchareas", "fullscreen", "tools", "leaving", "end", "startup", "news", "probe",
                 "api"]
RUNTIME_HEAD = """// The browser's window runtime: the form's controls as HTML elements and canvas items, the queue
// of input events, and the one wait in which the program's call stack sleeps. The program calls
// in through web/bridge.cpp; input handlers here only queue events and wake the wait.
"use strict";

const hireiPage = (() => {
"""
# Where the texts the page shows come from; every character in them goes into the font.
TEXT_SOURCES = ["lesson", "sim", "run", "web/page"]
# What a teacher may type besides: ASCII and the full-width number characters.
TYPED = "".join(chr(c) for c in range(0x20, 0x7F)) + "０１２３４５６７８９．－＋　"


def shown_characters(root):
    chars = set(TYPED)
    for folder in TEXT_SOURCES:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in {".cpp", ".h", ".js", ".html", ".css"}:
                chars.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7E)
    return "".join(sorted(c for c in chars if c.isprintable() or c == "\u3000"))


def font_subset(font_file, text):
    """The face's glyphs for text, renamed as its licence asks of a changed font, as WOFF2."""
    # Imported here, so that the type check can join the runtime without the font tools.
    from fontTools import subset
    from fontTools.ttLib import TTFont
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    # The face's own date kept, so that the same sources build the same page.
    font = TTFont(font_file, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 6, 16, 17, 18, 21, 22):
            record.string = FAMILY if record.nameID != 6 else FAMILY + "-Regular"
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out)
    return out.getvalue()


def font_metrics(font_file):
    """The face's ascent and descent per em as the desktop's font engine reads them: the OS/2
    table's typographic values where the face asks for them, else its Windows values."""
    from fontTools.ttLib import TTFont
    font = TTFont(font_file)
    em = font["head"].unitsPerEm
    os2 = font["OS/2"]
    if os2.fsSelection & (1 << 7):
        ascent, descent = os2.sTypoAscender, -os2.sTypoDescender
    else:
        ascent, descent = os2.usWinAscent, os2.usWinDescent
    return json.dumps({"ascent": ascent / em, "descent": descent / em})


def runtime_script(page):
    parts = [(page / "runtime" / f"{name}.js").read_text(encoding="utf-8") for name in RUNTIME_PARTS]
    return RUNTIME_HEAD + "\n".join(parts) + "})();\n"


def png_of_ppm(data):
    """A binary portable pixmap (P6, maxval 255) as PNG bytes."""
    fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height, maxval = (int(v) for v in fields.groups())
    if maxval != 255:
        raise SystemExit("the landscape must have 8-bit channels")
    pixels = data[fields.end():fields.end() + width * height * 3]
    rows = b"".join(b"\0" + pixels[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    root, program, font_file, font_licence, out = (pathlib.Path(a) for a in sys.argv[1:6])
    page = root / "web" / "page"
    program_js = program.read_text(encoding="utf-8")
    runtime_js = runtime_script(page)
    for script in (program_js, runtime_js):
        if "</script" in script.lower():
            raise SystemExit("a script holds </script> and cannot be inlined")
    values = {
        "TITLE": "",  # the program sets the window title from the design
        "STYLE": (page / "page.css").read_text(encoding="utf-8"),
        "FONT": base64.b64encode(font_subset(font_file, shown_characters(root))).decode(),
        "LANDSCAPE": base64.b64encode(png_of_ppm((root / "assets" / "landscape.ppm").read_bytes())).decode(),
        "COPYING": html.escape((root / "COPYING").read_text(encoding="utf-8")),
        "FONT_LICENCE": html.escape(font_licence.read_text(encoding="utf-8")),
        "FONT_METRICS": font_metrics(font_file),
        "RUNTIME": runtime_js,
        "PROGRAM": program_js,
    }
    template = (page / "page.html").read_text(encoding="utf-8")
    out.write_text(re.sub(r"@([A-Z_]+)@", lambda m: values[m.group(1)], template), encoding="utf-8")


if __name__ == "__main__":
    main()
