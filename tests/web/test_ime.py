#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The speed box under an input method: text still being composed never counts, however long it
stays unconfirmed, and the committed text then counts by the usual rules."""
import time
import unittest

import pagedriver as page
from selenium.webdriver.common.keys import Keys


def speed_input(d):
    return page.element(d, "Combo1").find_element(page.By.TAG_NAME, "input")


def completed(d):
    return d.execute_script("return hireiPage.probe.completedText('Combo1')")


def pre_edit(d, text):
    """The input method's unconfirmed text, as a Japanese keyboard shows it before conversion."""
    d.execute_cdp_cmd("Input.imeSetComposition", {"text": text, "selectionStart": len(text),
                                                  "selectionEnd": len(text)})


class Composition(page.PageTest):
    def select_speed(self):
        box = speed_input(self.driver)
        box.click()
        self.driver.execute_script("arguments[0].select()", box)
        return box

    def test_an_unconfirmed_speed_never_counts_during_a_run(self):
        d = self.driver
        page.click(d, "Command2")  # 自動 Ｐさん・Ｑさん at 20
        page.wait_until(d, "return document.querySelector('[data-name=Text1]').value.trim() !== '0.0'")
        self.select_speed()
        pre_edit(d, "４")
        shown = page.text(d, "Text1")
        # Twice the typing pause: a text that counted would have ended the run's delays.
        time.sleep(0.8)
        self.assertEqual(completed(d), "20")
        self.assertEqual(speed_input(d).get_attribute("value"), "４")
        minutes = float(page.text(d, "Text1"))
        self.assertLess(minutes - float(shown), 10, "the walk raced on while the speed was composed")

    def test_the_committed_text_counts_by_the_usual_rules(self):
        d = self.driver
        for how in ("pause", "enter", "leaving the box"):
            with self.subTest(how):
                page.open_page(d)
                box = self.select_speed()
                pre_edit(d, "４")
                pre_edit(d, "４０")
                self.assertEqual(completed(d), "20")
                committed_at = time.monotonic()
                d.execute_cdp_cmd("Input.insertText", {"text": "４０"})
                self.assertEqual(box.get_attribute("value"), "40")
                if how == "pause":
                    self.assertEqual(completed(d), "20")
                    page.wait_until(d, "return hireiPage.probe.completedText('Combo1') === '40'", 5)
                    self.assertGreaterEqual(time.monotonic() - committed_at, 0.5)
                elif how == "enter":
                    box.send_keys(Keys.ENTER)
                    self.assertEqual(completed(d), "40")
                else:
                    d.execute_script("arguments[0].blur()", box)
                    self.assertEqual(completed(d), "40")

    def test_enter_that_confirms_a_conversion_does_not_complete_the_text(self):
        # The key that confirms a conversion belongs to the input method, not to the box.
        d = self.driver
        self.select_speed()
        pre_edit(d, "０５")
        d.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "rawKeyDown", "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 229})
        self.assertEqual(completed(d), "20")


if __name__ == "__main__":
    unittest.main()
