#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's figures, each beside its goal and its floor, from one run: an automatic Ｐさん・Ｑさん
run with every overlay ticked, at speeds 20, 05 and 01, at 20 also with the processor throttled 4x
and 6x (a low-end Chromebook); the processor time per step of all the browser's processes against
a floor page of its own (bench/floorpage.html: the same wait chain and schedule, one 10 x 10 box
changed per step; with the parts of a step the page cannot do without, also shown at the page's
display scale) measured in the same browser between the page's runs, and beside it the page's own
changes replayed in the page, idle (bench/pagechanges.js); the canvas pixels repainted
per step against those that changed; all at pixel ratio 1 and 2 and in full screen on 1920 x 1080.
Then the page's start-up and idle figures; the pace at 20, 05 and 01 in WebKitGTK and in Firefox,
beside the floors there; and the desktop's bench_startup and bench_pacing.

Nothing polls the page while a run is measured: the run is started and awaited in one script,
which the page's probe resolves when the program sleeps again (a page built without that probe is
asked four times a second instead). Other work on the machine makes the timings noisy: every
figure is the median of --repeat rounds, each round measuring every page and the floor in turn.

Usage: bench/bench_page.py [--page PAGE.html ...] [--repeat N] [--desktop BUILD] [--no-desktop]
                           [--no-other-engines] [--screen NAME ...]
  (default: build-web/hirei.html and build/; more than one --page measures them side by side)
"""
import argparse
import os
import pathlib
import statistics
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
import engines  # noqa: E402
import pagedriver as page  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
FLOOR = HERE / "floorpage.html"
SCRIPTS = {name: (HERE / name).read_text() for name in ("clipareas.js", "pixelcount.js", "floorrun.js", "pagechanges.js")}
PIXEL_COUNT = SCRIPTS["clipareas.js"] + SCRIPTS["pixelcount.js"]
PAGE_CHANGES = SCRIPTS["clipareas.js"] + SCRIPTS["floorrun.js"] + SCRIPTS["pagechanges.js"]
# Ｐさん・Ｑさん: steps 600 to 200, then 200 to 67.
STEPS = (600 - 200 + 1) + (200 - 67 + 1)
SCREENS = (("pixel ratio 1", dict(width=1100, height=800, scale=1), False),
           ("pixel ratio 2", dict(width=1100, height=800, scale=2), False),
           ("full screen 1920x1080", dict(width=1920, height=1080, scale=1), True))
PACES = (("20", 20, 1), ("05", 5, 1), ("01", 1, 1), ("20", 20, 4), ("20", 20, 6))

# Started and awaited in one script, in any engine: its promise gives the probe's record.
RUN_PAGE = """
const probe = hireiPage.probe;
probe.startRecording();
const idle = probe.whenIdle ? probe.whenIdle() : new Promise((resolve) => {
    const check = () => (probe.isIdle() ? resolve() : setTimeout(check, 250));
    setTimeout(check, 250);
});
document.querySelector('[data-name="Command2"]').click();
return idle.then(() => probe.takeRecord());
"""
RUN_FLOOR = "return floor.run(arguments[0], arguments[1]);"
REPLAY = "return hireiPageChanges.replay(arguments[0], arguments[1]);"
# The pace's goals, in every engine.
PACE_GOALS = {"20": "<= 1.005", "05": "<= 1.005", "01": "<= 1.15"}


def open_floor(d, query=""):
    d.open(FLOOR.as_uri() + query)
    page.wait_until(d, "return typeof floor !== 'undefined'")


def browser_cpu_ms(d):
    """Processor time (user and system) of every process of this browser, from /proc."""
    profile = d._hirei_profile.name
    total = 0
    for stat in pathlib.Path("/proc").glob("[0-9]*/stat"):
        try:
            if profile not in (stat.parent / "cmdline").read_bytes().decode(errors="replace"):
                continue
            fields = stat.read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        total += int(fields[11]) + int(fields[12])
    return total * 1000 / os.sysconf("SC_CLK_TCK")


def main_thread_ms(d):
    metrics = d.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return {m["name"]: m["value"] for m in metrics}["TaskDuration"] * 1000


def throttle(d, rate):
    d.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})


def open_page(d, path, full_screen):
    page.open_page(d, path)
    if full_screen:
        d.find_element(By.TAG_NAME, "body").send_keys(Keys.F11)
        page.wait_until(d, "return hireiPage.probe.displayScale() > 1 && hireiPage.probe.isIdle()")
    page.click_every_overlay(d)
    page.idle(d)


def set_speed(d, speed):
    page.set_speed(d, speed)
    page.idle(d)
    # Two frames, so that the typing's own paint is over before the run.
    d.execute_script("return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))")


def timed(d, run):
    """(wall ms, all processes' CPU ms, main thread ms) of one measured run."""
    cpu, main = browser_cpu_ms(d), main_thread_ms(d)
    wall = run()
    return wall, browser_cpu_ms(d) - cpu, main_thread_ms(d) - main


def measure_page(d, path, full_screen, figures):
    open_page(d, path, full_screen)
    figures["display scale"] = d.execute_script("return hireiPage.probe.displayScale()")
    for speed, delay, rate in PACES:
        set_speed(d, speed)
        throttle(d, rate)
        record = {}
        wall, cpu, main = timed(d, lambda: record.update(d.execute_script(RUN_PAGE)) or record["wallMs"])
        throttle(d, 1)
        # The program's own time, from each wake to its next sleep.
        figures.setdefault(f"script {speed} at {rate}x", []).append(sum(record["spans"]) / STEPS)
        assert page.text(d, "Text1") == " 53.3", page.text(d, "Text1")
        figures.setdefault(f"pace {speed} at {rate}x", []).append(wall / (STEPS * delay))
        if (speed, rate) == ("20", 1):
            figures.setdefault("CPU per step", []).append(cpu / STEPS)
            figures.setdefault("main thread per step", []).append(main / STEPS)
    # Counted in a run of its own, the counter installed before the page's script.
    script = d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PIXEL_COUNT})
    open_page(d, path, full_screen)
    set_speed(d, "20")
    d.execute_script("hireiPixelCount.start()")
    d.execute_script(RUN_PAGE)
    counts = d.execute_script("return hireiPixelCount.take()")
    d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})
    figures.setdefault("repainted per step", []).append(counts["repainted"] / STEPS)
    figures.setdefault("changed per step", []).append(counts["changed"] / STEPS)


