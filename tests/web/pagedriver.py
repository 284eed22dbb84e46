# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the page in one of the three engines (tests/web/engines.py; HIREI_ENGINE), from file://,
and gives the tests and the benchmark the same few ways to act on it and read it back. Everything
here acts as a user does: W3C input actions at the place on the screen, and reads what the page
shows; `element` and the DevTools protocol exist in the engines that have them."""
import os
import pathlib
import time
import unittest

import engines
import pngimage
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

ROOT = engines.ROOT
PAGE = pathlib.Path(os.environ.get("HIREI_PAGE", ROOT / "build-web" / "hirei.html")).resolve()
ENGINE = engines.ENGINE


# The window that holds the form at its design size: the form and the page's row of buttons.
DESIGN_WINDOW = (1024, 687 + 48)


def start(width=DESIGN_WINDOW[0], height=DESIGN_WINDOW[1], scale=1, screen=False):
    """A fresh browser with the page open and its program waiting for input, its viewport width x
    height (or, with screen, its screen)."""
    driver = engines.start(width, height, scale, screen=screen)
    try:
        open_page(driver)
    except Exception:
        driver.quit()
        raise
    return driver


def open_page(driver, path=PAGE):
    """Opens the page (or another build of it) afresh: a new program, waiting for input."""
    driver.open(path.as_uri())
    wait_until(driver, "return typeof hireiPage !== 'undefined' && hireiPage.probe.isIdle()")


def stop(driver):
    driver.quit()


def needs(protocol):
    """A test that needs a protocol beyond W3C WebDriver exists only in the engines that speak
    it (engines.Engine.protocols), instead of being skipped in the others."""
    def keep(test):
        return test if protocol in engines.ENGINES[ENGINE].protocols else None
    return keep


def wait_until(driver, script, timeout=20.0, *args):
    """Polls a condition of the page (the browser's side, not the program's wait)."""
    deadline = time.monotonic() + timeout
    while True:
        value = driver.execute_script(script, *args)
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for: {script}")
        time.sleep(0.02)


def selector(name, index=-1):
    return f'[data-name="{name}"]' + (f'[data-index="{index}"]' if index >= 0 else "")


def element(driver, name, index=-1):
    """The control's element, in the engines driven through Selenium."""
    return driver.find_element(By.CSS_SELECTOR, selector(name, index))


def centre(driver, css):
    """Where the element stands on the screen: its centre in the viewport, scrolled into view."""
    return tuple(driver.execute_script(
        "const e = document.querySelector(arguments[0]);"
        "e.scrollIntoView({ block: 'nearest', inline: 'nearest' });"
        "const r = e.getBoundingClientRect();"
        "return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]", css))


def mouse(driver, steps, pointer_type="mouse"):
    """A pointer's W3C actions: ("move", x, y), ("down", button), ("up", button), ("pause", ms)."""
    actions = []
    for step in steps:
        if step[0] == "move":
            actions.append({"type": "pointerMove", "x": int(round(step[1])), "y": int(round(step[2])),
                            "origin": "viewport", "duration": step[3] if len(step) > 3 else 0})
        elif step[0] in ("down", "up"):
            actions.append({"type": "pointer" + step[0].capitalize(), "button": step[1]})
        else:
            actions.append({"type": "pause", "duration": step[1]})
    driver.perform_actions([{"type": "pointer", "id": pointer_type, "parameters": {"pointerType": pointer_type},
                             "actions": actions}])


def click_at(driver, x, y, button=0):
    mouse(driver, [("move", x, y), ("down", button), ("up", button)])


def click(driver, name, index=-1):
    """A click at the middle of the control (of a check box's or option's own box)."""
    css = selector(name, index)
    if driver.execute_script("return document.querySelector(arguments[0]).tagName === 'LABEL'", css):
        css += " input"
    click_at(driver, *centre(driver, css))


def click_every_overlay(driver):
    """Clicks each of the six overlay check boxes once: ticks them all on a page that opened."""
    for n in range(1, 7):
        click(driver, f"Check{n}")


def click_css(driver, css):
    click_at(driver, *centre(driver, css))


def press(driver, *keys):
    """Keys pressed together, as a chord: down in order, up in the reverse order, where the focus is."""
    actions = [{"type": "keyDown", "value": k} for k in keys] + [
        {"type": "keyUp", "value": k} for k in reversed(keys)]
    driver.perform_actions([{"type": "key", "id": "keyboard", "actions": actions}])


def type_text(driver, text):
    """Each character typed in turn where the focus is."""
    actions = []
    for k in text:
        actions += [{"type": "keyDown", "value": k}, {"type": "keyUp", "value": k}]
    driver.perform_actions([{"type": "key", "id": "keyboard", "actions": actions}])


def hold_f11(driver, repeats, meanwhile):
    """F11 held down: its key down, then, once meanwhile() has seen what the first did, its key
    down again and again as the keyboard's auto-repeat sends it, then its key up. chromedriver
    sends no repeat flag, so Chromium's DevTools protocol sends the keys there; WebKitWebDriver
    sends no repeated key down at all."""
    if ENGINE == "chromium":
        key = {"key": "F11", "code": "F11", "windowsVirtualKeyCode": 122}
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(key, type="rawKeyDown"))
        meanwhile()
        for _ in range(repeats):
            driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(key, type="rawKeyDown", autoRepeat=True))
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(key, type="keyUp"))
    else:
        def keys(*kinds):
            driver.perform_actions([{"type": "key", "id": "keyboard", "actions": [
                {"type": kind, "value": Keys.F11} for kind in kinds]}])
        keys("keyDown")
        meanwhile()
        keys(*["keyDown"] * repeats, "keyUp")


