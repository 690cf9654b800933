"""Level scenes. Each level: camera, background, level state, border, ground,
the archer and the level's objects. Positions in world units. Every level is
designed in the 35.5 x 20 area around the camera (x -17.75..17.75, y -10..10);
the camera shows all of it on any window shape, exactly 35.56 x 20 at 16:9
(54 pixels a unit at 1080p, 36 at 720p).

Kept clear for the HUD (at 16:9; other shapes move the HUD outwards):
x < -12.4 above y 7.2 (pause button, shot icon), x > 12 above y 7.5
(enemy counter), and 4 < x < 14.9 below y -6.4 (shot buttons).

Stickmen stand with their root STICKMAN_UP above the surface, 3 tall; the
archer's root is ARCHER_UP above his and his aim pivot ARCHER_PIVOT from it.
"""
from kit import *
from world import ARCHER_PIVOT, ARCHER_UP, STICKMAN_UP, ground_strip
import hints

# The ground's top stays above the HUD's shot buttons (world -6.4 at 16:9).
GROUND_TOP = -6.3
ENEMY_UP = STICKMAN_UP
ARCHER_X = -15


def base(act, archer_pos, objects, archer_sets=None):
    sets = {"Aim:PlayerController.dotsListLength": 14}
    sets.update(archer_sets or {})
    return {"objects": [
        obj("Main Camera", (0, 0, -10), [comp("Camera", orthographicSize=10, designWidth=35.5,
                                             backgroundColor=[0.55, 0.78, 0.95, 1]),
                                        comp("CameraShake", amplitude=0.25, duration=0.3)]),
        # Drawn over the whole view whatever the window's shape.
        obj("Background", (0, 0, 5), [comp("SpriteRenderer", picture="Background%d" % act,
                                           sortingOrder=-100, size=[35.56, 20],
                                           coverView=True)]),
        obj("GameManager", (0, 0), [comp("GameManager",
                                         InGameUiPrefab={"template": "InGameUI"},
                                         SoundControllerPrefab={"template": "SoundControl"},
                                         levelData={"asset": "GameData"},
                                         _backgraunds=["Background%d" % i for i in range(1, 7)],
                                         BgImages=ref("Background", "SpriteRenderer"))]),
        inst("Border", "Border"),
        inst("Ground", "Platform_Ground", (0, GROUND_TOP - 2.5)),
        inst("Player", "Player", archer_pos, sets=sets),
    ] + objects}


def platform(name, x, y, w, template="Platform", h=0.6):
    """A platform whose top is at y."""
    return inst(template, name, (x, y - h / 2), sets={"SpriteRenderer.size": [w, h],
                                                      "BoxCollider2D.size": [w, h]})


def pedestal(name, x, top, w, h):
    return inst("Stone", name, (x, top - h / 2), sets={"SpriteRenderer.size": [w, h],
                                                       "BoxCollider2D.size": [w, h]})


def wall(name, x, bottom, h, w=1.0):
    return inst("Wall", name, (x, bottom + h / 2), sets={"SpriteRenderer.size": [w, h],
                                                         "BoxCollider2D.size": [w, h]})


def enemy(name, x, surface):
    return inst("Enemy", name, (x, surface + ENEMY_UP))


def ally(name, x, surface):
    return inst("Ally", name, (x, surface + ENEMY_UP))


def archer_on(x, surface):
    return (x, surface + ARCHER_UP)


def pedestal_under_archer(top):
    return pedestal("Stone_Pedestal", ARCHER_X, top, 2, top - GROUND_TOP + 0.6)


def level1():
    # First contact: one enemy, straight ahead. The help line (-2 degrees at
    # full strength) ends in its chest.
    top = GROUND_TOP + 1.2
    return base(1, archer_on(ARCHER_X, top), [
        pedestal_under_archer(top),
        enemy("Enemy", 8.2, GROUND_TOP),
        hints.level1_tutorial(8.2, GROUND_TOP + 3),
    ])


def level2():
    # Two enemies: one on the ground, one up on a floating platform.
    top = GROUND_TOP + 1.2
    return base(1, archer_on(ARCHER_X, top), [
        pedestal_under_archer(top),
        enemy("Enemy1", -1, GROUND_TOP),
        platform("Platform_High", 10, 0.5, 4.5),
        enemy("Enemy2", 10, 0.5),
    ])


# Low and high window in the wall, bottom and top (a 2.2 and a 2 unit gap).
WINDOWS4 = ((-4.8, -2.6), (1.5, 3.5))


