#!/usr/bin/env python3
"""The route player in the page, in headless Chromium, against the native session and the
window's words.

One scripted session walks on the example where walks loop with the player open, then moves the
player's cursor with its keys, buttons and scrubber, shows the shortest route, switches to English
and plays on a test clock (the browser's animation frames replaced by the test's); the open
player then fits a 1280 x 720 screen at every device pixel ratio and a phone. After each
move the page's cursor, its picture and its sentences must be the native session's: the picture
byte for byte, the cursor and playback state as RoutePlayer reports them, and every sentence word
for word as the window says it, in the page's language, from the same decision. The window's words
come from web_window_words, which translates the native phrases through Qt and the program's .qm.

Usage: player_test.py PAGE_DIR REPLAY_PROGRAM WORDS_PROGRAM
Needs Debian's chromium, chromium-driver and python3-selenium (run it with /usr/bin/python3).
"""

import json
import pathlib
import subprocess
import sys
import time

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from browser import (Failure, Page, check_layouts, check_no_page_errors, compare_images,
                     play_steps, run_main, serve, start_browser, wait_for, workspace)
from page_test import REPORTING, Scenario, replay_natively

REPORTING_HERE = REPORTING + ("words", "state")
# The walk: on the pillars a target right of the middle, and a start from which the walk loops.
TARGET = (430, 300)
START = (40, 360)
LAST = 10 ** 9  # past any walk's last step: the player clamps it

# The browser's animation frames under the test's control: runFrame(t) runs every frame asked for
# with the time t [ms]; pendingFrames() tells how many are asked for.
TEST_CLOCK = """
let next = 1;
const frames = new Map();
window.requestAnimationFrame = (callback) => { frames.set(next, callback); return next++; };
window.cancelAnimationFrame = (id) => { frames.delete(id); };
window.pendingFrames = () => frames.size;
window.runFrame = (time) => {
  const due = [...frames.values()];
  frames.clear();
  for (const callback of due) callback(time);
  return due.length;
};
"""


def set_speed(page, value):
    """The speed slider moved to `value` as a user leaves it, the change told."""
    page.driver.execute_script("""
        const speed = document.getElementById('PlayerSpeed');
        speed.value = arguments[0];
        speed.dispatchEvent(new Event('input'));""", value)


def run_frames(page, times):
    """The page's frames at `times` [ms]; while it plays it asks for the next one a moment after
    each picture."""
    for moment in times:
        wait_for(f"a frame to be asked for at {moment} ms",
                 lambda: page.driver.execute_script("return pendingFrames()") == 1)
        page.driver.execute_script("runFrame(arguments[0])", moment)

PAGE_WORDS = """
const text = (id) => document.getElementById(id).textContent;
const hidden = (id) => document.getElementById(id).hidden;
return [document.documentElement.lang, {
  step: text('PlayerStep'),
  shortest: hidden('PlayerShortestLine') ? null : text('PlayerShortestLine'),
  decision: text('PlayerDecision'),
  loop: text('PlayerLoop') || null,
}, Number(document.getElementById('PlayerScrubber').value),
   Number(document.getElementById('PlayerScrubber').max),
   document.getElementById('PlayerPlay').textContent];
"""


class PlayerScenario(Scenario):
    """A Scenario whose checkpoints also hold the player's cursor and words against the native
    session's and the window's."""

    def __init__(self):
        super().__init__()
        self.words = 0
        self.window = {}  # language -> the window's words, one per checkpoint

    def checkpoint(self, name, lines, act):
        index = self.words
        self.words += 1

        def check(page, outcomes, out):
            act(page)
            _, step, last, playing = outcomes[-2].split()
            language, shown, value, maximum, play = page.driver.execute_script(PAGE_WORDS)
            if (value, maximum, play) != (int(step), int(last), "❚❚" if playing == "1" else "▶"):
                raise Failure(f"the page's player is at {value} of {maximum}, {play!r}; natively "
                              f"{outcomes[-2]}")
            expected = self.window[language][index]
            if shown != expected:
                raise Failure(f"the page says {json.dumps(shown, ensure_ascii=False)}, the window "
                              f"{json.dumps(expected, ensure_ascii=False)}")
            compare_images(page, out / f"{name}.rgba", name)
        self.step(lines + ["state", "words", f"snap {name}"], check)

    def key(self, name, key, native):
        self.checkpoint(name, [native], lambda page: page.keys(key, ctrl=False))

    def button(self, name, control, native):
        self.checkpoint(name, [native], lambda page: page.element(f"#{control}").click())


