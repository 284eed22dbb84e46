#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The runs in the page: their end states, the stops of the manual runs, a run started inside
another, the reset in a pause and in a delay, and End during a run."""
import re
import time
import unittest

import pagedriver as page
import screens

ENDING = re.compile(r'\{"(\w+)", "(\w+)", ([\d.]+)f, "([^"]*)", -?\d+, \d, (true|false), \d+\}')


def run_endings():
    """How each run ends: the one table the lesson's and the desktop's suites check too, as
    (name, button, final Text1, Q's final top, manual)."""
    source = (page.ROOT / "tests" / "fake" / "runendings.h").read_text(encoding="utf-8")
    endings = [(name, button, text1, float(q_top), manual == "true")
               for name, button, q_top, text1, manual in ENDING.findall(source)]
    if len(endings) != 4:
        raise AssertionError(f"tests/fake/runendings.h: read {len(endings)} of the four runs")
    return endings


# What a reset must clear: gamen, and the walkers' lane with their markers under it.
CLEARED = [(280, 96, 729, 577), (136, 128, 121, 512)]


class Runs(page.PageTest):
    def test_every_run_ends_in_its_own_final_state(self):
        d = self.driver
        for name, button, final, q_top, manual in run_endings():
            with self.subTest(name):
                page.open_page(d)
                page.set_speed(d, "0")
                page.click(d, button)
                stops = page.press_next_until(d, final)
                # P always ends at its arrival.
                self.assertEqual(page.item(d, "Shape1", 0)["top"], 200.0)
                self.assertEqual(page.item(d, "Shape1", 1)["top"], q_top)
                self.assertEqual(len(stops) > 0, manual)
                self.assertFalse(page.enabled(d, "Command6"))

    def test_a_manual_run_stops_at_five_minutes_until_next(self):
        d = self.driver
        page.set_speed(d, "0")
        page.click(d, "Command5")
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), " 5.0")
        self.assertTrue(page.enabled(d, "Command6"))
        self.assertEqual(page.item(d, "Shape1", 0)["top"], 550.0)
        page.click(d, "Command6")
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), " 10.0")
        self.assertEqual(page.item(d, "Shape1", 0)["top"], 500.0)

    def test_a_run_started_in_another_runs_pause_ends_it(self):
        d = self.driver
        page.set_speed(d, "0")
        page.click(d, "Command4")
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), " 5.0")
        # The automatic run runs nested inside the manual run's pause, to its end.
        page.click(d, "Command1")
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), " 40.0")
        self.assertEqual(page.item(d, "Shape1", 0)["top"], 200.0)
        # The manual run it interrupted does not come back.
        self.assertFalse(page.enabled(d, "Command6"))
        page.click(d, "Command3")
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), "0.0")

    def test_runs_nest_deep_inside_one_another(self):
        d = self.driver
        page.set_speed(d, "0")
        # Each run starts in the pause of the one before: one call stack, twenty runs deep.
        for _ in range(20):
            page.click(d, "Command5")
            page.idle(d)
            self.assertEqual(page.text(d, "Text1"), " 5.0")
        page.press_next_until(d, " 53.3")
        self.assertEqual(page.item(d, "Shape1", 1)["top"], 200.25)
        self.assertFalse(page.enabled(d, "Command6"))

    def test_a_reset_in_a_pause_ends_the_run(self):
        d = self.driver
        page.set_speed(d, "0")
        page.click(d, "Command5")
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), " 5.0")
        page.click(d, "Command3")
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), "0.0")
        self.assertEqual(page.item(d, "Shape1", 0)["top"], 600.0)
        self.assertEqual(page.item(d, "Shape1", 1)["top"], 600.0)
        self.assertFalse(page.enabled(d, "Command6"))

    def test_a_reset_brings_back_the_screen_the_page_opened_with(self):
        # The walkers jump back from far up, the overlays and the graph go: nothing is left
        # where they stood.
        d = self.driver
        opened = page.form_shot(d)
        page.click_every_overlay(d)
        page.set_speed(d, "0")
        page.click(d, "Command2")
        page.idle(d)
        page.drag(d, [(210, 260), (290, 260)])
        page.idle(d)
        page.click_every_overlay(d)
        page.click(d, "Command3")
        page.idle(d)
        changed = [(x, y) for x, y in screens.differences(page.form_shot(d), opened, 48)
                   if any(left <= x < left + w and top <= y < top + h for left, top, w, h in CLEARED)]
        self.assertEqual(len(changed), 0, f"{len(changed)} pixels differ from the opened page: {changed[:20]}")

    def test_a_reset_in_a_delay_ends_the_run_at_once(self):
        d = self.driver
        page.set_speed(d, "300")
        page.click(d, "Command2")
        page.wait_until(d, "return hireiPage.probe.isWaiting()")
        page.click(d, "Command3")
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), "0.0")
        # Past the step's delay, nothing more is drawn.
        time.sleep(0.5)
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), "0.0")
        self.assertEqual(page.item(d, "Shape1", 0)["top"], 600.0)

    def test_waiting_wakes_the_program_only_for_input_and_deadlines(self):
        d = self.driver
        page.set_speed(d, "0")
        page.click(d, "Command4")
        page.idle(d)
        for what in ("paused at 5.0", "after the run"):
            with self.subTest(what):
                d.execute_script("hireiPage.probe.startRecording()")
                time.sleep(0.5)
                self.assertEqual(d.execute_script("return hireiPage.probe.takeRecord().spans"), [])
                page.press_next_until(d, " 40.0")
        # A step's delay of 300 ms is one sleep, woken by its deadline once: as many wakes as
        # steps shown meanwhile, give or take the one a read of Text1 may fall either side of
        # (the polls' own pace, slow on a busy machine, counts for nothing).
        minutes = "return parseFloat(document.querySelector('[data-name=Text1]').value)"
        page.set_speed(d, "300")
        page.click(d, "Command2")
        page.wait_until(d, minutes + " >= 0.1")
        d.execute_script("hireiPage.probe.startRecording()")
        first = d.execute_script(minutes)
        page.wait_until(d, minutes + " >= arguments[0] + 0.15", 20, first)
        wakes = len(d.execute_script("return hireiPage.probe.takeRecord().spans"))
        steps = round((d.execute_script(minutes) - first) / 0.1)
        self.assertTrue(steps - 1 <= wakes <= steps + 1, f"{wakes} wakes in {steps} steps")

    def test_end_during_a_run_stops_everything(self):
        d = self.driver
        page.set_speed(d, "20")
        page.click(d, "Command2")
        page.wait_until(d, "return parseFloat(document.querySelector('[data-name=Text1]').value) >= 1")
        page.click(d, "end")
        page.wait_until(d, "return hireiPage.probe.isEnded()")
        shown = page.text(d, "Text1")
        top = page.item(d, "Shape1", 0)["top"]
        self.assertFalse(page.enabled(d, "end"))
        self.assertTrue(d.execute_script("return !document.getElementById('ended').hidden"))
        time.sleep(0.2)
        self.assertEqual(page.text(d, "Text1"), shown)
        self.assertEqual(page.item(d, "Shape1", 0)["top"], top)
        self.assertEqual(d.execute_script("return hireiPage.probe.queued()"), 0)


if __name__ == "__main__":
    unittest.main()