def record_changes(d, path, full_screen):
    """What a run of the page repaints and writes, step by step (bench/pagechanges.js)."""
    open_page(d, path, full_screen)
    set_speed(d, "01")
    d.execute_script(PAGE_CHANGES + "hireiPageChanges.record();")
    d.execute_script(RUN_PAGE)
    return d.execute_script("return hireiPageChanges.take()")


def replay_changes(d, path, full_screen, changes, paces):
    """(speed, rate, pace) of the page's own changes replayed in the page opened again, idle: what
    showing them costs at the least, with the page's own controls around them."""
    open_page(d, path, full_screen)
    d.execute_script(PAGE_CHANGES)
    for speed, delay, rate in paces:
        if rate != 1:  # only Chromium's driver throttles
            throttle(d, rate)
        wall = d.execute_script(REPLAY, delay, changes)["wallMs"]
        if rate != 1:
            throttle(d, 1)
        yield speed, rate, wall / (len(changes) * delay)


# The floor with the parts a step of the page cannot do without: what they cost at the least.
FLOOR_PARTS = (("?text=3", "+ three text boxes changed"),
               ("?canvases=1", "+ three canvases of the page's sizes changed"),
               ("?text=3&canvases=1", "+ both"),
               ("?sprites=10", "+ ten small canvases redrawn, moved"))


def measure_floor(d, figures, scale):
    """The floor at its own size; the parts' pace at 01 also shown at the page's display scale, as
    large as the page's, since what a frame costs grows with its canvases' pixels."""
    for query, _ in FLOOR_PARTS:
        open_floor(d, query)
        _, cpu, _ = timed(d, lambda: d.execute_script(RUN_FLOOR, 20, STEPS))
        figures.setdefault(f"CPU per step {query}", []).append(cpu / STEPS)
        wall = d.execute_script(RUN_FLOOR, 1, STEPS)["wallMs"]
        figures.setdefault(f"pace 01 {query}", []).append(wall / STEPS)
        open_floor(d, query + f"&scale={scale}")
        wall = d.execute_script(RUN_FLOOR, 1, STEPS)["wallMs"]
        figures.setdefault(f"pace 01 {query} scaled", []).append(wall / STEPS)
    open_floor(d)
    for speed, delay, rate in PACES:
        throttle(d, rate)
        wall, cpu, main = timed(d, lambda: d.execute_script(RUN_FLOOR, delay, STEPS)["wallMs"])
        throttle(d, 1)
        figures.setdefault(f"pace {speed} at {rate}x", []).append(wall / (STEPS * delay))
        if (speed, rate) == ("20", 1):
            figures.setdefault("CPU per step", []).append(cpu / STEPS)
            figures.setdefault("main thread per step", []).append(main / STEPS)


OTHER_ENGINES = {"webkit": "WebKitGTK", "firefox": "Firefox"}
CHANGES = "its changes replayed"
OTHER_PACES = [p for p in PACES if p[2] == 1]
FLOOR_BOTH = "?text=3&canvases=1"


