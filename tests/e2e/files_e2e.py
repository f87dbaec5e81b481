#!/usr/bin/env python3
"""End-to-end test of the window's file entries under Xvfb, driven by xdotool as a person would.

Opens a map through Ctrl+O with its path typed into the file dialog, paints a stroke, saves it
under a new name with Ctrl+Shift+S, paints another stroke and closes the window with Ctrl+Q,
answering the unsaved-work question with Save; checks the files' bytes after each step.

Usage: files_e2e.py PATH_TO_CONTOURNAV
Needs Xvfb, xdotool and ImageMagick's import; fails when any of them is missing.
"""

import os
import struct
import sys
import time

from xvfb_window import GRAY, SILVER, Failure, main, wait_for

MAP_SIZE = 68
MAP_FILE_SIZE = 226584
CELLS_OFFSET = 8 + MAP_SIZE * MAP_SIZE
WALL, SPACE = 0, 1


def write_room(path, left, top, right, bottom):
    """A map file with free cells in the rectangle of cells, no target and empty records."""
    cells = bytearray(MAP_SIZE * MAP_SIZE)
    for x in range(left, right + 1):
        for y in range(top, bottom + 1):
            cells[MAP_SIZE * x + y] = SPACE
    with open(path, "wb") as f:
        f.write(struct.pack("<ii", -1, -1) + bytes(cells) + bytes(MAP_FILE_SIZE - CELLS_OFFSET))


def cell_in_file(path, x, y):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) != MAP_FILE_SIZE:
        raise Failure(f"{path} has {len(data)} bytes, not {MAP_FILE_SIZE}")
    return data[8 + MAP_SIZE * x + y]


def centre(cell):
    return 16 + 8 * cell + 4


def type_into_dialog(session, title, text):
    dialog = session.find_window(title)
    session.xdo("windowfocus", "--sync", dialog)
    time.sleep(0.3)
    session.xdo("key", "ctrl+a")
    session.xdo("type", "--delay", "20", text)
    session.xdo("key", "Return")
    session.window_gone(title)


def back_to_window(session):
    """A save is told on the panel's status line, with no box to dismiss: the window takes the
    focus back (from a closed file dialog, too) before the next click."""
    session.xdo("windowfocus", "--sync", session.window)
    time.sleep(0.3)


def run(session):
    work = session.workdir
    room = os.path.join(work, "room.dat")
    write_room(room, 10, 10, 40, 40)
    session.start()

    session.xdo("key", "ctrl+o")
    type_into_dialog(session, "Открыть карту", room)
    session.expect_screen("opened.ppm", lambda shot: expect(shot, centre(20), SILVER))

    # A stroke of wall across the room: unsaved work.
    wall = (672 + 8 + 6 + 6, 48 + 16 + 7)  # "Стены"
    session.click(wall)
    session.drag([(centre(15), centre(20)), (centre(16), centre(20))])
    session.expect_screen("stroke.ppm", lambda shot: expect(shot, centre(15), GRAY, y=centre(20)))

    copy = os.path.join(work, "copy.dat")
    session.xdo("windowfocus", "--sync", session.window)
    session.xdo("key", "ctrl+shift+s")
    type_into_dialog(session, "Сохранить карту как", copy)
    wait_for("Save As wrote no copy.dat", lambda: os.path.exists(copy))
    back_to_window(session)
    if cell_in_file(copy, 15, 20) != WALL or cell_in_file(room, 15, 20) != SPACE:
        raise Failure("Save As did not write the stroke to the new file only")

    session.drag([(centre(30), centre(25)), (centre(31), centre(25))])
    session.expect_screen("second.ppm", lambda shot: expect(shot, centre(30), GRAY, y=centre(25)))
    session.xdo("windowfocus", "--sync", session.window)
    session.xdo("key", "ctrl+q")
    question = session.find_window("Несохранённые изменения")
    session.xdo("windowfocus", "--sync", question)
    session.xdo("key", "Return")  # Save, the default answer
    wait_for("the window stayed open after Save", lambda: session.app.poll() is not None)
    if session.app.returncode != 0:
        raise Failure(f"the program ended with status {session.app.returncode}")
    if cell_in_file(copy, 30, 25) != WALL:
        raise Failure("closing with Save did not write the second stroke to copy.dat")


def expect(shot, x, colour, y=None):
    y = centre(20) if y is None else y
    if shot.at(x, y) != colour:
        raise Failure(f"client {(x, y)} is {shot.at(x, y)}, not {colour}")


if __name__ == "__main__":
    sys.exit(main("files_e2e", run, ("opened.ppm", "stroke.ppm", "second.ppm"),
                  screenshot_option=False))
