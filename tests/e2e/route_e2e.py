#!/usr/bin/env python3
"""End-to-end test of the real program under Xvfb, driven by xdotool as a person would.

Paints a free room with a wall tongue hanging into it, paints a misplaced wall stroke and takes it
back with Ctrl+Z, switches to move mode and dismisses the
contour-length box, turns the route report off, sets a target with the right button, walks a route
with the left button, takes a screenshot and checks its pixels: the route dots in their colours,
the black grid lines and the red target cross.

Usage: route_e2e.py PATH_TO_CONTOURNAV [--screenshot OUT.png]
Needs Xvfb, xdotool and ImageMagick's import (see xvfb_window.py).
"""

import os
import subprocess
import sys
import time

from xvfb_window import (BLACK, BRUSH_EDIT, CHECK_REPORT, DARK_RED, FUCHSIA, GRAY, RADIO_MODE_MOVE,
                         RADIO_WALLS, RED, SILVER, Failure, main)

TARGET = (440, 200)
START = (130, 200)


def row(y, x0, x1, step):
    xs = range(x0, x1 + 1, step) if x0 <= x1 else range(x0, x1 - 1, -step)
    return [(x, y) for x in xs]


def run(session, screenshot_out):
    paint_room(session)
    session.click(RADIO_MODE_MOVE)
    session.dismiss_box("Предрасчёты сделаны!")
    session.click(CHECK_REPORT)
    session.click(TARGET, button=3)
    session.click(START, button=1)
    time.sleep(0.5)
    if session.app.poll() is not None:
        raise Failure("the program ended during the walk")
    found = subprocess.run([session.xdotool, "search", "--onlyvisible", "--name", "Комментарий"],
                           env=session.env, capture_output=True, text=True)
    if found.stdout.split():
        raise Failure("a report box opened although the report was turned off")

    session.expect_screen("route.ppm", check_route)
    if screenshot_out:
        session.screenshot(os.path.abspath(screenshot_out), session.window)


def paint_room(session):
    """Starts the server and the program and paints the room with its tongue, a misplaced stroke
    taken back with Ctrl+Z on the way; the program stays in draw mode."""
    session.start()

    # Brush size 11: focus the edit, replace its number.
    session.click(BRUSH_EDIT)
    session.xdo("key", "ctrl+a")
    session.xdo("type", "11")
    session.xdo("key", "Tab")
    time.sleep(0.1)

    # A free room, client 100..460 on both axes, painted row by row in one stroke.
    stroke = []
    for i, y in enumerate(range(100, 461, 40)):
        stroke += row(y, 100, 460, 20) if i % 2 == 0 else row(y, 460, 100, 20)
    session.drag(stroke)

    # A wall tongue hanging from the room's top wall down to client y 300.
    session.click(RADIO_WALLS)
    session.drag([(290, 40)] + [(290, y) for y in range(60, 301, 20)])

    def check_painted(painted):
        for point, colour in (((204, 404), SILVER), ((292, 204), GRAY), ((44, 44), GRAY)):
            if painted.at(*point) != colour:
                raise Failure(f"after painting, client {point} is {painted.at(*point)}, not {colour}")

    session.expect_screen("painted.ppm", check_painted)

    # A misplaced wall stroke across the room, taken back whole with Ctrl+Z.
    session.drag(row(380, 120, 440, 20))

    def check_misplaced(shot):
        for x in (124, 204, 436):
            if shot.at(x, 380) != GRAY:
                raise Failure(f"the misplaced stroke is not grey at client {(x, 380)}")

    def check_undone(shot):
        check_painted(shot)
        for x in (124, 204, 436):
            if shot.at(x, 380) != SILVER:
                raise Failure(f"after Ctrl+Z client {(x, 380)} is {shot.at(x, 380)}, not silver")

    session.expect_screen("misplaced.ppm", check_misplaced)
    session.xdo("key", "ctrl+z")
    session.expect_screen("undone.ppm", check_undone)


def check_route(shot):
    problems = []
    counts = {RED: 0, FUCHSIA: 0, DARK_RED: 0}
    for y in range(16, 560):
        for x in range(16, 560):
            colour = shot.at(x, y)
            if colour in counts:
                counts[colour] += 1
    # The cross holds 33 red pixels; the route adds its dots.
    route_pixels = counts[RED] - 33 + counts[FUCHSIA] + counts[DARK_RED]
    if route_pixels < 9 * 20:
        problems.append(f"too few route dot pixels: {counts}")
    start = [shot.at(START[0] + dx, START[1] + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
    if len(set(start)) != 1 or start[0] not in (RED, FUCHSIA, DARK_RED, BLACK):
        problems.append(f"no route dot at the start: {start}")
    for d in (-8, -5, 5, 8):
        for point in ((TARGET[0] + d, TARGET[1] + d), (TARGET[0] + d, TARGET[1] - d)):
            if shot.at(*point) != RED:
                problems.append(f"target cross not red at {point}: {shot.at(*point)}")
    # Grid lines in the wall far from the route: every 8th pixel black, cells grey between.
    for k in range(1, 8):
        x = 16 + 8 * k
        if shot.at(x, 530) != BLACK or shot.at(530, x) != BLACK:
            problems.append(f"grid line {k} not black")
        if shot.at(x + 4, 530) != GRAY:
            problems.append(f"wall cell {k} not grey: {shot.at(x + 4, 530)}")
    if problems:
        raise Failure("; ".join(problems))


if __name__ == "__main__":
    sys.exit(main("route_e2e", run, ("painted.ppm", "misplaced.ppm", "undone.ppm", "route.ppm")))
