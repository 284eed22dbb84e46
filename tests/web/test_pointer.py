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
BLUE = (0, 0, 255)
GREEN = (0, 255, 0)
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

    def test_the_pen_buttons_choose_one_pen_at_a_time(self):
        # (index, the pen's colour): thick pens in the first row, thin ones in the second.
        d = self.driver
        chosen = "return [...document.querySelectorAll('[data-name=Option1] input')]" \
            ".filter((i) => i.checked).map((i) => +i.closest('label').dataset.index)"
        self.assertEqual(d.execute_script(chosen), [0], "the thin red pen at the start")
        for index, colour in ((4, RED), (6, BLUE), (2, BLUE), (10, GREEN), (0, RED)):
            with self.subTest(index):
                page.click(d, "Option1", index)
                page.idle(d)
                self.assertEqual(d.execute_script(chosen), [index])
                page.drag(d, [(210, 300 + 10 * index), (290, 300 + 10 * index)])
                page.idle(d)
                self.assertColour(page.pixel(page.gamen_shot(d), 250, 300 + 10 * index), colour, "the stroke")

    def test_moves_the_browser_coalesced_draw_every_point_of_the_stroke(self):
        # A browser busy when the pointer runs down a V hands the page one move, the others
        # coalesced in it. No driver here makes the engine coalesce (each waits for a move to be
        # handled, and GTK merges WebKit's X moves before the engine), so that one move is the
        # browser's own kind of event, sent between a real press and a real release.
        d = self.driver
        vee = [(200, 200), (230, 260), (260, 320), (290, 260), (320, 200)]
        screen = page.on_screen(d, vee)
        # The move is of the pointer pressed, whose id each engine numbers its own way.
        d.execute_script("addEventListener('pointerdown', (e) => { window.pressedPointer = e.pointerId; },"
                         " { capture: true, once: true })")
        page.mouse(d, [("move", *screen[0]), ("down", 0)])
        d.execute_script("""
            const id = window.pressedPointer;
            const canvas = document.querySelectorAll('[data-name=gamen] .client canvas')[1];
            const move = ([x, y]) => new PointerEvent('pointermove', { clientX: x, clientY: y,
                buttons: 1, button: -1, pointerId: id, pointerType: 'mouse', isPrimary: true, bubbles: true });
            canvas.dispatchEvent(new PointerEvent('pointermove', { clientX: arguments[0].at(-1)[0],
                clientY: arguments[0].at(-1)[1], buttons: 1, button: -1, pointerId: id, pointerType: 'mouse',
                isPrimary: true, bubbles: true, coalescedEvents: arguments[0].slice(1).map(move) }));""",
                         [list(p) for p in screen])
        page.mouse(d, [("move", *screen[-1]), ("up", 0)])
        page.idle(d)
        shown = page.gamen_shot(d)
        for x, y in vee:
            self.assertColour(page.pixel(shown, x, y), RED, f"the stroke at {x}, {y}")

    def test_a_stroke_released_outside_gamen_ends_there(self):
        d = self.driver
        inside = page.on_screen(d, [(600, 300), (700, 300)])
        outside = page.on_screen(d, [(735, 300), (735, 400)])
        back = page.on_screen(d, [(600, 400), (700, 400)])
        # A pause after each move, which GTK would otherwise merge with the next for WebKit.
        page.mouse(d, [("move", *inside[0]), ("down", 0), ("move", *inside[1]), ("pause", 50),
                       ("move", *outside[0]), ("pause", 50), ("move", *outside[1]), ("pause", 50), ("up", 0),
                       ("move", *back[0]), ("pause", 50), ("move", *back[1])])
        page.idle(d)
        shown = page.gamen_shot(d)
        self.assertColour(page.pixel(shown, 650, 300), RED, "the stroke inside")
        self.assertColour(page.pixel(shown, 720, 300), RED, "the stroke up to gamen's edge")
        self.assertColour(page.pixel(shown, 650, 400), WHITE, "a move after the release outside")
        page.blur(d)
        page.press(d, Keys.CONTROL, "z")
        page.idle(d)
        self.assertColour(page.pixel(page.gamen_shot(d), 650, 300), WHITE, "the stroke after Ctrl+Z")


if __name__ == "__main__":
    unittest.main()
