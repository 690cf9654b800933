"""Levels whose content is not built yet: a card that says so and a way home.
It writes every level of the build list that no other content script wrote,
so it runs last, from build.py (running it alone runs build.py)."""
import sys

import kit
from build_list import SCENES
from kit import *

WHITE = [1, 1, 1, 1]
DARK = [0.25, 0.16, 0.08, 1]
NOTE = "placeholder until the scene is built"


def card(title, act):
    home = ref("Canvas", "ComingSoon")
    return {"note": NOTE, "objects": [
        obj("Main Camera", (0, 0, -10), [comp("Camera", orthographicSize=13.5,
                                             backgroundColor=[0.55, 0.78, 0.95, 1])]),
        obj("Background", (0, 0, 5), [comp("SpriteRenderer", picture="Background%d" % act,
                                           sortingOrder=-100, size=[48, 27])]),
        obj("Canvas", (0, 0), [comp("Canvas"), comp("ComingSoon")], [
            obj("Panel", (960, 540), image("Panel", 760, 520, sliced=True, raycast=True), [
                obj("Ribbon", (0, 250), image("Ribbon", 640, 130, sliced=True),
                    [text("Title", (0, 8), title, size=56, w=600, h=100, color=WHITE, outline=4)]),
                text("Message", (0, 60), "Still being built.\nCome back soon!", size=46, w=640,
                     h=160, color=DARK),
                button("HomeButton", (0, -130), home, "HomeButton", picture="ButtonBlue", w=380,
                       h=120, label="Main menu"),
            ]),
        ]),
    ]}


def build():
    for index, name in enumerate(SCENES):
        if os.path.join("scenes", name) in kit.written:
            continue
        if not name.startswith("Level"):
            sys.exit("content: no script writes the scene %s" % name)
        write("scenes", name, card("Level %d" % index, (index - 1) // 10 + 1))


if __name__ == "__main__":
    import build as everything
    everything.main([])