def blur(driver):
    """The focus back to the page itself, where a key reaches no control."""
    driver.execute_script("document.activeElement && document.activeElement.blur()")


def text(driver, name):
    return driver.execute_script("return document.querySelector(arguments[0]).value", selector(name))


def item(driver, name, index=-1):
    return driver.execute_script("return hireiPage.probe.item(arguments[0], arguments[1])", name, index)


def gamen_pixel(driver, x, y):
    return tuple(driver.execute_script("return hireiPage.probe.gamenPixel(arguments[0], arguments[1])", x, y))


def speed_box(driver):
    return selector("Combo1") + " input"


def set_speed(driver, value):
    """Types a speed into the speed box and completes it with Enter."""
    click_css(driver, speed_box(driver))
    driver.execute_script("document.querySelector(arguments[0]).select()", speed_box(driver))
    type_text(driver, value + Keys.ENTER)


def idle(driver, timeout=20.0):
    """Waits until the program sleeps with no deadline and nothing queued: every queued event has
    been handled and no run is under way but for one paused until 次."""
    wait_until(driver, "return hireiPage.probe.isIdle()", timeout)


def gamen_origin(driver):
    """Where gamen's client area starts in the page's viewport."""
    return tuple(driver.execute_script(
        "const r = document.querySelector('[data-name=gamen] .client').getBoundingClientRect();"
        "return [r.left, r.top]"))


def on_screen(driver, points):
    """Client points of gamen as points of the viewport, at the display's scale."""
    left, top = gamen_origin(driver)
    scale = driver.execute_script("return hireiPage.probe.displayScale()")
    return [(left + x * scale, top + y * scale) for x, y in points]


def drag(driver, points, button="left", pointer_type="mouse"):
    """Presses at the first client point of gamen, moves through the others with the button held
    and releases, as the browser's own input, so that the page sees real pointer events."""
    code = {"left": 0, "middle": 1, "right": 2}[button]
    screen = on_screen(driver, points)
    mouse(driver, [("move", *screen[0]), ("down", code)] + [("move", x, y) for x, y in screen[1:]]
          + [("up", code)], pointer_type)


def touch_drag(driver, points):
    """A finger down at the first client point of gamen, along the others and up."""
    drag(driver, points, pointer_type="touch")


def enabled(driver, name, index=-1):
    return driver.execute_script(
        "const e = document.querySelector(arguments[0]);"
        "return !(e.tagName === 'LABEL' ? e.querySelector('input') : e).disabled", selector(name, index))


def left_top(driver, name):
    """Where a control stands in its container, moved by a transform or not."""
    return tuple(driver.execute_script(
        "const e = document.querySelector(arguments[0]);"
        "const m = new DOMMatrixReadOnly(getComputedStyle(e).transform);"
        "return [e.offsetLeft + m.m41, e.offsetTop + m.m42]",
        selector(name)))


def press_next_until(driver, final_text):
    """Presses 次 at every stop of a manual run until Text1 shows final_text; gives the stops."""
    stops = []
    idle(driver)
    while text(driver, "Text1") != final_text:
        if not enabled(driver, "Command6"):
            raise AssertionError(f"the run stopped at {text(driver, 'Text1')!r} with 次 disabled")
        stops.append(text(driver, "Text1"))
        click(driver, "Command6")
        idle(driver)
    return stops


def screenshot(driver):
    """What the viewport shows: (width, height, rows of RGB)."""
    return pngimage.read(driver.screenshot())


def crop(picture, left, top, width, height):
    _, _, rows = picture
    return width, height, [row[left:left + width] for row in rows[top:top + height]]


def stage_box(driver):
    """The form's place on the screen: left, top, width, height in the viewport's pixels."""
    return tuple(driver.execute_script(
        "const r = document.getElementById('stage').getBoundingClientRect();"
        "return [r.left, r.top, r.width, r.height].map(Math.round)"))


def form_shot(driver):
    """The form as the screen shows it, at design size: the viewport's pixels under it."""
    blur(driver)
    return settled(lambda: crop(screenshot(driver), *stage_box(driver)))


def settled(shoot):
    """What shoot() gives once two in a row agree: WebKit shows a change a frame or two late."""
    shot = shoot()
    for _ in range(5):
        again = shoot()
        if again == shot:
            break
        shot = again
    return shot


def gamen_shot(driver):
    """gamen's client area as the screen shows it."""
    blur(driver)
    left, top = (round(v) for v in gamen_origin(driver))
    return settled(lambda: crop(screenshot(driver), left, top, 725, 573))


def pixel(picture, x, y):
    return picture[2][y][x]


class PageTest(unittest.TestCase):
    """One browser for the module's tests, and a freshly opened page for each test."""

    @classmethod
    def setUpClass(cls):
        cls.driver = start()

    @classmethod
    def tearDownClass(cls):
        stop(cls.driver)

    def setUp(self):
        # A test before may have ended in full screen: it is left first, since a browser that
        # leaves it by opening the page again gives the window back its size only a moment later.
        self.driver.execute_script("if (document.fullscreenElement) return document.exitFullscreen()")
        wait_until(self.driver, "return !document.fullscreenElement && innerWidth === arguments[0]"
                   " && innerHeight === arguments[1]", 10, *DESIGN_WINDOW)
        open_page(self.driver)
        wait_until(self.driver, "return hireiPage.probe.displayScale() === 1", 10)
        self.assertEqual(self.driver.execute_script("return hireiPage.probe.errors()"), [])

    def tearDown(self):
        self.assertEqual(self.driver.execute_script("return hireiPage.probe.errors()"), [],
                         "the page reported an error")
