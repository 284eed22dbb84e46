#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draw the application icon and write it to icons/: hirei.svg and hirei-<N>.png.

The icon is the lesson's distance-time graph: two straight lines rising from the origin of
a small grid, the steeper one ending in Ｐさん's yellow disc, the flatter one in Ｑさん's
cyan disc, on a light green rounded square.

One list of shapes describes the picture; the SVG is written from it and the PNGs are
rasterised from it, so the two cannot drift apart. Standard library only, fixed numbers:
running it twice gives identical bytes.
"""

import math
import os

from imagefile import RGBA, write_png

VIEW = 64.0  # the shapes live on a 64 x 64 canvas, scaled to each size
SIZES = (16, 32, 48, 64, 128, 256)
SUPERSAMPLE = 4  # per axis

BACKGROUND = (214, 240, 200)
BORDER = (96, 160, 84)
GRID = (178, 214, 166)
AXIS = (70, 84, 70)
LINE = (0, 0, 0)
P_FILL, P_RIM = (255, 226, 40), (128, 128, 0)  # Ｐさん: yellow, olive rim
Q_FILL, Q_RIM = (40, 220, 240), (20, 60, 200)  # Ｑさん: cyan, blue rim

# At 16 px one pixel is 4 units and pixel centres fall on 2 + 4k: the origin, the grid and
# the axes sit on them so the smallest size stays crisp.
ORIGIN = (14.0, 50.0)
GRID_STEP = 12.0
# P is faster, so its line is the steeper one. The true 4 : 3 slopes lie too close to tell
# apart at 16 px, so the angle between them is widened; the discs end each line well apart.
P_END = (33.0, 15.0)
Q_END = (50.0, 29.0)
DISC = 7.0


def shapes():
    """The icon, back to front, as (kind, geometry, fill, stroke, stroke width)."""
    ox, oy = ORIGIN
    items = [("rrect", (3.0, 3.0, 61.0, 61.0, 11.0), BACKGROUND, BORDER, 2.5)]
    for i in range(1, 4):
        x = ox + i * GRID_STEP
        y = oy - i * GRID_STEP
        items.append(("line", (x, oy, x, 10.0), None, GRID, 2.0))
        items.append(("line", (ox, y, 54.0, y), None, GRID, 2.0))
    items.append(("line", (ox, oy, 54.0, oy), None, AXIS, 4.0))
    items.append(("line", (ox, oy, ox, 10.0), None, AXIS, 4.0))
    for end, fill, rim in ((Q_END, Q_FILL, Q_RIM), (P_END, P_FILL, P_RIM)):
        items.append(("line", (ox, oy) + end, None, LINE, 4.0))
        items.append(("circle", end + (DISC,), fill, rim, 2.0))
    return items


def hex_colour(c):
    return "#%02x%02x%02x" % c


def svg(items):
    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">',
    ]
    for kind, g, fill, stroke, width in items:
        paint = 'fill="%s"' % (hex_colour(fill) if fill else "none")
        if stroke:
            paint += ' stroke="%s" stroke-width="%g"' % (hex_colour(stroke), width)
        if kind == "rrect":
            x0, y0, x1, y1, r = g
            out.append('  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>'
                       % (x0, y0, x1 - x0, y1 - y0, r, paint))
        elif kind == "circle":
            cx, cy, r = g
            out.append('  <circle cx="%g" cy="%g" r="%g" %s/>' % (cx, cy, r, paint))
        else:
            x0, y0, x1, y1 = g
            out.append('  <line x1="%g" y1="%g" x2="%g" y2="%g" %s stroke-linecap="round"/>'
                       % (x0, y0, x1, y1, paint))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def distance(kind, g, x, y):
    """Signed distance from the shape's outline (negative inside), in canvas units."""
    if kind == "rrect":
        x0, y0, x1, y1, r = g
        qx = abs(x - (x0 + x1) / 2) - ((x1 - x0) / 2 - r)
        qy = abs(y - (y0 + y1) / 2) - ((y1 - y0) / 2 - r)
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    if kind == "circle":
        cx, cy, r = g
        return math.hypot(x - cx, y - cy) - r
    # A line has no inside; its stroke is everything near the segment, caps included.
    x0, y0, x1, y1 = g
    dx, dy = x1 - x0, y1 - y0
    t = min(max(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0), 1.0)
    return math.hypot(x - x0 - t * dx, y - y0 - t * dy)


def bounds(kind, g, width):
    """A box outside which the shape paints nothing; skipping it keeps the big sizes quick."""
    if kind == "circle":
        cx, cy, r = g
        x0, y0, x1, y1 = cx - r, cy - r, cx + r, cy + r
    else:
        x0, y0, x1, y1 = min(g[0], g[2]), min(g[1], g[3]), max(g[0], g[2]), max(g[1], g[3])
    m = width / 2
    return x0 - m, y0 - m, x1 + m, y1 + m


def sample(items, boxes, x, y):
    """Colour at a canvas point as SVG paints it: fill, then a stroke centred on the outline."""
    colour = None
    for (kind, g, fill, stroke, width), (x0, y0, x1, y1) in zip(items, boxes):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            continue
        d = distance(kind, g, x, y)
        if fill and d <= 0.0:
            colour = fill
        if stroke and abs(d) <= width / 2:
            colour = stroke
    return colour


def render(items, size):
    rows = []
    scale = VIEW / size
    n = SUPERSAMPLE * SUPERSAMPLE
    boxes = [bounds(kind, g, width if stroke else 0.0) for kind, g, _, stroke, width in items]
    for py in range(size):
        row = bytearray()
        for px in range(size):
            # Sums of alpha-weighted colour, so edges against transparency do not darken.
            total = [0.0, 0.0, 0.0]
            covered = 0
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    c = sample(items, boxes, (px + (sx + 0.5) / SUPERSAMPLE) * scale,
                               (py + (sy + 0.5) / SUPERSAMPLE) * scale)
                    if c is not None:
                        covered += 1
                        for i in range(3):
                            total[i] += c[i]
            if covered:
                row.extend(min(255, max(0, round(v / covered))) for v in total)
            else:
                row.extend((0, 0, 0))
            row.append(round(255 * covered / n))
        rows.append(bytes(row))
    return rows


if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons")
    os.makedirs(folder, exist_ok=True)
    items = shapes()
    with open(os.path.join(folder, "hirei.svg"), "w", encoding="utf-8") as f:
        f.write(svg(items))
    for size in SIZES:
        write_png(os.path.join(folder, "hirei-%d.png" % size), size, size, RGBA, render(items, size))
