#!/usr/bin/env python3
"""What the page keeps of the user's work, in headless Chromium: the map kept across a reload
with a history of its own, each tab's map its own, the window's question before Load, an example
or a dropped file replaces unsaved work, storage that cannot be written told in words, Save As
names the browser keeps as they are shown, and the loaded file's name as the document's.

Usage: page_keeping_test.py PAGE_DIR REPLAY_PROGRAM
Needs Debian's chromium, chromium-driver and python3-selenium (run it with /usr/bin/python3).
"""

import pathlib
import subprocess
import sys
import time

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from browser import (MAP_FILE_SIZE, WINDOW_COLOR, Failure, Page, check_no_page_errors, drop_file,
                     run_main, serve, shows, start_browser, wait_for, workspace)

# Longer than the page waits before it keeps a changed map.
KEEP_WAIT_S = 0.8

SAVED = ("Карта передана браузеру как файл {}. Браузер кладёт его в папку загрузок или спрашивает, "
         "куда его сохранить: проверьте загрузки.")
STORAGE_REFUSED = ("Браузер не даёт странице хранить карту: после перезагрузки или закрытия "
                   "страницы её здесь не будет. Чтобы её не потерять, сохраните её в файл (Save).")


def native_files(program, out, scripts):
    """Runs each script (name: replay lines) natively; its pictures and saves land in `out`."""
    for name, lines in scripts.items():
        script = out / f"{name}.txt"
        script.write_text("\n".join(lines) + "\n")
        run = subprocess.run([program, str(script), str(out), WINDOW_COLOR], capture_output=True,
                             text=True, check=False)
        if run.returncode != 0:
            raise Failure(f"the replay program failed on {name}: {run.stderr}")


def each_case(cases, run):
    """Runs every case, also after one failed; then fails with every failure, each named by its
    case's first field."""
    failures = []
    for case in cases:
        try:
            run(*case)
        except Failure as failure:
            failures.append(f"{case[0]!r}: {failure}")
    if failures:
        raise Failure("\n  ".join([f"{len(failures)} of {len(cases)} cases failed:"] + failures))


def stroke_lines(y, wall=True):
    return [f"brush 1 {'wall' if wall else 'space'}", f"press left 40 {y}", f"move 1 200 {y}",
            "release"]


def stroke(page, y, wall=True):
    """A drag across the map at client row `y`, with a wall or space brush of 1."""
    page.element("#wallsButton span" if wall else "#spaceButton span").click()
    page.pointer([("move", 40, y), ("down", "left"), ("move", 200, y), ("up", "left")])


def focus_map(page):
    """A click on the canvas beside the map: the map takes the keys, nothing is painted."""
    page.pointer([("move", 600, 300), ("down", "left"), ("up", "left")])


def asks(driver):
    """True when leaving the page would ask first (the page's answer to the event)."""
    return driver.execute_script("""
        const e = new Event('beforeunload', {cancelable: true});
        window.dispatchEvent(e);
        return e.defaultPrevented;""")


def status(page):
    return page.element("#statusLine").text


def expect_status(page, text, where):
    if status(page) != text:
        raise Failure(f"{where}: the line under the map says {status(page)!r}, expected {text!r}")


def expect_saved_box(page, name):
    """The Save box naming `name`, read as the page wrote it (WebDriver's text folds spaces)."""
    wait_for("the Save box", page.box_open)
    shown = page.driver.execute_script("""
        const box = document.getElementById('MessageBox');
        return [box.querySelector('.text').textContent, box.querySelector('.caption').textContent];""")
    if shown != [SAVED.format(name), "Сохранение"]:
        raise Failure(f"the box shows {shown}")
    page.dismiss_box()


def clear_downloads(workdir):
    for old in (workdir / "downloads").glob("*"):
        old.unlink()


def expect_download(workdir, name):
    """The bytes of the one map file downloaded since clear_downloads, which must be `name`."""
    folder = workdir / "downloads"

    def done():
        files = list(folder.glob("*"))
        return len(files) == 1 and files[0].stat().st_size == MAP_FILE_SIZE and files[0]
    try:
        path = wait_for(f"the download {name!r}", done, seconds=5)
    except Failure as failure:
        raise Failure(f"no download {name!r}; the downloads: "
                      f"{[p.name for p in folder.glob('*')]}") from failure
    if path.name != name:
        raise Failure(f"downloaded {path.name!r}, expected {name!r}")
    return path.read_bytes()


