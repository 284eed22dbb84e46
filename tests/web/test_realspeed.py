#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A run at a real speed: at 0 a run is drawn once, at its stop; at 20 it is drawn step by step,
so what a step leaves behind, or fails to clear, shows on the screen at the next stop."""
import unittest

import pagedriver as page
import screens

# Where the speed box stands on the form: the one control a run at 20 and one at 0 show apart.
SPEED_BOX = (832, 64, 41, 21)
# The anti-aliased rims of the markers and of the lines' round ends are drawn again over what a
# step before left under them, a shade darker at most; a stale mark or a mark missing differs
# far more, and in more than a few pixels.
TOLERANCE = 60
STRAY = 4


def outside_speed_box(points):
    left, top, width, height = SPEED_BOX
    return [(x, y) for x, y in points if not (left <= x < left + width and top <= y < top + height)]


class RealSpeed(page.PageTest):
    def test_a_run_at_speed_20_shows_at_each_stop_what_a_run_at_0_shows(self):
        d = self.driver
        shots = {}
        for speed in ("20", "0"):
            page.open_page(d)
            page.click_every_overlay(d)
            page.set_speed(d, speed)
            page.click(d, "Command5")
            page.idle(d, timeout=30)
            shots[speed, " 5.0"] = page.form_shot(d)
            page.click(d, "Command6")
            page.idle(d, timeout=30)
            self.assertEqual(page.text(d, "Text1"), " 10.0")
            shots[speed, " 10.0"] = page.form_shot(d)
        for stop in (" 5.0", " 10.0"):
            with self.subTest(stop):
                changed = outside_speed_box(screens.differences(shots["20", stop], shots["0", stop], TOLERANCE))
                self.assertLessEqual(len(changed), STRAY, f"{len(changed)} pixels differ at {stop}: {changed[:20]}")


if __name__ == "__main__":
    unittest.main()
