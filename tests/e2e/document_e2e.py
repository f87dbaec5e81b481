#!/usr/bin/env python3
"""End-to-end test of the document in the real window under Xvfb, driven by xdotool.

A refused Open loses nothing: room.dat is opened and painted, Ctrl+O on a file of the wrong size
is answered Discard; the error box comes, the title still names room.dat with the unsaved mark,
Ctrl+Z and Ctrl+Y still undo and redo the stroke, and Ctrl+S writes room.dat, not the refused
file. An imported map has no file: File > Import benchmark map, then Ctrl+S asks for a name (Save
As) instead of overwriting room.dat, and the title then names the new file. A MAP_FILE on the
command line that names a folder is told in a box, not only on stderr. A MAP_FILE that is a text
file is told in a box and leaves an untitled map: Ctrl+S asks for a name and writes over neither
that file nor the folder's own wendmap.dat. A MAP_FILE whose name is no UTF-8 is opened and saved
under exactly its bytes, and shown in the title.

Usage: document_e2e.py PATH_TO_CONTOURNAV
Needs Xvfb, xdotool and ImageMagick's import; fails when any of them is missing.
"""

import os
import subprocess
import sys

from files_e2e import back_to_window, cell_in_file, centre, expect, type_into_dialog, write_room
from xvfb_window import GRAY, SILVER, Failure, main, wait_for

WALL, SPACE = 0, 1
CAPTION = "Демонстрация нового прогрессивного алгоритма"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def title(session):
    return session.xdo("getwindowname", session.window)


def expect_title(session, start):
    wait_for(f"the title does not start with {start!r}: {title(session)!r}",
             lambda: title(session).startswith(start) and CAPTION in title(session))


def key(session, keys):
    session.xdo("windowfocus", "--sync", session.window)
    session.xdo("key", keys)


def refused_open(session, room, short):
    key(session, "ctrl+o")
    type_into_dialog(session, "Открыть карту", short)
    # The unsaved-work question: Tab from Save (the default) to Discard, then press it.
    question = session.find_window("Несохранённые изменения")
    session.xdo("windowfocus", "--sync", question)
    session.xdo("key", "Tab")
    session.xdo("key", "space")
    session.window_gone("Несохранённые изменения")
    session.dismiss_box("Ошибка")  # "Файл … не загружен: его размер не 226584 байт."
    expect_title(session, "room.dat* — ")
    session.expect_screen("kept.ppm", lambda shot: expect(shot, centre(15), GRAY))
    key(session, "ctrl+z")
    session.expect_screen("undone.ppm", lambda shot: expect(shot, centre(15), SILVER))
    expect_title(session, "room.dat — ")
    key(session, "ctrl+y")
    session.expect_screen("redone.ppm", lambda shot: expect(shot, centre(15), GRAY))
    before = read(short)
    key(session, "ctrl+s")  # told on the panel's status line, no box
    wait_for("Ctrl+S after the refused Open wrote nothing",
             lambda: cell_in_file(room, 15, 20) == WALL)
    back_to_window(session)
    if read(short) != before:
        raise Failure("Ctrl+S after the refused Open did not write room.dat alone")
    expect_title(session, "room.dat — ")


def import_then_save(session, room, work):
    bench = os.path.join(work, "maze.map")
    with open(bench, "w") as f:
        f.write("type octile\nheight 4\nwidth 6\nmap\n......\n......\n......\n......\n")
    # File > Import benchmark map…: the sixth entry of the File menu, under the menu bar's first
    # title, left of the client area's top.
    session.click((20, -10))
    for _ in range(6):
        session.xdo("key", "Down")
    session.xdo("key", "Return")
    type_into_dialog(session, "Импорт карты бенчмарка", bench)
    options = session.find_window("Импорт карты")
    session.xdo("windowfocus", "--sync", options)
    session.xdo("key", "Return")  # the importer's defaults
    session.window_gone("Импорт карты")
    session.dismiss_box("Карта импортирована")  # what the repair changed
    expect_title(session, "maze.dat* — ")
    before = read(room)
    key(session, "ctrl+s")
    copy = os.path.join(work, "imported.dat")
    type_into_dialog(session, "Сохранить карту как", copy)
    wait_for("Save of the imported map wrote no imported.dat", lambda: os.path.exists(copy))
    back_to_window(session)
    if read(room) != before:
        raise Failure("Ctrl+S after the import overwrote room.dat")
    if cell_in_file(copy, 12, 12) != WALL or cell_in_file(room, 12, 12) != SPACE:
        raise Failure("imported.dat does not hold the imported map")
    expect_title(session, "imported.dat — ")


