#!/usr/bin/env python3
"""The page in headless Chromium, as the browser test and the measuring script drive it: a local
http.server, the browser, the page's controls, mouse, keys, message box and canvas, and checks of
what the page shows.

Needs Debian's chromium, chromium-driver and python3-selenium (run it with /usr/bin/python3).
"""

import base64
import contextlib
import functools
import hashlib
import http.server
import pathlib
import struct
import sys
import tempfile
import threading
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

WINDOW_COLOR = "efefef"  # the page's window colour, which the session draws around the map
WIDTH, HEIGHT = 800, 590
BUTTONS = {"left": 0, "middle": 1, "right": 2}
MAP_FILE_SIZE = 226584
# What the page says of a file that is neither a map file nor a benchmark map: its name, the map
# file's size.
NOT_A_MAP = ("Файл {} — не карта: ни файл карты (.dat, ровно {} байт), ни карта бенчмарка (.map, "
             "текст, который начинается с «type»). Откройте файл карты, сохранённый этой "
             "программой, или карту бенчмарка.")
# The window's question before unsaved work is replaced: text (with the map file's name), caption
# and answers.
UNSAVED_QUESTION = ("На карте есть несохранённые изменения. Сохранить их в {}?",
                    "Несохранённые изменения", ["Сохранить", "Не сохранять", "Отмена"])


class Failure(Exception):
    pass


def run_main(main):
    """Runs a test's main(): a Failure is printed and the test exits 1."""
    try:
        main()
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)


@contextlib.contextmanager
def workspace(prefix):
    """A temporary folder with native/ (the native program's pictures) and downloads/ (the
    browser's); yields the folder and native/."""
    with tempfile.TemporaryDirectory(prefix=prefix) as temp:
        workdir = pathlib.Path(temp)
        out = workdir / "native"
        out.mkdir()
        (workdir / "downloads").mkdir()
        yield workdir, out


def play_steps(page, steps, outcomes, reporting, out, where=lambda: ""):
    """Runs a scenario's steps (lines for the native program, a check of the page) on the page;
    each check gets the native outcomes of its lines whose command is in `reporting`. A failure
    names its step, then what where() adds."""
    for number, (lines, check) in enumerate(steps, 1):
        mine = [next(outcomes) for line in lines if line.split()[0] in reporting]
        try:
            check(page, mine, out)
        except Failure as failure:
            raise Failure(f"step {number} ({'; '.join(lines) or 'check'}): {failure}{where()}"
                          ) from failure


def check_no_page_errors(driver, allowed=()):
    """The browser's log holds no error, but for messages containing one of `allowed`."""
    for entry in driver.get_log("browser"):
        message = entry["message"]
        if entry["level"] == "SEVERE" and not any(part in message for part in allowed):
            raise Failure(f"the page reported an error: {message}")


def serve(directory, isolated=False):
    """A quiet http.server on a free 127.0.0.1 port, in a thread; returns (server, url). With
    `isolated` the page is cross-origin isolated, so that its clock (performance.now) counts in
    microseconds rather than in tenths of a millisecond."""

    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def end_headers(self):
            if isolated:
                self.send_header("Cross-Origin-Opener-Policy", "same-origin")
                self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            super().end_headers()

    handler = functools.partial(Quiet, directory=str(directory))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def start_browser(downloads, language="ru"):
    """Chromium with the browser language `language`, which the page starts in."""
    options = Options()
    # No sandbox: Chromium refuses to start as root with one. /tmp instead of /dev/shm, which
    # containers keep small.
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                "--window-size=1000,800", "--force-device-scale-factor=1", f"--lang={language}"):
        options.add_argument(arg)
    options.add_experimental_option("prefs", {"download.default_directory": str(downloads),
                                              "download.prompt_for_download": False,
                                              "intl.accept_languages": language})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Page.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": str(downloads)})
    return driver


def wait_for(what, predicate, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.02)
    raise Failure(f"timed out waiting for {what}")


CANVAS_BYTES = """
const c = document.getElementById('MapView');
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
let s = '';
for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
return btoa(s);
"""

CANVAS_DIGEST = """
const done = arguments[arguments.length - 1];
const c = document.getElementById('MapView');
crypto.subtle.digest('SHA-256', c.getContext('2d').getImageData(0, 0, c.width, c.height).data)
    .then((h) => done([...new Uint8Array(h)].map((b) => b.toString(16).padStart(2, '0')).join('')));
"""


def shows(page, expected_path):
    """True when the canvas holds exactly the pixels of the native image file."""
    return page.canvas_digest() == hashlib.sha256(expected_path.read_bytes()).hexdigest()


