#!/usr/bin/env python3
"""What the page has beyond the window's client area, in headless Chromium: English, the examples,
the map kept across a reload, the question before unsaved work is left, touch (painting, a long
press and the switch for the target), the page's keys and brush edit, drops in move mode, stray
clicks in move mode beside the map and the panel's controls, the accessible names, and the message of a page opened from disk. Pictures are compared with the
native session byte for byte, as in page_test.py.

Usage: page_features_test.py PAGE_DIR REPLAY_PROGRAM
Needs Debian's chromium, chromium-driver and python3-selenium (run it with /usr/bin/python3).
"""

import pathlib
import sys
import time

from selenium.webdriver.support.ui import Select

from browser import (Failure, Page, check_no_page_errors, drop_file, play_steps, run_main, serve,
                     shows, start_browser, wait_for, workspace)
from page_test import REPORTING, Scenario, replay_natively, route_box

# (element, Russian, English): texts of the page, its bar and the window's panel.
TEXTS = [
    ("#drawModeButton", "Рисуем", "Draw"),
    ("#moveModeButton", "Ходим", "Move"),
    ("#startHintLabel", "ЛКМ = старт", "Left click: start"),
    ("#saveAsButton", "Сохранить как…", "Save As…"),
    ("#pressSwitchCaption", "ЛКМ и касание:", "Left click and touch:"),
    ("#exampleBox option[data-kind='maze']", "Лабиринт", "Maze"),
]


def texts_shown(page):
    return [page.driver.execute_script("return document.querySelector(arguments[0]).textContent",
                                       selector).strip() for selector, *_ in TEXTS]


def check_languages(driver, url, workdir):
    """The browser's language chooses the page's at first; the switch changes every text and is
    kept for the next visit."""
    page = Page(driver, url, workdir)
    english = [t[2] for t in TEXTS]
    russian = [t[1] for t in TEXTS]
    if texts_shown(page) != english or not driver.title.startswith("Demonstration"):
        raise Failure(f"an English browser shows {texts_shown(page)}, {driver.title!r}")
    Select(page.element("#languageBox")).select_by_value("ru")
    if texts_shown(page) != russian:
        raise Failure(f"after the switch to Russian the page shows {texts_shown(page)}")
    page = Page(driver, url, workdir)
    if texts_shown(page) != russian or not driver.title.startswith("Демонстрация"):
        raise Failure(f"the next visit shows {texts_shown(page)}, {driver.title!r}")


def touch(driver, kind, points):
    """One touch event through the browser's input: `points` (the fingers on the screen, in
    order) in CSS pixels of the viewport."""
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
        "type": kind, "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)]})


def touch_scenario(workdir):
    """Touch on the first example: a finger paints a wall (a second finger that joins it paints
    nothing), a long press sets the target, a tap walks, and with the switch on "цель" a tap sets
    the target."""
    s = Scenario()
    s.step(["example pillars"], lambda *_: None)
    s.brush_kind(wall=True)
    stroke = [(20 + 8 * i, 252 + i % 2) for i in range(12)]  # from the ring: no island

    def paint(page, *_):
        origin = page.origin
        at = [(origin[0] + x, origin[1] + y) for x, y in stroke]
        other = (origin[0] + 400, origin[1] + 400)
        touch(page.driver, "touchStart", at[:1])
        for number, point in enumerate(at[1:]):
            if number == 5:
                touch(page.driver, "touchStart", [at[number], other])
            fingers = [point, (other[0] + 8 * number, other[1])] if number >= 5 else [point]
            touch(page.driver, "touchMove", fingers)
        touch(page.driver, "touchEnd", [])
    s.step([f"press left {stroke[0][0]} {stroke[0][1]}"] +
           [f"move 1 {x} {y}" for x, y in stroke[1:]] + ["release"], paint)
    s.snap("touch_painted")
    s.enter_move_mode("touch_precalculated", passes=True)

    def long_press(page, *_):
        point = [(page.origin[0] + 300, page.origin[1] + 280)]
        touch(page.driver, "touchStart", point)
        time.sleep(0.8)
        touch(page.driver, "touchEnd", [])
    s.step(["press right 300 280", "release"], long_press)
    s.snap("touch_target")

    def tap(page, outcomes, _):
        point = [(page.origin[0] + 100, page.origin[1] + 140)]
        touch(page.driver, "touchStart", point)
        touch(page.driver, "touchEnd", [])
        page.expect_box(*route_box(outcomes[0].split()))
        page.dismiss_box()
    s.step(["press left 100 140", "release"], tap)
    s.snap("touch_walk")
    s.step([], lambda page, *_: page.element("#pressSwitch input[value='target']").click())

    def tap_target(page, *_):
        point = [(page.origin[0] + 420, page.origin[1] + 420)]
        touch(page.driver, "touchStart", point)
        touch(page.driver, "touchEnd", [])
    s.step(["press right 420 420", "release"], tap_target)
    s.snap("switch_target")
    return s


