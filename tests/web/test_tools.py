#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's own row of buttons for a teacher with no keyboard, the picture saved where the
clipboard takes none, full screen where only the prefixed call exists or none at all, and nothing
lost by accident: no pull-to-refresh, and a question before leaving a lesson under way."""
import pathlib
import tempfile
import time
import unittest

import pagedriver as page

RED = (255, 0, 0)
WHITE = (255, 255, 255)
STROKE = [(210, 260), (250, 260), (290, 260)]
# Whether leaving now would be asked about first.
ASKS = ("const e = new Event('beforeunload', { cancelable: true }); window.dispatchEvent(e);"
        " return e.defaultPrevented;")


def press(d, button):
    page.click_css(d, "#" + button)
    page.idle(d)


def open_with(d, script):
    """Opens the page afresh with script run before the page's own."""
    added = d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})
    try:
        page.open_page(d)
    finally:
        d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": added["identifier"]})


class Tools(page.PageTest):
    def test_undo_and_redo_by_their_buttons(self):
        d = self.driver
        page.drag(d, STROKE)
        page.idle(d)
        press(d, "undoButton")
        self.assertEqual(page.gamen_pixel(d, 250, 260), WHITE)
        press(d, "redoButton")
        self.assertEqual(page.gamen_pixel(d, 250, 260), RED)

    # Where a page's own script runs before the page's and downloads land: the DevTools protocol.
    @page.needs("cdp")
    def test_copy_saves_a_picture_where_the_clipboard_takes_none(self):
        d = self.driver
        with tempfile.TemporaryDirectory() as folder:
            d.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
            open_with(d, "delete window.ClipboardItem;")
            page.drag(d, STROKE)
            page.idle(d)
            press(d, "copyButton")
            deadline = time.monotonic() + 10
            saved = []
            while not saved and time.monotonic() < deadline:
                saved = [p for p in pathlib.Path(folder).glob("*.png")]
                time.sleep(0.05)
            self.assertEqual(len(saved), 1, "no picture saved")
            title = d.execute_script("return document.title")
            self.assertTrue(saved[0].name.startswith(title + "_"), saved[0].name)
            self.assertRegex(saved[0].name[len(title):], r"^_\d{4}-\d{2}-\d{2}_\d{6}\.png$")
            data = saved[0].read_bytes()
            self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(int.from_bytes(data[16:20], "big"), 725)

    @page.needs("cdp")
    def test_full_screen_where_only_the_prefixed_call_exists(self):
        d = self.driver
        open_with(d, "Element.prototype.requestFullscreen = undefined;"
                     " Element.prototype.webkitRequestFullscreen = function () { window.asked = this.id; };")
        press(d, "fullScreenButton")
        page.wait_until(d, "return window.asked === 'screen'", 5)

    @page.needs("cdp")
    def test_a_browser_without_full_screen_says_so(self):
        d = self.driver
        open_with(d, "Element.prototype.requestFullscreen = undefined;"
                     " Element.prototype.webkitRequestFullscreen = undefined;")
        self.assertEqual(d.execute_script(
            "const b = document.getElementById('fullScreenButton'); return [b.textContent, b.disabled]"),
            ["全画面にできません", True])

    def test_leaving_is_asked_about_only_when_something_would_be_lost(self):
        d = self.driver
        self.assertFalse(d.execute_script(ASKS), "nothing done yet")
        page.drag(d, STROKE)
        page.idle(d)
        self.assertTrue(d.execute_script(ASKS), "a stroke")
        press(d, "undoButton")
        self.assertFalse(d.execute_script(ASKS), "the stroke taken back")
        page.click(d, "Check1")
        page.idle(d)
        self.assertTrue(d.execute_script(ASKS), "a ticked box")
        page.click(d, "Check1")
        page.idle(d)
        self.assertFalse(d.execute_script(ASKS), "the box unticked")
        page.click(d, "Command2")
        self.assertTrue(page.wait_until(d, ASKS, 5), "a run under way")

    # A finger's scroll gesture: the DevTools protocol.
    @page.needs("cdp")
    def test_the_page_cannot_be_pulled_past_its_edges(self):
        d = self.driver
        for element in ("html", "body"):
            self.assertEqual(d.execute_script(
                f"return getComputedStyle(document.querySelector('{element}')).overscrollBehaviorY"), "none")
        d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        # A finger pulling down from the title, and a swipe up from the row of buttons.
        for start, end in (((100, 20), (100, 400)), ((600, 710), (600, 100))):
            d.execute_cdp_cmd("Input.synthesizeScrollGesture", {
                "x": start[0], "y": start[1], "yDistance": end[1] - start[1], "gestureSourceType": "touch"})
            self.assertEqual(d.execute_script("return [scrollX, scrollY, document.getElementById('screen').scrollTop]"),
                             [0, 0, 0])

    def test_the_end_says_that_reloading_starts_again(self):
        d = self.driver
        page.click(d, "end")
        page.wait_until(d, "return hireiPage.probe.isEnded()")
        self.assertIn("読み込み直すと、はじめから始まります",
                      d.execute_script("return document.getElementById('ended').innerText"))
        self.assertTrue(d.execute_script(
            "return [...document.querySelectorAll('#tools button')].every((b) => b.disabled)"))
        self.assertFalse(d.execute_script(ASKS), "a lesson ended is lost by nobody")


if __name__ == "__main__":
    unittest.main()
