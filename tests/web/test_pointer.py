#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pens and the right press in the page: a stroke lies under the pointer, for a mouse, a stylus
and a finger alike, Ctrl+Z and Ctrl+Y take it back and bring it again, and a right press on gamen resets
without the browser's context menu."""
import unittest

import pagedriver as page
from selenium.webdriver.common.keys import Keys

RED = (255, 0, 0)
WHITE = (255, 255, 255)
# A stroke of the thin red pen (the pen after a reset) across a free part of the grid.
STROKE = [(210, 260), (230, 260), (250, 260), (270, 260), (290, 260)]


class Pointer(page.PageTest):
    def assertColour(self, shown, colour, what):
        self.assertTrue(all(abs(a - b) <= 40 for a, b in zip(shown, colour)),
                        f"{what}: {shown} is not {colour}")

    def test_a_stroke_lies_under_the_pointer(self):
        d = self.driver
        for pointer in ("mouse", "pen", "touch"):
            with self.subTest(pointer):
                page.open_page(d)
                self.assertColour(page.gamen_pixel(d, 250, 260), WHITE, "before the stroke")
                if pointer == "touch":
                    page.touch_drag(d, STROKE)
                else:
                    page.drag(d, STROKE, pointer_type=pointer)
                page.idle(d)
                for x in (211, 250, 289):
                    self.assertColour(page.gamen_pixel(d, x, 260), RED, f"under the pointer at {x}")
                self.assertColour(page.gamen_pixel(d, 250, 266), WHITE, "six pixels beside it")

    def test_undo_and_redo_take_the_stroke_back_and_bring_it_again(self):
        d = self.driver
        page.drag(d, STROKE)
        page.idle(d)
        body = d.find_element(page.By.TAG_NAME, "body")
        body.send_keys(Keys.CONTROL, "z")
        page.idle(d)
        self.assertColour(page.gamen_pixel(d, 250, 260), WHITE, "after Ctrl+Z")
        body.send_keys(Keys.CONTROL, "y")
        page.idle(d)
        self.assertColour(page.gamen_pixel(d, 250, 260), RED, "after Ctrl+Y")

    def test_a_right_press_on_gamen_resets_without_a_context_menu(self):
        d = self.driver
        d.execute_script("window.menuShown = null; document.addEventListener('contextmenu',"
                         " (e) => { window.menuShown = !e.defaultPrevented; })")
        page.set_speed(d, "0")
        page.click(d, "Command5")
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), " 5.0")
        page.drag(d, STROKE)
        page.idle(d)
        page.drag(d, [(400, 300)], button="right")
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), "0.0")
        self.assertEqual(page.item(d, "Shape1", 0)["top"], 600.0)
        self.assertColour(page.gamen_pixel(d, 250, 260), WHITE, "the stroke after the reset")
        self.assertFalse(page.enabled(d, "Command6"))
        self.assertIs(d.execute_script("return window.menuShown"), False)

    def test_a_right_press_during_a_stroke_resets_and_its_release_lifts_the_pen(self):
        # Browsers tell a second button pressed or released during a stroke as a move.
        d = self.driver
        left, top = page.gamen_origin(d)

        def send(kind, x, y, buttons, button="none"):
            d.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": kind, "x": left + x, "y": top + y, "button": button, "buttons": buttons,
                "clickCount": 1})

        send("mouseMoved", 210, 260, 0)
        send("mousePressed", 210, 260, 1, "left")
        send("mouseMoved", 290, 260, 1)
        page.idle(d)
        self.assertColour(page.gamen_pixel(d, 250, 260), RED, "the stroke")
        send("mousePressed", 290, 260, 3, "right")
        send("mouseMoved", 290, 320, 3)
        send("mouseReleased", 290, 320, 1, "right")
        send("mouseMoved", 350, 320, 1)
        send("mouseReleased", 350, 320, 0, "left")
        page.idle(d)
        self.assertColour(page.gamen_pixel(d, 250, 260), WHITE, "the stroke after the reset")
        self.assertColour(page.gamen_pixel(d, 290, 290), RED, "drawn on after the reset")
        self.assertColour(page.gamen_pixel(d, 335, 320), WHITE, "moved after the pen was lifted")


if __name__ == "__main__":
    unittest.main()
