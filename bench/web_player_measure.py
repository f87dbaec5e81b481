#!/usr/bin/env python3
"""Measures the page's route player in headless Chromium: the size of the page's files, a seek
(the scrubber's input handled: the player moved, its picture on the canvas and its texts set), and
the main thread's busy time while the player plays at 1000 steps a second.

Usage: /usr/bin/python3 bench/web_player_measure.py PAGE_DIR [SECONDS]
PAGE_DIR is the built page (build-web/page after scripts/web.sh). The walk is the longest there
is: on the example where walks loop, one that gives up after 65535 steps. Seeks go to random
steps of it, forward and backward; the busy time is Chromium's own count of its main thread's
tasks (Performance.getMetrics TaskDuration) over SECONDS (10 by default) of playback.
"""

import pathlib
import random
import statistics
import sys
import tempfile
import time

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import browser  # noqa: E402  (the browser test's helpers)

TARGET = (430, 300)
START = (40, 360)

SEEKS = """
const scrubber = document.getElementById('PlayerScrubber');
const times = [];
for (const step of arguments[0]) {
  const begin = performance.now();
  scrubber.value = step;
  scrubber.dispatchEvent(new Event('input'));
  times.push(performance.now() - begin);
}
return times;
"""


def walk_with_player(page):
    Select(page.element("#exampleBox")).select_by_value("2")  # the pillars
    page.element("#moveModeButton input").click()
    page.dismiss_box()
    page.element("#reportBox input").click()
    page.keys(Keys.F6, ctrl=False)
    page.pointer([("move", *TARGET), ("down", "right"), ("up", "right")])
    page.pointer([("move", *START), ("down", "left"), ("up", "left")])
    return int(page.element("#PlayerScrubber").get_attribute("max"))


def busy_fraction(driver, seconds):
    def task_seconds():
        metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        return next(m["value"] for m in metrics if m["name"] == "TaskDuration")
    driver.execute_cdp_cmd("Performance.enable", {})
    before, start = task_seconds(), time.monotonic()
    time.sleep(seconds)
    return (task_seconds() - before) / (time.monotonic() - start)


def main():
    page_dir = pathlib.Path(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
    sizes = {p.name: p.stat().st_size for p in sorted(page_dir.iterdir()) if p.is_file()}
    print(f"page files: {sum(sizes.values()) / 1024:.0f} KB "
          + ", ".join(f"{name} {size / 1024:.0f} KB" for name, size in sizes.items()))
    with tempfile.TemporaryDirectory(prefix="contournav-player-measure-") as temp:
        server, url = browser.serve(page_dir)
        driver = browser.start_browser(pathlib.Path(temp))
        try:
            page = browser.Page(driver, url, pathlib.Path(temp))
            last = walk_with_player(page)
            steps = [random.Random(7).randrange(last + 1) for _ in range(300)]
            driver.execute_script(SEEKS, steps[:20])  # warm up
            times = sorted(driver.execute_script(SEEKS, steps))
            print(f"walk of {last} steps; seek: median {statistics.median(times):.2f} ms, "
                  f"95th percentile {times[int(0.95 * len(times))]:.2f} ms, max {times[-1]:.2f} ms")
            idle = busy_fraction(driver, 2)
            driver.execute_script("""
                const speed = document.getElementById('PlayerSpeed');
                speed.value = 300;
                speed.dispatchEvent(new Event('input'));""")
            page.keys(Keys.HOME, ctrl=False)
            page.keys(Keys.SPACE, ctrl=False)
            step_before = int(page.element("#PlayerScrubber").get_attribute("value"))
            busy = busy_fraction(driver, seconds)
            step_after = int(page.element("#PlayerScrubber").get_attribute("value"))
            print(f"playback at 1000 steps/s: main thread busy {100 * busy:.1f} % of a core "
                  f"(idle page {100 * idle:.1f} %), {step_after - step_before} steps in "
                  f"{seconds:.0f} s")
        finally:
            driver.quit()
            server.shutdown()


if __name__ == "__main__":
    main()
