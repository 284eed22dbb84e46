#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Small controls for a finger: every check box, pen button and the speed box take a press in an
area of at least 24 × 24 CSS px that reaches into no neighbour's, and the speed box's list is
chosen from by touch without the on-screen keyboard."""
import unittest

import pagedriver as page

# Every touch area on the page, in CSS px of the window, with what a press there reaches.
AREAS = """
const scale = hireiPage.probe.displayScale();
return [...document.querySelectorAll('#stage .touchArea')].map((e) => {
    const r = e.getBoundingClientRect();
    const v = (name) => parseFloat(e.style.getPropertyValue(name)) * scale;
    const x = r.left + v('--touch-left'), y = r.top + v('--touch-top');
    const name = (e.closest('[data-name]').dataset.name) + (e.dataset.index ? '(' + e.dataset.index + ')' : '')
        + (e.classList.contains('arrow') ? '▼' : '');
    return { name, x, y, w: v('--touch-width'), h: v('--touch-height') };
});
"""
# The control a press at a point of the window reaches.
REACHED = """
const e = document.elementFromPoint(arguments[0], arguments[1]);
const control = e && e.closest('[data-name]');
if (!control) return null;
return control.dataset.name + (control.dataset.index ? '(' + control.dataset.index + ')' : '')
    + (e.closest('.arrow') ? '▼' : '');
"""


def overlap(a, b):
    """More than the rounding of the scaled areas' edges (0.01 px)."""
    e = 0.01
    return (a["x"] + e < b["x"] + b["w"] and b["x"] + e < a["x"] + a["w"] and a["y"] + e < b["y"] + b["h"]
            and b["y"] + e < a["y"] + a["h"])


class TouchAreas(unittest.TestCase):
    def test_every_small_control_takes_a_finger_and_no_neighbours_press(self):
        # An iPad in landscape, and the design's own size.
        for width, height, ratio in ((1080, 740, 2), page.DESIGN_WINDOW + (1,)):
            with self.subTest(f"{width} x {height}"):
                d = page.start(width=width, height=height, scale=ratio)
                try:
                    areas = d.execute_script(AREAS)
                    names = sorted(a["name"] for a in areas)
                    self.assertEqual(len([n for n in names if n.startswith("Check")]), 6)
                    self.assertEqual(len([n for n in names if n.startswith("Option1")]), 12)
                    self.assertIn("Combo1▼", names)
                    for a in areas:
                        self.assertGreaterEqual(min(a["w"], a["h"]), 24 - 1e-9, a)
                        # A press just inside each corner reaches the control (the speed box's
                        # area holds its ▼'s).
                        for fx, fy in ((0, 0), (1, 0), (0, 1), (1, 1)):
                            px = a["x"] + 1 + fx * (a["w"] - 2)
                            py = a["y"] + 1 + fy * (a["h"] - 2)
                            reached = d.execute_script(REACHED, px, py)
                            self.assertIn(reached, {a["name"], a["name"] + ("▼" if a["name"] == "Combo1" else "")},
                                          (a, px, py))
                    separate = [a for a in areas if not a["name"].endswith("▼")]
                    for i, a in enumerate(separate):
                        for b in separate[i + 1:]:
                            self.assertFalse(overlap(a, b), f"{a} overlaps {b}")
                finally:
                    page.stop(d)


COMBO = page.selector("Combo1")
FIELD, ARROW = COMBO + " input", COMBO + " .arrow"
ITEMS = "return [...document.querySelectorAll(arguments[0] + ' .item')].map((i) => {" \
    " const r = i.getBoundingClientRect();" \
    " return [i.textContent, i.getAttribute('aria-selected'), r.left + r.width / 2, r.top + r.height / 2," \
    " r.width, r.height, i.checkVisibility()]; })"
FIELD_FOCUSED = "return document.activeElement === document.querySelector(arguments[0])"


class SpeedBoxByTouch(page.PageTest):
    def tap_at(self, x, y):
        d = self.driver
        if page.ENGINE == "chromium":
            d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
            d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
            d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        else:
            page.mouse(d, [("move", x, y), ("down", 0), ("up", 0)], "touch")

    def tap(self, css):
        self.tap_at(*self.driver.execute_script(
            "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
            " return [r.left + r.width / 2, r.top + r.height / 2]", css))

    # A finger: WebKit's driver delivers a touch as a mouse.
    @page.needs("touch")
    def test_a_choice_by_touch_raises_no_keyboard_and_marks_the_value(self):
        d = self.driver
        self.assertEqual(d.execute_script("return document.querySelector(arguments[0]).inputMode", FIELD),
                         "decimal")
        self.tap(ARROW)
        page.wait_until(d, "return !document.querySelector('.combo .list').hidden")
        self.assertFalse(d.execute_script(FIELD_FOCUSED, FIELD),
                         "the field took the focus, which raises the keyboard")
        items = d.execute_script(ITEMS, COMBO)
        self.assertEqual([i[1] for i in items], ["false", "false", "false", "true", "false"])
        for item in items:
            self.assertGreaterEqual(item[5], 40)
            self.assertGreaterEqual(item[4], 40)
        self.tap_at(*[i for i in items if i[0] == "40"][0][2:4])
        page.wait_until(d, "return hireiPage.probe.completedText('Combo1') === '40'", 5)
        self.assertFalse(d.execute_script(ITEMS, COMBO)[0][6])
        self.assertFalse(d.execute_script(FIELD_FOCUSED, FIELD))
        # Typed after a tap on the field, a choice from the list puts the keyboard away.
        page.click_css(d, FIELD)
        self.tap(ARROW)
        page.wait_until(d, "return !document.querySelector('.combo .list').hidden")
        items = d.execute_script(ITEMS, COMBO)
        self.assertEqual([i[1] for i in items], ["false", "false", "false", "false", "true"])
        self.tap_at(*items[1][2:4])
        page.wait_until(d, "return hireiPage.probe.completedText('Combo1') === '05'", 5)
        self.assertFalse(d.execute_script(FIELD_FOCUSED, FIELD))


if __name__ == "__main__":
    unittest.main()
