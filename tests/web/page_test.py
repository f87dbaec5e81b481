#!/usr/bin/env python3
"""The page in headless Chromium against the desktop session, byte for byte.

One scripted session is played twice: through the page, with real mouse and key events from
Chromium's driver, and through EditingSession by the native replay program, as the desktop window
calls it. After each step the canvas's pixels must equal the native image, the message boxes must
show the window's texts, the downloaded map file must equal the native Save, and a file of the
wrong size must be refused with the window's text and change nothing. The panel shows the window's
texts in its order, and the canvas stays sharp at other device pixel ratios.

Usage: page_test.py PAGE_DIR REPLAY_PROGRAM
Needs Debian's chromium, chromium-driver and python3-selenium (run it with /usr/bin/python3).
"""

import pathlib
import subprocess
import sys
import tempfile

from browser import (MAP_FILE_SIZE, NOT_A_MAP, WINDOW_COLOR, Failure, Page, check_layouts,
                     check_no_page_errors, check_panel, check_sharp_at_ratio_two, compare_images,
                     drop_file, expect_controls, play_steps, run_main, serve, shows,
                     start_browser, wait_for, workspace)

# Script lines whose action prints an outcome in the replay program.
REPORTING = ("press", "enter", "save", "load", "undo", "redo", "newmap", "example")
# What Save says: the page hands the file to the browser and cannot know more.
SAVED_TEXT = ("Карта передана браузеру как файл wendmap.dat. Браузер кладёт его в папку загрузок "
              "или спрашивает, куда его сохранить: проверьте загрузки.")


# The refusal of a map with an island: the window's first line, then what to do about it.
NOT_SIMPLY_CONNECTED = (
    "Пустое пространство не односвязно!\n\nКаждая стена должна касаться внешнего кольца стен, а "
    "пустое пространство должно быть одним куском. Стена, стоящая отдельно посреди пустого "
    "пространства, — это остров. Клетки, до которых не дошла заливка, обведены на карте: "
    "соедините их с остальными или сотрите.")


