#!/usr/bin/env python3
"""One Bug walker walked alone in the page's route player, in headless Chromium, against the
native session.

One scripted session walks on the example where walks loop with the player open and a walker
chosen in the player's list of what is walked, then moves the clock with keys, jumps over runs of
one decision kind, plays it on a test clock, walks another walker and ContourNav's walk again.
After each move the page's picture must be the native session's byte for byte, its clock end the
native one, and its decision line what the native player says (the phrase filled in the page's
Russian).

Usage: walk_alone_test.py PAGE_DIR REPLAY_PROGRAM
Needs Debian's chromium, chromium-driver and python3-selenium (run it with /usr/bin/python3).
"""

import json

from selenium.webdriver.common.keys import Keys

from browser import Failure, check_no_page_errors, compare_images, run_main
from page_test import REPORTING, Scenario
from player_test import START, TEST_CLOCK, run_frames, set_speed
from race_test import filled, open_player_on_pillars, play_against_native

REPORTING_HERE = REPORTING + ("words", "state")
LAST = 10 ** 9  # past any walk's last step: the clock clamps it

PAGE_WALKED = """
return [document.getElementById('PlayerDecision').textContent,
        Number(document.getElementById('PlayerWalked').value),
        Number(document.getElementById('PlayerScrubber').max)];
"""

CHOOSE_WALKED = """
const box = document.getElementById('PlayerWalked');
box.value = arguments[0];
box.dispatchEvent(new Event('change'));
"""


class WalkedScenario(Scenario):
    def checkpoint(self, name, lines, act):
        def check(page, outcomes, out):
            act(page)
            _, step, last, _ = outcomes[-2].split()
            words = json.loads(outcomes[-1].split(" ", 1)[1])
            expected = " ".join(filled(p) for p in words["decision"]) if words else ""
            shown, walked, maximum = page.driver.execute_script(PAGE_WALKED)
            if maximum != int(last):
                raise Failure(f"the page's clock ends at {maximum}, natively at {last}")
            if shown != expected:
                check_no_page_errors(page.driver)  # an error in the page says more
                raise Failure(f"the page says {shown!r} (walking {walked}), natively {expected!r}")
            compare_images(page, out / f"{name}.rgba", name)
        self.step(lines + ["state", "words", f"snap {name}"], check)

    def key(self, name, key, native):
        self.checkpoint(name, [native], lambda page: page.keys(key, ctrl=False))

    def choose(self, name, walker):
        self.checkpoint(name, [f"walked {walker}"],
                        lambda page: page.driver.execute_script(CHOOSE_WALKED, str(walker)))


def build_scenario(walker):
    s = WalkedScenario()
    open_player_on_pillars(s)
    s.choose("bug1_chosen", walker["Bug1"])
    s.checkpoint("bug1_walked", ["press left %d %d" % START, "release"],
                 lambda page: page.pointer([("move", *START), ("down", "left"), ("up", "left")]))
    s.key("bug1_run_on", Keys.PAGE_DOWN, "kindchange 1")
    s.key("bug1_run_on_again", Keys.PAGE_DOWN, "kindchange 1")
    s.key("bug1_run_back", Keys.PAGE_UP, "kindchange -1")
    s.key("bug1_end", Keys.END, f"seek {LAST}")
    s.key("bug1_back", Keys.ARROW_LEFT, "stepby -1")
    s.key("bug1_home", Keys.HOME, "seek 0")

    def play(page):
        page.driver.execute_script(TEST_CLOCK)
        set_speed(page, 300)
        page.keys(Keys.SPACE, ctrl=False)
        run_frames(page, (1000, 1016, 1049, 1080))  # paused before the walker arrives
        page.keys(Keys.SPACE, ctrl=False)
    s.checkpoint("bug1_played", ["speed 1000", "play", "advance 0", "advance 16000",
                                 "advance 33000", "advance 31000", "pause"], play)
    s.choose("bug2_chosen", walker["Bug2"])
    s.key("bug2_on", Keys.ARROW_RIGHT, "stepby 1")
    s.choose("bug0_chosen", walker["Bug0"])
    s.key("bug0_end", Keys.END, f"seek {LAST}")
    s.choose("walk_again", walker["Contour"])
    return s


def main():
    play_against_native(build_scenario, "contournav-web-walked-", REPORTING_HERE)
    print("the page's walker walked alone matched the native session's pictures and words")


if __name__ == "__main__":
    run_main(main)
