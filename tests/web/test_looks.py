#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page beside the desktop's screenshot of the same moment: the pictures agree but for text
and anti-aliased edges. Prints how many pixels differ and where."""
import unittest

import pagedriver as page
import screens

# Channel differences up to this are the two renderers' rounding of the same colour.
TOLERANCE = 48
# The page's text is drawn anti-aliased and the desktop's is not, so every glyph's edge differs;
# with every control in its place and of its colour, about 15 400 of the 703 488 pixels do.
# A control out of place or of another colour adds thousands.
BOUND = 20000


class Looks(page.PageTest):
    @classmethod
    def setUpClass(cls):
        cls.driver = page.start()

    def test_the_page_looks_like_the_desktop(self):
        d = self.driver
        shown = screens.page_picture(d)
        desktop = screens.desktop_picture()
        self.assertEqual(shown[:2], desktop[:2])
        differing = screens.differences(shown, desktop, TOLERANCE)
        where = screens.by_region(differing, screens.regions(d))
        print(f"\n{len(differing)} of {shown[0] * shown[1]} pixels differ by more than {TOLERANCE};"
              " by control: " + ", ".join(f"{name} {count}" for name, count in where))
        self.assertLess(len(differing), BOUND)
        # Right of the run's lines, gamen shows only the grid: not smoothed on the desktop, its
        # lines of width 2 must lie on the same whole pixels in the page.
        grid = [(x, y) for x, y in screens.differences(shown, desktop, 0)
                if 900 <= x < 1000 and 160 <= y < 600]
        self.assertEqual(grid, [], "the grid's lines differ from the desktop's")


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
