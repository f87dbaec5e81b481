#!/usr/bin/env python3
"""End-to-end test of the route player in the real program under Xvfb, driven by xdotool.

Paints the room of route_e2e.py, switches to move mode, sets the target, opens the player's dock
with its key (F6), walks a route, and finds the player's marker (a cyan ring 9 pixels square) where the
walk puts it: at the start first, then, after End, on the route's last dot, and after Left one
pixel step back from there. On a screen 1280 pixels wide the window with the dock stays on the
screen, and neither opening the dock nor stepping through the decisions (Page Down, Page Up)
moves or widens it.

Usage: player_e2e.py PATH_TO_CONTOURNAV [--screenshot OUT.png]
The screenshot shows the whole window, the player's dock beside the client area, the player at a
later decision. Needs Xvfb, xdotool and ImageMagick's import.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

from route_e2e import (BLACK, CHECK_REPORT, RADIO_MODE_MOVE, START, TARGET, Failure, Session,
                       paint_room)

CYAN = (0, 255, 255)


def marker_centre(shot):
    """The centre of the cyan ring in the map, which must be 9 x 9 pixels."""
    xs, ys = [], []
    for y in range(8, 570):
        for x in range(8, 570):
            if shot.at(x, y) == CYAN:
                xs.append(x)
                ys.append(y)
    if not xs:
        raise Failure("no marker on the map")
    if max(xs) - min(xs) != 8 or max(ys) - min(ys) != 8:
        raise Failure(f"the marker spans {min(xs)}..{max(xs)} x {min(ys)}..{max(ys)}, not 9 x 9")
    return ((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)


SCREEN_WIDTH = 1280


def geometry(session):
    values = dict(line.split("=", 1)
                  for line in session.xdo("getwindowgeometry", "--shell", session.window).split())
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def key(session, name):
    session.xdo("windowfocus", "--sync", session.window)
    session.xdo("key", name)
    time.sleep(0.2)


def run(session, screenshot_out):
    paint_room(session)
    session.click(RADIO_MODE_MOVE)
    session.dismiss_box("Предрасчёты сделаны!")
    session.click(CHECK_REPORT)
    session.click(TARGET, button=3)

    before = geometry(session)
    key(session, "F6")
    time.sleep(0.5)  # the window grows by the dock
    opened = geometry(session)
    if opened[:2] != before[:2] or opened[3] != before[3]:
        raise Failure(f"opening the player moved the window from {before} to {opened}")
    if opened[0] + opened[2] > SCREEN_WIDTH:
        raise Failure(f"the window with the player, {opened}, runs past the {SCREEN_WIDTH} px screen")
    session.click(START, button=1)
    time.sleep(0.5)
    if session.app.poll() is not None:
        raise Failure("the program ended during the walk")

    def at_start(shot):
        if marker_centre(shot) != START:
            raise Failure(f"the marker is at {marker_centre(shot)}, not at the start {START}")

    session.expect_screen("player-start.ppm", at_start)

    key(session, "End")
    end = {}

    def at_end(shot):
        centre = marker_centre(shot)
        if centre == START:
            raise Failure("the marker stayed at the start after End")
        dot = {shot.at(centre[0] + dx, centre[1] + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
        if dot != {BLACK}:
            raise Failure(f"no black arrival dot under the marker at {centre}: {dot}")
        end["centre"] = centre

    session.expect_screen("player-end.ppm", at_end)

    key(session, "Left")

    def one_back(shot):
        centre = marker_centre(shot)
        last = end["centre"]
        if max(abs(centre[0] - last[0]), abs(centre[1] - last[1])) != 1:
            raise Failure(f"after Left the marker is at {centre}, not one step from {last}")

    session.expect_screen("player-back.ppm", one_back)

    for name in ["Home"] + ["Next"] * 6 + ["Prior"] * 3:
        key(session, name)
        if geometry(session) != opened:
            raise Failure(f"after {name} the window is {geometry(session)}, not {opened}")

    if screenshot_out:
        # A step on the way round the wall tongue, a contour step that sees its walls.
        key(session, "Home")
        session.xdo("key", "--repeat", "300", "--delay", "5", "Right")
        time.sleep(1.0)
        session.screenshot(os.path.abspath(screenshot_out), session.window)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--screenshot", help="also save both windows as this PNG")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    with tempfile.TemporaryDirectory(prefix="contournav-player-e2e-") as workdir:
        session = None
        try:
            session = Session(program, workdir, screen=f"{SCREEN_WIDTH}x1024x24")
            run(session, args.screenshot)
        except (Failure, subprocess.SubprocessError, OSError) as error:
            print(f"FAIL: {error}", file=sys.stderr)
            for name in ("player-start.ppm", "player-end.ppm", "player-back.ppm"):
                if os.path.exists(os.path.join(workdir, name)):
                    shutil.copy(os.path.join(workdir, name), f"player_e2e-{name}")
            return 1
        finally:
            if session:
                session.stop()
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
