#!/usr/bin/env python3
"""Measures the page in headless Chromium: the size of its files, the time from navigation start
to the first picture of the map, a painting drag event handled and shown, and the longest walk
(65535 steps) drawn.

Usage: /usr/bin/python3 bench/web_page_measure.py [--quick] [--lang=ru|en] PAGE_DIR MAP_FILE
PAGE_DIR is the built page (build-web/page after scripts/web.sh); MAP_FILE a map on which some
walks give up, e.g. one written by `contournav-makemap pillars pillars.dat`. The browser speaks
--lang (Russian by default); the script reads no text of the page, so it measures the same in
either language: a walk that gave up is told by the page's own session, and the unsaved-work
question is answered by its button's value. Times are taken in
the page with performance.now(): "handled" from the event's arrival (a capturing listener on the
window) to the end of its handling (a listener after the page's own), which includes copying the
changed pixels onto the canvas; "shown" to the next animation frame. --quick takes one short
pass of each measurement (the test of the web build runs it so, to see that it still works).
"""

import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import browser  # noqa: E402  (the browser test's helpers)

TIMING = """
window.contourNavTimes = [];
let started = 0;
for (const type of ['pointermove', 'mousedown']) {
  window.addEventListener(type, () => { started = performance.now(); }, true);
  window.addEventListener(type, () => {
    const begin = started;
    const handled = performance.now() - begin;
    requestAnimationFrame(() => window.contourNavTimes.push(
        {type, handled, shown: performance.now() - begin}));
  }, false);
}
"""


def files_size(page_dir):
    return {p.name: p.stat().st_size for p in sorted(page_dir.iterdir()) if p.is_file()}


def first_picture(driver, url, runs=5):
    times = []
    for _ in range(runs):
        driver.get(url)
        browser.wait_for("the page", lambda: driver.execute_script(
            "return document.documentElement.dataset.ready === 'true'"))
        times.append(driver.execute_script(
            "return performance.getEntriesByName('contournav-first-picture')[0].startTime"))
    return times


def drag_times(page, step=4):
    page.driver.execute_script(TIMING)
    page.element("#brushSizeBox").click()
    page.keys("a")
    page.element("#brushSizeBox").send_keys("11")
    points = [(x, y) for y in range(60, 520, 40) for x in range(60, 520, step)]
    page.pointer([("move", *points[0]), ("down", "left")] + [("move", x, y) for x, y in points[1:]]
                 + [("up", "left")])
    browser.wait_for("the frames", lambda: page.driver.execute_script(
        "return window.contourNavTimes.filter(t => t.type === 'pointermove').length")
        >= len(points) - 1)
    return [t for t in page.driver.execute_script("return window.contourNavTimes")
            if t["type"] == "pointermove"]


# Wraps the page's session so that every press keeps its result where the script can read it: the
# walk's RouteReport, whatever language the page tells it in.
KEEP_PRESSES = """
const done = arguments[arguments.length - 1];
Promise.all([import('./session.js'), import('./vocabulary.js')]).then(([session, vocabulary]) => {
  const press = session.Session.prototype.press;
  session.Session.prototype.press = function (...args) {
    const result = press.apply(this, args);
    window.contourNavLastPress = result;
    return result;
  };
  done(vocabulary.RouteReport.GaveUp);
});
"""


def discard_unsaved_work(page):
    """Answers the unsaved-work question with its "don't save" button, in any language."""
    browser.wait_for("the unsaved-work question", page.question_open, seconds=3)
    page.driver.execute_script(
        "document.querySelector('#UnsavedBox button[value=\"discard\"]').click()")
    browser.wait_for("the question to close", lambda: not page.question_open())


def walk_times(page, map_file, spacing=40):
    """Walks from a grid of starts; returns the times of the walks that gave up (65535 steps)."""
    gave_up_report = page.driver.execute_async_script(KEEP_PRESSES)
    chooser = page.element("#LoadFile")
    page.driver.execute_script("arguments[0].hidden = false", chooser)
    chooser.send_keys(str(map_file))
    discard_unsaved_work(page)  # the painting is unsaved work
    page.element("#moveModeButton input").click()
    browser.wait_for("the contour box", page.box_open)
    page.dismiss_box()
    page.pointer([("move", 288, 288), ("down", "right"), ("up", "right")])
    page.driver.execute_script(TIMING)
    gave_up = []
    for y in range(40, 540, spacing):
        for x in range(40, 540, spacing):
            page.driver.execute_script("window.contourNavTimes = []")
            page.pointer([("move", x, y), ("down", "left"), ("up", "left")])
            press = browser.wait_for("the frame", lambda: page.driver.execute_script(
                "return window.contourNavTimes.find(t => t.type === 'mousedown')"))
            if not page.box_open():
                continue  # a start outside the free area
            report = page.driver.execute_script("return window.contourNavLastPress?.report")
            page.dismiss_box()
            if report == gave_up_report:
                gave_up.append(press)
    return gave_up


def summary(name, values):
    values = sorted(values)
    if not values:
        return f"{name}: none"
    p99 = values[min(len(values) - 1, len(values) * 99 // 100)]
    return (f"{name}: n={len(values)} median {statistics.median(values):.2f} ms, "
            f"99th percentile {p99:.2f} ms, max {values[-1]:.2f} ms")


def main():
    args = sys.argv[1:]
    quick = "--quick" in args
    languages = [a.split("=", 1)[1] for a in args if a.startswith("--lang=")]
    args = [a for a in args if a != "--quick" and not a.startswith("--lang=")]
    if len(args) != 2 or len(languages) > 1 or not set(languages) <= {"ru", "en"}:
        sys.exit("usage: web_page_measure.py [--quick] [--lang=ru|en] PAGE_DIR MAP_FILE")
    page_dir, map_file = pathlib.Path(args[0]), pathlib.Path(args[1]).resolve()
    sizes = files_size(page_dir)
    print(f"page files: {sum(sizes.values())} bytes ({sizes})")
    server, url = browser.serve(page_dir)
    with tempfile.TemporaryDirectory() as temp:
        driver = browser.start_browser(pathlib.Path(temp), language=(languages or ["ru"])[0])
        try:
            firsts = first_picture(driver, url, runs=2 if quick else 5)
            print(summary("first picture after navigation start", firsts),
                  "(runs: " + ", ".join(f"{t:.0f}" for t in firsts) + " ms; the first one cold)")
            page = browser.Page(driver, url, pathlib.Path(temp))
            drags = drag_times(page, step=40 if quick else 4)
            print(summary("drag event handled", [t["handled"] for t in drags]))
            print(summary("drag event shown (next frame)", [t["shown"] for t in drags]))
            walks = walk_times(page, map_file, spacing=160 if quick else 40)
            if not walks:
                sys.exit("no walk gave up: MAP_FILE must be a map on which some walks give up")
            print(summary("65535-step walk handled", [t["handled"] for t in walks]))
            print(summary("65535-step walk shown (next frame)", [t["shown"] for t in walks]))
        finally:
            driver.quit()
            server.shutdown()


if __name__ == "__main__":
    main()