def pick_file(page, path):
    """Chooses `path` with the Load button's file chooser."""
    chooser = page.element("#LoadFile")
    page.driver.execute_script("arguments[0].hidden = false", chooser)
    chooser.send_keys(str(path))
    page.driver.execute_script("arguments[0].hidden = true", chooser)


def first_visit(driver, url, workdir):
    """The page as a first visit shows it: the storage of the page's site emptied."""
    driver.get("about:blank")  # the page keeps its map as it is left; then it is forgotten
    driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                           {"origin": url.rstrip("/"), "storageTypes": "local_storage"})
    return Page(driver, url, workdir)


def check_reload_undo(driver, url, workdir):
    """On a first visit and after a reload the history starts at the map shown: Ctrl+Z changes
    nothing, and the map kept stays."""
    def run(case, paint):
        page = first_visit(driver, url, workdir)
        if paint:
            stroke(page, 100)
            time.sleep(KEEP_WAIT_S)
            page = Page(driver, url, workdir)
        shown = page.canvas_digest()
        focus_map(page)
        page.keys("z")
        time.sleep(KEEP_WAIT_S)
        if page.canvas_digest() != shown:
            raise Failure("Ctrl+Z changed the map")
        page = Page(driver, url, workdir)
        if page.canvas_digest() != shown:
            raise Failure("after Ctrl+Z the page keeps another map")
        expect_status(page, "", case)
    each_case([("a first visit", False), ("a reload", True)], run)


def open_tab(driver, url, workdir, how):
    """Another tab: a new one (no session of its own), or one the page opens itself, which
    starts with a copy of the page's session storage."""
    if how == "new tab":
        driver.switch_to.new_window("tab")
    else:
        before = set(driver.window_handles)
        driver.execute_script("window.open(location.href)")
        wait_for("the tab", lambda: set(driver.window_handles) - before)
        driver.switch_to.window((set(driver.window_handles) - before).pop())
    return Page(driver, url, workdir), driver.current_window_handle


def check_two_tabs(driver_for, url, workdir):
    """Two tabs edit in turn: each reload shows that tab's own map, and a new visit the map
    changed last."""
    def run(how):
        driver = driver_for()
        try:
            first = Page(driver, url, workdir)
            tab_a = driver.current_window_handle
            stroke(first, 100)
            time.sleep(KEEP_WAIT_S)
            painted_a = first.canvas_digest()
            second, tab_b = open_tab(driver, url, workdir, how)
            if second.canvas_digest() != painted_a:
                raise Failure("the second tab does not open on the map kept last")
            stroke(second, 200)
            time.sleep(KEEP_WAIT_S)
            mine_b = second.canvas_digest()
            driver.switch_to.window(tab_a)
            stroke(first, 300)
            time.sleep(KEEP_WAIT_S)
            mine_a = first.canvas_digest()
            for tab, mine, name in ((tab_b, mine_b, "second"), (tab_a, mine_a, "first")):
                driver.switch_to.window(tab)
                if Page(driver, url, workdir).canvas_digest() != mine:
                    raise Failure(f"the {name} tab's reload does not show its own map")
            driver.switch_to.new_window("tab")
            if Page(driver, url, workdir).canvas_digest() != mine_a:
                raise Failure("a new visit does not show the map changed last")
            check_no_page_errors(driver, ("'beforeunload' confirmation panel",))
        finally:
            driver.quit()
    each_case([("new tab",), ("tab opened by the page",)], run)


# Storage that refuses every write, and storage the browser refuses to give at all.
BLOCKED_STORAGE = [
    ("full storage", "Storage.prototype.setItem = function () {"
                     " throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };"),
    ("storage refused", "for (const name of ['localStorage', 'sessionStorage']) {"
                        " Object.defineProperty(window, name, { get() {"
                        " throw new DOMException('Access is denied.', 'SecurityError'); } }); }"),
]


