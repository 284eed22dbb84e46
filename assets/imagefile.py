# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes 8-bit PNG files and binary pixmaps with the standard library only, for this project."""
import struct
import zlib

RGB = 2
RGBA = 6


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, colour_type, rows):
    """rows: one bytes object per scanline, RGB or RGBA as colour_type says."""
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)  # no interlace
    raw = b"".join(b"\x00" + row for row in rows)  # filter type 0 on every scanline
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_chunk(b"IHDR", header))
        f.write(_chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(_chunk(b"IEND", b""))


def write_ppm(path, width, height, rows):
    """A binary portable pixmap: the program reads it without an image format plugin."""
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        f.write(b"".join(rows))
