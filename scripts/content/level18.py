"""Level18, act 2's help-line level. The help line (an arrow at -6 degrees,
full strength, fixed by the rules) shows on every drag and never goes away.

Two enemies hide in a wooden bunker that every arrow sticks in. A chain of TNT
crates runs to it: the first on a wooden shelf out in the open, the next at
the foot of the shelf's post, two more inside the bunker, each in the blast
of the one before. The help line ends in the first crate; the post shields
the second from a direct hit. Following the line sets off the whole chain.
Laid out like levels.py, in the 35.5 x 20 area around the camera.
"""
from kit import *
from levels import ARCHER_X, GROUND_TOP, archer_on, base, enemy, pedestal, pedestal_under_archer
import hints

ARCHER_TOP = -2.0  # the archer's rock; his aim pivot is then at about y 0
CRATE = 1.5        # TNT crates are 1.5 across
SHELF = (1.0, -2.8)  # the wooden shelf's centre x and top, where the line meets the first crate
BUNKER = (6.0, 15.5, -1.0)  # left and right walls' x, roof underside


def tnt(name, x, bottom):
    return inst("TNT", name, (x, bottom + CRATE / 2))


def stone(name, x0, x1, y0, y1):
    w, h = x1 - x0, y1 - y0
    return inst("Stone", name, ((x0 + x1) / 2, (y0 + y1) / 2),
                sets={"SpriteRenderer.size": [w, h], "BoxCollider2D.size": [w, h]})


def wood(name, x0, x1, y0, y1):
    """Wooden planks: arrows stick in them instead of bouncing on."""
    w, h = x1 - x0, y1 - y0
    return inst("WoodPlatform", name, ((x0 + x1) / 2, (y0 + y1) / 2),
                sets={"SpriteRenderer.size": [w, h], "BoxCollider2D.size": [w, h]})


def level18():
    left, right, roof = BUNKER
    shelf_x, shelf_top = SHELF
    return base(2, archer_on(ARCHER_X, ARCHER_TOP), [
        pedestal_under_archer(ARCHER_TOP),
        # The first crate on its shelf, on a stone post.
        stone("Stone_Post", shelf_x - 0.5, shelf_x + 0.5, GROUND_TOP, shelf_top - 0.5),
        inst("WoodPlatform", "WoodPlatform_Shelf", (shelf_x, shelf_top - 0.25),
             sets={"SpriteRenderer.size": [2.2, 0.5], "BoxCollider2D.size": [2.2, 0.5]}),
        tnt("TNT_Shelf", shelf_x, shelf_top),
        tnt("TNT_Post", 3.6, GROUND_TOP),
        # The bunker, of planks that catch every arrow; the enemies and two
        # crates inside.
        wood("WoodPlatform_BunkerLeft", left - 0.4, left + 0.4, GROUND_TOP, roof),
        wood("WoodPlatform_BunkerRight", right - 0.4, right + 0.4, GROUND_TOP, roof),
        wood("WoodPlatform_BunkerRoof", left - 0.6, right + 0.6, roof, roof + 0.8),
        tnt("TNT_Inside1", 7.8, GROUND_TOP),
        enemy("Enemy1", 9.6, GROUND_TOP),
        tnt("TNT_Inside2", 11.6, GROUND_TOP),
        enemy("Enemy2", 13.4, GROUND_TOP),
        hints.level18_tutorial((shelf_x, shelf_top + CRATE), ((left + right) / 2, roof + 1)),
    ])


def build():
    write("scenes", "Level18", level18())


if __name__ == "__main__":
    build()
