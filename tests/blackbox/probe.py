#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads what an X window shows, so that a scenario can check the state it has reached.

  probe.py WINDOW colour X Y            the colour at (X, Y) as rrggbb
  probe.py WINDOW first RRGGBB X Y0 Y1  the first y from Y0 to Y1 where column X has that
                                        colour, or -1
Coordinates are window pixels.
"""
import ctypes
import sys

Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


def shift_of(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift


class Shot:
    """One picture of the window, taken when made."""

    def __init__(self, window):
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XGetImage.restype = ctypes.POINTER(XImage)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        display = x11.XOpenDisplay(None)
        if not display:
            sys.exit("no display")
        x11.XSync(display, 0)
        image = x11.XGetImage(display, window, 0, 0, 1024, 687, ALL_PLANES, Z_PIXMAP)
        if not image:
            sys.exit("the window could not be read")
        self.image = image.contents
        if self.image.bits_per_pixel != 32:
            sys.exit("unexpected pixel format: %d bits" % self.image.bits_per_pixel)

    def colour(self, x, y):
        image = self.image
        offset = y * image.bytes_per_line + x * 4
        value = int.from_bytes(bytes(image.data[offset:offset + 4]),
                               "little" if image.byte_order == 0 else "big")
        channels = [(value & mask) >> shift_of(mask)
                    for mask in (image.red_mask, image.green_mask, image.blue_mask)]
        return "%02x%02x%02x" % tuple(channels)


def main():
    window, command, args = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    shot = Shot(window)
    if command == "colour":
        print(shot.colour(int(args[0]), int(args[1])))
    elif command == "first":
        wanted, x, y0, y1 = args[0].lower(), int(args[1]), int(args[2]), int(args[3])
        print(next((y for y in range(y0, y1 + 1) if shot.colour(x, y) == wanted), -1))
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
