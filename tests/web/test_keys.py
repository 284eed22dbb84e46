#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The classroom keys in the page: F11 enlarges the form onto the whole screen, sharp, with strokes
still under the pointer, and F11 again brings it back; Ctrl+C puts gamen on the clipboard as a
picture; Esc leaves full screen; a presenter remote's keys go on from a stop; a run goes on
meanwhile."""
import math
import time
import unittest

import pagedriver as page
from selenium.webdriver.common.keys import Keys

# (screen, expected scale): the form and the row of buttons under it (48 px) fitted, in the
# window as in full screen.
SCREENS = [((1600, 900), min(1600 / 1024, (900 - 48) / 687)), ((1280, 1024), 1280 / 1024)]
IN_FULL_SCREEN = "return document.fullscreenElement === document.getElementById('screen')"
OUT_OF_FULL_SCREEN = "return !document.fullscreenElement"


def body(d):
    return d.find_element(page.By.TAG_NAME, "body")


class ClassroomKeys(page.PageTest):
    def test_f11_enlarges_the_form_sharply_and_strokes_stay_under_the_pointer(self):
        for (width, height), scale in SCREENS:
            with self.subTest(f"{width} x {height}"):
                d = page.start(width=width, height=height)
                try:
                    body(d).send_keys(Keys.F11)
                    page.wait_until(d, IN_FULL_SCREEN)
                    self.assertAlmostEqual(d.execute_script("return hireiPage.probe.displayScale()"), scale)
                    self.assertEqual(d.execute_script(
                        "return getComputedStyle(document.fullscreenElement).backgroundColor"),
                        "rgb(192, 255, 192)", "the margins in the form's colour")
                    self.assertEqual(d.execute_script("return hireiPage.probe.gamenImageSize()"),
                                     [math.ceil(725 * scale), math.ceil(573 * scale)])
                    page.drag(d, [(210, 260), (250, 260), (290, 260)])
                    page.idle(d)
                    self.assertEqual(page.gamen_pixel(d, 250, 260), (255, 0, 0))
                    body(d).send_keys(Keys.F11)
                    page.wait_until(d, OUT_OF_FULL_SCREEN)
                    self.assertEqual(page.gamen_pixel(d, 250, 260), (255, 0, 0))
                finally:
                    page.stop(d)

    def test_a_run_goes_on_in_full_screen(self):
        d = self.driver
        page.set_speed(d, "1")
        page.click(d, "Command2")
        body(d).send_keys(Keys.F11)
        page.idle(d, timeout=10)
        self.assertEqual(page.text(d, "Text1"), " 53.3")
        self.assertTrue(d.execute_script(IN_FULL_SCREEN))

    def test_the_full_screen_button_works_as_f11_and_leads_back(self):
        d = self.driver
        button = d.find_element(page.By.ID, "fullScreenButton")
        button.click()
        page.wait_until(d, IN_FULL_SCREEN)
        page.wait_until(d, "return document.getElementById('fullScreenButton').textContent === '全画面を終了'")
        self.assertTrue(button.is_displayed(), "the row of buttons is in full screen")
        button.click()
        page.wait_until(d, OUT_OF_FULL_SCREEN)
        body(d).send_keys(Keys.F11)
        page.wait_until(d, IN_FULL_SCREEN)

    def test_esc_leaves_full_screen(self):
        d = self.driver
        body(d).send_keys(Keys.F11)
        page.wait_until(d, IN_FULL_SCREEN)
        body(d).send_keys(Keys.ESCAPE)
        page.wait_until(d, OUT_OF_FULL_SCREEN)

    def test_a_presenter_remote_goes_on_from_a_stop(self):
        d = self.driver
        page.set_speed(d, "0")
        page.click(d, "Command4")
        page.idle(d)
        for key, stop in ((Keys.PAGE_DOWN, " 10.0"), (Keys.ARROW_RIGHT, " 15.0"), (Keys.ARROW_DOWN, " 20.0")):
            with self.subTest(stop):
                body(d).send_keys(key)
                page.idle(d)
                self.assertEqual(page.text(d, "Text1"), stop)

    def test_enter_leaves_a_focused_button_alone_and_space_presses_it(self):
        d = self.driver
        page.set_speed(d, "0")
        button = page.element(d, "Command1")
        d.execute_script("arguments[0].focus()", button)
        button.send_keys(Keys.ENTER)
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), "0.0")
        button.send_keys(Keys.SPACE)
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), " 40.0")

    def test_space_on_gamen_does_not_scroll_a_short_window(self):
        d = page.start(width=1024, height=600)
        try:
            client = d.find_element(page.By.CSS_SELECTOR, "[data-name=gamen] .client")
            d.execute_script("arguments[0].focus()", client)
            before = d.execute_script("return window.scrollY")
            client.send_keys(Keys.SPACE)
            page.idle(d)
            self.assertEqual(d.execute_script("return window.scrollY"), before)
            self.assertEqual(page.text(d, "Text1"), "0.0")
        finally:
            page.stop(d)

    def test_ctrl_c_copies_gamen_as_a_picture(self):
        d = self.driver
        d.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        page.drag(d, [(210, 260), (290, 260)])
        page.idle(d)
        body(d).send_keys(Keys.CONTROL, "c")
        page.idle(d)
        size = None
        for _ in range(50):
            size = d.execute_async_script("""
                const done = arguments[arguments.length - 1];
                navigator.clipboard.read().then(async (items) => {
                    const blob = await items[0].getType("image/png");
                    const image = await createImageBitmap(blob);
                    done([image.width, image.height]);
                }).catch(() => done(null));""")
            if size:
                break
            time.sleep(0.05)
        self.assertEqual(size, [725, 573])


if __name__ == "__main__":
    unittest.main()
