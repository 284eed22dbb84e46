#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The speed box in the page: full-width digits, typed or from the input method, a typed text
that counts once it is complete, a choice from the list, a text that is no number, and keys
typed in the box during a pause, which the box keeps."""
import time
import unittest

import pagedriver as page
from pagedriver import Keys


def completed(d):
    return d.execute_script("return hireiPage.probe.completedText('Combo1')")


def start_typing(d):
    page.click_css(d, page.speed_box(d))
    d.execute_script("document.querySelector(arguments[0]).select()", page.speed_box(d))


def shown(d):
    return d.execute_script("return document.querySelector(arguments[0]).value", page.speed_box(d))


class SpeedBox(page.PageTest):
    def assertRunsWithoutDelay(self):
        # 401 steps at 20 ms would take eight seconds.
        page.click(self.driver, "Command1")
        page.idle(self.driver, timeout=5)
        self.assertEqual(page.text(self.driver, "Text1"), " 40.0")

    def test_full_width_digits_typed_set_the_speed(self):
        d = self.driver
        start_typing(d)
        page.type_text(d, "０" + Keys.ENTER)
        self.assertEqual(shown(d), "0")
        self.assertEqual(completed(d), "0")
        self.assertRunsWithoutDelay()

    @page.needs("cdp")
    def test_full_width_digits_from_the_input_method_set_the_speed(self):
        # A composition exists only in the DevTools protocol.
        d = self.driver
        start_typing(d)
        d.execute_cdp_cmd("Input.imeSetComposition", {"text": "０１", "selectionStart": 2, "selectionEnd": 2})
        d.execute_cdp_cmd("Input.insertText", {"text": "０１"})
        page.press(d, Keys.ENTER)
        self.assertEqual(shown(d), "01")
        self.assertEqual(completed(d), "01")
        self.assertRunsWithoutDelay()

    def test_a_typed_speed_counts_after_half_a_second_without_a_key(self):
        d = self.driver
        start_typing(d)
        typed_at = time.monotonic()
        page.type_text(d, "5")
        self.assertEqual(completed(d), "20")
        page.wait_until(d, "return hireiPage.probe.completedText('Combo1') === '5'", timeout=5)
        self.assertGreaterEqual(time.monotonic() - typed_at, 0.5)

    def test_a_choice_from_the_list_counts_at_once(self):
        d = self.driver
        list_item = page.selector("Combo1") + " .item:nth-child(%d)"
        page.click_css(d, page.selector("Combo1") + " .arrow")
        at = d.execute_script("return [...document.querySelectorAll(arguments[0])].findIndex("
                              "(e) => e.textContent === '40') + 1", page.selector("Combo1") + " .item")
        self.assertTrue(d.execute_script("return !document.querySelector(arguments[0]).closest('.list').hidden",
                                         list_item % at))
        page.click_css(d, list_item % at)
        self.assertEqual(completed(d), "40")
        self.assertTrue(d.execute_script("return document.querySelector(arguments[0]).closest('.list').hidden",
                                         list_item % at))

    def test_a_text_that_is_no_number_reads_as_no_delay(self):
        d = self.driver
        start_typing(d)
        page.type_text(d, "abc" + Keys.ENTER)
        self.assertEqual(completed(d), "abc")
        self.assertRunsWithoutDelay()

    def test_keys_typed_in_the_box_during_a_pause_stay_in_the_box(self):
        # The presenter's arrows and Ctrl+C are the box's own there; Page Down goes on as a
        # remote's key does anywhere.
        d = self.driver
        page.set_speed(d, "0")
        page.click(d, "Command5")
        page.idle(d)
        start_typing(d)
        page.type_text(d, "120" + Keys.BACKSPACE + Keys.ARROW_LEFT + "3" + Keys.ARROW_RIGHT
                       + Keys.ARROW_DOWN)
        page.press(d, Keys.CONTROL, "c")
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), " 5.0")
        self.assertEqual(page.item(d, "Shape1", 0)["top"], 550.0)
        page.press(d, Keys.ENTER)
        self.assertEqual(completed(d), shown(d))
        page.press(d, Keys.PAGE_DOWN)
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), " 10.0")


if __name__ == "__main__":
    unittest.main()
