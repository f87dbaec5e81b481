#!/usr/bin/env python3
"""The page by keyboard alone, in headless Chromium: Tab to the map, paint a wall with the map's
cursor, enter move mode, set the target, walk, open the route player, step and close it; then the
same scenario by mouse in a fresh browser. At every stage both show the same picture, byte for
byte, and the same boxes. Also: a focused check box keeps Space while the player is open, and a
focused slider its arrows; a walk from inside a wall is said as such, the player's controls
disabled; the zoomed scrubber is a few steps a pixel on the longest walk.

Usage: keyboard_test.py PAGE_DIR
Needs Debian's chromium, chromium-driver and python3-selenium (run it with /usr/bin/python3).
"""

import pathlib
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from browser import (Failure, Page, check_no_page_errors, run_main, serve, start_browser,
                     wait_for, workspace)

START_CELL = 34  # where the map's cursor starts, on both axes
WALL_ROW, WALL_END = 30, 12  # a wall from the outer ring along this row to this cell
TARGET = (50, 20)
START = (10, 50)


def pixel(cell):
    """The client pixel in the middle of a cell."""
    return 16 + 8 * cell + 4


def active(page, selector):
    return page.driver.execute_script(
        "return document.activeElement === document.querySelector(arguments[0])", selector)


def press(page, *keys, shift=False, times=1):
    """Keys pressed where the focus is."""
    chain = ActionChains(page.driver)
    if shift:
        chain.key_down(Keys.SHIFT)
    for _ in range(times):
        chain.send_keys(*keys)
    if shift:
        chain.key_up(Keys.SHIFT)
    chain.perform()


def tab_to(page, selector):
    for _ in range(60):
        if active(page, selector):
            return
        press(page, Keys.TAB)
    raise Failure(f"Tab never reaches {selector}")


def open_example(page, kind):
    value = page.element(f"#exampleBox option[data-kind='{kind}']").get_attribute("value")
    Select(page.element("#exampleBox")).select_by_value(value)


def box(page):
    """The open box's caption and text, after it opened."""
    wait_for("a box", page.box_open)
    return (page.element("#MessageBox .caption").text, page.element("#MessageBox .text").text)


def by_keys(page):
    stages, boxes = [], []
    open_example(page, "open")
    tab_to(page, "#spaceButton input")
    press(page, Keys.ARROW_UP)
    if not page.driver.execute_script("return document.querySelector('#wallsButton input').checked"):
        raise Failure("the arrow did not choose the walls")
    tab_to(page, "#MapView")
    if not page.element("#MapCursor").is_displayed():
        raise Failure("the map has the focus from Tab but shows no cursor")
    press(page, Keys.ARROW_LEFT, times=START_CELL)
    press(page, Keys.ARROW_UP, times=START_CELL - WALL_ROW)
    ActionChains(page.driver).key_down(Keys.SPACE).perform()
    press(page, Keys.ARROW_RIGHT, times=WALL_END)
    ActionChains(page.driver).key_up(Keys.SPACE).perform()
    press(page, Keys.ARROW_RIGHT)  # released: paints no more
    stages.append(page.canvas_digest())
    tab_to(page, "#drawModeButton input")
    press(page, Keys.ARROW_DOWN)
    boxes.append(box(page))
    press(page, Keys.ENTER)
    wait_for("the box to close", lambda: not page.box_open())
    tab_to(page, "#MapView")
    press(page, Keys.ARROW_RIGHT, times=TARGET[0] - WALL_END - 1)
    press(page, Keys.ARROW_UP, times=WALL_ROW - TARGET[1])
    press(page, Keys.ENTER, shift=True)
    stages.append(page.canvas_digest())
    press(page, Keys.ARROW_LEFT, times=TARGET[0] - START[0])
    press(page, Keys.ARROW_DOWN, times=START[1] - TARGET[1])
    press(page, Keys.ENTER)
    boxes.append(box(page))
    press(page, Keys.ENTER)
    wait_for("the box to close", lambda: not page.box_open())
    stages.append(page.canvas_digest())
    tab_to(page, "#MapView")
    press(page, Keys.F6)
    press(page, Keys.ARROW_RIGHT, times=2)
    stages.append((page.canvas_digest(), page.element("#PlayerStep").text))
    press(page, Keys.F6)
    stages.append(page.canvas_digest())
    return stages, boxes