def measure_engine(engine, pages, repeat):
    """The pace at 20, 05 and 01 of each page and of the floor (bare, and with both parts of a
    step at the page's display scale) in engine, at pixel ratio 1, in turns, since the goals at 20
    and 05 are every engine's. Neither engine's driver throttles the processor here."""
    d = engines.start(1100, 800, 1, engine=engine)
    figures = {}
    try:
        changes = record_changes(d, pages[0], False)
        for _ in range(repeat):
            for path in pages:
                open_page(d, path, False)
                scale = d.execute_script("return hireiPage.probe.displayScale()")
                for speed, delay, _ in OTHER_PACES:
                    set_speed(d, speed)
                    wall = d.execute_script(RUN_PAGE)["wallMs"]
                    figures.setdefault((path.name, speed), []).append(wall / (STEPS * delay))
            for floor, query in (("floor page", ""), ("floor + both parts", f"{FLOOR_BOTH}&scale={scale}")):
                open_floor(d, query)
                for speed, delay, _ in OTHER_PACES:
                    wall = d.execute_script(RUN_FLOOR, delay, STEPS)["wallMs"]
                    figures.setdefault((floor, speed), []).append(wall / (STEPS * delay))
            for speed, _, pace in replay_changes(d, pages[0], False, changes, OTHER_PACES):
                figures.setdefault((CHANGES, speed), []).append(pace)
    finally:
        d.quit()
    labels = [p.name for p in pages] + ["floor page", "floor + both parts", CHANGES]
    width = max(26, *(len(n) + 2 for n in labels))
    print(f"\nThe page in {OTHER_ENGINES[engine]}, 1100 x 800 at pixel ratio 1, the form shown at scale {scale:.3f}:"
          f" pace of the same run, median (range) of {repeat} rounds (the floor's parts at that scale)")
    print(f"  {'figure':30}" + "".join(f"{n:>{width}}" for n in labels) + "   goal")
    for speed, _, _ in OTHER_PACES:
        print(f"  {'pace at ' + speed:30}" + "".join(f"{spread(figures[(n, speed)], 4):>{width}}" for n in labels)
              + f"   {PACE_GOALS[speed]}")


def median(values):
    return statistics.median(values) if values else float("nan")


def spread(values, digits):
    if not values:
        return "n/a"
    text = f"{median(values):.{digits}f}"
    if len(values) > 1:
        text += f" ({min(values):.{digits}f}-{max(values):.{digits}f})"
    return text


def print_screen(name, pages, results, floor, replayed):
    names = [p.name for p in pages]
    width = max(26, *(len(n) + 2 for n in names))
    scale = results[names[0]]["display scale"]
    print(f"\n{name}: {STEPS} steps of Ｐさん・Ｑさん, every overlay ticked, the form shown at scale"
          f" {scale:.3f}; median (range) of the rounds; {CHANGES}: {names[0]}'s, in it idle")
    print(f"  {'figure':30}" + "".join(f"{n:>{width}}" for n in names) + f"{'floor page':>{width}}{CHANGES:>{width}}   goal")
    goals = {f"pace {speed} at 1x": goal for speed, goal in PACE_GOALS.items()}
    goals["pace 20 at 6x"] = "<= 1.01"
    for speed, _, rate in PACES:
        key = f"pace {speed} at {rate}x"
        label = f"pace at {speed}" + (f", CPU throttled {rate}x" if rate > 1 else "")
        print(f"  {label:30}" + "".join(f"{spread(results[n][key], 4):>{width}}" for n in names)
              + f"{spread(floor[key], 4):>{width}}{spread(replayed[key], 4):>{width}}   {goals.get(key, '')}")
    print(f"  {'script per step at 01, ms':30}" + "".join(
        f"{spread(results[n]['script 01 at 1x'], 3):>{width}}" for n in names)
        + f"{'':>{width}}   (a step at 01 that takes more than a millisecond cannot keep its pace)")
    for key, label in (("CPU per step", "CPU per step at 20, ms"),
                       ("main thread per step", "  of it the main thread, ms")):
        print(f"  {label:30}" + "".join(f"{spread(results[n][key], 3):>{width}}" for n in names)
              + f"{spread(floor[key], 3):>{width}}   " + ("" if key != "CPU per step" else "<= 1.4x floor"))
    floor_cpu = median(floor["CPU per step"])
    print(f"  {'  against the floor':30}" + "".join(
        f"{median(results[n]['CPU per step']) / floor_cpu:>{width - 1}.2f}x" for n in names)
        + f"{'1.00x':>{width}}   <= 1.4x")
    for query, label in FLOOR_PARTS:
        cpu = median(floor[f"CPU per step {query}"])
        pace, scaled = median(floor[f"pace 01 {query}"]), median(floor[f"pace 01 {query} scaled"])
        print(f"  {'  floor ' + label:30} {cpu:.3f} ms, {cpu / floor_cpu:.2f}x the floor;"
              f" its pace at 01 {pace:.4f}, shown at the page's scale {scaled:.4f}")
    for key, label in (("repainted per step", "canvas px repainted per step"),
                       ("changed per step", "canvas px changed per step")):
        print(f"  {label:30}" + "".join(f"{median(results[n][key]):>{width}.0f}" for n in names))
    print(f"  {'  repainted / changed':30}" + "".join(
        f"{median(results[n]['repainted per step']) / max(median(results[n]['changed per step']), 1):>{width - 1}.1f}x"
        for n in names) + f"{'':>{width}}   <= 4x")


