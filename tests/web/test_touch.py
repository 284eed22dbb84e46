#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fingers, palms and a stylus on gamen: a stroke belongs to the pointer that began it, a pinch
draws nothing, a stylus silences the fingers, and a stroke ends wherever its pointer is released."""
import unittest

import pagedriver as page

# Red pixels of gamen's retained image (where strokes are drawn), in a band of client rows or out
# of it, counted in the page.
COUNT_RED = """
const canvas = document.querySelector('[data-name=gamen] .client canvas');
const ratio = canvas.width / parseFloat(canvas.style.width);
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
let inside = 0, outside = 0;
for (let i = 0; i < data.length; i += 4) {
    if (data[i] > 200 && data[i + 1] < 80 && data[i + 2] < 80) {
        const y = Math.floor(i / 4 / canvas.width) / ratio;
        if (y >= arguments[0] && y < arguments[1]) ++inside; else ++outside;
    }
}
return [inside, outside];
"""
# The band a finger's stroke is drawn in: client rows 290 to 310.
BAND = (290, 310)


def red(d):
    page.idle(d)
    return tuple(d.execute_script(COUNT_RED, *BAND))


def touches(d, steps):
    """Fingers on gamen, step by step: each step is a {finger: (x, y)} of the fingers down then.
    Chromium takes them through the DevTools protocol, Firefox as W3C touch actions, a pointer
    source for each finger."""
    left, top = page.gamen_origin(d)
    scale = d.execute_script("return hireiPage.probe.displayScale()")
    at = lambda x, y: (left + x * scale, top + y * scale)
    if page.ENGINE != "chromium":
        fingers = sorted({f for step in steps for f in step})
        actions = {f: [] for f in fingers}
        down = set()
        pause = {"type": "pause", "duration": 0}
        for step in steps:
            # One tick to move the fingers down, then one for each finger put down (Firefox
            # loses the second of two put down in one tick), then one to lift the fingers
            # missing from the step.
            for f in fingers:
                if f in step:
                    x, y = at(*step[f])
                    actions[f].append({"type": "pointerMove", "x": int(round(x)), "y": int(round(y)),
                                       "origin": "viewport", "duration": 0})
                else:
                    actions[f].append(pause)
            for new in [f for f in fingers if f in step and f not in down]:
                for f in fingers:
                    actions[f].append({"type": "pointerDown", "button": 0} if f == new else pause)
            for f in fingers:
                actions[f].append({"type": "pointerUp", "button": 0} if f in down and f not in step else pause)
            down = set(step)
        d.perform_actions([{"type": "pointer", "id": f"finger{f}", "parameters": {"pointerType": "touch"},
                            "actions": actions[f]} for f in fingers])
        d.release_actions()
        return
    d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    down = set()
    for step in steps:
        points = [{"x": at(x, y)[0], "y": at(x, y)[1], "id": finger} for finger, (x, y) in step.items()]
        # A finger missing from a step has lifted.
        kind = "touchEnd" if not step else "touchStart" if set(step) - down else "touchMove"
        d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        down = set(step)


def stroke(y, fingers_at=0):
    return [(210 + 10 * i, y) for i in range(fingers_at, fingers_at + 8)]


class Touch(page.PageTest):
    # Fingers: WebKit's driver delivers a touch as a mouse.
    @page.needs("touch")
    def test_only_the_pointer_that_began_a_stroke_draws(self):
        a = stroke(300)
        # A palm resting far away and moving a pixel at a time while a finger writes.
        palm = [(520 + i % 2, 420) for i in range(5)]
        cases = {
            "a palm beside a finger": [{1: a[0]}, {1: a[1]}, {1: a[2]}]
                + [{1: a[3 + i], 2: palm[i]} for i in range(5)] + [{1: a[7]}, {}],
            "a second finger lifting before the first": [{1: a[0]}, {1: a[1]}, {1: a[2]}, {1: a[3], 2: palm[0]},
                                                          {1: a[4], 2: palm[1]}, {1: a[5]}, {1: a[6]}, {1: a[7]}, {}],
        }
        d = self.driver
        for name, steps in cases.items():
            with self.subTest(name):
                page.open_page(d)
                before = red(d)
                touches(d, steps)
                inside, outside = red(d)
                self.assertGreater(inside, before[0] + 100, "the finger's stroke")
                self.assertEqual(outside, before[1], "drawn outside the finger's stroke")

    @page.needs("touch")
    def test_a_pinch_draws_nothing(self):
        d = self.driver
        before = red(d)
        touches(d, [{1: (300, 300), 2: (340, 300)}] + [{1: (300 - 6 * i, 300 - 3 * i), 2: (340 + 6 * i, 300 + 3 * i)}
                                                      for i in range(1, 10)] + [{2: (400, 330)}, {}])
        self.assertEqual(red(d), before)
        # And the next finger draws again.
        touches(d, [{3: p} for p in stroke(300)] + [{}])
        self.assertGreater(red(d)[0], before[0] + 100)

    # A stylus with fingers: only the DevTools protocol has both.
    @page.needs("pen")
    def test_a_stylus_down_silences_the_fingers(self):
        d = self.driver
        left, top = page.gamen_origin(d)

        def pen(kind, x, y, buttons):
            d.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": kind, "x": left + x, "y": top + y, "button": "left" if kind != "mouseMoved" else "none",
                "buttons": buttons, "clickCount": 1, "pointerType": "pen"})

        before = red(d)
        a = stroke(300)
        pen("mouseMoved", *a[0], 0)
        pen("mousePressed", *a[0], 1)
        touches(d, [{1: (500, 420)}, {1: (520, 430)}, {1: (560, 450)}])
        for x, y in a[1:]:
            pen("mouseMoved", x, y, 1)
        touches(d, [{1: (600, 460)}, {}])
        pen("mouseReleased", *a[-1], 0)
        inside, outside = red(d)
        self.assertGreater(inside, before[0] + 100, "the stylus's stroke")
        self.assertEqual(outside, before[1], "a finger drew while the stylus was down")

    def test_a_stroke_released_outside_gamen_ends_there(self):
        d = self.driver
        width = d.execute_script("return document.querySelector('[data-name=gamen] .client').clientWidth")
        height = d.execute_script("return document.querySelector('[data-name=gamen] .client').clientHeight")
        cases = [("mouse", (width + 10, 300)), ("pen", (600, height + 10)), ("mouse", (600, -10 - 2))]
        # A stylus where the engine's input has one.
        for pointer, release in [c for c in cases if c[0] != "pen" or "pen" in page.engines.ENGINES[page.ENGINE].protocols]:
            with self.subTest(pointer=pointer, release=release):
                page.open_page(d)
                page.drag(d, stroke(300)[:4] + [release], pointer_type=pointer)
                after_stroke = red(d)
                # The next press anywhere: a pen button.
                page.click(d, "Option1", 4)
                self.assertEqual(red(d), after_stroke, "a line drawn after the release")


if __name__ == "__main__":
    unittest.main()
