"""Stand-in scenes for the levels that the outcome checks visit before they
are designed: a level of act 2 (Level12) and the last level of act 2
(Level20). Each is Level1's layout in its act:
one enemy straight ahead, which an arrow at -2 degrees and full strength kills.
The level designs replace them."""
from kit import write
from levels import level1

STAND_INS = {20: 2}  # level number: act


def stand_in(act):
    scene = level1()
    for o in scene["objects"]:
        if o.get("name") == "Background":
            o["components"][0]["picture"] = "Background%d" % act
    scene["note"] = "stand-in until the level is designed"
    return scene


def build():
    for n, act in STAND_INS.items():
        write("scenes", "Level%d" % n, stand_in(act))


if __name__ == "__main__":
    build()