class Page:
    """The page in the browser: its controls, its mouse and keys, its message box and canvas."""

    def __init__(self, driver, url, workdir, skip_guide=True):
        self.driver = driver
        self.workdir = workdir
        driver.get(url)
        wait_for("the page to start", lambda: driver.execute_script(
            "return document.documentElement.dataset.ready === 'true'"))
        # The first visit's guide is skipped, as a user who knows the page skips it.
        if skip_guide:
            driver.execute_script("""
                if (document.getElementById('GuideBox')?.open) {
                  document.getElementById('GuideSkip').click();
                }""")
        box = driver.find_element(By.ID, "MapView").rect
        self.origin = (round(box["x"]), round(box["y"]))

    def element(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def pointer(self, moves):
        """moves: ("move", x, y), ("down", button) or ("up", button), client pixels of the image."""
        actions = ActionBuilder(self.driver, duration=0)
        for move in moves:
            if move[0] == "move":
                actions.pointer_action.move_to_location(self.origin[0] + move[1],
                                                        self.origin[1] + move[2])
            elif move[0] == "down":
                actions.pointer_action.pointer_down(BUTTONS[move[1]])
            else:
                actions.pointer_action.pointer_up(BUTTONS[move[1]])
        actions.perform()

    def keys(self, *keys, ctrl=True, shift=False):
        chain = ActionChains(self.driver)
        if ctrl:
            chain.key_down(Keys.CONTROL)
        if shift:
            chain.key_down(Keys.SHIFT)
        chain.send_keys(*keys)
        if shift:
            chain.key_up(Keys.SHIFT)
        if ctrl:
            chain.key_up(Keys.CONTROL)
        chain.perform()

    def box_open(self):
        return self.driver.execute_script("return document.getElementById('MessageBox').open")

    def expect_box(self, text, caption):
        wait_for(f"the box {text!r}", self.box_open)
        shown = (self.element("#MessageBox .text").text, self.element("#MessageBox .caption").text)
        if shown != (text, caption):
            raise Failure(f"box shows {shown}, expected {(text, caption)}")

    def dismiss_box(self):
        self.element("#MessageBox button").click()
        wait_for("the box to close", lambda: not self.box_open())

    def expect_no_box(self):
        if self.box_open():
            raise Failure("a box is open: " + self.element("#MessageBox .text").text)

    def question_open(self):
        return self.driver.execute_script(
            "return document.getElementById('UnsavedBox')?.open === true")

    def answer_question(self, name, answer):
        """Waits for the window's unsaved-work question about the map file `name`, checks its
        texts and clicks `answer` ("Сохранить", "Не сохранять" or "Отмена")."""
        wait_for("the unsaved-work question", self.question_open, seconds=3)
        shown = self.driver.execute_script("""
            const box = document.getElementById('UnsavedBox');
            return [box.querySelector('.text').textContent,
                    box.querySelector('.caption').textContent,
                    [...box.querySelectorAll('button')].map((b) => b.textContent)];""")
        text, caption, answers = UNSAVED_QUESTION
        if shown != [text.format(name), caption, answers]:
            raise Failure(f"the question shows {shown}")
        self.driver.execute_script("document.querySelectorAll('#UnsavedBox button')[arguments[0]]"
                                   ".click()", answers.index(answer))
        wait_for("the question to close", lambda: not self.question_open())

    def canvas(self):
        return base64.b64decode(self.driver.execute_script(CANVAS_BYTES))

    def canvas_digest(self):
        """The SHA-256 of the canvas's RGBA bytes, in hex: what most comparisons need, without
        carrying the pixels out of the browser."""
        return self.driver.execute_async_script(CANVAS_DIGEST)


def compare_images(page, expected_path, name):
    """Fails, writing both pictures beside the native one, unless the canvas shows it."""
    if shows(page, expected_path):
        return
    actual, expected = page.canvas(), expected_path.read_bytes()
    if len(actual) != len(expected):
        raise Failure(f"{name}: canvas has {len(actual)} bytes, native image {len(expected)}")
    diffs = [i // 4 for i in range(0, len(actual), 4) if actual[i:i + 4] != expected[i:i + 4]]
    first = diffs[0]
    for suffix, data in (("page", actual), ("native", expected)):
        out = expected_path.with_name(f"{name}-{suffix}.ppm")
        rgb = bytes(b for i, b in enumerate(data) if i % 4 != 3)
        out.write_bytes(b"P6 %d %d 255\n" % (WIDTH, HEIGHT) + rgb)
    raise Failure(f"{name}: {len(diffs)} pixels differ, the first at ({first % WIDTH}, "
                  f"{first // WIDTH}): page {tuple(actual[first * 4:first * 4 + 3])}, native "
                  f"{tuple(expected[first * 4:first * 4 + 3])}; pictures in {expected_path.parent}")


DRAW_CONTROLS = ("#wallsButton input", "#spaceButton input", "#brushSizeBox", "#newMapButton", "#loadButton")
MOVE_CONTROLS = ("#showSlicesBox input", "#reportBox input", "#analyzeBox input")
MOVE_LABELS = ("#targetHintLabel", "#startHintLabel", "#analyzeNoteLine1", "#analyzeNoteLine2", "#analyzeNoteLine3")


def expect_controls(page, draw):
    """The window's enabled states: draw-mode controls only in draw mode, move-mode ones only in
    move mode, Save always."""
    states = {s: page.element(s).is_enabled() for s in DRAW_CONTROLS + MOVE_CONTROLS + ("#saveButton",)}
    states.update({s: "disabled" not in page.element(s).get_attribute("class") for s in MOVE_LABELS})
    wanted = {s: draw for s in DRAW_CONTROLS}
    wanted.update({s: not draw for s in MOVE_CONTROLS + MOVE_LABELS})
    wanted["#saveButton"] = True
    wrong = {s: states[s] for s in wanted if states[s] != wanted[s]}
    if wrong:
        raise Failure(f"enabled states in {'draw' if draw else 'move'} mode: {wrong}")


def drop_file(page, path):
    """Drops the file on the map, as a file dragged from the desktop arrives."""
    data = base64.b64encode(pathlib.Path(path).read_bytes()).decode()
    page.driver.execute_script("""
        const bytes = Uint8Array.from(atob(arguments[0]), (c) => c.charCodeAt(0));
        const transfer = new DataTransfer();
        transfer.items.add(new File([bytes], arguments[1]));
        const canvas = document.getElementById('MapView');
        canvas.dispatchEvent(new DragEvent('dragover', {dataTransfer: transfer, bubbles: true}));
        canvas.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true}));
    """, data, pathlib.Path(path).name)


# The panel's controls in the window's order, with its texts.
PANEL = [
    ("toolPanelCaption", "Что делаем:"), ("drawModeButton", "Рисуем"),
    ("RG_WallOrSpace_caption", "А что рисуем-то?"), ("wallsButton", "Стены"),
    ("spaceButton", "Пространство"), ("brushSizeLabel", "Размер кисти:"), ("brushSizeBox", ""),
    ("newMapButton", "Новая карта"), ("saveButton", "Save (wendmap.dat)"),
    ("loadButton", "Load (wendmap.dat)"), ("moveModeButton", "Ходим"), ("targetHintLabel", "ПКМ = цель"),
    ("startHintLabel", "ЛКМ = старт"), ("showSlicesBox", "Показ. срезы"), ("reportBox", "Комментарий"),
    ("analyzeBox", "Анализ?"), ("analyzeNoteLine1", "(т. е. никуда не ходим,"),
    ("analyzeNoteLine2", "просто анализируем"), ("analyzeNoteLine3", "кликнутое место)"),
    ("copyLeftLabel", "(ɔ) ContourNav"),
]


def check_panel(page):
    """The window's texts in the window's order, each whole inside its control, and the
    window's states at start."""
    shown = page.driver.execute_script("""
        return [...document.querySelectorAll('#toolPanel [id]:not(.group)')]
            .filter((e) => e.parentElement.closest('label') === null)
            .map((e) => [e.id, e.textContent.trim(), e.scrollWidth <= e.clientWidth]);""")
    if [s[:2] for s in shown] != [list(p) for p in PANEL]:
        raise Failure(f"the panel shows {shown}")
    clipped = [s[0] for s in shown if not s[2]]
    if clipped:
        raise Failure(f"texts cut off in {clipped}")
    expect_controls(page, draw=True)
    checked = [s for s in ("#drawModeButton", "#spaceButton", "#reportBox", "#moveModeButton", "#wallsButton",
                           "#showSlicesBox", "#analyzeBox")
               if page.element(f"{s} input").is_selected()]
    if checked != ["#drawModeButton", "#spaceButton", "#reportBox"]:
        raise Failure(f"checked at start: {checked}")


def decode_png(data):
    """(width, height, rows of RGB bytes) of an 8-bit RGB or RGBA PNG, as Chromium writes them."""
    chunks, at = [], 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks.append((kind, data[at + 8:at + 8 + length]))
        at += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[0][1][:10])
    if depth != 8 or colour not in (2, 6):
        raise Failure(f"a screenshot PNG of depth {depth}, colour type {colour}")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                           (abs(guess - corner), 2, corner))
                line[i] = (line[i] + near[2]) & 0xFF
        rows.append(bytes(b for i, b in enumerate(line) if i % channels < 3))
        previous = line
    return width, height, rows


