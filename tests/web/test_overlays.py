#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The overlays in the page at the stops of a manual run with every box ticked: where each stands
(the desktop tests' own table), what gamen shows there, and a toggle between steps."""
import unittest

import expected
import pagedriver as page

LINES = {"line30": ("Line3", 0), "line31": ("Line3", 1), "line40": ("Line4", 0),
         "line41": ("Line4", 1), "line5": ("Line5", -1), "line6": ("Line6", -1)}
# (stop, moment of the desktop table)
STOPS = [(" 5.0", "atFiveMinutes"), (" 40.0", "atPArrival")]
OLIVE, BLUE, RED, GREEN, BLACK, WHITE = (128, 128, 0), (0, 0, 255), (255, 0, 0), (0, 192, 0), (0, 0, 0), (255, 255, 255)
# (what, client point of gamen, colour) at 5.0 minutes.
PIXELS_AT_FIVE = [
    ("P's projection line", (60, 453), OLIVE),
    ("Q's projection line", (60, 466), BLUE),
    ("the gap segment", (120, 459), RED),
    ("the time cursor", (120, 300), GREEN),
    ("P's graph dot at 2.5 minutes", (95, 478), BLACK),
    ("nothing on the grid's white", (100, 300), WHITE),
]


# The walkers' markers: (name, index, fill colour, the column through their middle).
WALKERS = [("P", 0, (255, 255, 0), 169), ("Q", 1, (0, 255, 255), 225)]


def marker_middle(shot, colour, column):
    """The middle row of a marker's fill in its column of the form as shown, above the names."""
    rows = [y for y in range(100, 640) if all(abs(a - b) <= 40 for a, b in zip(page.pixel(shot, column, y), colour))]
    return (rows[0] + rows[-1]) / 2 if rows else None


class Overlays(page.PageTest):
    def test_the_walkers_stand_on_the_screen_where_the_desktop_puts_them(self):
        # Their tops from the desktop's table: P's projection line runs one pixel under P's top,
        # Q's three quarters of one under Q's.
        d = self.driver
        table = expected.overlays()
        page.set_speed(d, "0")
        for label, moment in [(None, "atStart")] + STOPS:
            with self.subTest(moment):
                if label is not None:
                    if moment == STOPS[0][1]:
                        page.click(d, "Command5")
                    self.stop_at(label)
                shot = page.form_shot(d)
                tops = {"P": table[moment]["line30"][1] - 1, "Q": table[moment]["line40"][1] - 0.75}
                for name, index, colour, column in WALKERS:
                    # The marker's 33-pixel circle on whole pixels: its fill's middle is 16 under its top.
                    want = round(tops[name] + 0.001) + 16
                    self.assertAlmostEqual(marker_middle(shot, colour, column), want, delta=1,
                                           msg=f"{name}'s marker on the screen")


    def assertColour(self, shown, colour, what):
        self.assertTrue(all(abs(a - b) <= 40 for a, b in zip(shown, colour)),
                        f"{what}: {shown} is not {colour}")

    def stop_at(self, label):
        d = self.driver
        page.idle(d)
        while page.text(d, "Text1") != label:
            page.click(d, "Command6")
            page.idle(d)

    def test_every_overlay_stands_where_the_desktop_puts_it(self):
        d = self.driver
        table = expected.overlays()
        page.set_speed(d, "0")
        page.click_every_overlay(d)
        page.click(d, "Command5")
        for label, moment in STOPS:
            with self.subTest(moment):
                self.stop_at(label)
                want = table[moment]
                for key, (name, index) in LINES.items():
                    line = page.item(d, name, index)
                    self.assertEqual((line["x1"], line["y1"], line["x2"], line["y2"]), want[key], key)
                self.assertEqual(page.text(d, "Text2"), want["text2"])
                self.assertEqual(page.text(d, "Text3"), want["text3"])
                for box, at in (("Text2", "text2At"), ("Text3", "text3At")):
                    self.assertEqual(page.left_top(d, box), tuple(round(v) for v in want[at]), box)

    def test_gamen_shows_each_overlay_at_five_minutes(self):
        d = self.driver
        page.set_speed(d, "0")
        page.click_every_overlay(d)
        page.click(d, "Command5")
        self.stop_at(" 5.0")
        for what, (x, y), colour in PIXELS_AT_FIVE:
            with self.subTest(what):
                self.assertColour(page.gamen_pixel(d, x, y), colour, what)

    def test_without_the_graph_box_no_dot_is_drawn(self):
        d = self.driver
        page.set_speed(d, "0")
        page.click(d, "Command5")
        self.stop_at(" 5.0")
        self.assertColour(page.gamen_pixel(d, 95, 478), WHITE, "where P's dot would be")

    def test_clearing_the_gap_box_between_steps_parks_the_segment(self):
        d = self.driver
        page.set_speed(d, "0")
        page.click_every_overlay(d)
        page.click(d, "Command5")
        self.stop_at(" 5.0")
        page.click(d, "Check2")
        page.idle(d)
        line = page.item(d, "Line5")
        self.assertEqual((line["x1"], line["y1"], line["x2"], line["y2"]), (488, 32, 512, 32))
        self.assertColour(page.gamen_pixel(d, 120, 459), GREEN, "the time cursor under the gap")


if __name__ == "__main__":
    unittest.main()
