#!/usr/bin/env python3
"""Files that are no map file of this program, in headless Chromium: a benchmark map (Moving AI
text) dropped or loaded in draw mode goes through the importer with the options of the import
box and becomes an untitled map named after it; any other file is refused as "not a map" with what
to open instead, the map unchanged; a file dropped in move mode is refused, and the line under the
map says why.

Usage: page_import_test.py PAGE_DIR
Needs Debian's chromium, chromium-driver and python3-selenium (run it with /usr/bin/python3).
"""

import pathlib
import sys
import tempfile

from browser import (MAP_FILE_SIZE, NOT_A_MAP, Failure, Page, check_no_page_errors, drop_file, run_main,
                     serve, start_browser, wait_for)

ROOM = "type octile\nheight 6\nwidth 8\nmap\n@@@@@@@@\n@......@\n@..@...@\n@......@\n@......@\n@@@@@@@@\n"
MOVE_MODE = ("В режиме «Ходим» файл карты не загружается: выберите «Рисуем» и перетащите файл "
             "снова.")


def import_box_open(page):
    return page.driver.execute_script("return document.getElementById('ImportBox').open")


def check_files(page, folder):
    """(file name, content, what follows): an imported benchmark map, then refused files."""
    cases = [
        ("room.map", ROOM.encode(), "imported"),
        ("picture.png", b"\x89PNG\r\n\x1a\n" + bytes(100), "refused"),
        ("short.dat", bytes(10), "refused"),
        ("notes.txt", "type is not enough\n".encode(), "import fails"),
    ]
    for name, content, outcome in cases:
        path = folder / name
        path.write_bytes(content)
        before = page.canvas_digest()
        drop_file(page, path)
        # The imported map is unsaved work: the page asks first, as over any edit.
        if name != "room.map":
            page.answer_question("room.dat", "Не сохранять")
        if outcome == "refused":
            page.expect_box(NOT_A_MAP.format(name, MAP_FILE_SIZE), "Ошибка")
            page.dismiss_box()
            if page.canvas_digest() != before:
                raise Failure(f"{name}: the refused file changed the map")
            continue
        wait_for(f"{name}: the import box", lambda: import_box_open(page), 3)
        page.driver.execute_script(
            "document.querySelector('#ImportBox button[value=ok]').click()")
        wait_for("the import box to close", lambda: not import_box_open(page), 3)
        if outcome == "import fails":
            wait_for(f"{name}: the refusal", page.box_open, 3)
            if not page.element("#MessageBox .text").text.startswith(f"Карта {name} не импортирована"):
                raise Failure(f"{name}: the box says {page.element('#MessageBox .text').text!r}")
            page.dismiss_box()
            continue
        page.expect_no_box()
        if page.canvas_digest() == before:
            raise Failure(f"{name}: the imported map is not shown")
        if page.element("#saveButton").text != "Save (room.dat)":
            raise Failure(f"{name}: the Save button says {page.element('#saveButton').text!r}")


def check_move_mode_drop(page, folder):
    page.element("#moveModeButton input").click()
    wait_for("the contour box", page.box_open, 3)
    page.dismiss_box()
    before = page.canvas_digest()
    drop_file(page, folder / "room.map")
    if import_box_open(page) or page.box_open() or page.canvas_digest() != before:
        raise Failure("a drop in move mode did something")
    if page.element("#dropLine").text != MOVE_MODE:
        raise Failure(f"a drop in move mode is told as {page.element('#dropLine').text!r}")


def main():
    page_dir = pathlib.Path(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="contournav-web-import-") as temp:
        workdir = pathlib.Path(temp)
        server, url = serve(page_dir)
        driver = start_browser(workdir)
        try:
            page = Page(driver, url, workdir)
            check_files(page, workdir)
            check_move_mode_drop(page, workdir)
            check_no_page_errors(driver)
        finally:
            driver.quit()
            server.shutdown()
    print("the page imported the benchmark map and refused the other files")


if __name__ == "__main__":
    run_main(main)