def check_sharp_at_ratio_two(page, canvas, part=(0, 0, 200, 160)):
    """At device pixel ratio 2 every image pixel of `part` (left, top, width, height) shows as a
    block of 2 x 2 device pixels of its own colour: whole pixels, no smoothing."""
    driver = page.driver
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": 2000, "height": 1400, "deviceScaleFactor": 2, "mobile": False})
    try:
        box = wait_for("the canvas at ratio 2", lambda: driver.execute_script("""
            const b = document.getElementById('MapView').getBoundingClientRect();
            return b.width === 800 ? [b.left, b.top] : null;"""))
        left, top, width, height = part
        shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "clip": {
            "x": box[0] + left, "y": box[1] + top, "width": width, "height": height, "scale": 1}})
        shot_width, shot_height, rows = decode_png(base64.b64decode(shot["data"]))
        if (shot_width, shot_height) != (2 * width, 2 * height):
            raise Failure(f"a screenshot of {shot_width} x {shot_height} device pixels")
        for y in range(2 * height):
            for x in range(2 * width):
                at = ((top + y // 2) * WIDTH + left + x // 2) * 4
                if rows[y][3 * x:3 * x + 3] != canvas[at:at + 3]:
                    raise Failure(f"at ratio 2, device pixel ({x}, {y}) shows "
                                  f"{tuple(rows[y][3 * x:3 * x + 3])}, image pixel "
                                  f"{tuple(canvas[at:at + 3])}")
    finally:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


# Where the page's parts are and whether they show: [id, left, top, right, bottom, shown] in CSS
# pixels of the viewport, for the controls, the bar, the panel, the route player while it is open
# and the canvas's visible part.
LAYOUT = """
const parts = [...document.querySelectorAll(
    '#pageBar > *, #toolPanel > *, #brushKindBox > label, #mapFrame, ' +
    '#RoutePlayerPanel:not([hidden]) > :not([hidden])')];
return parts.map((e) => {
  const b = e.getBoundingClientRect();
  const style = getComputedStyle(e);
  return [e.id || e.tagName, b.left, b.top, b.right, b.bottom,
          style.visibility === 'visible' && b.width > 0 && b.height > 0];
});
"""

CANVAS_BOX = """
const c = document.getElementById('MapView');
const b = c.getBoundingClientRect();
return [b.width, b.height, getComputedStyle(c).imageRendering, devicePixelRatio,
        document.documentElement.scrollWidth, innerWidth];
"""


def check_layouts(page, expected_path):
    """At device pixel ratios 1, 1.25, 1.5 and 2 on a 1280 x 720 screen the client area is 800 x
    590 CSS pixels, unsmoothed, and every part of the page shows without scrolling; on a phone
    375 pixels wide at ratio 3 the map is scaled to fit, the panel below it, and nothing is wider
    than the screen. The canvas keeps the native picture throughout."""
    driver = page.driver
    screens = [(1280, 720, ratio, False) for ratio in (1, 1.25, 1.5, 2)] + [(375, 667, 3, True)]
    try:
        for width, height, ratio, phone in screens:
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": phone})
            where = f"{width} x {height} at ratio {ratio}"
            wait_for(f"the ratio {ratio}", lambda: driver.execute_script(
                "return devicePixelRatio === arguments[0] && innerWidth === arguments[1]",
                ratio, width), seconds=3)
            css_width, css_height, rendering, _, scroll_width, inner = driver.execute_script(
                CANVAS_BOX)
            if rendering != "pixelated":
                raise Failure(f"{where}: the canvas is drawn {rendering}")
            if scroll_width > inner:
                raise Failure(f"{where}: the page is {scroll_width} px wide")
            if not phone and (css_width, css_height) != (WIDTH, HEIGHT):
                raise Failure(f"{where}: the canvas is {css_width} x {css_height} CSS px")
            if phone and not css_width < WIDTH:
                raise Failure(f"{where}: the canvas is {css_width} CSS px wide")
            parts = driver.execute_script(LAYOUT)
            frame = next(p for p in parts if p[0] == "mapFrame")
            for name, left, top, right, bottom, shown in parts:
                outside = left < 0 or right > width + 0.5 or top < 0
                if not shown or outside or (not phone and bottom > height + 0.5):
                    raise Failure(f"{where}: {name} at ({left}, {top}, {right}, {bottom}), "
                                  f"shown {shown}")
                if phone and name in [p[0] for p in PANEL] and top < frame[4] - 0.5:
                    raise Failure(f"{where}: {name} is beside the map, not below it")
            if not shows(page, expected_path):
                raise Failure(f"{where}: the canvas no longer holds the native picture")
    finally:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
