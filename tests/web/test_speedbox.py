#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The speed box in the page: full-width digits from the input method, a typed text that counts
once it is complete, a choice from the list, and a text that is no number."""
import time
import unittest

import pagedriver as page
from selenium.webdriver.common.keys import Keys


def speed_input(d):
    return page.element(d, "Combo1").find_element(page.By.TAG_NAME, "input")


def compose(d, text):
    """Types text as an input method does: a composition, then its commit."""
    d.execute_cdp_cmd("Input.imeSetComposition", {"text": text, "selectionStart": len(text),
                                                  "selectionEnd": len(text)})
    d.execute_cdp_cmd("Input.insertText", {"text": text})


def completed(d):
    return d.execute_script("return hireiPage.probe.completedText('Combo1')")


class SpeedBox(page.PageTest):
    def start_typing(self):
        box = speed_input(self.driver)
        box.click()
        self.driver.execute_script("arguments[0].select()", box)
        return box

    def test_full_width_digits_from_the_input_method_set_the_speed(self):
        d = self.driver
        for name, typed, shown in (("inserted", "０", "0"), ("composed", "０１", "01")):
            with self.subTest(name):
                page.open_page(d)
                box = self.start_typing()
                if name == "inserted":
                    d.execute_cdp_cmd("Input.insertText", {"text": typed})
                else:
                    compose(d, typed)
                box.send_keys(Keys.ENTER)
                self.assertEqual(box.get_attribute("value"), shown)
                self.assertEqual(completed(d), shown)
                # 401 steps at the former 20 ms would take eight seconds.
                page.click(d, "Command1")
                page.idle(d, timeout=5)
                self.assertEqual(page.text(d, "Text1"), " 40.0")

    def test_a_typed_speed_counts_after_half_a_second_without_a_key(self):
        d = self.driver
        self.start_typing()
        typed_at = time.monotonic()
        d.execute_cdp_cmd("Input.insertText", {"text": "５"})
        self.assertEqual(completed(d), "20")
        page.wait_until(d, "return hireiPage.probe.completedText('Combo1') === '5'", timeout=5)
        self.assertGreaterEqual(time.monotonic() - typed_at, 0.5)

    def test_a_choice_from_the_list_counts_at_once(self):
        d = self.driver
        combo = page.element(d, "Combo1")
        d.execute_cdp_cmd("Input.dispatchMouseEvent", dict(
            type="mousePressed", button="left", clickCount=1,
            **self.centre(combo.find_element(page.By.CLASS_NAME, "arrow"))))
        d.execute_cdp_cmd("Input.dispatchMouseEvent", dict(
            type="mouseReleased", button="left", clickCount=1,
            **self.centre(combo.find_element(page.By.CLASS_NAME, "arrow"))))
        choice = [i for i in combo.find_elements(page.By.CLASS_NAME, "item") if i.text == "40"][0]
        self.assertTrue(choice.is_displayed())
        choice.click()
        self.assertEqual(completed(d), "40")
        self.assertFalse(choice.is_displayed())

    def test_a_text_that_is_no_number_reads_as_no_delay(self):
        d = self.driver
        box = self.start_typing()
        box.send_keys("abc", Keys.ENTER)
        self.assertEqual(completed(d), "abc")
        page.click(d, "Command1")
        page.idle(d, timeout=5)
        self.assertEqual(page.text(d, "Text1"), " 40.0")

    def centre(self, element):
        r = self.driver.execute_script("const r = arguments[0].getBoundingClientRect();"
                                       "return [r.left + r.width / 2, r.top + r.height / 2]", element)
        return {"x": r[0], "y": r[1]}


if __name__ == "__main__":
    unittest.main()