def check_blocked_storage(driver_for, url, workdir):
    """Storage that cannot be written: the page says so once, in words, and the map stays."""
    def run(case, script):
        driver = driver_for()
        try:
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})
            page = Page(driver, url, workdir)
            stroke(page, 100)
            painted = page.canvas_digest()
            wait_for("the words", lambda: status(page) == STORAGE_REFUSED, seconds=3)
            stroke(page, 200)
            painted_twice = page.canvas_digest()
            time.sleep(KEEP_WAIT_S)
            expect_status(page, STORAGE_REFUSED, case)
            if page.box_open() or page.question_open():
                raise Failure("a box is open")
            if painted_twice == painted or page.canvas_digest() != painted_twice:
                raise Failure("the map is not the one painted")
            if not asks(driver):
                raise Failure("leaving the unsaved map would not ask")
        finally:
            driver.quit()
    each_case(BLOCKED_STORAGE, run)


# The kept slots of tabs closed long ago: copies of this tab's slot, written at times 1, 2, ...
SEED_SLOTS = """
const own = 'contournav.map.' + sessionStorage.getItem('contournav.slot');
const entry = JSON.parse(localStorage.getItem(own));
const set = window.realSetItem ?? Storage.prototype.setItem;
for (let i = 1; i <= arguments[0]; ++i) {
  set.call(localStorage, 'contournav.map.closed' + i, JSON.stringify({...entry, time: i}));
}
"""
SLOTS = "return Object.keys(localStorage).filter((k) => k.startsWith('contournav.map.')).sort()"
# Storage with room for two slots: a write of a third is refused as full.
ROOM_FOR_TWO = """
window.realSetItem = Storage.prototype.setItem;
Storage.prototype.setItem = function (key, value) {
  const slots = Object.keys(this).filter((k) => k.startsWith('contournav.map.') && k !== key);
  if (key.startsWith('contournav.map.') && slots.length >= 2) {
    throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
  }
  return window.realSetItem.call(this, key, value);
};
"""


def check_slot_limit(driver_for, url, workdir):
    """At most six maps are kept: the oldest of closed tabs go first, at the start of a tab and
    when the storage is full; the tab's own map is kept, and nothing is told."""
    def run(case, script, closed, left):
        driver = driver_for()
        try:
            if script:
                driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})
            page = Page(driver, url, workdir)
            time.sleep(KEEP_WAIT_S)
            driver.execute_script(SEED_SLOTS, closed)
            page = Page(driver, url, workdir)
            stroke(page, 100)
            painted = page.canvas_digest()
            time.sleep(KEEP_WAIT_S)
            slots = driver.execute_script(SLOTS)
            own = driver.execute_script("return sessionStorage.getItem('contournav.slot')")
            if own is None:
                raise Failure(f"the tab names no slot of its own; kept {slots}")
            own = "contournav.map." + own
            if own not in slots or [k for k in slots if k != own] != left:
                raise Failure(f"kept {slots}, expected {own} and {left}")
            expect_status(page, "", case)
            if Page(driver, url, workdir).canvas_digest() != painted:
                raise Failure("the reload does not show the map")
        finally:
            driver.quit()
    each_case([
        ("eight closed tabs", None, 8, [f"contournav.map.closed{i}" for i in range(4, 9)]),
        ("full storage", ROOM_FOR_TWO, 2, []),
    ], run)


def pick_example_by_keys(page, arrows):
    """Arrow Down `arrows` times in the example list; no Enter."""
    box = page.element("#exampleBox")
    page.driver.execute_script("arguments[0].focus()", box)
    for _ in range(arrows):
        box.send_keys(Keys.ARROW_DOWN)


# Something replaces the unsaved work (a stroke on the first example); `answer` is the answer to
# the question (None: no question), `shows` the picture then, `name` the document's name then.
REPLACING = [
    ("Load", "pick", "Отмена", "painted", "wendmap.dat"),
    ("Load", "pick", "Не сохранять", "comb", "comb.dat"),
    ("a dropped file", "drop", "Сохранить", "comb", "comb.dat"),
    ("a dropped file", "drop", "Отмена", "painted", "wendmap.dat"),
    ("an example clicked", "click", "Отмена", "painted", "wendmap.dat"),
    ("an example clicked", "click", "Не сохранять", "maze", "maze.dat"),
    ("an example by Enter", "enter", "Сохранить", "maze", "maze.dat"),
    ("Arrow Down in the examples", "arrows", None, "painted", "wendmap.dat"),
    ("Новая карта", "new", None, "walls", "wendmap.dat"),
]