def page_figures(d, path):
    starts = []
    for _ in range(5):
        page.open_page(d, path)
        starts.append(d.execute_script("return hireiPage.probe.startUp()"))
    print(f"\n{path.name}: {path.stat().st_size} bytes; opening the file to its first frame"
          f" {median([s['firstFrameMs'] for s in starts]):.1f} ms (program built and waiting:"
          f" {median([s['firstWaitMs'] for s in starts]):.1f} ms), median of 5")
    for what, start_run in (("idle", False), ("a manual run paused at 5.0", True)):
        d.open(path.as_uri())
        page.idle(d)
        if start_run:
            page.set_speed(d, "0")
            page.click(d, "Command4")
            page.idle(d)
        d.execute_script("hireiPage.probe.startRecording()")
        before, process_before = main_thread_ms(d), browser_cpu_ms(d)
        time.sleep(3)
        busy, process = main_thread_ms(d) - before, browser_cpu_ms(d) - process_before
        wakes = len(d.execute_script("return hireiPage.probe.takeRecord().spans"))
        print(f"  {what}, 3 s: the program woke {wakes} times, main thread busy {busy / 30:.2f} %,"
              f" all the browser's processes {process / 30:.2f} %")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--page", action="append", type=pathlib.Path)
    parser.add_argument("--repeat", type=int, default=2)
    parser.add_argument("--desktop", type=pathlib.Path, default=page.ROOT / "build")
    parser.add_argument("--no-desktop", action="store_true")
    parser.add_argument("--no-other-engines", action="store_true", help="Chromium only")
    parser.add_argument("--screen", action="append", choices=[s[0] for s in SCREENS],
                        help="only these screens (default: all)")
    args = parser.parse_args()
    pages = [p.resolve() for p in (args.page or [page.PAGE])]
    names = [p.name for p in pages]
    if len(set(names)) != len(names):
        sys.exit("the pages need different file names, to tell them apart")

    print(f"The page in headless Chromium (software compositing), {args.repeat} rounds per screen")
    cpu_at = {}
    for name, size, full_screen in SCREENS:
        if args.screen and name not in args.screen:
            continue
        d = page.start(**size)
        d.execute_cdp_cmd("Performance.enable", {})
        d.set_script_timeout(600)
        results = {p.name: {} for p in pages}
        floor, replayed = {}, {}
        changes = record_changes(d, pages[0], full_screen)
        for _ in range(args.repeat):
            for path in pages:
                measure_page(d, path, full_screen, results[path.name])
            measure_floor(d, floor, results[pages[0].name]["display scale"])
            for speed, rate, pace in replay_changes(d, pages[0], full_screen, changes, PACES):
                replayed.setdefault(f"pace {speed} at {rate}x", []).append(pace)
        if size["scale"] == 1 and not full_screen:
            for path in pages:
                page_figures(d, path)
        page.stop(d)
        print_screen(name, pages, results, floor, replayed)
        cpu_at[name] = {n: median(results[n]["CPU per step"]) for n in names}
    if "pixel ratio 1" in cpu_at and "pixel ratio 2" in cpu_at:
        print("\n  CPU per step at pixel ratio 2 over ratio 1 (goal <= 1.3): " + ", ".join(
            f"{n} {cpu_at['pixel ratio 2'][n] / cpu_at['pixel ratio 1'][n]:.2f}" for n in names))

    if not args.no_other_engines:
        for engine in OTHER_ENGINES:
            measure_engine(engine, pages, args.repeat)
    if args.no_desktop:
        return
    for name in ("bench_startup", "bench_pacing"):
        binary = args.desktop / "bench" / name
        print(f"\nThe desktop: {binary}")
        result = subprocess.run([str(binary)], capture_output=True, text=True, timeout=300)
        print(result.stdout.rstrip())


if __name__ == "__main__":
    main()
