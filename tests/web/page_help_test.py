#!/usr/bin/env python3
"""The page's first steps and Help, in headless Chromium, in both languages: a first visit shows
the guide's four steps one after another, skippable, and not again on the next visit; Help shows
the window's Help paragraphs (the window's own texts, from the same source) and the legend, and
shows the guide again.

Usage: page_help_test.py PAGE_DIR
Needs Debian's chromium, chromium-driver and python3-selenium (run it with /usr/bin/python3).
"""

import pathlib
import sys
import tempfile

from browser import Failure, Page, check_no_page_errors, run_main, serve, start_browser, wait_for

# (language, the guide's first and last step's beginnings, a word on the last step's button,
# the beginning of the Help's first paragraph)
LANGUAGES = [
    ("ru", "1. Нарисуйте свободное место", "4. Левая кнопка", "Готово", "Рисуем: левая кнопка"),
    ("en", "1. Paint free space", "4. The left button", "Done", "Draw: the left mouse button"),
]


def guide_open(page):
    return page.driver.execute_script("return document.getElementById('GuideBox').open")


def text(page, selector):
    return page.driver.execute_script(
        "return document.querySelector(arguments[0]).textContent", selector).strip()


def check_guide(page, first, last, done):
    if not guide_open(page):
        raise Failure("a first visit shows no guide")
    if not text(page, "#GuideText").startswith(first):
        raise Failure(f"the guide starts with {text(page, '#GuideText')!r}")
    for _ in range(3):
        page.element("#GuideNext").click()
    if not text(page, "#GuideText").startswith(last) or text(page, "#GuideNext") != done:
        raise Failure(f"the guide's last step: {text(page, '#GuideText')!r}, "
                      f"{text(page, '#GuideNext')!r}")
    page.element("#GuideBack").click()
    page.element("#GuideSkip").click()
    if guide_open(page):
        raise Failure("Skip leaves the guide open")


def check_help(page, paragraph):
    page.element("#helpButton").click()
    wait_for("the help", lambda: page.driver.execute_script(
        "return document.getElementById('HelpBox').open"), 3)
    if not text(page, "#HelpText").startswith(paragraph):
        raise Failure(f"the help begins {text(page, '#HelpText')[:60]!r}")
    rows = page.driver.execute_script(
        "return document.querySelectorAll('#HelpLegend > div canvas').length")
    if rows < 20:
        raise Failure(f"the help's legend has {rows} marks")
    page.element("#HelpGuideButton").click()
    if not guide_open(page):
        raise Failure("Help's first steps do not show the guide")
    page.element("#GuideSkip").click()


def main():
    page_dir = pathlib.Path(sys.argv[1])
    for language, first, last, done, paragraph in LANGUAGES:
        with tempfile.TemporaryDirectory(prefix="contournav-web-help-") as temp:
            workdir = pathlib.Path(temp)
            server, url = serve(page_dir)
            driver = start_browser(workdir, language)
            try:
                page = Page(driver, url, workdir, skip_guide=False)
                check_guide(page, first, last, done)
                page = Page(driver, url, workdir, skip_guide=False)
                if guide_open(page):
                    raise Failure("the guide shows again on the next visit")
                check_help(page, paragraph)
                check_no_page_errors(driver)
            except Failure as failure:
                raise Failure(f"{language}: {failure}") from failure
            finally:
                driver.quit()
                server.shutdown()
    print("the page's guide and Help showed in both languages")


if __name__ == "__main__":
    run_main(main)