def by_mouse(page):
    stages, boxes = [], []
    open_example(page, "open")
    page.element("#wallsButton input").click()
    moves = [("move", pixel(0), pixel(WALL_ROW)), ("down", "left")]
    moves += [("move", pixel(x), pixel(WALL_ROW)) for x in range(1, WALL_END + 1)]
    page.pointer(moves + [("up", "left")])
    stages.append(page.canvas_digest())
    page.element("#moveModeButton input").click()
    boxes.append(box(page))
    page.dismiss_box()
    page.pointer([("move", pixel(TARGET[0]), pixel(TARGET[1])), ("down", "right"), ("up", "right")])
    stages.append(page.canvas_digest())
    page.pointer([("move", pixel(START[0]), pixel(START[1])), ("down", "left"), ("up", "left")])
    boxes.append(box(page))
    page.dismiss_box()
    stages.append(page.canvas_digest())
    page.element("#playerButton").click()
    page.element("#PlayerNext").click()
    page.element("#PlayerNext").click()
    stages.append((page.canvas_digest(), page.element("#PlayerStep").text))
    page.element("#playerButton").click()
    stages.append(page.canvas_digest())
    return stages, boxes


def check_focused_controls_keep_keys(page):
    """With the player open and holding the walk: Space on a focused check box ticks it, an arrow
    on the focused speed slider moves the speed, and neither moves the player."""
    page.element("#playerButton").click()
    page.pointer([("move", pixel(START[0]), pixel(START[1])), ("down", "left"), ("up", "left")])
    box(page)
    page.dismiss_box()
    step = page.element("#PlayerStep").text
    for selector, key, changed in (("#showSlicesBox input", Keys.SPACE, "checked"),
                                   ("#PlayerSpeed", Keys.ARROW_RIGHT, "value")):
        before = page.driver.execute_script(
            f"return document.querySelector(arguments[0]).{changed}", selector)
        page.driver.execute_script("document.querySelector(arguments[0]).focus()", selector)
        press(page, key)
        after = page.driver.execute_script(
            f"return document.querySelector(arguments[0]).{changed}", selector)
        if after == before:
            raise Failure(f"{selector} did not take its key {key!r}")
        if page.element("#PlayerStep").text != step or page.driver.execute_script(
                "return document.getElementById('PlayerPlay').textContent") != "▶":
            raise Failure(f"the key on {selector} moved the player")


def check_start_in_wall(page):
    """A walk from inside a wall, with the player open: the panel says where the start is and
    its controls are disabled."""
    page.pointer([("move", 18, 18), ("down", "left"), ("up", "left")])  # the outer ring
    if page.box_open():
        page.dismiss_box()
    text = page.element("#PlayerStep").text
    if not text.startswith("Старт (") or "в стене" not in text:
        raise Failure(f"a start in a wall says {text!r}")
    for selector in ("#PlayerPlay", "#PlayerNext", "#PlayerScrubber"):
        if page.element(selector).is_enabled():
            raise Failure(f"{selector} is enabled for a start in a wall")


ZOOM_STATE = """
const z = document.getElementById('PlayerZoomScrubber');
return [Number(z.min), Number(z.max), Number(z.value), z.clientWidth, z.disabled];
"""


def set_range(page, selector, value):
    page.driver.execute_script("""
        const r = document.querySelector(arguments[0]);
        r.value = String(arguments[1]);
        r.dispatchEvent(new Event('input'));
        r.dispatchEvent(new Event('change'));""", selector, value)


