"""The shared part of the end-to-end tests: the real program under Xvfb, driven by xdotool as a
person would, and screenshots read back as client-area pixels.

Session starts Xvfb and the program with a fresh settings folder, finds the window and its client
area, and moves, clicks, drags, types and dismisses boxes; Picture reads a screenshot by client
pixels; main() runs one test's steps and reports PASS or FAIL, keeping its screenshots on a failure.
Needs Xvfb, xdotool and ImageMagick's import; fails when any of them is missing.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Client pixels of the window's client area (no window manager: the window's pixels are on the
# screen as they are; the client area lies below the menu bar).
CLIENT = (800, 590)
PANEL_LEFT = 672
RADIO_MODE_MOVE = (PANEL_LEFT + 8 + 6, 336 + 8)
CHECK_REPORT = (PANEL_LEFT + 8 + 6, 424 + 8)
RADIO_WALLS = (PANEL_LEFT + 8 + 6 + 6, 48 + 16 + 7)
BRUSH_EDIT = (PANEL_LEFT + 8 + 15, 120 + 10)

# Colours as (red, green, blue).
BLACK = (0, 0, 0)
RED = (255, 0, 0)
FUCHSIA = (255, 0, 255)
DARK_RED = (192, 0, 0)
GRAY = (128, 128, 128)
SILVER = (192, 192, 192)


class Failure(Exception):
    pass


def need(tool):
    path = shutil.which(tool)
    if not path:
        raise Failure(f"{tool} not found on PATH (install xvfb, xdotool and imagemagick)")
    return path


class Session:
    """One Xvfb server, the program on it, and xdotool calls against it."""

    def __init__(self, program, workdir, screen="1280x1024x24", scale="1"):
        self.screen_size = screen
        self.scale = scale
        self.title = "Демонстрация нового прогрессивного алгоритма"  # of the window, in Russian
        self.xvfb = need("Xvfb")
        self.xdotool = need("xdotool")
        self.import_ = need("import")
        self.program = program
        self.workdir = workdir
        self.server = None
        self.app = None
        self.env = None
        self.origin = (0, 0)
        self.window = None
        self.log = None

    def start(self):
        """Starts Xvfb (a second and third time when a loaded machine refuses it), then the
        program, and gives its window the focus."""
        for attempt in range(3):
            try:
                self.start_server()
                self.start_program()
                break
            except Failure:
                self.stop()
                if attempt == 2:
                    raise
                time.sleep(1.0)
        self.xdo("windowfocus", "--sync", self.window)

    def start_server(self):
        # -displayfd lets the server pick a free display number and tell it.
        read_fd, write_fd = os.pipe()
        self.server = subprocess.Popen(
            [self.xvfb, "-displayfd", str(write_fd), "-screen", "0", self.screen_size,
             "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        deadline = time.monotonic() + 15
        with os.fdopen(read_fd, "rb") as pipe:
            while not number.endswith(b"\n") and time.monotonic() < deadline:
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            raise Failure("Xvfb did not report a display")
        display = ":" + number.decode().strip()
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(runtime, 0o700, exist_ok=True)
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORMTHEME", "QT_SCREEN_SCALE_FACTORS", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        # The program's settings go to a fresh folder: it starts as on a first run.
        self.env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "QT_SCALE_FACTOR": self.scale,
                         "XDG_RUNTIME_DIR": runtime,
                         "XDG_CONFIG_HOME": os.path.join(self.workdir, "config")})
        # The program is killed at the end; a sanitizer build must not turn that into a failure.
        self.env.setdefault("ASAN_OPTIONS", "detect_leaks=0")

    def start_program(self, args=()):
        # The first steps are shown on a first start only; a test that wants them clears this.
        config = os.path.join(self.workdir, "config", "ContourNav")
        os.makedirs(config, exist_ok=True)
        settings = os.path.join(config, "contournav.conf")
        kept = open(settings, encoding="utf-8").read() if os.path.exists(settings) else ""
        if "firstStepsShown" not in kept:
            if "[General]\n" in kept:
                kept = kept.replace("[General]\n", "[General]\nfirstStepsShown=true\n", 1)
            else:
                kept = "[General]\nfirstStepsShown=true\n" + kept
            with open(settings, "w", encoding="utf-8") as out:
                out.write(kept)
        self.log = os.path.join(self.workdir, "program.log")
        with open(self.log, "wb") as log:
            self.app = subprocess.Popen([self.program, *args], cwd=self.workdir, env=self.env,
                                        stdout=log, stderr=subprocess.STDOUT)
        window = self.find_window(self.title)
        geometry = self.xdo("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in geometry.split())
        # The client area (the central widget) fills the window below the menu bar: its top-left
        # is the window's bottom-left corner less its height.
        width, height = int(values["WIDTH"]), int(values["HEIGHT"])
        if self.scale != "1":
            # Client pixels are not screen pixels: the test reads the window's geometry only.
            self.origin = (int(values["X"]), int(values["Y"]))
        elif width != CLIENT[0] or height <= CLIENT[1]:
            raise Failure(f"window is {width}x{height}, not {CLIENT[0]} wide with a menu bar "
                          f"above a {CLIENT[0]}x{CLIENT[1]} client area")
        else:
            self.origin = (int(values["X"]), int(values["Y"]) + height - CLIENT[1])
        # The window class ties the window to the desktop entry contournav.desktop.
        by_class = subprocess.run([self.xdotool, "search", "--onlyvisible", "--class", "^contournav$"],
                                  env=self.env, capture_output=True, text=True)
        if window not in by_class.stdout.split():
            raise Failure("the window's class is not contournav")
        self.window = window

    def stop(self):
        for process in (self.app, self.server):
            if process and process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def xdo(self, *args, timeout=20):
        result = subprocess.run([self.xdotool, *args], env=self.env, capture_output=True,
                                text=True, timeout=timeout)
        if result.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout.strip()

    def find_window(self, name, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.app.poll() is not None:
                with open(self.log, "rb") as log:
                    output = log.read().decode(errors="replace")[-2000:]
                raise Failure(f"the program ended early: {output}")
            found = subprocess.run([self.xdotool, "search", "--onlyvisible", "--name", name],
                                   env=self.env, capture_output=True, text=True)
            if found.returncode == 0 and found.stdout.split():
                return found.stdout.split()[0]
            time.sleep(0.1)
        raise Failure(f"no window named {name!r} appeared")

    def window_gone(self, name, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run([self.xdotool, "search", "--onlyvisible", "--name", name],
                                   env=self.env, capture_output=True, text=True)
            if found.returncode != 0 or not found.stdout.split():
                return
            time.sleep(0.1)
        raise Failure(f"window {name!r} stayed open")

    def screen(self, point):
        return (self.origin[0] + point[0], self.origin[1] + point[1])

    def move(self, point):
        x, y = self.screen(point)
        self.xdo("mousemove", str(x), str(y))
        time.sleep(0.03)

    def click(self, point, button=1):
        self.move(point)
        self.xdo("click", str(button))
        time.sleep(0.15)

    def drag(self, points):
        self.move(points[0])
        self.xdo("mousedown", "1")
        time.sleep(0.05)
        for point in points[1:]:
            self.move(point)
        self.xdo("mouseup", "1")
        time.sleep(0.1)

    def dismiss_box(self, caption):
        # Focus the box and press Return without --window: a key sent to the box window loses its
        # release when the box closes, and the program would then ignore the next clicks.
        box = self.find_window(caption)
        self.xdo("windowfocus", "--sync", box)
        self.xdo("key", "Return")
        self.window_gone(caption)

    def expect_screen(self, name, check, deadline=15.0):
        """Takes screenshots until `check` passes on one (the program may still be drawing under
        a loaded machine); raises the last failure after `deadline` seconds."""
        path = os.path.join(self.workdir, name)
        give_up = time.monotonic() + deadline
        while True:
            self.screenshot(path)
            try:
                check(Picture(path, self.origin))
                return
            except Failure:
                if time.monotonic() > give_up:
                    raise
            time.sleep(0.25)

    def screenshot(self, path, window=None):
        target = window if window else "root"
        subprocess.run([self.import_, "-window", target, "-depth", "8", path], env=self.env,
                       check=True, timeout=30)


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    if fields[0] != b"P6" or fields[3] != b"255":
        raise Failure("unexpected screenshot format")
    return int(fields[1]), int(fields[2]), data[pos:]


class Picture:
    def __init__(self, path, origin):
        self.width, self.height, self.data = read_ppm(path)
        self.origin = origin

    def at(self, x, y):
        """Colour of client pixel (x, y)."""
        i = 3 * ((self.origin[1] + y) * self.width + self.origin[0] + x)
        return tuple(self.data[i:i + 3])


def wait_for(what, check, timeout=15):
    deadline = time.monotonic() + timeout
    while not check():
        if time.monotonic() > deadline:
            raise Failure(what)
        time.sleep(0.2)


def main(name, run, screenshots, screen="1280x1024x24", screenshot_option=True, scale="1"):
    """Runs `run(session)` (or `run(session, screenshot_out)` with the --screenshot option) against
    the program named on the command line; on a failure copies the listed screenshots beside the
    test as NAME-SHOT. Returns the exit status."""
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    if screenshot_option:
        parser.add_argument("--screenshot", help="also save the window as this PNG")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    with tempfile.TemporaryDirectory(prefix=f"contournav-{name}-") as workdir:
        session = None
        try:
            session = Session(program, workdir, screen=screen, scale=scale)
            if screenshot_option:
                run(session, args.screenshot)
            else:
                run(session)
        except (Failure, subprocess.SubprocessError, OSError) as error:
            print(f"FAIL: {error}", file=sys.stderr)
            # Keep the screenshots taken so far beside the test, to see what went wrong.
            for shot in screenshots:
                if os.path.exists(os.path.join(workdir, shot)):
                    shutil.copy(os.path.join(workdir, shot), f"{name}-{shot}")
            return 1
        finally:
            if session:
                session.stop()
    print("PASS")
    return 0
