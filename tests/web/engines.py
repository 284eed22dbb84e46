# SPDX-License-Identifier: GPL-3.0-or-later
"""The three engines the page's tests drive, behind one small interface: open a page, run a
script, perform W3C input actions, take a screenshot of the viewport.

- Chromium: headless, through chromedriver (Selenium), with the DevTools protocol besides;
- WebKitGTK: MiniBrowser --automation through WebKitWebDriver (Selenium), in a private X server
  with a window manager, without which its full screen keeps the window's size;
- Firefox ESR: in a private X server as well, over WebDriver BiDi, which it speaks itself (no geckodriver).

HIREI_ENGINE names the engine of a run (chromium when unset)."""
import asyncio
import base64
import ctypes
import json
import math
import os
import pathlib
import re
import shutil
import signal
import subprocess
import tempfile
import time
import warnings

ROOT = pathlib.Path(__file__).resolve().parents[2]
ENGINE = os.environ.get("HIREI_ENGINE", "chromium")
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
# The PNG on the clipboard, base64, read by the page where the engine lets a test do so.
READ_CLIPBOARD = """
    return navigator.clipboard.read().then(async (items) => {
        const blob = await items[0].getType("image/png");
        const bytes = new Uint8Array(await blob.arrayBuffer());
        let text = "";
        for (const b of bytes) text += String.fromCharCode(b);
        return btoa(text);
    }).catch(() => null);"""


class Engine:
    """What every engine does. What it offers beyond W3C WebDriver is in `protocols`: the DevTools
    protocol, a stylus, a finger, a key's auto-repeat."""
    name = ""
    protocols = frozenset()

    def open(self, url):
        raise NotImplementedError

    def execute_script(self, script, *args):
        """Runs script as a function's body with `arguments`; a promise it returns is awaited."""
        raise NotImplementedError

    def perform_actions(self, sources):
        """W3C input action sources (key, pointer, wheel), performed together tick by tick."""
        raise NotImplementedError

    def release_actions(self):
        raise NotImplementedError

    def screenshot(self):
        """The viewport as PNG bytes."""
        raise NotImplementedError

    def quit(self):
        raise NotImplementedError


class SeleniumEngine(Engine):
    """An engine behind a classic WebDriver server; what else the Selenium driver offers (its
    elements, the DevTools protocol in Chromium) is reached through this object as well."""

    def __init__(self, driver, cleanup):
        self.driver = driver
        self._cleanup = cleanup

    def __getattr__(self, name):
        return getattr(self.driver, name)

    def open(self, url):
        self.driver.get(url)

    def execute_script(self, script, *args):
        return self.driver.execute_script(script, *args)

    def perform_actions(self, sources):
        self.driver.execute("actions", {"actions": sources})

    def release_actions(self):
        self.driver.execute("clearActionState")

    def screenshot(self):
        return self.driver.get_screenshot_as_png()

    def quit(self):
        try:
            self.driver.quit()
        finally:
            self._cleanup()


class Chromium(SeleniumEngine):
    name = "chromium"
    protocols = frozenset({"cdp", "pen", "touch", "key-repeat"})

    @classmethod
    def start(cls, width, height, scale):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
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
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        driver._hirei_profile = profile  # the benchmark finds the browser's processes by it
        return cls(driver, profile.cleanup)

    def clipboard_png(self):
        return self.execute_script(READ_CLIPBOARD)


def die_with_the_test():
    """Ends a process the test starts when the test ends, however it ends (a timeout's kill too)."""
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class XServer:
    """A private X server (scripts/privatexserver.sh) with a window manager on it."""

    def __init__(self, width, height):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            [str(ROOT / "scripts" / "privatexserver.sh"), str(write), f"{width}x{height}x24"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_the_test)
        os.close(write)
        number = b""
        with os.fdopen(read, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError("the private X server did not start")
                number += chunk
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.manager = subprocess.Popen(["matchbox-window-manager", "-use_titlebar", "no"],
                                        env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, preexec_fn=die_with_the_test)

    def clipboard_png(self):
        """The PNG on the X server's clipboard, or None."""
        run = subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"],
                             env=self.env, capture_output=True, timeout=10)
        return base64.b64encode(run.stdout).decode() if run.returncode == 0 and run.stdout else None

    def pointer(self, actions, top, ratio):
        """W3C pointer actions of a mouse performed as the X server's own input."""
        command = []
        for a in actions:
            if a["type"] == "pointerMove":
                command += ["mousemove", str(round(a["x"] * ratio)), str(round((a["y"] + top) * ratio))]
            elif a["type"] in ("pointerDown", "pointerUp"):
                command += ["mousedown" if a["type"] == "pointerDown" else "mouseup",
                            str({0: 1, 1: 2, 2: 3}[a["button"]])]
            else:
                command += ["sleep", str(a["duration"] / 1000)]
            command += ["sleep", "0.01"]
        subprocess.run(["xdotool"] + command, env=self.env, check=True, timeout=30)

    def keys(self, arguments):
        subprocess.run(["xdotool"] + arguments, env=self.env, check=True, timeout=30)

    def stop(self):
        for process in (self.manager, self.server):
            process.terminate()
            process.wait(10)