def check_zoom_scrubber(page):
    """On the first visit's example a walk that loops to the 65535-step limit: the zoomed
    scrubber is at most two steps a pixel, on the player's step, steps it one at a time and
    follows a jump of the full scrubber."""
    page.element("#moveModeButton input").click()
    box(page)
    page.dismiss_box()
    page.element("#playerButton").click()
    page.pointer([("move", 430, 300), ("down", "right"), ("up", "right")])
    page.pointer([("move", 40, 360), ("down", "left"), ("up", "left")])
    box(page)
    page.dismiss_box()
    for name, move, step in (("start", None, 0),
                             ("full scrubber jump", ("#PlayerScrubber", 40000), 40000),
                             ("zoom one step on", ("#PlayerZoomScrubber", 40001), 40001)):
        if move:
            set_range(page, *move)
        low, high, value, width, disabled = page.driver.execute_script(ZOOM_STATE)
        shown = page.element("#PlayerStep").text
        if not shown.startswith(f"Шаг {step} из 65535") or value != step or disabled:
            raise Failure(f"{name}: the player says {shown!r}, the zoom is at {value}")
        if not (low <= step <= high and 0 < high - low <= 2 * width):
            raise Failure(f"{name}: the zoom spans {low}..{high} over {width} px")


# A hand dragging the full scrubber: moves to steps 1000, 2000, ... in one go, far quicker than
# texts are read; how often the step's line was set meanwhile and what it then says; with
# arguments[1] the drag then lets go.
QUICK_DRAG = """
const scrubber = document.getElementById('PlayerScrubber');
const line = document.getElementById('PlayerStep');
const observer = new MutationObserver(() => {});
observer.observe(line, {childList: true, characterData: true, subtree: true});
for (let i = 1; i <= arguments[0]; ++i) {
  scrubber.value = String(1000 * i);
  scrubber.dispatchEvent(new Event('input'));
}
if (arguments[1]) scrubber.dispatchEvent(new Event('change'));
const sets = observer.takeRecords().length;
observer.disconnect();
return [sets, line.textContent];
"""


def check_quick_drag(page):
    """After check_zoom_scrubber: a quick drag shows the picture of every move at once, sets the
    step's line at most once while it lasts, and says the exact step when it lets go, or a
    moment later when no release comes."""
    for moves, lets_go in ((40, True), (30, False)):
        sets, said = page.driver.execute_script(QUICK_DRAG, moves, lets_go)
        exact = f"Шаг {1000 * moves} из 65535"
        if sets > 1:
            raise Failure(f"a drag of {moves} moves set the step's line {sets} times")
        if lets_go and not said.startswith(exact):
            raise Failure(f"after the drag let go the player says {said!r}")
        wait_for(exact, lambda: page.element("#PlayerStep").text.startswith(exact), seconds=2)
        dragged = page.canvas_digest()
        for step in (0, 1000 * moves):
            set_range(page, "#PlayerScrubber", step)
        if page.canvas_digest() != dragged:
            raise Failure(f"the picture after a drag of {moves} moves is not its last step's")


def main():
    page_dir = pathlib.Path(sys.argv[1])
    results = []
    with workspace("contournav-keys-") as (workdir, _):
        server, url = serve(page_dir)
        try:
            for scenario in (by_keys, by_mouse):
                driver = start_browser(workdir / "downloads")
                try:
                    page = Page(driver, url, workdir)
                    results.append(scenario(page))
                    if scenario is by_mouse:
                        check_focused_controls_keep_keys(page)
                        check_start_in_wall(page)
                    check_no_page_errors(driver)
                finally:
                    driver.quit()
            driver = start_browser(workdir / "downloads")
            try:
                zoomed = Page(driver, url, workdir)
                check_zoom_scrubber(zoomed)
                check_quick_drag(zoomed)
                check_no_page_errors(driver)
            finally:
                driver.quit()
        finally:
            server.shutdown()
    (keys, key_boxes), (mouse, mouse_boxes) = results
    if key_boxes != mouse_boxes:
        raise Failure(f"the boxes differ: by keys {key_boxes}, by mouse {mouse_boxes}")
    for number, (k, m) in enumerate(zip(keys, mouse), 1):
        if k != m:
            raise Failure(f"stage {number}: the keyboard's picture is not the mouse's ({k} / {m})")
    if keys[0] == keys[1] or "2" not in keys[3][1]:
        raise Failure(f"the scenario did not run as meant: {keys}")
    print(f"the keyboard matched the mouse in {len(keys)} stages")


if __name__ == "__main__":
    run_main(main)