class Scenario:
    """One session as a list of steps, each with the replay program's lines and what the browser
    does for them; the browser's part is given the outcomes its lines printed natively."""

    def __init__(self):
        self.steps = []
        self.wall = False
        self.size = 1

    def step(self, lines, browser):
        self.steps.append((lines, browser))

    def snap(self, name):
        if any(f"snap {name}" in lines for lines, _ in self.steps):
            raise ValueError(f"two pictures named {name}")

        def check(page, _, out):
            page.expect_no_box()
            compare_images(page, out / f"{name}.rgba", name)
        self.step([f"snap {name}"], check)

    def brush_size(self, size):
        self.size = size

        def type_size(page, *_):
            edit = page.element("#brushSizeBox")
            edit.click()
            page.keys("a")
            edit.send_keys(str(size))
        self.step([f"brush {size} {'wall' if self.wall else 'space'}"], type_size)

    def brush_kind(self, wall):
        self.wall = wall
        label = "#wallsButton span" if wall else "#spaceButton span"
        self.step([f"brush {self.size} {'wall' if wall else 'space'}"],
                  lambda page, *_: page.element(label).click())

    def drag(self, points):
        (x0, y0), rest = points[0], points[1:]
        lines = [f"press left {x0} {y0}"] + [f"move 1 {x} {y}" for x, y in rest] + ["release"]
        moves = [("move", x0, y0), ("down", "left")] + [("move", x, y) for x, y in rest]
        self.step(lines, lambda page, *_: page.pointer(moves + [("up", "left")]))

    def click(self, button, x, y, box=None):
        """box(outcome) gives the (text, caption) of the box the click opens, or None."""
        def press(page, outcomes, out):
            page.pointer([("move", x, y), ("down", button), ("up", button)])
            expected = box(outcomes[0].split()) if box else None
            if expected:
                page.expect_box(*expected)
                page.dismiss_box()
        self.step([f"press {button} {x} {y}", "release"], press)

    def check_box(self, control, action, on=True):
        self.step([f"{action} {int(on)}"],
                  lambda page, *_: page.element(f"#{control} input").click())

    def enter_move_mode(self, name, passes, refusal=None):
        """Clicks "Ходим": the box while the pre-calculation's picture `name` shows, then the
        mode."""
        def switch(page, outcomes, out):
            page.element("#moveModeButton input").click()
            check, length = outcomes[0].split()[1:]
            if passes != (check == "0"):
                raise Failure(f"the native pre-calculation gave {check}")
            if passes:
                page.expect_box(f"Длина контура: {length}", "Предрасчёты сделаны!")
            else:
                page.expect_box(refusal, "Ошибка")
            compare_images(page, out / f"{name}.rgba", name)
            page.dismiss_box()
            expect_controls(page, draw=not passes)
        # A pass leaves the old picture on the canvas while its box is open; a refusal shows the
        # flood marks, and dismissing it goes back to draw mode.
        actions = [f"snap {name}", "enter"] if passes else ["enter", f"snap {name}", "draw"]
        self.step(actions, switch)

    def enter_draw_mode(self):
        def switch(page, *_):
            page.element("#drawModeButton input").click()
            expect_controls(page, draw=True)
        self.step(["draw"], switch)

    def keys(self, line, *keys, shift=False):
        def press(page, outcomes, out):
            page.keys(*keys, shift=shift)
            if outcomes and outcomes[0].split()[1] != "1":
                raise Failure(f"{line} did nothing natively")
        self.step([line], press)

    def new_map(self):
        self.step(["newmap"], lambda page, *_: page.element("#newMapButton").click())

    def save(self, name):
        def download(page, outcomes, out):
            for old in page.workdir.glob("downloads/*"):
                old.unlink()
            page.element("#saveButton").click()
            page.expect_box(SAVED_TEXT, "Сохранение")
            page.dismiss_box()
            saved = page.workdir / "downloads" / "wendmap.dat"
            wait_for("the download", lambda: saved.exists() and saved.stat().st_size > 0)
            if saved.read_bytes() != (out / name).read_bytes():
                raise Failure(f"the downloaded map file differs from the native Save {name}")
        self.step([f"save {name}"], download)

    def load(self, path, native=None, refusal=None, drop=False, then=None, answer=None):
        """Picks `path` with the Load file chooser, or drops it on the page; the native session
        loads `native` (default: the same file). Over unsaved work the page asks first and is
        given `answer`. A loaded file is read asynchronously, so the step waits until the canvas
        shows the native image `then`."""
        def offer(page, outcomes, out):
            if drop:
                drop_file(page, path)
            else:
                chooser = page.element("#LoadFile")
                page.driver.execute_script("arguments[0].hidden = false", chooser)
                chooser.send_keys(str(path))
                page.driver.execute_script("arguments[0].hidden = true", chooser)
            if answer:
                page.answer_question("wendmap.dat", answer)
            if refusal:
                page.expect_box(refusal, "Ошибка")
                page.dismiss_box()
        self.step([f"load {native or path}"] + ([f"snap {then}"] if then else []), offer)
        if then:
            self.step([], lambda page, _, out: wait_for(
                f"the canvas to show {then}",
                lambda: shows(page, out / f"{then}.rgba"), seconds=5))

    def expect_label(self, control, text):
        def check(page, *_):
            shown = page.element(f"#{control}").text
            if shown != text:
                raise Failure(f"{control} shows {shown!r}, expected {text!r}")
        self.step([], check)

def route_box(outcome):
    """The walk's report box from the native press outcome "press KIND REPORT STEPS ANGLE"."""
    report, steps = outcome[2], outcome[3]
    text = {"0": f"Нашёл дорогу! Длина = {steps} пикселей", "1": "Не вижу дороги, товарисч...",
            "2": "Дорога есть, но не нашёл. Сдаюсь! :("}[report]
    return text, "Комментарий (уберите галочку, шоб не выскакивал)"


def analyse(scenario, x, y):
    """A left click in analysis mode; the label then shows the native angle."""
    def press(page, outcomes, out):
        page.pointer([("move", x, y), ("down", "left"), ("up", "left")])
        angle = int(outcomes[0].split()[4])
        wanted = "Угол неопределим" if angle < 0 else f"Угол: {angle}/65535"
        shown = page.element("#startHintLabel").text
        if shown != wanted:
            raise Failure(f"startHintLabel shows {shown!r}, expected {wanted!r}")
    scenario.step([f"press left {x} {y}", "release"], press)