# How many buttons the page has seen go down or up: a press or release, or a second button's
# change while one is held, which comes as a move naming its button.
COUNT_PRESSES = """
    if (window.hireiPresses === undefined) {
        window.hireiPresses = 0;
        const count = (e) => { if (e.type !== "pointermove" || e.button >= 0) ++window.hireiPresses; };
        for (const type of ["pointerdown", "pointerup", "pointermove"]) addEventListener(type, count, true);
    }
    return window.hireiPresses;"""


class WebKit(SeleniumEngine):
    name = "webkit"
    protocols = frozenset()

    @classmethod
    def start(cls, width, height, scale):
        from selenium.webdriver.remote.webdriver import WebDriver
        from selenium.webdriver.webkitgtk.options import Options
        from selenium.webdriver.webkitgtk.service import Service
        x = XServer(width * scale, height * scale)
        env = dict(x.env, GDK_SCALE=str(scale))
        service = Service("/usr/bin/WebKitWebDriver", env=env)
        try:
            service.start()
            options = Options()
            options.binary_location = MINIBROWSER
            options.add_argument("--automation")
            with warnings.catch_warnings():
                # Selenium's own WebKitGTK options still name the old "platform" capability.
                warnings.simplefilter("ignore", DeprecationWarning)
                driver = WebDriver(command_executor=service.service_url, options=options)
        except Exception:
            service.stop()
            x.stop()
            raise

        def cleanup():
            service.stop()
            x.stop()
        engine = cls(driver, cleanup)
        engine.xserver = x
        return engine

    def clipboard_png(self):
        return self.xserver.clipboard_png()

    def perform_actions(self, sources):
        # WebKitWebDriver releases the right button as the left one with the right still held,
        # so the engine thinks it held for good and captures every click after it. The X
        # server's own input (xdotool) delivers every button as a mouse does, and a button held
        # across two calls stays held for both.
        for source in sources:
            if source["type"] == "pointer":
                presses = sum(a["type"] in ("pointerDown", "pointerUp") for a in source["actions"])
                seen = self.execute_script(COUNT_PRESSES)
                self.xserver.pointer(source["actions"], *self.viewport_top())
                # xdotool returns once the X server has the input, before the page has it.
                deadline = time.monotonic() + 2
                while self.execute_script(COUNT_PRESSES) < seen + presses and time.monotonic() < deadline:
                    time.sleep(0.01)
            else:
                super().perform_actions([source])

    def viewport_top(self):
        """Where the viewport starts on the X screen, under MiniBrowser's tool bar, and the X
        pixels of a CSS pixel."""
        return self.execute_script("return [screen.height - innerHeight, devicePixelRatio]")


def local_value(value):
    """A Python value as a BiDi script argument."""
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        if isinstance(value, float) and not math.isfinite(value):
            return {"type": "number", "value": "NaN" if math.isnan(value) else
                    ("Infinity" if value > 0 else "-Infinity")}
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [local_value(v) for v in value]}
    if isinstance(value, dict):
        return {"type": "object", "value": [[str(k), local_value(v)] for k, v in value.items()]}
    raise TypeError(f"cannot pass {value!r} to a script")


def python_value(remote):
    """A BiDi script result as a Python value, as Selenium gives it."""
    kind, value = remote["type"], remote.get("value")
    if kind in ("undefined", "null"):
        return None
    if kind == "number":
        return {"NaN": math.nan, "-0": 0, "Infinity": math.inf, "-Infinity": -math.inf}.get(value, value)
    if kind in ("string", "boolean"):
        return value
    if kind == "bigint":
        return int(value)
    if kind in ("array", "set", "nodelist", "htmlcollection"):
        return [python_value(v) for v in value or []]
    if kind in ("object", "map"):
        return {k if isinstance(k, str) else python_value(k): python_value(v) for k, v in value or []}
    return remote