def play(scenario, page, program, out):
    outcomes = iter(replay_natively(scenario, program, out))
    play_steps(page, scenario.steps, outcomes, REPORTING, out)


def check_examples_and_keeping(driver, url, workdir, program, out):
    """An example picked in the list is the native example; a stroke on it is kept across a
    reload; leaving unsaved work asks, and after Save it does not."""
    s = Scenario()
    s.step(["example maze", "snap maze"], lambda page, _, out: (
        Select(page.element("#exampleBox")).select_by_visible_text("Лабиринт"),
        wait_for("the maze", lambda: shows(page, out / "maze.rgba"))))
    s.drag([(120, 120), (200, 120), (200, 200)])
    s.snap("maze_painted")
    page = Page(driver, url, workdir)
    play(s, page, program, out)
    if not asks(driver):
        raise Failure("leaving unsaved work would not ask")
    driver.refresh()  # the browser's question is answered "leave" under WebDriver
    page = Page(driver, url, workdir)
    if not shows(page, out / "maze_painted.rgba"):
        raise Failure("the reloaded page does not show the kept map")
    if not asks(driver):
        raise Failure("the kept map lost its unsaved state")
    page.keys("s")
    page.dismiss_box()
    if asks(driver):
        raise Failure("leaving a saved map would ask")
    driver.refresh()
    page = Page(driver, url, workdir)
    if not shows(page, out / "maze_painted.rgba") or asks(driver):
        raise Failure("the saved map was not kept as saved")


def asks(driver):
    """True when the page would ask before it is left: under WebDriver the browser answers its
    question by itself, so the page's answer to the event is what is checked."""
    return driver.execute_script("""
        const e = new Event('beforeunload', {cancelable: true});
        window.dispatchEvent(e);
        return e.defaultPrevented;""")


def check_keys_and_brush(driver, url, workdir):
    """Ctrl+S is the page's Save and Ctrl+O its Load; typing 12 leaves the brush's 1 in the edit;
    Ctrl+Z in the edit undoes the last stroke; a drop in move mode is refused."""
    page = Page(driver, url, workdir)
    driver.execute_script("""
        window.chooserClicks = 0;
        document.getElementById('LoadFile').addEventListener('click', (e) => {
          ++window.chooserClicks; e.preventDefault(); });""")
    page.element("#wallsButton span").click()
    before = page.canvas_digest()
    page.pointer([("move", 300, 300), ("down", "left"), ("move", 340, 300), ("up", "left")])
    edit = page.element("#brushSizeBox")
    edit.click()
    page.keys("a")
    edit.send_keys("12")
    if edit.get_attribute("value") != "1":
        raise Failure(f"typing 12 shows {edit.get_attribute('value')!r}")
    if page.canvas_digest() == before:
        raise Failure("the stroke painted nothing")
    page.keys("z")
    if page.canvas_digest() != before:
        raise Failure("Ctrl+Z in the brush edit did not undo the stroke")
    page.keys("o")
    if driver.execute_script("return window.chooserClicks") != 1:
        raise Failure("Ctrl+O did not open the page's file chooser")
    page.keys("s")
    page.expect_box(SAVED_TEXT, "Сохранение")
    page.dismiss_box()
    page.element("#moveModeButton input").click()
    wait_for("the contour box", page.box_open)
    page.dismiss_box()
    shown = page.canvas_digest()
    short = workdir / "short.dat"
    short.write_bytes(bytes(1000))
    drop_file(page, short)
    time.sleep(0.3)
    if page.box_open() or page.canvas_digest() != shown:
        raise Failure("a drop in move mode did something")
    if driver.execute_script("return document.body.classList.contains('dropping')"):
        raise Failure("a drop in move mode shows the drop outline")


SAVED_TEXT = ("Карта передана браузеру как файл wendmap.dat. Браузер кладёт его в папку загрузок "
              "или спрашивает, куда его сохранить: проверьте загрузки.")


