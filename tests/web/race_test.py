#!/usr/bin/env python3
"""A race in the page's route player, in headless Chromium, against the native session.

One scripted session walks on the example where walks loop with the player open and a rival
chosen in the player's list, then moves the clock with keys, plays it on a test clock, changes
the rival with the player's key R and ends the race. After each move the page's picture must be
the native session's byte for byte, and the race's lines what the native race says (its phrases
filled in the page's Russian).

Usage: race_test.py PAGE_DIR REPLAY_PROGRAM
Needs Debian's chromium, chromium-driver and python3-selenium (run it with /usr/bin/python3).
"""

import json
import pathlib
import re
import sys

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from browser import (Failure, Page, check_no_page_errors, compare_images, play_steps, run_main,
                     serve, start_browser, workspace)
from page_test import REPORTING, Scenario, replay_natively
from player_test import START, TARGET, TEST_CLOCK, run_frames, set_speed

REPORTING_HERE = REPORTING + ("race", "state")
LAST = 10 ** 9  # past any race's last step: the clock clamps it

PAGE_RACE = """
const lines = document.getElementById('PlayerRace');
return [lines.hidden ? null : lines.textContent,
        Number(document.getElementById('PlayerRival').value),
        Number(document.getElementById('PlayerScrubber').max)];
"""


def walkers(page_dir):
    """The Walker enum's numbers by name, as the page's vocabulary.js has them from the C++."""
    text = (page_dir / "vocabulary.js").read_text(encoding="utf-8")
    return json.loads(re.search(r"export const Walker = Object\.freeze\((\{[^)]*\})\);", text)[1])


def filled(phrase):
    """A phrase's Russian source with its places filled, as the page says it in Russian."""
    fillers = ["".join(piece for piece, _ in arg) for arg in phrase["a"]]
    return re.sub(r"%([1-9])", lambda m: fillers[int(m[1]) - 1], phrase["s"])


class RaceScenario(Scenario):
    def checkpoint(self, name, lines, act):
        def check(page, outcomes, out):
            act(page)
            _, step, last, _ = outcomes[-2].split()
            said = json.loads(outcomes[-1].split(" ", 1)[1])
            expected = "\n".join(filled(p) for p in said) if said else None
            shown, rival, maximum = page.driver.execute_script(PAGE_RACE)
            if shown != expected:
                check_no_page_errors(page.driver)  # an error in the page says more
                raise Failure(f"the page's race says {shown!r} (rival {rival}), natively {expected!r}")
            if maximum != int(last):
                raise Failure(f"the page's clock ends at {maximum}, natively at {last}")
            compare_images(page, out / f"{name}.rgba", name)
        self.step(lines + ["state", "race", f"snap {name}"], check)

    def key(self, name, key, native):
        self.checkpoint(name, [native], lambda page: page.keys(key, ctrl=False))


def open_player_on_pillars(s):
    """The example where walks loop in move mode, the report off, the player open, the target set."""
    s.step(["example pillars"], lambda page, *_: Select(page.element("#exampleBox"))
           .select_by_visible_text("Колонны (есть петли)"))
    s.enter_move_mode("precalculated", passes=True)
    s.check_box("reportBox", "report", on=False)
    s.step(["player 1"], lambda page, *_: page.keys(Keys.F6, ctrl=False))
    s.click("right", *TARGET)


def build_scenario(walker):
    s = RaceScenario()
    open_player_on_pillars(s)
    # The list as a user leaves it: the value chosen, the change told (a click on the option
    # leaves headless Chromium's popup holding the next click).
    s.checkpoint("rival_chosen", [f"rival {walker['Bug1']}"], lambda page: page.driver.execute_script(
        """const box = document.getElementById('PlayerRival');
           box.value = arguments[0];
           box.dispatchEvent(new Event('change'));""", str(walker["Bug1"])))
    s.checkpoint("raced", ["press left %d %d" % START, "release"],
                 lambda page: page.pointer([("move", *START), ("down", "left"), ("up", "left")]))
    s.key("race_end", Keys.END, f"seek {LAST}")
    s.key("race_back", Keys.ARROW_LEFT, "stepby -1")
    s.key("race_home", Keys.HOME, "seek 0")

    def play(page):
        page.driver.execute_script(TEST_CLOCK)
        set_speed(page, 300)
        page.keys(Keys.SPACE, ctrl=False)
        run_frames(page, (1000, 1016, 1049, 1500))
        page.keys(Keys.SPACE, ctrl=False)
    s.checkpoint("race_played", ["speed 1000", "play", "advance 0", "advance 16000",
                                 "advance 33000", "advance 451000", "pause"], play)
    s.key("rival_next", "r", f"rival {walker['Bug2']}")
    s.key("race_ended", "r", f"rival {walker['Contour']}")
    return s


def play_against_native(build, prefix, reporting):
    """Replays the scenario `build` makes (given the Walker numbers) natively, then plays it in
    the page given on the command line, checking each step against the native outcome."""
    page_dir, replay = pathlib.Path(sys.argv[1]), sys.argv[2]
    with workspace(prefix) as (workdir, out):
        scenario = build(walkers(page_dir))
        outcomes = iter(replay_natively(scenario, replay, out))
        server, url = serve(page_dir)
        driver = start_browser(workdir / "downloads")
        try:
            page = Page(driver, url, workdir)
            play_steps(page, scenario.steps, outcomes, reporting, out)
            check_no_page_errors(driver)
        finally:
            driver.quit()
            server.shutdown()


def main():
    play_against_native(build_scenario, "contournav-web-race-", REPORTING_HERE)
    print("the page's race matched the native session's pictures and lines")


if __name__ == "__main__":
    run_main(main)
