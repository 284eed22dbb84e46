# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the page in headless Chromium through WebDriver, from file:// with the network off, and
gives the tests and the benchmark the same few ways to act on it and read it back."""
import os
import pathlib
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

ROOT = pathlib.Path(__file__).resolve().parents[2]
PAGE = pathlib.Path(os.environ.get("HIREI_PAGE", ROOT / "build-web" / "hirei.html")).resolve()


# The window that holds the form at its design size: the form and the page's row of buttons.
DESIGN_WINDOW = (1024, 687 + 48)


def start(width=DESIGN_WINDOW[0], height=DESIGN_WINDOW[1], scale=1):
    """A fresh browser with the page open and its program waiting for input."""
    profile = tempfile.TemporaryDirectory(prefix="hirei-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless=new", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--hide-scrollbars", f"--user-data-dir={profile.name}",
                     f"--window-size={width},{height}", f"--force-device-scale-factor={scale}",
                     "--disable-renderer-backgrounding", "--disable-background-timer-throttling"]:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver._hirei_profile = profile
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})
    open_page(driver)
    return driver


def open_page(driver):
    """Opens the page afresh: a new program, waiting for input."""
    driver.get(PAGE.as_uri())
    wait_until(driver, "return typeof hireiPage !== 'undefined' && hireiPage.probe.isIdle()")


def stop(driver):
    profile = driver._hirei_profile
    driver.quit()
    profile.cleanup()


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


def element(driver, name, index=-1):
    selector = f'[data-name="{name}"]' + (f'[data-index="{index}"]' if index >= 0 else "")
    return driver.find_element(By.CSS_SELECTOR, selector)


def click(driver, name, index=-1):
    target = element(driver, name, index)
    if target.tag_name == "label":
        target = target.find_element(By.TAG_NAME, "input")
    target.click()


def text(driver, name):
    return element(driver, name).get_attribute("value")


def item(driver, name, index=-1):
    return driver.execute_script("return hireiPage.probe.item(arguments[0], arguments[1])", name, index)


def gamen_pixel(driver, x, y):
    return tuple(driver.execute_script("return hireiPage.probe.gamenPixel(arguments[0], arguments[1])", x, y))


def set_speed(driver, value):
    """Types a speed into the speed box and completes it with Enter."""
    box = element(driver, "Combo1").find_element(By.TAG_NAME, "input")
    box.click()
    driver.execute_script("arguments[0].select()", box)
    box.send_keys(value + "\ue007")


def idle(driver, timeout=20.0):
    """Waits until the program sleeps with no deadline and nothing queued: every queued event has
    been handled and no run is under way but for one paused until 次."""
    wait_until(driver, "return hireiPage.probe.isIdle()", timeout)


def gamen_origin(driver):
    """Where gamen's client area starts in the page's viewport."""
    return tuple(driver.execute_script(
        "const r = document.querySelector('[data-name=gamen] .client').getBoundingClientRect();"
        "return [r.left, r.top]"))


def drag(driver, points, button="left", pointer_type="mouse"):
    """Presses at the first client point of gamen, moves through the others and releases, as the
    browser's own input (DevTools protocol), so that the page sees real pointer events."""
    left, top = gamen_origin(driver)
    scale = driver.execute_script("return hireiPage.probe.displayScale()")
    held = {"left": 1, "right": 2, "middle": 4}[button]

    def send(kind, x, y, buttons):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": left + x * scale, "y": top + y * scale, "button": button if kind != "mouseMoved" else "none",
            "buttons": buttons, "clickCount": 1, "pointerType": pointer_type})

    x, y = points[0]
    send("mouseMoved", x, y, 0)
    send("mousePressed", x, y, held)
    for x, y in points[1:]:
        send("mouseMoved", x, y, held)
    send("mouseReleased", x, y, 0)


def touch_drag(driver, points):
    """A finger down at the first client point of gamen, along the others and up."""
    left, top = gamen_origin(driver)
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})

    def send(kind, touching):
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": left + x, "y": top + y}] if touching else []})

    x, y = points[0]
    send("touchStart", True)
    for x, y in points[1:]:
        send("touchMove", True)
    send("touchEnd", False)


def enabled(driver, name, index=-1):
    return element(driver, name, index).is_enabled()


def left_top(driver, name):
    return tuple(driver.execute_script(
        "const s = arguments[0].style; return [parseFloat(s.left), parseFloat(s.top)]",
        element(driver, name)))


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


class PageTest(unittest.TestCase):
    """One browser for the module's tests, and a freshly opened page for each test."""

    @classmethod
    def setUpClass(cls):
        cls.driver = start()

    @classmethod
    def tearDownClass(cls):
        stop(cls.driver)

    def setUp(self):
        open_page(self.driver)
        self.assertEqual(self.driver.execute_script("return hireiPage.probe.errors()"), [])

    def tearDown(self):
        self.assertEqual(self.driver.execute_script("return hireiPage.probe.errors()"), [],
                         "the page reported an error")