def build_scenario():
    s = PlayerScenario()
    s.step(["example pillars"], lambda page, *_: Select(page.element("#exampleBox"))
           .select_by_visible_text("Колонны (есть петли)"))
    s.enter_move_mode("precalculated", passes=True)
    s.check_box("reportBox", "report", on=False)

    def open_player(page, *_):
        page.keys(Keys.F6, ctrl=False)
        if page.element("#PlayerStep").text != "Пройдите дорогу: она появится здесь шаг за шагом.":
            raise Failure(f"the empty player says {page.element('#PlayerStep').text!r}")
    s.step(["player 1"], open_player)
    s.click("right", *TARGET)
    s.checkpoint("walked", ["press left %d %d" % START, "release"],
                 lambda page: page.pointer([("move", *START), ("down", "left"), ("up", "left")]))
    s.key("end", Keys.END, f"seek {LAST}")
    s.key("run_back", Keys.PAGE_UP, "kindchange -1")
    s.key("run_back_again", Keys.PAGE_UP, "kindchange -1")
    s.key("run_on", Keys.PAGE_DOWN, "kindchange 1")
    s.key("step_back", Keys.ARROW_LEFT, "stepby -1")
    s.key("home", Keys.HOME, "seek 0")
    s.key("step_on", Keys.ARROW_RIGHT, "stepby 1")
    s.button("next", "PlayerNext", "stepby 1")
    s.button("next_change", "PlayerNextChange", "kindchange 1")
    s.button("loop_start", "PlayerLoopStart", "loopstart")
    s.checkpoint("scrubbed", ["seek 377"], lambda page: page.driver.execute_script("""
        const scrubber = document.getElementById('PlayerScrubber');
        scrubber.value = 377;
        scrubber.dispatchEvent(new Event('input'));
        scrubber.dispatchEvent(new Event('change'));"""))
    s.button("shortest", "PlayerShortest input", "shortest 1")
    def english(page):
        Select(page.element("#languageBox")).select_by_value("en")
        page.driver.execute_script("document.activeElement.blur()")  # the keys to the page
    s.checkpoint("english", [], english)
    s.key("english_end", Keys.END, f"seek {LAST}")
    s.key("english_run_back", Keys.PAGE_UP, "kindchange -1")
    s.button("english_loop_start", "PlayerLoopStart", "loopstart")

    # Playback on the test's clock: 1000 steps a second, frames 0, 16, 33 and 451 ms apart.
    def play(page):
        page.driver.execute_script(TEST_CLOCK)
        set_speed(page, 300)
        page.keys(Keys.HOME, ctrl=False)
        page.keys(Keys.SPACE, ctrl=False)
        run_frames(page, (1000, 1016, 1049, 1500))
    s.checkpoint("playing", ["speed 1000", "seek 0", "play", "advance 0", "advance 16000",
                             "advance 33000", "advance 451000"], play)
    s.key("paused", Keys.SPACE, "pause")

    # At 10,000 steps a second the walk plays to its end and pauses there.
    def play_to_end(page):
        set_speed(page, 400)
        page.keys(Keys.SPACE, ctrl=False)
        run_frames(page, (2000, 2016, 12016))
        time.sleep(0.2)
        if page.driver.execute_script("return pendingFrames()") != 0:
            raise Failure("playback asked for frames after the last step")
    s.checkpoint("played_out", ["speed 10000", "play", "advance 0", "advance 16000",
                                "advance 10000000"], play_to_end)
    return s


def window_words(program, outcomes, out):
    """{language: [the window's words, one per "words" line]} for the replay's output."""
    lines = [line.split(" ", 1)[1] for line in outcomes if line.startswith("words ")]
    path = out / "words.jsonl"
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
    run = subprocess.run([program, str(path)], capture_output=True, text=True, check=False)
    if run.returncode != 0:
        raise Failure(f"the words program failed: {run.stderr}")
    said = {}
    for line in run.stdout.splitlines():
        language, words = line.split(" ", 1)
        said.setdefault(language, []).append(json.loads(words))
    return said


def main():
    page_dir, replay, words_program = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3]
    with workspace("contournav-web-player-") as (workdir, out):
        scenario = build_scenario()
        outcomes = replay_natively(scenario, replay, out)
        scenario.window = window_words(words_program, outcomes, out)
        outcomes = iter(outcomes)
        server, url = serve(page_dir)
        driver = start_browser(workdir / "downloads")
        try:
            page = Page(driver, url, workdir)
            play_steps(page, scenario.steps, outcomes, REPORTING_HERE, out)
            check_layouts(page, out / "played_out.rgba")
            check_no_page_errors(driver)
        finally:
            driver.quit()
            server.shutdown()
    print(f"the page's player matched the native session and the window's words in "
          f"{scenario.words} positions")

if __name__ == "__main__":
    run_main(main)
