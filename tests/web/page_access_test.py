#!/usr/bin/env python3
"""The page for every user, in headless Chromium: axe-core finds no serious or critical fault (the
page as it starts, with the route player open, and on a phone), the base font is the browser's
own size, the walk's report and the player's explanation are polite live regions, and the map and
the player's explanation are on the screen together, without scrolling, at 1920 x 1080, at 853 x
480 CSS px (1280 x 720 at ratio 1.5), at 1024 x 768 and on a phone 375 px wide; the map is drawn
without smoothing where each image pixel is a whole number of device pixels (or the screen has
at least two device pixels per CSS px, where whole pixels are even enough),
smoothed elsewhere.
On a touch screen the mouse's hints give way to the touch hint and every control is at least 24 x
24 CSS px.

Usage: page_access_test.py PAGE_DIR
Needs Debian's chromium, chromium-driver and python3-selenium (run it with /usr/bin/python3) and
axe-core in tests/web/node_modules (scripts/install-deps.sh test installs it).
"""

import pathlib
import sys
import tempfile

from browser import Failure, Page, check_no_page_errors, run_main, serve, start_browser, wait_for

AXE = pathlib.Path(__file__).with_name("node_modules") / "axe-core" / "axe.min.js"

RUN_AXE = """
const done = arguments[arguments.length - 1];
axe.run(document, {resultTypes: ['violations']}).then((r) => done(r.violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '))));
"""

# [left, top, right, bottom] of an element in CSS px of the viewport.
BOX = """
const b = document.querySelector(arguments[0]).getBoundingClientRect();
return [b.left, b.top, b.right, b.bottom];
"""

CANVAS = """
const c = document.getElementById('MapView');
return [c.getBoundingClientRect().width, getComputedStyle(c).imageRendering, devicePixelRatio,
        document.documentElement.scrollHeight, document.documentElement.scrollWidth];
"""

# (width, height, device pixel ratio, phone) [Units: CSS px]
SCREENS = [(1920, 1080, 1, False), (853, 480, 1.5, False), (1024, 768, 1, False),
           (375, 667, 3, True)]


def axe_faults(page, where):
    page.driver.execute_script(AXE.read_text(encoding="utf-8"))
    faults = page.driver.execute_async_script(RUN_AXE)
    if faults:
        raise Failure(f"{where}: axe-core finds {faults}")


def check_basics(page):
    axe_faults(page, "the page at start")
    size = page.driver.execute_script("return getComputedStyle(document.body).fontSize")
    if size != "16px":
        raise Failure(f"the base font is {size}, not the browser's 16px")
    landmarks = page.driver.execute_script(
        "return [document.querySelectorAll('main').length, document.querySelectorAll('h1').length]")
    if landmarks != [1, 1]:
        raise Failure(f"the page has {landmarks[0]} main landmarks and {landmarks[1]} headings")
    live = page.driver.execute_script("""
        return ['#routeAnnouncement', '#PlayerTexts'].map(
            (s) => document.querySelector(s)?.getAttribute('aria-live'));""")
    if live != ["polite", "polite"]:
        raise Failure(f"the report's and the explanation's live regions: {live}")
    page.element("#playerButton").click()
    wait_for("the player", lambda: page.element("#RoutePlayerPanel").is_displayed())
    axe_faults(page, "the page with the player open")


def inside(box, width, height):
    return box[0] >= -0.5 and box[1] >= -0.5 and box[2] <= width + 0.5 and box[3] <= height + 0.5


def check_screen(page, width, height, ratio, phone):
    driver = page.driver
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": phone})
    where = f"{width} x {height} at ratio {ratio}"
    wait_for(where, lambda: driver.execute_script(
        "return innerWidth === arguments[0] && devicePixelRatio === arguments[1]", width, ratio), 3)
    height = driver.execute_script("return innerHeight")  # a phone's viewport is its own
    driver.execute_script("return new Promise((r) => requestAnimationFrame(() => r()))")
    css_width, rendering, _, scroll_height, scroll_width = driver.execute_script(CANVAS)
    if scroll_width > width or (not phone and scroll_height > height):
        raise Failure(f"{where}: the page is {scroll_width} x {scroll_height} px")
    for part in ("#mapFrame", "#PlayerTexts"):
        box = driver.execute_script(BOX, part)
        if not inside(box, width, height):
            raise Failure(f"{where}: {part} at {box}, outside the screen")
    device_px = css_width / 800 * ratio  # device pixels per image pixel
    whole = abs(device_px - round(device_px)) < 1e-3 or css_width == 800 or ratio >= 2
    if rendering != ("pixelated" if whole else "auto"):
        raise Failure(f"{where}: {device_px:.3f} device px per image pixel drawn {rendering}")


TOUCH = """
const small = [...document.querySelectorAll('#pageControls input, #pageControls button, #pageControls select')]
    .filter((e) => e.offsetParent !== null)
    .map((e) => [e.id || e.name || e.textContent, e.getBoundingClientRect()])
    .filter(([, b]) => b.width < 23.5 || b.height < 23.5).map(([n]) => n);
const hint = (s) => getComputedStyle(document.querySelector(s)).visibility === 'visible' &&
    getComputedStyle(document.querySelector(s)).display !== 'none';
return [small, hint('#startHintLabel'), hint('.touchHint')];
"""


def check_touch(page):
    """On a phone (touch, no mouse) the controls are big enough for a finger and the hints are
    the touch's; with a mouse, the mouse's."""
    driver = page.driver
    small, mouse_hint, touch_hint = driver.execute_script(TOUCH)
    if not mouse_hint or touch_hint:
        raise Failure(f"with a mouse the hints shown: mouse {mouse_hint}, touch {touch_hint}")
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": 375, "height": 667, "deviceScaleFactor": 3, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True,
                                                                   "maxTouchPoints": 1})
    driver.execute_cdp_cmd("Emulation.setEmitTouchEventsForMouse", {"enabled": True})
    try:
        driver.refresh()
        wait_for("the page", lambda: driver.execute_script(
            "return document.documentElement.dataset.ready === 'true'"))
        small, mouse_hint, touch_hint = driver.execute_script(TOUCH)
        if small:
            raise Failure(f"on a touch screen these controls are under 24 x 24 px: {small}")
        if mouse_hint or not touch_hint:
            raise Failure(f"on a touch screen the hints shown: mouse {mouse_hint}, "
                          f"touch {touch_hint}")
        axe_faults(Page(driver, driver.current_url, None), "the page on a phone")
    finally:
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def main():
    page_dir = pathlib.Path(sys.argv[1])
    if not AXE.is_file():
        raise Failure(f"{AXE} is missing: run scripts/install-deps.sh test")
    with tempfile.TemporaryDirectory(prefix="contournav-web-access-") as temp:
        workdir = pathlib.Path(temp)
        server, url = serve(page_dir)
        driver = start_browser(workdir)
        try:
            page = Page(driver, url, workdir)
            check_basics(page)
            for screen in SCREENS:
                check_screen(page, *screen)
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
            check_touch(page)
            check_no_page_errors(driver)
        finally:
            driver.quit()
            server.shutdown()
    print("the page passed axe-core and its layouts at every screen size")


if __name__ == "__main__":
    run_main(main)
