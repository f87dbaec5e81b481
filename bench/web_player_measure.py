#!/usr/bin/env python3
"""Measures the page's route player in headless Chromium: the size of the page's files, a seek
(the scrubber's input handled: the player moved, its picture on the canvas and its texts set), and
the main thread's busy time while the player plays at 1000 steps a second.

Usage: /usr/bin/python3 bench/web_player_measure.py [--rival Bug0|Bug1|Bug2 [--spiral]] PAGE_DIR
       [SECONDS]
PAGE_DIR is the built page (build-web/page after scripts/web.sh). The walk is the longest there
is: on the example where walks loop, one that gives up after 65535 steps. Seeks go to random
steps of it, forward and backward, timed in the page around the scrubber's handler (the player
moved, the picture put on the canvas, the texts set), to its frame on the canvas (the handler and
the browser's work for that frame, the wait for the frame left out: median and 95th percentile;
bench/session_bench's BM_PlayerSeekPagesWalk is the native seek in the same walk) and to the next
animation frame. The page is cross-origin isolated, so its clock counts microseconds. The busy
time is CPU time from /proc over SECONDS (10 by default) of playback and of the idle page: the
renderer's main thread, where the page runs, and all of Chromium's processes (compositing
included). With --rival the walk is raced against that rival (the rival chosen in the player's
list before the walk); with --spiral as well, on the spiral, where the rivals follow its long wall,
from its corner toward its middle.
"""

import os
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
SPIRAL = {"example": "4", "target": (288, 288), "start": (40, 40)}
PILLARS = {"example": "2", "target": TARGET, "start": START}

# Chooses the rival named arguments[0] in the player's list, as a user's choice tells it.
CHOOSE_RIVAL = """
const box = document.getElementById('PlayerRival');
box.value = [...box.options].find((o) => o.textContent === arguments[0]).value;
box.dispatchEvent(new Event('change'));
"""

# Each seek, one a frame as a hand moving the scrubber makes them, timed to its frame. With
# arguments[1] false: to the next animation frame, the picture on the screen. With true: to its
# frame on the canvas, the handler (the player moved, the picture put on the canvas, the texts
# set) and then the browser's own work for that frame (styles, layout, paint, the canvas handed
# to the compositor), which ends when a task posted from the frame's first callback runs; the
# wait for the frame is left out, being the display's and not the seek's.
SEEKS_FRAMED = """
const done = arguments[arguments.length - 1];
const scrubber = document.getElementById('PlayerScrubber');
const [steps, workOnly] = arguments;
const times = [];
function next(i) {
  if (i === steps.length) {
    done(times);
    return;
  }
  const begin = performance.now();
  scrubber.value = steps[i];
  scrubber.dispatchEvent(new Event('input'));
  const handled = performance.now() - begin;
  requestAnimationFrame(() => {
    const frame = performance.now();
    if (!workOnly) {
      times.push(frame - begin);
      next(i + 1);
      return;
    }
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      times.push(handled + performance.now() - frame);
      next(i + 1);
    };
    channel.port2.postMessage(0);
  });
}
next(0);
"""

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


def walk_with_player(page, rival=None, scene=PILLARS):
    Select(page.element("#exampleBox")).select_by_value(scene["example"])
    page.element("#moveModeButton input").click()
    page.dismiss_box()
    page.element("#reportBox input").click()
    page.keys(Keys.F6, ctrl=False)
    if rival:
        page.driver.execute_script(CHOOSE_RIVAL, rival)
    page.pointer([("move", *scene["target"]), ("down", "right"), ("up", "right")])
    page.pointer([("move", *scene["start"]), ("down", "left"), ("up", "left")])
    return int(page.element("#PlayerScrubber").get_attribute("max"))