def refused_command_line(session):
    """A MAP_FILE that names a folder: told in a box as well as on stderr, then status 2."""
    folder = os.path.join(session.workdir, "adir.dat")
    os.mkdir(folder)
    session.log = os.path.join(session.workdir, "refused.log")
    with open(session.log, "wb") as log:
        session.app = subprocess.Popen([session.program, folder], cwd=session.workdir,
                                       env=session.env, stdout=log, stderr=subprocess.STDOUT)
    session.dismiss_box("Ошибка")
    wait_for("the program stayed after the box", lambda: session.app.poll() is not None)
    if session.app.returncode != 2:
        raise Failure(f"a refused MAP_FILE ended with status {session.app.returncode}, not 2")
    if "a folder, not a map file" not in read(session.log).decode(errors="replace"):
        raise Failure("a refused MAP_FILE was not told on stderr")


def stop_program(session):
    session.app.kill()
    session.app.wait()


def refused_start_file(session, work):
    """contournav notes.dat, a text file: the box, an untitled map, and Ctrl+S asks for a name."""
    notes = os.path.join(work, "notes.dat")
    wendmap = os.path.join(work, "wendmap.dat")
    with open(notes, "wb") as f:
        f.write(b"my notes\n")
    write_room(wendmap, 10, 10, 40, 40)
    before = read(wendmap)
    session.start_program([notes])
    session.dismiss_box("Ошибка")  # "Файл … не загружен: его размер не 226584 байт."
    expect_title(session, "без имени — ")
    key(session, "ctrl+s")
    dialog = session.find_window("Сохранить карту как")
    session.xdo("windowfocus", "--sync", dialog)
    session.xdo("key", "Escape")
    session.window_gone("Сохранить карту как")
    if read(wendmap) != before or read(notes) != b"my notes\n":
        raise Failure("Ctrl+S after a refused MAP_FILE wrote over a file")
    stop_program(session)
    os.remove(wendmap)


def name_of_bytes(session, work):
    """A MAP_FILE whose name is no UTF-8: opened, shown and saved under exactly its bytes."""
    name = os.path.join(os.fsencode(work), b"map-\xff.dat")
    write_room(name, 10, 10, 40, 40)
    session.start_program([name])
    expect_title(session, "map-\ufffd.dat — ")
    wall = (672 + 8 + 6 + 6, 48 + 16 + 7)  # "Стены"
    session.click(wall)
    session.drag([(centre(15), centre(20)), (centre(16), centre(20))])
    key(session, "ctrl+s")  # told on the panel's status line, no box
    wait_for("Ctrl+S did not write the file of the name given",
             lambda: cell_in_file(name, 15, 20) == WALL)
    back_to_window(session)
    others = [n for n in os.listdir(os.fsencode(work)) if n.startswith(b"map-")]
    if others != [b"map-\xff.dat"]:
        raise Failure(f"the save wrote under another name: {others}")
    stop_program(session)
    os.remove(name)


def run(session):
    work = session.workdir
    room = os.path.join(work, "room.dat")
    short = os.path.join(work, "short.dat")
    write_room(room, 10, 10, 40, 40)
    with open(short, "wb") as f:
        f.write(b"not a map")
    session.start_server()
    refused_command_line(session)
    refused_start_file(session, work)
    name_of_bytes(session, work)
    session.start_program()
    expect_title(session, "wendmap.dat — ")
    key(session, "ctrl+o")
    type_into_dialog(session, "Открыть карту", room)
    session.expect_screen("opened.ppm", lambda shot: expect(shot, centre(20), SILVER))
    expect_title(session, "room.dat — ")

    wall = (672 + 8 + 6 + 6, 48 + 16 + 7)  # "Стены"
    session.click(wall)
    session.drag([(centre(15), centre(20)), (centre(16), centre(20))])
    session.expect_screen("stroke.ppm", lambda shot: expect(shot, centre(15), GRAY))
    expect_title(session, "room.dat* — ")

    refused_open(session, room, short)
    import_then_save(session, room, work)


if __name__ == "__main__":
    sys.exit(main("document_e2e", run,
                  ("opened.ppm", "stroke.ppm", "kept.ppm", "undone.ppm", "redone.ppm"),
                  screenshot_option=False))
