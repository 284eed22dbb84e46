#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page beside the desktop's screenshot of the same moment: the pictures agree but for text
and anti-aliased edges, control by control, so that a control out of place or of another colour
fails wherever it is. Prints how many pixels differ and where."""
import unittest

import pagedriver as page
import screens

# Channel differences up to this are the two renderers' rounding of the same colour.
TOLERANCE = 48
# The page's text is drawn anti-aliased and the desktop's is not, so every glyph's edge differs.
# Each region may differ by its share of that: the captions' glyphs make at most a quarter of a
# control's box, measured in the three engines; a control out of place or of another colour
# differs in much more of its box. gamen, with the scale's figures and the overlays' texts, differs
# by 6 300 to 7 300 pixels.
SHARE = 0.3
GAMEN_BOUND = 8000
# What each control draws stands where the desktop draws it, to a pixel: the bounds of its ink
# on its background agree. The speed box's arrow, the pen buttons' rings and the captions the
# browser lays out itself (the buttons', Text1's, WebKit's bold 太字, Firefox's Ｑさん) stand up to
# these pixels apart, as measured in the three engines.
INK_SHIFT = 1
WIDER = {"Combo1": 6, "Option1": 3, "Label4": 6, "Label5": 2, "Text1": 3, "Command": 3, "end": 2}


class Looks(page.PageTest):
    def test_the_page_looks_like_the_desktop(self):
        d = self.driver
        shown = screens.page_picture(d)
        desktop = screens.desktop_picture()
        self.assertEqual(shown[:2], desktop[:2])
        # In the design's window the form stands at its design size in the corner, and the row
        # of buttons right under it, as wide, each button inside it.
        self.assertEqual(page.stage_box(d), (0, 0, 1024, 687))
        row = d.execute_script(
            "const box = (e) => { const r = e.getBoundingClientRect();"
            " return [r.left, r.top, r.right, r.bottom].map(Math.round); };"
            "return [box(document.getElementById('tools')),"
            " [...document.querySelectorAll('#tools > button, #tools summary')].map(box)]")
        self.assertEqual(row[0], [0, 687, 1024, 735])
        for left, top, right, bottom in row[1]:
            self.assertTrue(0 <= left < right <= 1024 and 687 <= top < bottom <= 735, row[1])
        differing = screens.differences(shown, desktop, TOLERANCE)
        boxes = screens.regions(d)
        where = dict(screens.by_region(differing, boxes))
        print(f"\n{page.ENGINE}: {len(differing)} of {shown[0] * shown[1]} pixels differ by more than"
              f" {TOLERANCE}; by control: " + ", ".join(f"{n} {c}" for n, c in sorted(where.items(), key=lambda i: -i[1])))
        sizes = dict((name, w * h) for name, (_, _, w, h) in boxes)
        sizes["Form1"] = 1024 * 687
        for name, count in where.items():
            with self.subTest(name):
                bound = GAMEN_BOUND if name == "gamen" else max(40, SHARE * sizes[name])
                self.assertLessEqual(count, bound, f"{name}: {count} pixels differ")
        for name, box in boxes:
            back = screens.background(desktop, box)
            drawn, wanted = screens.ink_box(shown, box, back), screens.ink_box(desktop, box, back)
            with self.subTest(name):
                self.assertEqual(drawn is None, wanted is None, f"{name}: drawn {drawn}, on the desktop {wanted}")
                if drawn is not None:
                    shift = max(abs(a - b) for a, b in zip(drawn, wanted))
                    bound = next((v for k, v in WIDER.items() if name.startswith(k)), INK_SHIFT)
                    self.assertLessEqual(shift, bound,
                                         f"{name}: drawn {drawn}, on the desktop {wanted}")
        # Right of the run's lines, gamen shows only the grid: not smoothed on the desktop, its
        # lines of width 2 must lie on the same whole pixels in the page.
        grid = [(x, y) for x, y in screens.differences(shown, desktop, 0)
                if 900 <= x < 1000 and 160 <= y < 600]
        self.assertEqual(grid, [], "the grid's lines differ from the desktop's")

    def test_every_canvas_is_drawn_by_the_processor(self):
        # One drawn by the graphics processor is a layer of its own to WebKit, and so is every
        # control over it, all composed at every frame: a run at 05 then takes twice its time.
        drawn = self.driver.execute_script(
            "return [...document.querySelectorAll('#stage canvas')]"
            ".map((c) => c.getContext('2d').getContextAttributes().willReadFrequently)")
        self.assertEqual(drawn, [True, True, True])


class PixelRatio(unittest.TestCase):
    def test_the_canvases_are_drawn_at_the_devices_pixel_ratio(self):
        d = page.start(scale=2)
        try:
            self.assertEqual(d.execute_script("return hireiPage.probe.gamenImageSize()"), [1450, 1146])
            page.drag(d, [(210, 260), (250, 260), (290, 260)])
            page.idle(d)
            self.assertEqual(page.gamen_pixel(d, 250, 260), (255, 0, 0))
            self.assertEqual(d.execute_script("return hireiPage.probe.errors()"), [])
        finally:
            page.stop(d)


if __name__ == "__main__":
    unittest.main()