def descendants(root):
    """The process `root` and every process below it."""
    children = {}
    for entry in pathlib.Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            parent = int(entry.joinpath("stat").read_text().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            continue
        children.setdefault(parent, []).append(int(entry.name))
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo += children.get(pid, [])
    return found


def cpu_seconds(driver):
    """(the page's main thread, all of Chromium) CPU seconds so far: the renderer processes' main
    threads, and every process the driver started."""
    main = total = 0
    tick = os.sysconf("SC_CLK_TCK")
    for pid in descendants(driver.service.process.pid):
        try:
            fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
            renderer = b"--type=renderer" in pathlib.Path(f"/proc/{pid}/cmdline").read_bytes()
            thread = pathlib.Path(f"/proc/{pid}/task/{pid}/stat").read_text()
        except OSError:
            continue
        total += (int(fields[11]) + int(fields[12])) / tick
        if renderer:
            own = thread.rsplit(")", 1)[1].split()
            main += (int(own[11]) + int(own[12])) / tick
    return main, total


def busy_fraction(driver, seconds):
    """The CPU the page's main thread and all of Chromium used over `seconds`, in cores."""
    (main0, total0), start = cpu_seconds(driver), time.monotonic()
    time.sleep(seconds)
    (main1, total1), wall = cpu_seconds(driver), time.monotonic() - start
    return (main1 - main0) / wall, (total1 - total0) / wall


def main():
    args = sys.argv[1:]
    rival = scene = None
    if args[:1] == ["--rival"]:
        rival, args = args[1], args[2:]
    scene = SPIRAL if args[:1] == ["--spiral"] else PILLARS
    args = args[1:] if scene is SPIRAL else args
    page_dir = pathlib.Path(args[0])
    seconds = float(args[1]) if len(args) > 1 else 10.0
    sizes = {p.name: p.stat().st_size for p in sorted(page_dir.iterdir()) if p.is_file()}
    print(f"page files: {sum(sizes.values()) / 1024:.0f} KB "
          + ", ".join(f"{name} {size / 1024:.0f} KB" for name, size in sizes.items()))
    with tempfile.TemporaryDirectory(prefix="contournav-player-measure-") as temp:
        server, url = browser.serve(page_dir, isolated=True)
        driver = browser.start_browser(pathlib.Path(temp))
        try:
            page = browser.Page(driver, url, pathlib.Path(temp))
            last = walk_with_player(page, rival, scene)
            draw = random.Random(7)
            steps = [draw.randrange(last + 1) for _ in range(300)]
            driver.execute_script(SEEKS, steps[:20])  # warm up
            times = sorted(driver.execute_script(SEEKS, steps))
            print(f"{'race' if rival else 'walk'} of {last} steps; seek handled (300 in a row): median "
                  f"{statistics.median(times):.3f} ms, 95th percentile "
                  f"{times[int(0.95 * len(times))]:.3f} ms, max {times[-1]:.3f} ms")
            framed = sorted(driver.execute_async_script(SEEKS_FRAMED, steps, True))
            print(f"seek to its frame on the canvas (one a frame, the wait for the frame left "
                  f"out): median {statistics.median(framed):.3f} ms, 95th percentile "
                  f"{framed[int(0.95 * len(framed))]:.3f} ms, max {framed[-1]:.3f} ms")
            shown = sorted(driver.execute_async_script(SEEKS_FRAMED, steps[:100], False))
            print(f"seek to the next frame: median {statistics.median(shown):.1f} ms, "
                  f"95th percentile {shown[95]:.1f} ms, max {shown[-1]:.1f} ms")
            time.sleep(1)  # the walk's map kept in the browser's storage, and quiet
            idle = busy_fraction(driver, seconds)
            driver.execute_script("""
                const speed = document.getElementById('PlayerSpeed');
                speed.value = 300;
                speed.dispatchEvent(new Event('input'));""")
            page.keys(Keys.HOME, ctrl=False)
            page.keys(Keys.SPACE, ctrl=False)
            step_before = int(page.element("#PlayerScrubber").get_attribute("value"))
            busy = busy_fraction(driver, seconds)
            step_after = int(page.element("#PlayerScrubber").get_attribute("value"))
            print(f"playback at 1000 steps/s, {step_after - step_before} steps in {seconds:.0f} s: "
                  f"the page's main thread {100 * busy[0]:.1f} % of a core (idle page "
                  f"{100 * idle[0]:.1f} %); all of Chromium {100 * busy[1]:.1f} % (idle "
                  f"{100 * idle[1]:.1f} %)")
        finally:
            driver.quit()
            server.shutdown()


if __name__ == "__main__":
    main()
