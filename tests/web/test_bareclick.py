#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A bare click on gamen in the page (a press and release with no move) draws nothing and is no
undo step: Ctrl+Z after it takes back the stroke before, as on the desktop (tests/desktop/tst_undo.cpp)
and on the fake runtime (tests/lesson/tst_lessonpens.cpp), since all three keep their strokes in the
runtime's one list."""
import unittest

import pagedriver as page
from selenium.webdriver.common.keys import Keys

RED = (255, 0, 0)
WHITE = (255, 255, 255)
STROKE = [(210, 260), (230, 260), (250, 260), (270, 260), (290, 260)]
BARE_CLICK = (500, 420)


class BareClick(page.PageTest):
    def assertColour(self, shown, colour, what):
        self.assertTrue(all(abs(a - b) <= 40 for a, b in zip(shown, colour)),
                        f"{what}: {shown} is not {colour}")

    def test_a_bare_click_is_no_undo_step(self):
        d = self.driver
        page.drag(d, STROKE)
        page.idle(d)
        page.drag(d, [BARE_CLICK])
        page.idle(d)
        self.assertColour(page.gamen_pixel(d, *BARE_CLICK), WHITE, "where the bare click was")
        page.blur(d)
        page.press(d, Keys.CONTROL, "z")
        page.idle(d)
        self.assertColour(page.gamen_pixel(d, 250, 260), WHITE, "the stroke after one Ctrl+Z")
        page.press(d, Keys.CONTROL, "y")
        page.idle(d)
        self.assertColour(page.gamen_pixel(d, 250, 260), RED, "the stroke after Ctrl+Y")


if __name__ == "__main__":
    unittest.main()
