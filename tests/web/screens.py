# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop's screenshot and the page's picture of the same moment (a full two-walker run with
every overlay ticked), and where they differ."""
import os
import pathlib
import subprocess
import tempfile

import pagedriver as page
import pngimage

DESKTOP_BUILD = pathlib.Path(os.environ.get("HIREI_DESKTOP_BUILD", page.ROOT / "build"))


def desktop_picture():
    with tempfile.TemporaryDirectory() as folder:
        out = pathlib.Path(folder) / "desktop.png"
        subprocess.run([str(DESKTOP_BUILD / "tests" / "make_screenshot"), str(out)], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), capture_output=True)
        return pngimage.read(out.read_bytes())


def page_picture(d):
    """The same scenario as make_screenshot, played in the page."""
    page.click_every_overlay(d)
    page.set_speed(d, "0")
    page.click(d, "Command2")
    page.idle(d)
    page.set_speed(d, "20")
    page.idle(d)
    page.blur(d)
    return page.crop(page.screenshot(d), 0, 0, 1024, 687)

def regions(d):
    """Every control's box on the form, named, smallest first."""
    design = d.execute_script("return hireiPage.probe.design()")
    origins = {design["name"]: (0, 0)}
    boxes = []
    for row in design["controls"]:
        ox, oy = origins[row["container"]]
        left, top, width, height = row["box"]
        if row["kind"] == 10:  # a line: its segment's bounds, with its width
            x1, y1, x2, y2 = row["segment"]
            half = row["borderWidth"] / 2 + 1
            left, top = min(x1, x2) - half, min(y1, y2) - half
            width, height = abs(x2 - x1) + 2 * half, abs(y2 - y1) + 2 * half
        if width == 0:  # a label: as wide as its caption, about
            width, height = 16 * max(1, len(row["caption"])), 2 * row["points"]
        name = row["name"] + (f"({row['index']})" if row["index"] >= 0 else "")
        boxes.append((name, (ox + left, oy + top, width, height)))
        if row["kind"] == 5:
            origins[row["name"]] = (ox + left + 2, oy + top + 2)
        elif row["kind"] == 0:
            origins[row["name"]] = (ox + left, oy + top)
    boxes.sort(key=lambda b: b[1][2] * b[1][3])
    return boxes


def differences(first, second, tolerance):
    """The pixels whose colours differ by more than tolerance in a channel."""
    (w, h, a), (_, _, b) = first, second
    return [(x, y) for y in range(h) for x in range(w)
            if max(abs(p - q) for p, q in zip(a[y][x], b[y][x])) > tolerance]


def by_region(points, boxes):
    counts = {}
    for x, y in points:
        name = next((n for n, (l, t, w, h) in boxes if l <= x < l + w and t <= y < t + h), "Form1")
        counts[name] = counts.get(name, 0) + 1
    return sorted(counts.items(), key=lambda item: -item[1])


def ink_box(picture, box, back):
    """The bounds of what is drawn inside box, three pixels in from its edges, where a border
    would be, on its background colour: (left, top, right, bottom)."""
    _, _, rows = picture
    left, top, width, height = (int(round(v)) for v in box)
    if width > 12 and height > 12:
        left, top, width, height = left + 3, top + 3, width - 6, height - 6
    xs, ys = [], []
    for y in range(max(0, top), min(len(rows), top + height)):
        for x in range(max(0, left), min(len(rows[0]), left + width)):
            if max(abs(p - q) for p, q in zip(rows[y][x], back)) > 96:
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def background(picture, box):
    """The colour most of box shows."""
    _, _, rows = picture
    left, top, width, height = (int(round(v)) for v in box)
    counts = {}
    for y in range(max(0, top), min(len(rows), top + height)):
        for x in range(max(0, left), min(len(rows[0]), left + width)):
            counts[rows[y][x]] = counts.get(rows[y][x], 0) + 1
    return max(counts, key=counts.get)
