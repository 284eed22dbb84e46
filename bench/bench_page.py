#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's figures beside the desktop's, from one run: the file's size, the time from opening
the file to its first frame, the script time of a step, the pace of a 401-step automatic P run
at speeds 20 and 01 with the page's processor time, and the desktop's own benchmarks of the same
(bench_startup, bench_pacing) run right after.

Usage: bench/bench_page.py [DESKTOP_BUILD]   (default build/; build-web/hirei.html is measured)
"""
import os
import pathlib
import statistics
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
import pagedriver as page  # noqa: E402

STEPS = 401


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


def cpu_ms(d):
    metrics = {m["name"]: m["value"] for m in d.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
    return metrics["TaskDuration"] * 1000


def run_p(d, speed, tick_all=False):
    """(wall ms of the run, its wake spans, the page's main-thread CPU ms, of which painting the
    canvases) of an automatic P run."""
    page.open_page(d)
    if tick_all:
        for n in range(1, 7):
            page.click(d, f"Check{n}")
    page.set_speed(d, speed)
    page.idle(d)
    d.execute_script("hireiPage.probe.startRecording()")
    before, process_before = cpu_ms(d), browser_cpu_ms(d)
    page.click(d, "Command1")
    page.idle(d, timeout=60)
    cpu, process = cpu_ms(d) - before, browser_cpu_ms(d) - process_before
    record = d.execute_script("return hireiPage.probe.takeRecord()")
    assert page.text(d, "Text1") == " 40.0"
    return record["wallMs"], record["spans"], (cpu, process), record["paintMs"] or 0


def main():
    desktop = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else page.ROOT / "build")
    d = page.start(width=1024, height=800)
    d.execute_cdp_cmd("Performance.enable", {})
    starts = []
    for _ in range(5):
        page.open_page(d)
        starts.append(d.execute_script("return hireiPage.probe.startUp()"))
    print("The page (build-web/hirei.html) in headless Chromium, at design size, device pixel ratio 1")
    print(f"  file size                          {page.PAGE.stat().st_size:>10} bytes"
          f"   (desktop executable {(desktop / 'app' / 'hirei').stat().st_size} bytes, without Qt)")
    print(f"  opening the file to the first frame {statistics.median(s['firstFrameMs'] for s in starts):9.1f} ms"
          f"   (program built and waiting: {statistics.median(s['firstWaitMs'] for s in starts):.1f} ms), median of 5")

    wall, spans, _, _ = run_p(d, "0", tick_all=True)
    print(f"  script time per step, speed 0, every overlay ticked   {wall / STEPS:.3f} ms"
          f"   (whole run {wall:.0f} ms, drawn once at its end)")
    for speed, delay in (("20", 20), ("01", 1)):
        wall, spans, cpu, paint = run_p(d, speed)
        wall_all, spans_all, _, paint_all = run_p(d, speed, tick_all=True)
        print(f"  speed {speed}: pace {wall / (STEPS * delay):.4f} (wall / steps x delay; desktop below),"
              f" script per step {sum(spans) / STEPS:.3f} ms (of it painting {paint / STEPS:.3f} ms),"
              f" per wake median {statistics.median(spans):.3f} ms, p95 {sorted(spans)[int(len(spans) * 0.95)]:.3f} ms;"
              f" page main thread busy (script, style, layout, paint) {100 * cpu[0] / wall:.1f} %"
              f" and all the browser's processes' CPU {100 * cpu[1] / wall:.1f} % of the run")
        print(f"            every overlay ticked: pace {wall_all / (STEPS * delay):.4f},"
              f" script per step {sum(spans_all) / STEPS:.3f} ms (of it painting {paint_all / STEPS:.3f} ms)")
    for what, start_run in (("idle", False), ("a manual run paused at 5.0", True)):
        page.open_page(d)
        if start_run:
            page.set_speed(d, "0")
            page.click(d, "Command4")
            page.idle(d)
        d.execute_script("hireiPage.probe.startRecording()")
        before, process_before = cpu_ms(d), browser_cpu_ms(d)
        time.sleep(3)
        busy, process = cpu_ms(d) - before, browser_cpu_ms(d) - process_before
        wakes = len(d.execute_script("return hireiPage.probe.takeRecord().spans"))
        print(f"  {what}, 3 s: the program woke {wakes} times, page main thread busy"
              f" {busy / 30:.2f} %, all the browser's processes {process / 30:.2f} %")
    page.stop(d)

    for name in ("bench_startup", "bench_pacing"):
        binary = desktop / "bench" / name
        print(f"\nThe desktop: {binary}")
        result = subprocess.run([str(binary)], capture_output=True, text=True, timeout=300)
        print(result.stdout.rstrip())


if __name__ == "__main__":
    main()
