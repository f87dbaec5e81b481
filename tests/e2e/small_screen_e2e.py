#!/usr/bin/env python3
"""End-to-end test of the real program on a laptop's screen, 1280 x 800, at scale factor 2, under
Xvfb (no window manager, so the window's geometry is its frame's): the window, the window with the
route player's dock (F6) and Help > Mouse and keys all lie on the screen.

Usage: small_screen_e2e.py PATH_TO_CONTOURNAV
Needs Xvfb, xdotool and ImageMagick's import.
"""

import os
import sys
import time

from xvfb_window import Failure, main, wait_for

SCREEN = (1280, 800)


def geometry(session, window):
    values = dict(line.split("=", 1)
                  for line in session.xdo("getwindowgeometry", "--shell", window).split())
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def on_screen(rect):
    x, y, width, height = rect
    return x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1]


def expect_on_screen(session, window, what):
    # The window may still be taking its place: give it a moment before failing.
    try:
        wait_for(what, lambda: on_screen(geometry(session, window)), timeout=5)
    except Failure:
        raise Failure(f"{what}: {geometry(session, window)} runs off the {SCREEN} screen")


def run(session):
    # In English, where the Help menu's mnemonic is a key xdotool has.
    config = os.path.join(session.workdir, "config", "ContourNav")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "contournav.conf"), "w") as settings:
        settings.write("[General]\nlanguage=en\n")
    session.title = "Demonstration of a new progressive navigation algorithm"
    session.start()
    expect_on_screen(session, session.window, "the window")

    session.xdo("key", "F6")
    time.sleep(0.5)
    expect_on_screen(session, session.window, "the window with the player")

    session.xdo("windowfocus", "--sync", session.window)
    session.xdo("key", "alt+h")
    time.sleep(0.3)
    session.xdo("key", "Return")
    help_box = session.find_window("Mouse and keys")
    expect_on_screen(session, help_box, "Help > Mouse and keys")
    session.dismiss_box("Mouse and keys")


if __name__ == "__main__":
    sys.exit(main("small_screen_e2e", run, (), screen=f"{SCREEN[0]}x{SCREEN[1]}x24",
                  screenshot_option=False, scale="2"))