def level4():
    # A wall with two windows, an enemy behind each: arrows fly nearly
    # straight, so each window shows one enemy only, at one angle.
    low, high = WINDOWS4
    return base(1, archer_on(ARCHER_X, GROUND_TOP), [
        # "Platform" in a wall's name is what makes arrows stick in it.
        wall("Wall_Platform_Low", 1, GROUND_TOP, low[0] - GROUND_TOP),
        wall("Wall_Platform_Middle", 1, low[1], high[0] - low[1]),
        # Up past the top of the tallest window's view: no way over it.
        wall("Wall_Platform_High", 1, high[1], 16 - high[1]),
        enemy("EnemyLow", 10, GROUND_TOP),
        platform("Platform_Ledge", 10, 4, 3.5),
        enemy("EnemyHigh", 10, 4),
    ])


def level5():
    # Friends in the way. One stands in front of the enemy on the ground: a
    # flat shot hurts him; aim down over his head from the high pedestal.
    # Another stands on a step behind: a shot that clears the first friend
    # and flies over the enemy comes down in him. The enemy up on the
    # ledge is the easy one.
    top = GROUND_TOP + 2.5
    step = 1.5
    return base(1, archer_on(ARCHER_X, top), [
        pedestal_under_archer(top),
        ally("Ally", 0, GROUND_TOP),
        enemy("Enemy", 10, GROUND_TOP),
        pedestal("Stone_Step", 14, GROUND_TOP + step, 2, step + 0.6),
        ally("AllyBehind", 14, GROUND_TOP + step),
        platform("Platform_High", 11, 2.5, 3),
        enemy("EnemyHigh", 11, 2.5),
    ])


def level6():
    # Enemies on two platforms, the far one behind the near one, and an apple
    # that stops an arrow on the way to both: shoot round it or take it first.
    return base(1, archer_on(ARCHER_X, GROUND_TOP), [
        platform("Platform_Left", -3, -1.5, 4),
        enemy("Enemy1", -3, -1.5),
        platform("WoodPlatform_Right", 10, 3, 5, template="WoodPlatform"),
        enemy("Enemy2", 10, 3),
        inst("Apple", "Obstacle_Apple", (-8, -1.4)),
    ])


STEP8 = 0.6  # the near enemy's step: his body covers the line through the ring
RING8, RING8_ROT = (-5, -3.5), 36


def level8():
    # An extra-arrow ring: an arrow through it goes on, and a second one leaves
    # the ring towards the enemy up on the right. Three enemies and two
    # arrows, so one arrow must take two; but the near enemy, on his step,
    # stands in the line through the ring: he goes first.
    top = GROUND_TOP + 1.2
    return base(1, archer_on(ARCHER_X, top), [
        pedestal_under_archer(top),
        pedestal("Stone_Step", -9, GROUND_TOP + STEP8, 2, STEP8 + 0.6),
        enemy("EnemyNear", -9, GROUND_TOP + STEP8),
        inst("Extraarrows", "ExtraArrow", RING8, rot=RING8_ROT),
        enemy("Enemy1", 9, GROUND_TOP),
        platform("Platform_High", 9.5, 4, 4.5),
        enemy("Enemy2", 9.5, 4),
    ])


# Low enough for the relauncher's arrow, high enough that every arrow from
# the archer that clears it flies over the enemy behind it.
WALL9_TOP = -2
RELAUNCHER9, RELAUNCHER9_ROT = (-9, 6.5), -32
ENEMY9_X = 8


def level9():
    # A wall hides the near enemy from every arrow the archer can send; the
    # relauncher high above him, turned at that enemy, drops one over the
    # wall. It costs one more arrow, so the three granted are one for the
    # far enemy on his ledge and two for the relauncher: no spare.
    return base(1, archer_on(ARCHER_X, GROUND_TOP), [
        wall("Wall_Platform", 2.5, GROUND_TOP, WALL9_TOP - GROUND_TOP),
        inst("ArrowShoot", "Relauncher", RELAUNCHER9, rot=RELAUNCHER9_ROT),
        enemy("Enemy", ENEMY9_X, GROUND_TOP),
        platform("Platform_Ledge", 12.5, 1.5, 3),
        enemy("EnemyLedge", 12.5, 1.5),
    ])


def ground_piece(name, x0, x1):
    """A stretch of ground from x0 to x1, in place of the full-width ground."""
    return ground_strip(name, x1 - x0, ((x0 + x1) / 2, GROUND_TOP - 2.5))


def build():
    for n, f in [(1, level1), (2, level2), (4, level4), (5, level5), (6, level6), (8, level8), (9, level9)]:
        write("scenes", "Level%d" % n, f())


if __name__ == "__main__":
    build()
