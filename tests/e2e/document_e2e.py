#!/usr/bin/env python3
"""End-to-end test of the document in the real window under Xvfb, driven by xdotool.

A refused Open loses nothing: room.dat is opened and painted, Ctrl+O on a file of the wrong size
is answered Discard; the error box comes, the title still names room.dat with the unsaved mark,
Ctrl+Z and Ctrl+Y still undo and redo the stroke, and Ctrl+S writes room.dat, not the refused
file. An imported map has no file: File > Import benchmark map, then Ctrl+S asks for a name (Save
As) instead of overwriting room.dat, and the title then names the new file. A MAP_FILE on the
command line that names a folder is told in a box, not only on stderr.

Usage: document_e2e.py PATH_TO_CONTOURNAV
Needs Xvfb, xdotool and ImageMagick's import; fails when any of them is missing.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from files_e2e import cell_in_file, centre, expect, type_into_dialog, wait_for, write_room  # noqa: E402
from route_e2e import Failure, Session, SILVER, GRAY  # noqa: E402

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
    session.dismiss_box("Error")  # "Файл … не загружен: его размер не 226584 байт."
    expect_title(session, "room.dat* — ")
    session.expect_screen("kept.ppm", lambda shot: expect(shot, centre(15), GRAY))
    key(session, "ctrl+z")
    session.expect_screen("undone.ppm", lambda shot: expect(shot, centre(15), SILVER))
    expect_title(session, "room.dat — ")
    key(session, "ctrl+y")
    session.expect_screen("redone.ppm", lambda shot: expect(shot, centre(15), GRAY))
    before = read(short)
    key(session, "ctrl+s")
    session.dismiss_box("Save")  # "Saved OK"
    if cell_in_file(room, 15, 20) != WALL or read(short) != before:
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
    expect_title(session, "maze.dat* — ")
    before = read(room)
    key(session, "ctrl+s")
    copy = os.path.join(work, "imported.dat")
    type_into_dialog(session, "Сохранить карту как", copy)
    wait_for("Save of the imported map wrote no imported.dat", lambda: os.path.exists(copy))
    session.dismiss_box("Save")  # "Saved OK"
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
    session.dismiss_box("Error")
    wait_for("the program stayed after the box", lambda: session.app.poll() is not None)
    if session.app.returncode != 2:
        raise Failure(f"a refused MAP_FILE ended with status {session.app.returncode}, not 2")
    if "a folder, not a map file" not in read(session.log).decode(errors="replace"):
        raise Failure("a refused MAP_FILE was not told on stderr")


def run(session):
    work = session.workdir
    room = os.path.join(work, "room.dat")
    short = os.path.join(work, "short.dat")
    write_room(room, 10, 10, 40, 40)
    with open(short, "wb") as f:
        f.write(b"not a map")
    session.start_server()
    refused_command_line(session)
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="contournav-document-e2e-") as workdir:
        session = None
        try:
            session = Session(os.path.abspath(args.program), workdir)
            run(session)
        except (Failure, subprocess.SubprocessError, OSError) as error:
            print(f"FAIL: {error}", file=sys.stderr)
            for name in ("opened.ppm", "stroke.ppm", "kept.ppm", "undone.ppm", "redone.ppm"):
                if os.path.exists(os.path.join(workdir, name)):
                    shutil.copy(os.path.join(workdir, name), f"document_e2e-{name}")
            return 1
        finally:
            if session:
                session.stop()
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