class Firefox(Engine):
    name = "firefox"
    protocols = frozenset({"touch", "key-repeat"})
    # Only what full screen and a quiet start need; the remote agent sets
    # its own recommended preferences besides.
    PREFERENCES = {
        "full-screen-api.transition-duration.enter": "0 0",
        "full-screen-api.transition-duration.leave": "0 0",
        "full-screen-api.warning.timeout": 0,
        "network.dns.disabled": True,
        "browser.shell.checkDefaultBrowser": False,
    }

    @classmethod
    def start(cls, width, height, scale):
        profile = tempfile.mkdtemp(prefix="hirei-firefox-")
        preferences = dict(cls.PREFERENCES)
        if scale != 1:
            preferences["layout.css.devPixelsPerPx"] = str(scale)
        with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as out:
            for key, value in preferences.items():
                out.write(f"user_pref({json.dumps(key)}, {json.dumps(value)});\n")
        log = open(os.path.join(profile, "firefox.log"), "w+b")
        # In an X server of its own rather than headless: a headless Firefox's clipboard holds
        # text only, so the copied picture could not be read back.
        x = XServer(width * scale, height * scale)
        process = subprocess.Popen(
            ["firefox-esr", "--no-remote", "--profile", profile, "--remote-debugging-port", "0"],
            stdout=subprocess.DEVNULL, stderr=log, env=x.env, preexec_fn=die_with_the_test)
        engine = cls(process, profile, log)
        engine.xserver = x
        try:
            engine._connect()
        except Exception:
            engine.quit()
            raise
        return engine

    def __init__(self, process, profile, log):
        self.process, self.profile, self.log = process, profile, log
        self.loop = asyncio.new_event_loop()
        self.socket = None
        self.context = None
        self.last_id = 0
        self.xserver = None

    def _connect(self):
        import websockets
        deadline = time.monotonic() + 60
        url = None
        while url is None:
            self.log.seek(0)
            found = re.search(rb"WebDriver BiDi listening on (ws://\S+)", self.log.read())
            if found:
                url = found.group(1).decode()
            elif self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("Firefox did not start its WebDriver BiDi server")
            else:
                time.sleep(0.05)
        asyncio.set_event_loop(self.loop)
        self.socket = self.loop.run_until_complete(websockets.connect(url + "/session", max_size=None))
        self.command("session.new", capabilities={})
        # The first tab of a fresh start never has the focus, and without it no full screen.
        self.context = self.command("browsingContext.create", type="tab")["context"]
        self.command("browsingContext.activate", context=self.context)

    def command(self, method, **params):
        self.last_id += 1
        sent = self.last_id
        self.loop.run_until_complete(self.socket.send(json.dumps(
            {"id": sent, "method": method, "params": params})))
        while True:
            message = json.loads(self.loop.run_until_complete(self.socket.recv()))
            if message.get("id") != sent:
                continue
            if message.get("type") == "error":
                raise RuntimeError(f"{method}: {message.get('error')}: {message.get('message')}")
            return message["result"]

    def open(self, url):
        self.command("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def execute_script(self, script, *args):
        result = self.command(
            "script.callFunction", functionDeclaration="function () {\n" + script + "\n}",
            arguments=[local_value(a) for a in args], target={"context": self.context},
            awaitPromise=True)
        if result["type"] == "exception":
            raise RuntimeError("script error: " + result["exceptionDetails"]["text"])
        return python_value(result["result"])

    def execute_async_script(self, script, *args):
        return self.execute_script(
            "const args = Array.from(arguments);"
            "return new Promise((done) => (function () {" + script + "}).apply(null, [...args, done]));",
            *args)

    def perform_actions(self, sources):
        self.command("input.performActions", context=self.context, actions=sources)

    def release_actions(self):
        self.command("input.releaseActions", context=self.context)

    def screenshot(self):
        return base64.b64decode(self.command("browsingContext.captureScreenshot",
                                             context=self.context)["data"])

    def clipboard_png(self):
        return self.xserver.clipboard_png()

    def quit(self):
        try:
            if self.socket is not None:
                try:
                    self.command("browser.close")
                except Exception:
                    pass
                self.loop.run_until_complete(self.socket.close())
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        finally:
            self.loop.close()
            self.log.close()
            if self.xserver is not None:
                self.xserver.stop()
            shutil.rmtree(self.profile, ignore_errors=True)


ENGINES = {"chromium": Chromium, "webkit": WebKit, "firefox": Firefox}


# What a browser's own bars take of its window's height in CSS px (MiniBrowser's tool bar,
# Firefox's tabs and address bar), by which its X screen is made taller than the viewport asked for.
BARS = {"webkit": 38, "firefox": 85}


def start(width, height, scale=1, engine=ENGINE, screen=False):
    """A fresh browser of the engine whose viewport is width x height CSS px at scale, or, with
    screen, whose screen is (which full screen fills)."""
    kind = ENGINES[engine]
    if screen or engine not in BARS:
        return kind.start(width, height, scale)
    bars = BARS[engine]
    for _ in range(2):
        browser = kind.start(width, height + bars, scale)
        inner = browser.execute_script("return [innerWidth, innerHeight]")
        if inner == [width, height]:
            return browser
        browser.quit()
        if inner[0] != width:
            break
        # Bars other than measured (another theme's): once more with the screen made to fit.
        bars += height - inner[1]
    raise RuntimeError(f"{engine} gave a viewport of {inner[0]} x {inner[1]} for {width} x {height}")
