#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pens and the right press in the page: a stroke lies under the pointer, for a mouse, a stylus
and a finger alike, Ctrl+Z and Ctrl+Y take it back and bring it again, and a right press on gamen
resets without the browser's context menu. What gamen shows is read from the screen."""
import unittest

import engines
import pagedriver as page
from pagedriver import Keys

RED = (255, 0, 0)
WHITE = (255, 255, 255)
# A stroke of the thin red pen (the pen after a reset) across a free part of the grid.
STROKE = [(210, 260), (230, 260), (250, 260), (270, 260), (290, 260)]
# A stylus and a finger where the engine's driver gives them: WebKit's delivers both as a mouse,
# and BiDi has no pen.
POINTERS = ["mouse"] + [p for p in ("pen", "touch") if p in engines.ENGINES[page.ENGINE].protocols]


class Pointer(page.PageTest):
    def assertColour(self, shown, colour, what):
        self.assertTrue(all(abs(a - b) <= 40 for a, b in zip(shown, colour)),
                        f"{what}: {shown} is not {colour}")

    def test_a_stroke_lies_under_the_pointer(self):
        d = self.driver
        for pointer in POINTERS:
            with self.subTest(pointer):
                page.open_page(d)
                self.assertColour(page.pixel(page.gamen_shot(d), 250, 260), WHITE, "before the stroke")
                page.drag(d, STROKE, pointer_type=pointer)
                page.idle(d)
                shown = page.gamen_shot(d)
                for x in (211, 250, 289):
                    self.assertColour(page.pixel(shown, x, 260), RED, f"under the pointer at {x}")
                self.assertColour(page.pixel(shown, 250, 266), WHITE, "six pixels beside it")

    def test_undo_and_redo_take_the_stroke_back_and_bring_it_again(self):
        d = self.driver
        page.drag(d, STROKE)
        page.idle(d)
        page.blur(d)
        page.press(d, Keys.CONTROL, "z")
        page.idle(d)
        self.assertColour(page.pixel(page.gamen_shot(d), 250, 260), WHITE, "after Ctrl+Z")
        page.press(d, Keys.CONTROL, "y")
        page.idle(d)
        self.assertColour(page.pixel(page.gamen_shot(d), 250, 260), RED, "after Ctrl+Y")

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
        self.assertColour(page.pixel(page.gamen_shot(d), 250, 260), WHITE, "the stroke after the reset")
        self.assertFalse(page.enabled(d, "Command6"))
        self.assertIs(d.execute_script("return window.menuShown"), False)
        # The right button is up again: a click and a stroke after it do what they do.
        page.click(d, "Command1")
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), " 40.0")
        page.drag(d, STROKE)
        page.idle(d)
        self.assertColour(page.pixel(page.gamen_shot(d), 250, 260), RED, "a stroke after the right press")

    def test_a_right_press_during_a_stroke_resets_and_its_release_lifts_the_pen(self):
        d = self.driver
        at = dict(zip("abcde", page.on_screen(d, [(210, 260), (290, 260), (290, 320), (350, 320), (335, 320)])))
        page.mouse(d, [("move", *at["a"]), ("down", 0), ("move", *at["b"])])
        page.idle(d)
        self.assertColour(page.pixel(page.gamen_shot(d), 250, 260), RED, "the stroke")
        page.mouse(d, [("down", 2), ("move", *at["c"]), ("up", 2), ("move", *at["d"]), ("up", 0)])
        page.idle(d)
        shown = page.gamen_shot(d)
        self.assertColour(page.pixel(shown, 250, 260), WHITE, "the stroke after the reset")
        self.assertColour(page.pixel(shown, 290, 290), RED, "drawn on after the reset")
        self.assertColour(page.pixel(shown, 335, 320), WHITE, "moved after the pen was lifted")


if __name__ == "__main__":
    unittest.main()