def replace_work(page, how, comb):
    if how == "pick":
        pick_file(page, comb)
    elif how == "drop":
        drop_file(page, comb)
    elif how == "click":
        Select(page.element("#exampleBox")).select_by_visible_text("Лабиринт")
    elif how == "enter":
        pick_example_by_keys(page, 2)
        page.element("#exampleBox").send_keys(Keys.ENTER)
    elif how == "arrows":
        pick_example_by_keys(page, 2)
    else:
        page.element("#newMapButton").click()


def check_replacing_unsaved_work(driver, url, workdir, out):
    """Load, a dropped file and an example ask the window's question over unsaved work and do
    what it answers; the example list acts on Enter or a click, not on each arrow; "Новая карта"
    is an edit that asks nothing and Ctrl+Z takes back."""
    comb = out / "comb.dat"

    def run(case, how, answer, picture, name):
        page = first_visit(driver, url, workdir)
        clear_downloads(workdir)
        stroke(page, 100)
        if not shows(page, out / "painted.rgba"):
            raise Failure("the stroke is not the native one")
        replace_work(page, how, comb)
        if answer:
            page.answer_question("wendmap.dat", answer)
        else:
            time.sleep(0.3)
            if page.question_open():
                raise Failure("the page asked")
        wait_for(f"the picture {picture}", lambda: shows(page, out / f"{picture}.rgba"),
                 seconds=3)
        page.expect_no_box()
        if answer == "Сохранить" and expect_download(workdir, "wendmap.dat") != (
                out / "painted.dat").read_bytes():
            raise Failure("the saved map is not the unsaved work")
        if answer != "Сохранить" and list((workdir / "downloads").glob("*")):
            raise Failure("something was downloaded")
        if page.element("#saveButton").text != f"Save ({name})":
            raise Failure(f"the Save button says {page.element('#saveButton').text!r}")
        if how == "new":
            page.keys("z")
            if not shows(page, out / "painted.rgba"):
                raise Failure("Ctrl+Z did not give the work back")
    each_case([(f"{row[0]}, {row[2]}",) + row[1:] for row in REPLACING], run)


# What is typed in Save As, and the name the map is downloaded under and shown with; None: no
# name is left, so nothing is saved.
SAVE_AS_NAMES = [
    ("good", "good.dat"),
    ("a/b", "a_b.dat"),
    ('x:y*z?"<>|\\', "x_y_z______.dat"),
    ("tab\there", "tab_here.dat"),
    ("x" * 250, "x" * 196 + ".dat"),
    ("ж" * 125, "ж" * 98 + ".dat"),
    ("😀" * 60, "😀" * 49 + ".dat"),
    ("карта." + "ж" * 120, "карта." + "ж" * 94),
    ("~home", "_home.dat"),
    (".hidden", "hidden.dat"),
    ("name. .", "name.dat"),
    ("e\u0301", "e\u0301.dat"),
    ("a\u00a0b", "a\u00a0b.dat"),
    ("a\u200bb\u00adc\ufffed", "a_b_c_d.dat"),
    ("...", None),
]