# Client pixels where a click in move mode meets no control: the map's margin, beside the map, the
# panel's background, and the panel beside the texts of its radio buttons and check boxes.
STRAY_CLICKS = [
    ("the margin", 5, 5), ("the margin beside row 300", 8, 300), ("beside the map", 620, 300),
    ("the panel's background", 700, 290), ("beside Рисуем", 770, 32), ("beside Ходим", 770, 344),
    ("beside Показ. срезы", 788, 416), ("beside Комментарий", 788, 432),
    ("beside Анализ?", 780, 472),
]


def check_stray_clicks(driver, url, workdir):
    """In move mode, with a walk drawn and in the route player, a click of either button where no
    control is changes nothing: the picture, the player, the mode and the boxes stay."""
    page = Page(driver, url, workdir)
    page.element("#moveModeButton input").click()
    wait_for("the contour box", page.box_open)
    page.dismiss_box()
    page.element("#playerButton").click()
    page.pointer([("move", 400, 300), ("down", "right"), ("up", "right")])
    page.pointer([("move", 100, 100), ("down", "left"), ("up", "left")])
    wait_for("the report", page.box_open)
    page.dismiss_box()
    state = """return [document.getElementById('PlayerStep').textContent,
                       ...[...document.querySelectorAll('#toolPanel input')].map((e) => e.checked)]"""
    walked = (page.canvas_digest(), driver.execute_script(state))
    for name, x, y in STRAY_CLICKS:
        for button in ("left", "right"):
            page.pointer([("move", x, y), ("down", button), ("up", button)])
            time.sleep(0.1)
            page.expect_no_box()
            if (page.canvas_digest(), driver.execute_script(state)) != walked:
                raise Failure(f"a {button} click on {name} changed the page: "
                              f"{driver.execute_script(state)} after {walked[1]}")


def check_accessibility(driver, url, workdir):
    """The map and the boxes have names; a box leaves the page as bright as it was."""
    page = Page(driver, url, workdir)
    name = page.element("#MapView").accessible_name
    if not name.startswith("Карта. Рисуем"):
        raise Failure(f"the map is named {name!r}")
    page.element("#moveModeButton input").click()
    wait_for("the contour box", page.box_open)
    names = (page.element("#MessageBox").accessible_name, page.element("#MessageBox").aria_role)
    backdrop = driver.execute_script(
        "return getComputedStyle(document.getElementById('MessageBox'), '::backdrop')"
        ".backgroundColor")
    page.dismiss_box()
    if names != ("Предрасчёты сделаны!", "dialog"):
        raise Failure(f"the box is named {names}")
    if backdrop not in ("rgba(0, 0, 0, 0)", "transparent"):
        raise Failure(f"the box's backdrop is {backdrop}")


def check_opened_from_disk(driver, page_dir):
    """Opened from disk: a message that says so and what to do, and every control disabled."""
    driver.get((page_dir / "index.html").resolve().as_uri())
    line = wait_for("the message", lambda: driver.execute_script(
        "return document.getElementById('statusLine').textContent"))
    if "scripts/web.sh" not in line or "opened from disk" not in line:
        raise Failure(f"opened from disk the page says {line!r}")
    enabled = driver.execute_script(
        "return [...document.querySelectorAll('input, button, select')]"
        ".filter((e) => !e.matches(':disabled') && e.type !== 'file' && !e.closest('dialog'))"
        ".map((e) => e.id || e.name)")
    if enabled:
        raise Failure(f"opened from disk these controls are enabled: {enabled}")


def main():
    page_dir, program = pathlib.Path(sys.argv[1]), sys.argv[2]
    with workspace("contournav-web-features-") as (workdir, out):
        server, url = serve(page_dir)
        try:
            for language, checks in (
                    ("en", [lambda d: check_languages(d, url, workdir)]),
                    ("ru", [lambda d: check_examples_and_keeping(d, url, workdir, program, out),
                            lambda d: check_keys_and_brush(d, url, workdir),
                            lambda d: check_stray_clicks(d, url, workdir),
                            lambda d: check_accessibility(d, url, workdir),
                            lambda d: play(touch_scenario(workdir), Page(d, url, workdir),
                                           program, out),
                            lambda d: check_opened_from_disk(d, page_dir)])):
                for check in checks:
                    driver = start_browser(workdir / "downloads", language)
                    try:
                        check(driver)
                        # Opened from disk the modules fail by design; a question before
                        # leaving is refused by the browser until the page is touched.
                        check_no_page_errors(
                            driver, ("file://", "'beforeunload' confirmation panel"))
                    finally:
                        driver.quit()
        finally:
            server.shutdown()
    print("the page's own features work")


if __name__ == "__main__":
    run_main(main)
