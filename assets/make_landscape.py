#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draw the small landscape postcard and write it to landscape.ppm (120 x 71, RGB).

Standard library only, so the picture can be rebuilt anywhere without extra packages.
Everything is computed from fixed numbers: running it twice gives identical bytes.
"""

import math
import os

from imagefile import write_ppm

WIDTH, HEIGHT = 120, 71
SUPERSAMPLE = 4  # per axis; smooths the ridge and shore edges, which get stretched on screen

SKY = (255, 255, 255)
SHORE = (150, 152, 150)
SHORE_LIGHT = (186, 188, 185)
WATER_TOP = (176, 214, 236)  # light blue just below the shore
WATER_BOTTOM = (64, 206, 218)  # cyan at the bottom edge
PATCH = (196, 170, 176)  # pinkish grey rock in the bottom right corner

WATERLINE = 36.0  # the water fills roughly the lower half
SHORE_TOP = 33.0  # the grey strip sits just above the water on the right
SHORE_START = 64.0  # where the strip begins, left of it the slopes meet the water


def smooth(t):
    """Ease between control points so ridges have rounded shoulders, not kinks."""
    return t * t * (3.0 - 2.0 * t)


def profile(points, x):
    """Height of a ridge at x, from (x, y) control points, eased between them."""
    if x <= points[0][0]:
        return points[0][1]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * smooth((x - x0) / (x1 - x0))
    return points[-1][1]


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(p + (q - p) * t for p, q in zip(a, b))


# Ridges from back to front: (control points, colour at the crest, colour at the foot).
# The back ridge carries the highest, darkest peak left of centre; the ridges in front
# are lower and lighter, so the layers stay apart even when the picture is blurred by stretching.
RIDGES = [
    (
        [(-1, 24), (10, 18), (24, 11), (36, 6), (46, 3.5), (54, 8), (66, 14),
         (80, 12), (94, 17), (108, 15), (121, 20)],
        (28, 84, 44), (44, 110, 58),
    ),
    (
        [(-1, 27), (12, 21), (26, 19), (38, 22), (52, 17), (64, 21), (78, 19),
         (90, 23), (104, 21), (121, 25)],
        (56, 128, 62), (74, 148, 74),
    ),
    (
        [(-1, 31), (16, 26), (30, 29), (44, 25), (58, 28), (72, 27), (86, 30),
         (100, 28), (121, 31)],
        (96, 164, 84), (118, 182, 98),
    ),
]


def ridge_top(index, x):
    # A faint ripple keeps the ridgeline from looking drawn with a ruler.
    points = RIDGES[index][0]
    return profile(points, x) + 0.4 * math.sin(x * 0.6 + index * 1.7)


def mountain_colour(index, x, y):
    _, crest, foot = RIDGES[index]
    top = ridge_top(index, x)
    colour = mix(crest, foot, (y - top) / 12.0)
    # Light from the left: slopes that face left are brighter, right-facing ones darker.
    # Measured on the broad shape only, so the small ripple does not streak the slopes.
    points = RIDGES[index][0]
    slope = (profile(points, x + 2.0) - profile(points, x - 2.0)) / 4.0
    shade = 1.0 - 0.08 * max(min(slope, 1.5), -1.5)
    return tuple(c * shade for c in colour)


def shore_top(x):
    return SHORE_TOP + 0.35 * math.sin(x * 0.45)


def land_colour(x, y):
    """Colour above the water at a point, or None where there is only sky."""
    if x >= SHORE_START and y >= shore_top(x):
        # The strip tapers in from the left so it does not start with a hard corner.
        if y >= SHORE_TOP + (1.0 - smooth(min((x - SHORE_START) / 10.0, 1.0))) * 2.6:
            return mix(SHORE_LIGHT, SHORE, (y - SHORE_TOP) / (WATERLINE - SHORE_TOP))
    for index in reversed(range(len(RIDGES))):
        if y >= ridge_top(index, x):
            # Checked front first, so the nearest ridge that covers y wins.
            return mountain_colour(index, x, y)
    return None


def water_colour(x, y):
    t = (y - WATERLINE) / (HEIGHT - WATERLINE)
    colour = mix(WATER_TOP, WATER_BOTTOM, t)
    # A soft mirror image of the land close to the waterline makes the water read as calm.
    depth = y - WATERLINE
    if depth < 9.0:
        mirrored = land_colour(x, WATERLINE - depth - 0.3)
        if mirrored is not None:
            colour = mix(colour, mirrored, 0.3 * (1.0 - depth / 9.0))
    # Calm water: only long, faint horizontal glints, fewer towards the bottom.
    glint = math.sin(y * 2.3) * math.sin(x * 0.11 + y * 0.7)
    if glint > 0.82:
        colour = mix(colour, (255, 255, 255), 0.22 * (1.0 - t))
    return colour


def in_patch(x, y):
    # A rounded rock peeking in from the corner, its top edge bulging.
    dx, dy = (x - 121.0) / 13.0, (y - 72.0) / 7.0
    return dx * dx + dy * dy < 1.0


def patch_colour(x, y):
    # Lit from the upper left, like the ridges.
    t = ((x - 108.0) / 13.0 + (y - 65.0) / 7.0) / 2.0
    return mix(PATCH, (164, 140, 148), t)


def sample(x, y):
    """Colour of the scene at a point, painted back to front."""
    if in_patch(x, y):
        return patch_colour(x, y)
    if y >= WATERLINE:
        return water_colour(x, y)
    return land_colour(x, y) or SKY


def render():
    rows = []
    step = 1.0 / SUPERSAMPLE
    for py in range(HEIGHT):
        row = bytearray()
        for px in range(WIDTH):
            total = [0.0, 0.0, 0.0]
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    c = sample(px + (sx + 0.5) * step, py + (sy + 0.5) * step)
                    for i in range(3):
                        total[i] += c[i]
            n = SUPERSAMPLE * SUPERSAMPLE
            row.extend(min(255, max(0, round(v / n))) for v in total)
        rows.append(bytes(row))
    return rows


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "landscape.ppm")
    write_ppm(out, WIDTH, HEIGHT, render())
