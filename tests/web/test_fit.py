#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in the windows schools have: the form and its row of buttons fitted into the window,
centred, drawn sharp at the new scale, fitted again when the window or the pixel ratio changes,
never scrolled, everything within reach even in a very small window."""
import math
import unittest

import pagedriver as page

TOOLS_HEIGHT = 48
# (what, width, height, pixel ratio)
WINDOWS = [
    ("a Chromebook", 1366, 650, 1),
    ("a projector", 1920, 960, 1),
    ("an iPad, landscape", 1080, 740, 2),
    ("an iPad, portrait", 740, 1080, 2),
    ("a very small window", 480, 360, 1),
]

LAYOUT = """
const rect = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
return {
    stage: rect(document.getElementById('stage')),
    title: rect(document.querySelector('[data-name=end]')),
    buttons: [...document.querySelectorAll('#tools > button, #tools summary')].map(rect),
    scroll: [window.scrollX, window.scrollY, document.getElementById('screen').scrollTop,
             document.getElementById('screen').scrollLeft, document.getElementById('stage').scrollTop],
    page: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
    window: [innerWidth, innerHeight],
    scale: hireiPage.probe.displayScale(),
    gamen: hireiPage.probe.gamenImageSize(),
    ratio: devicePixelRatio,
};
"""


def fitted(width, height):
    return min(width / 1024, (height - TOOLS_HEIGHT) / 687)


class Fit(unittest.TestCase):
    def assertFits(self, layout, width, height, ratio):
        scale = fitted(width, height)
        self.assertAlmostEqual(layout["scale"], scale, places=6)
        self.assertEqual(layout["scroll"], [0, 0, 0, 0, 0], "scrolled")
        self.assertEqual(layout["page"], [width, height], "a page larger than its window")
        left, top, right, bottom = layout["stage"]
        self.assertAlmostEqual(right - left, 1024 * scale, delta=0.01)
        # Centred, to the device pixel; the row of buttons under the form is counted in.
        self.assertAlmostEqual(left, width - right, delta=1)
        self.assertAlmostEqual(top, height - bottom - TOOLS_HEIGHT, delta=1)
        for x0, y0, x1, y1 in layout["buttons"] + [layout["title"]]:
            self.assertTrue(0 <= x0 and x1 <= width and 0 <= y0 and y1 <= height,
                            f"{(x0, y0, x1, y1)} is out of the window")
        for x0, y0, x1, y1 in layout["buttons"]:
            self.assertGreaterEqual(y0, bottom, "a button of the row over the form")
            self.assertGreaterEqual(y1 - y0, 40, "a button smaller than a finger")
        # Sharp: gamen's image has a pixel for every device pixel it covers.
        drawn = layout["ratio"] * layout["scale"]
        self.assertAlmostEqual(layout["ratio"], ratio, places=6)
        self.assertEqual(layout["gamen"], [math.ceil(725 * drawn), math.ceil(573 * drawn)])

    def test_the_form_fits_the_window(self):
        for what, width, height, ratio in WINDOWS:
            with self.subTest(what):
                # Firefox keeps its window 500 px wide at least: the screen is given, and the
                # form fits the viewport the browser makes in it.
                d = page.start(width=width, height=height, scale=ratio, screen=True)
                try:
                    # The window's own bars (WebKit's and Firefox's) take some of it: the
                    # viewport is what the form fits.
                    layout = d.execute_script(LAYOUT)
                    self.assertFits(layout, *layout["window"], ratio)
                    self.assertEqual(d.execute_script("return hireiPage.probe.errors()"), [])
                finally:
                    page.stop(d)

    # A window's size and pixel ratio changed under the page: the DevTools protocol.
    @page.needs("cdp")
    def test_the_form_is_fitted_again_when_the_window_changes(self):
        d = page.start(width=1366, height=650)
        try:
            page.drag(d, [(210, 260), (250, 260), (290, 260)])
            page.idle(d)
            for what, width, height, ratio in WINDOWS:
                with self.subTest(what):
                    d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False})
                    page.wait_until(d, "return innerWidth === arguments[0] && innerHeight === arguments[1]"
                                    " && devicePixelRatio === arguments[2]", 10, width, height, ratio)
                    page.wait_until(d, "return Math.abs(hireiPage.probe.displayScale() - arguments[0]) < 1e-9",
                                    10, fitted(width, height))
                    self.assertFits(d.execute_script(LAYOUT), width, height, ratio)
                    self.assertEqual(page.gamen_pixel(d, 250, 260), (255, 0, 0), "the stroke")
        finally:
            page.stop(d)

    @page.needs("cdp")
    def test_every_zoom_draws_again_at_the_new_pixel_ratio(self):
        # The browser's zoom as a browser does it: a window narrower in CSS px, of more device
        # pixels to the CSS px.
        d = page.start(width=1366, height=650)
        try:
            for zoom in (1.1, 1.25, 1.5, 1):
                with self.subTest(zoom):
                    width, height = round(1366 / zoom), round(650 / zoom)
                    d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                        "width": width, "height": height, "deviceScaleFactor": zoom, "mobile": False})
                    page.wait_until(d, "return Math.abs(hireiPage.probe.displayScale() - arguments[0]) < 1e-9",
                                    10, fitted(width, height))
                    self.assertFits(d.execute_script(LAYOUT), width, height, zoom)
        finally:
            page.stop(d)

if __name__ == "__main__":
    unittest.main()
