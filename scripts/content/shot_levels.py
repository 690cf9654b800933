"""The act-1 levels that bring in the bomb (3) and the balloon (7), and act 1's
last level (10), which asks for both. Laid out like levels.py, in the
35.5 x 20 area around the camera; the HUD's corners and the row of shot
buttons (4 < x < 14.9 below y -6.4) stay clear, and so does the middle of
the upper half, where the tutorial's hints go.

Level3 and Level7 are built around their help lines, which stand for a
full-strength shot (the rules fix them): following the line wins.
"""
from kit import *
import hints
from levels import (ARCHER_X, GROUND_TOP, archer_on, base, enemy, ally, pedestal,
                    pedestal_under_archer, platform, wall)


def slab(name, x0, x1, bottom, h=1.0):
    """A stone slab from x0 to x1 whose underside is at `bottom`."""
    w = x1 - x0
    return inst("Stone", name, ((x0 + x1) / 2, bottom + h / 2),
                sets={"SpriteRenderer.size": [w, h], "BoxCollider2D.size": [w, h]})


def level3():
    # The bomb. Two enemies shelter behind a tall wall no arrow gets past. A
    # bomb lobbed softly over the wall, or thrown hard along the help line
    # (60 degrees, full strength) off the stone roof, drops between them and
    # its blast takes both.
    return base(1, archer_on(ARCHER_X, GROUND_TOP), [
        slab("Stone_Roof", -12, 9, 7),
        wall("Wall_Platform", -3.5, GROUND_TOP, 6.3),
        enemy("Enemy1", 4.5, GROUND_TOP),
        enemy("Enemy2", 7, GROUND_TOP),
        hints.level3_tutorial(-3.5, GROUND_TOP + 6.3),
    ])


LEVEL7_SIDE = 12.5  # how far each enemy stands from the archer


def level7():
    # The balloon. The archer stands in the middle, an enemy to each side.
    # A balloon that touches an enemy ties itself to it and carries it off
    # into the sky, where the level's border takes it. The help line, a flat
    # balloon at full strength, ends in each enemy's chest; the archer turns
    # to whichever side the player aims.
    top = GROUND_TOP + 1.35
    return base(1, archer_on(0, top), [
        pedestal("Stone_Pedestal", 0, top, 2, top - GROUND_TOP + 0.6),
        enemy("EnemyLeft", -LEVEL7_SIDE, GROUND_TOP),
        enemy("EnemyRight", LEVEL7_SIDE, GROUND_TOP),
        hints.level7_tutorial(0, top + 1.3 + 1.6),
    ])


def level10():
    # Act 1's last level asks for every shot once. An enemy hides right
    # behind an ally, where an arrow would hit the ally first: a balloon
    # lobbed over the ally's head lifts it away. Two more huddle behind a
    # wall: one bomb lobbed over it takes both. The last stands on a high
    # ledge, in an arrow's reach only.
    top = GROUND_TOP + 1.2
    return base(1, archer_on(ARCHER_X, top), [
        pedestal_under_archer(top),
        ally("Ally", -4.5, GROUND_TOP),
        enemy("EnemyBehindAlly", -2.5, GROUND_TOP),
        platform("Platform_Ledge", 13.5, 3.5, 3),
        enemy("EnemyLedge", 13.5, 3.5),
        wall("Wall_Platform", 6, GROUND_TOP, 5.3),
        enemy("EnemyBehindWall1", 8.5, GROUND_TOP),
        enemy("EnemyBehindWall2", 10.5, GROUND_TOP),
    ])


def build():
    write("scenes", "Level3", level3())
    write("scenes", "Level7", level7())
    write("scenes", "Level10", level10())


if __name__ == "__main__":
    build()