def check_save_as_names(driver, url, workdir):
    """Save As downloads the file under the name it shows while the name is typed and then: cut to
    200 bytes of UTF-8 on a character, with what the browser would change already changed; the
    map counts as saved only when it is downloaded."""
    def run(typed, name, number):
        page = Page(driver, url, workdir)
        before = driver.execute_script("return document.getElementById('saveButton').title")
        page.element("#newMapButton").click()
        stroke(page, 40 + 8 * number, wall=False)
        clear_downloads(workdir)
        page.element("#saveAsButton").click()
        wait_for("the Save As box", lambda: driver.execute_script(
            "return document.getElementById('SaveAsBox').open"))
        driver.execute_script("""
            const edit = document.getElementById('saveAsName');
            edit.value = arguments[0];
            edit.dispatchEvent(new Event('input'));""", typed)
        preview = driver.execute_script(
            "return document.getElementById('saveAsPreview').textContent")
        if preview != (f"Имя файла будет: {name}" if name else ""):
            raise Failure(f"while typing, the box says {preview!r}")
        page.element("#SaveAsBox button[value='ok']").click()
        if name is None:
            time.sleep(0.5)
            page.expect_no_box()
            if list((workdir / "downloads").glob("*")) or not asks(driver):
                raise Failure("saved under no name")
        else:
            expect_saved_box(page, name)
            expect_download(workdir, name)
            if asks(driver):
                raise Failure("the saved map still counts as unsaved")
        label = driver.execute_script("return document.getElementById('saveButton').title")
        if label != (name or before):
            raise Failure(f"the Save button names {label!r}, expected {name or before!r}")
        # The caption holds the whole name, or the name cut at its end where it cannot fit.
        text = driver.execute_script("return document.getElementById('saveButton').textContent")
        whole = f"Save ({label})"
        if text != whole and not (text.endswith("…)") and whole.startswith(text[:-2])):
            raise Failure(f"the Save button says {text!r}: not {label!r} whole or cut at its end")
    each_case([(typed, name, number) for number, (typed, name) in enumerate(SAVE_AS_NAMES)], run)


def check_loaded_name(driver, url, workdir, out):
    """Load takes the file's name: Save then downloads it under that name, the name is kept
    across a reload, and the history starts at the loaded map."""
    page = Page(driver, url, workdir)
    page.element("#saveAsButton").click()
    wait_for("the Save As box", lambda: driver.execute_script(
        "return document.getElementById('SaveAsBox').open"))
    driver.execute_script("document.getElementById('saveAsName').value = 'good'")
    page.element("#SaveAsBox button[value='ok']").click()
    expect_saved_box(page, "good.dat")
    mine = workdir / "mymap.dat"
    mine.write_bytes((out / "comb.dat").read_bytes())
    pick_file(page, mine)
    wait_for("the loaded map", lambda: shows(page, out / "comb.rgba"), seconds=3)
    for label in ("saveButton", "loadButton"):
        text = page.element(f"#{label}").text
        if not text.endswith("(mymap.dat)"):
            raise Failure(f"after Load, {label} says {text!r}")
    focus_map(page)
    page.keys("z")
    if not shows(page, out / "comb.rgba"):
        raise Failure("Ctrl+Z after Load of another file brought back the map before it")
    clear_downloads(workdir)
    page.keys("s")
    expect_saved_box(page, "mymap.dat")
    if expect_download(workdir, "mymap.dat") != mine.read_bytes():
        raise Failure("Save after Load downloads another map")
    time.sleep(KEEP_WAIT_S)
    page = Page(driver, url, workdir)
    if page.element("#saveButton").text != "Save (mymap.dat)":
        raise Failure(f"after a reload Save says {page.element('#saveButton').text!r}")


def main():
    page_dir, program = pathlib.Path(sys.argv[1]), sys.argv[2]
    with workspace("contournav-web-keeping-") as (workdir, out):
        native_files(program, out, {
            "painted": ["example pillars"] + stroke_lines(100) + ["snap painted", "save painted.dat"],
            "comb": ["example comb", "snap comb", "save comb.dat"],
            "maze": ["example maze", "snap maze"],
            "walls": ["newmap", "snap walls"],
        })
        server, url = serve(page_dir)
        driver_for = lambda: start_browser(workdir / "downloads")
        try:
            check_two_tabs(driver_for, url, workdir)
            check_blocked_storage(driver_for, url, workdir)
            check_slot_limit(driver_for, url, workdir)
            for check in (lambda d: check_reload_undo(d, url, workdir),
                          lambda d: check_replacing_unsaved_work(d, url, workdir, out),
                          lambda d: check_save_as_names(d, url, workdir),
                          lambda d: check_loaded_name(d, url, workdir, out)):
                driver = driver_for()
                try:
                    check(driver)
                    check_no_page_errors(driver, ("'beforeunload' confirmation panel",))
                finally:
                    driver.quit()
        finally:
            server.shutdown()
    print("the page keeps what the user made")


if __name__ == "__main__":
    run_main(main)
