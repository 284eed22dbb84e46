#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The classroom keys in the page: F11 enlarges the form onto the whole screen, centred in
margins of the form's colour, sharp, with strokes still under the pointer, and F11 again brings
it back exactly as it was; a held F11 counts once; Esc leaves full screen; Ctrl+C (Cmd+C on a
Mac) puts gamen on the clipboard as the screen shows it; a presenter remote's keys go on from a
stop; a run goes on meanwhile."""
import base64
import math
import unittest

import pagedriver as page
import pngimage
import screens
from pagedriver import Keys

# Screens of either shape: the form and the row of buttons under it (48 px) fill the height of
# one, the width of the other.
SCREENS = [(1600, 900), (1280, 1024)]
TOOLS_HEIGHT = 48
FORM_COLOUR = (192, 255, 192)
# The form after full screen is the form before it, pixel for pixel; WebKit draws the glyphs of
# its controls' captions again a shade apart once they were scaled, and a corner pixel or two
# of the boxes' bevels and the frames' rings, scattered one or two a control (up to 35 seen at
# 1600 x 900), where a form out of place differs in thousands: (tolerance, pixels beyond it at
# design size).
AFTER_FULL_SCREEN = (48, 48) if page.ENGINE == "webkit" else (0, 0)
RED = (255, 0, 0)
IN_FULL_SCREEN = "return document.fullscreenElement === document.getElementById('screen')"
OUT_OF_FULL_SCREEN = "return !document.fullscreenElement"
# The scale the page fits the form and its row to in the window as it is now.
FITTED = "return Math.min(innerWidth / 1024, (innerHeight - 48) / 687)"


def full_screen(d):
    page.blur(d)
    page.press(d, Keys.F11)
    page.wait_until(d, IN_FULL_SCREEN)
    settle(d)


def settle(d):
    """Waits until the viewport has kept its size for a few polls: WebKit hides its bars a moment
    after full screen has begun."""
    sizes = []
    while len(sizes) < 4 or len(set(sizes[-4:])) > 1:
        sizes.append(tuple(d.execute_script("return [innerWidth, innerHeight, screen.height - innerHeight]")))
        page.time.sleep(0.05)
        if len(sizes) > 100:
            raise AssertionError(f"the viewport did not settle: {sizes[-4:]}")
    page.idle(d)


def leave_full_screen(d, key=Keys.F11):
    page.press(d, key)
    page.wait_until(d, OUT_OF_FULL_SCREEN)
    settle(d)
    page.idle(d)


def copied(d):
    """The picture on the clipboard, once it is there."""
    for _ in range(50):
        data = d.clipboard_png()
        if data:
            return pngimage.read(base64.b64decode(data))
        page.time.sleep(0.1)
    return None


class ClassroomKeys(page.PageTest):
    def setUp(self):
        # WebKit loses input for a while after its full screen, and every other test here goes
        # into it: each test has a browser of its own there.
        if page.ENGINE == "webkit":
            page.stop(self.driver)
            type(self).driver = page.start()
        super().setUp()

    def test_f11_fills_the_screen_sharply_and_f11_again_brings_the_form_back(self):
        for width, height in SCREENS:
            with self.subTest(f"{width} x {height}"):
                d = page.start(width=width, height=height, screen=True)
                try:
                    fitted = d.execute_script(FITTED)
                    self.assertAlmostEqual(d.execute_script("return hireiPage.probe.displayScale()"), fitted)
                    before = page.form_shot(d)
                    full_screen(d)
                    # The browser's own bars go (MiniBrowser keeps its tool bar).
                    if page.ENGINE != "webkit":
                        page.wait_until(d, "return innerWidth === arguments[0] && innerHeight === arguments[1]",
                                        5, width, height)
                    page.wait_until(d, "return hireiPage.probe.displayScale() === "
                                    "Math.min(innerWidth / 1024, (innerHeight - 48) / 687)", 5)
                    page.idle(d)
                    width, height = d.execute_script("return [innerWidth, innerHeight]")
                    scale = min(width / 1024, (height - TOOLS_HEIGHT) / 687)
                    self.assertAlmostEqual(d.execute_script("return hireiPage.probe.displayScale()"), scale)
                    self.assertEqual(d.execute_script("return hireiPage.probe.gamenImageSize()"),
                                     [math.ceil(725 * scale), math.ceil(573 * scale)])
                    # The form and its row centred, on whole pixels, the row right under the form
                    # and as wide, in margins of the form's colour.
                    shown_width, shown_height = round(1024 * scale), round(687 * scale)
                    left = round((width - 1024 * scale) / 2)
                    top = round((height - 687 * scale - TOOLS_HEIGHT) / 2)
                    self.assertEqual(page.stage_box(d), (left, top, shown_width, shown_height))
                    self.assertEqual(tuple(d.execute_script(
                        "const r = document.getElementById('tools').getBoundingClientRect();"
                        "return [r.left, r.top, r.width, r.height].map(Math.round)")),
                        (left, top + shown_height, shown_width, TOOLS_HEIGHT))
                    shot = page.screenshot(d)
                    self.assertEqual(shot[:2], (width, height))
                    margins = [(x, y) for x, y in ((0, 0), (width - 1, height - 1), (left - 1, height // 2),
                                                  (width // 2, top - 1), (left + shown_width, height // 2),
                                                  (width // 2, top + shown_height + TOOLS_HEIGHT))
                               if 0 <= x < width and 0 <= y < height]
                    for x, y in margins:
                        self.assertEqual(page.pixel(shot, x, y), FORM_COLOUR, f"the margin at {x}, {y}")
                    # In WebKit's full screen, just begun, GTK hands the page the X server's
                    # first move and then nothing for seconds (its presses are lost), however
                    # long the page has been fitted: the stroke is drawn in the other two.
                    if page.ENGINE != "webkit":
                        page.drag(d, [(210, 260), (250, 260), (290, 260)])
                        page.idle(d)
                        shown = page.screenshot(d)
                        # The screen's pixel under the middle of the stroke's pixel of gamen.
                        gx, gy = page.on_screen(d, [(250.5, 260.5)])[0]
                        self.assertTrue(all(abs(a - b) <= 40 for a, b in zip(page.pixel(shown, int(gx), int(gy)), RED)),
                                        "the stroke under the pointer")
                        page.press(d, Keys.CONTROL, "z")
                        page.idle(d)
                    leave_full_screen(d)
                    self.assertAlmostEqual(d.execute_script("return hireiPage.probe.displayScale()"), fitted)
                    self.assertEqual(d.execute_script("return hireiPage.probe.gamenImageSize()"),
                                     [math.ceil(725 * fitted), math.ceil(573 * fitted)])
                    after = page.form_shot(d)
                    tolerance, stray = AFTER_FULL_SCREEN
                    # As many stray pixels to the form's area as at its design size.
                    stray = round(stray * fitted * fitted)
                    changed = screens.differences(before, after, tolerance)
                    self.assertLessEqual(len(changed), stray, f"the form after full screen: {changed[:20]}")
                finally:
                    page.stop(d)

    @page.needs("key-repeat")
    def test_a_held_f11_counts_once(self):
        # Auto-repeat: a key held down sends its key down again and again before its key up.
        d = self.driver
        page.blur(d)
        page.hold_f11(d, 3, lambda: page.wait_until(d, "return !!document.fullscreenElement"))
        page.idle(d)
        page.time.sleep(0.3)
        page.idle(d)
        self.assertTrue(d.execute_script(IN_FULL_SCREEN))
        leave_full_screen(d)

    def test_a_run_goes_on_in_full_screen(self):
        d = self.driver
        page.set_speed(d, "1")
        page.click(d, "Command2")
        page.blur(d)
        page.press(d, Keys.F11)
        page.idle(d, timeout=10)
        self.assertEqual(page.text(d, "Text1"), " 53.3")
        self.assertTrue(d.execute_script(IN_FULL_SCREEN))

    def test_the_full_screen_button_works_as_f11_and_leads_back(self):
        d = self.driver
        page.click_css(d, "#fullScreenButton")
        page.wait_until(d, IN_FULL_SCREEN)
        settle(d)
        page.wait_until(d, "return document.getElementById('fullScreenButton').textContent === '全画面を終了'")
        self.assertTrue(d.execute_script(
            "const r = document.getElementById('fullScreenButton').getBoundingClientRect();"
            "return r.width > 0 && r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight"),
            "the row of buttons is in full screen")
        page.click_css(d, "#fullScreenButton")
        page.wait_until(d, OUT_OF_FULL_SCREEN)
        page.idle(d)
        full_screen(d)
        leave_full_screen(d)

    def test_esc_leaves_full_screen(self):
        d = self.driver
        full_screen(d)
        leave_full_screen(d, Keys.ESCAPE)

    def test_a_presenter_remote_goes_on_from_a_stop(self):
        d = self.driver
        page.set_speed(d, "0")
        page.click(d, "Command4")
        page.idle(d)
        page.blur(d)
        for key, stop in ((Keys.PAGE_DOWN, " 10.0"), (Keys.ARROW_RIGHT, " 15.0"), (Keys.ARROW_DOWN, " 20.0")):
            with self.subTest(stop):
                page.press(d, key)
                page.idle(d)
                self.assertEqual(page.text(d, "Text1"), stop)

    def test_enter_leaves_a_focused_button_alone_and_space_presses_it(self):
        d = self.driver
        page.set_speed(d, "0")
        d.execute_script("document.querySelector(arguments[0]).focus()", page.selector("Command1"))
        page.press(d, Keys.ENTER)
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), "0.0")
        page.press(d, Keys.SPACE)
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), " 40.0")

    def test_space_on_gamen_does_not_scroll_a_short_window(self):
        d = page.start(width=1024, height=600)
        try:
            d.execute_script("document.querySelector('[data-name=gamen] .client').focus()")
            before = d.execute_script("return window.scrollY")
            page.press(d, Keys.SPACE)
            page.idle(d)
            self.assertEqual(d.execute_script("return window.scrollY"), before)
            self.assertEqual(page.text(d, "Text1"), "0.0")
        finally:
            page.stop(d)

    def test_ctrl_c_copies_gamen_as_the_screen_shows_it(self):
        d = self.driver
        page.click_every_overlay(d)
        page.set_speed(d, "0")
        page.click(d, "Command5")
        page.idle(d)
        page.drag(d, [(210, 260), (290, 260)])
        page.idle(d)
        shown = page.gamen_shot(d)
        page.press(d, Keys.CONTROL, "c")
        page.idle(d)
        picture = copied(d)
        self.assertIsNotNone(picture, "nothing was copied")
        self.assertEqual(picture[:2], (725, 573))
        self.assertCopyShows(picture, shown)
        self.assertEqual(d.execute_script("return document.getElementById('copyRefused')"), None)

    @page.needs("cdp")
    def test_a_copy_the_browser_refuses_is_shown(self):
        # Only the DevTools protocol can take the clipboard's permission away from a page.
        d = self.driver
        d.execute_cdp_cmd("Browser.setPermission", {"permission": {"name": "clipboard-write"}, "setting": "denied"})
        try:
            page.blur(d)
            page.press(d, Keys.CONTROL, "c")
            page.idle(d)
            notice = page.wait_until(d, "const n = document.getElementById('copyRefused');"
                                        " return n && n.checkVisibility() && n.textContent", 5)
            self.assertIn("コピーできませんでした", notice)
        finally:
            d.execute_cdp_cmd("Browser.grantPermissions", {
                "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def test_cmd_on_a_mac_is_ctrl(self):
        d = self.driver
        d.execute_script("Object.defineProperty(navigator, 'platform', { get: () => 'MacIntel' })")
        page.drag(d, [(210, 260), (290, 260)])
        page.idle(d)
        page.blur(d)
        page.press(d, Keys.META, "z")
        page.idle(d)
        self.assertEqual(page.pixel(page.gamen_shot(d), 250, 260), (255, 255, 255), "after Cmd+Z")
        page.press(d, Keys.META, "y")
        page.idle(d)
        self.assertEqual(page.pixel(page.gamen_shot(d), 250, 260), RED, "after Cmd+Y")

    def assertCopyShows(self, picture, shown):
        """The copy is gamen as shown: every pixel alike but for the text boxes' and pen
        buttons' own drawing of their borders, text and rings, which stay within their boxes."""
        d = self.driver
        design = d.execute_script("return hireiPage.probe.design().controls")
        boxes = []
        for row in design:
            if row["container"] == "gamen" and row["kind"] in (3, 6):
                left, top = page.left_top(d, row["name"]) if row["kind"] == 3 else row["box"][:2]
                boxes.append((left - 1, top - 1, row["box"][2] + 2, row["box"][3] + 2))
        differing = screens.differences(picture, shown, 48)
        outside = [(x, y) for x, y in differing
                   if not any(l <= x < l + w and t <= y < t + h for l, t, w, h in boxes)]
        self.assertEqual(outside[:10], [], f"{len(outside)} pixels of the copy differ from gamen as shown")

if __name__ == "__main__":
    unittest.main()