def build_scenario(workdir, out):
    s = Scenario()
    # A first visit shows the example where walks loop; a new map gives the grey map to paint on.
    s.step(["example pillars", "snap first_example"],
           lambda page, _, out: compare_images(page, out / "first_example.rgba", "first_example"))
    s.new_map()
    s.snap("start")
    # A room with the widest brush, drawn as one stroke along five rows.
    s.brush_size(11)
    rows = [(x if i % 2 == 0 else 540 - x, y) for i, y in enumerate(range(90, 420, 80))
            for x in range(90, 451, 30)]
    s.drag(rows)
    s.snap("room")
    # A stroke that leaves the map and the canvas, crosses the page beside it and comes back:
    # positions outside the map stamp at the nearest cell inside, as in the window.
    s.drag([(300, 440), (100, 450), (-6, 450), (-6, 300), (900, 300), (300, 430)])
    s.snap("stroke_outside")
    # A corridor to the right edge with a brush of 3, a stamp every cell or so.
    s.brush_size(3)
    s.drag([(x, 250 + (x - 470) // 16) for x in range(470, 547, 7)] +
           [(546, y) for y in range(262, 330, 8)])
    s.snap("corridor")
    # The middle button does nothing.
    s.click("middle", 200, 200)
    s.snap("middle_button")
    # A wall tongue hanging from the top into the room, for the walk to get round.
    s.brush_kind(wall=True)
    s.drag([(250, y) for y in range(40, 340, 8)])
    s.snap("tongue")
    # One wall cell standing free: the switch is refused and the flood marks show.
    s.brush_size(1)
    s.drag([(120, 400)])
    s.snap("island")
    s.enter_move_mode("marks", passes=False, refusal=NOT_SIMPLY_CONNECTED)
    s.snap("refused")
    s.keys("undo", "z")
    s.snap("island_undone")
    s.enter_move_mode("precalculated", passes=True)
    s.snap("move_mode")
    s.check_box("showSlicesBox", "slices")
    s.click("right", 400, 120)
    s.snap("target")
    s.click("left", 100, 120, box=route_box)
    s.snap("walk")
    s.click("left", 540, 295, box=route_box)
    s.snap("walk_from_corridor")
    s.check_box("analyzeBox", "analyze")
    s.expect_label("startHintLabel", "ЛКМ = анализ места")
    analyse(s, 200, 300)
    s.snap("analysis")
    s.enter_draw_mode()
    s.snap("back_to_draw")
    s.save("saved.dat")
    s.new_map()
    s.snap("new_map")
    # The page loads the file it downloaded, the native session the file it saved; the Save step
    # checked that the two are equal. The new map is unsaved work: the page asks first.
    s.load(workdir / "downloads" / "wendmap.dat", native=out / "saved.dat", then="loaded",
           answer="Не сохранять")
    s.keys("undo", "z")
    s.snap("load_undone")
    s.keys("redo", "z", shift=True)
    s.snap("load_redone")
    s.keys("undo", "z")
    s.keys("redo", "y")
    s.snap("load_redone_by_y")
    short = workdir / "short.dat"
    short.write_bytes(bytes(1000))
    # A file of another size is no map file: the page says it is not a map and what to open.
    s.load(short, drop=True, refusal=NOT_A_MAP.format("short.dat", MAP_FILE_SIZE))
    s.snap("refused_file")
    long = workdir / "long.dat"
    long.write_bytes(bytes(MAP_FILE_SIZE + 4096))
    s.load(long, refusal=NOT_A_MAP.format("long.dat", MAP_FILE_SIZE))
    s.snap("refused_long_file")
    s.save("after_refusal.dat")
    s.keys("undo", "z")
    s.snap("refusal_was_no_step")
    return s


def replay_natively(scenario, program, out):
    script = out / "session.txt"
    script.write_text("\n".join(line for lines, _ in scenario.steps for line in lines) + "\n")
    run = subprocess.run([program, str(script), str(out), WINDOW_COLOR], capture_output=True,
                         text=True, check=False)
    if run.returncode != 0:
        raise Failure(f"the replay program failed: {run.stderr}")
    return run.stdout.splitlines()


def main():
    page_dir, program = pathlib.Path(sys.argv[1]), sys.argv[2]
    with workspace("contournav-web-") as (workdir, out):
        scenario = build_scenario(workdir, out)
        outcomes = iter(replay_natively(scenario, program, out))
        server, url = serve(page_dir)
        driver = start_browser(workdir / "downloads")
        try:
            page = Page(driver, url, workdir)
            check_panel(page)

            def keep_pictures():
                kept = pathlib.Path(tempfile.mkdtemp(prefix="contournav-web-failure-"))
                for f in out.glob("*.ppm"):
                    f.rename(kept / f.name)
                return f" [pictures, if any, in {kept}]"

            play_steps(page, scenario.steps, outcomes, REPORTING, out, keep_pictures)
            check_sharp_at_ratio_two(page, page.canvas())
            check_layouts(page, out / "refusal_was_no_step.rgba")
            check_no_page_errors(driver)
        finally:
            driver.quit()
            server.shutdown()
    print(f"the page matched the native session in {len(scenario.steps)} steps")

if __name__ == "__main__":
    run_main(main)
