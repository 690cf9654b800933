"""Act 4 (Level31 to Level40): ultra knives, crates, relaunchers and extra
arrows. Laid out like levels.py, in the 35.5 x 20 area around the camera; the
HUD's corners and the row of shot buttons (4 < x < 14.9 below y -6.4) stay
clear.
"""
from kit import *
from levels import (ARCHER_X, GROUND_TOP, archer_on, base, enemy, ally, pedestal,
                    pedestal_under_archer, platform, wall, ground_piece)


def level(objects, ultra=0, archer_top=GROUND_TOP, archer_x=ARCHER_X):
    scene = base(4, archer_on(archer_x, archer_top), objects)
    for o in scene["objects"]:
        if o.get("name") == "GameManager":
            o["components"][0]["UltraOfLevel"] = ultra
    return scene


CRATE = 1.5
CRATE_MASS = 4


def crate(name, x, bottom, size=CRATE, mass=CRATE_MASS):
    return inst("WoodCrate", name, (x, bottom + size / 2), sets={
        "SpriteRenderer.size": [size, size], "BoxCollider2D.size": [size, size],
        "Rigidbody2D.mass": mass})


def with_pit(scene, x0, x1):
    """Opens a pit in the ground from x0 to x1; its bottom is the level border."""
    objs = scene["objects"]
    objs[:] = [o for o in objs if o.get("name") != "Platform_Ground"]
    objs += [ground_piece("Platform_GroundLeft", -60, x0),
             ground_piece("Platform_GroundRight", x1, 60),
             obj("Pit", ((x0 + x1) / 2, GROUND_TOP - 15), [
                 comp("SpriteRenderer", sortingOrder=-50, size=[x1 - x0, 30],
                      color=[0.2, 0.13, 0.08, 1])])]
    return scene


def melon(name, x, y, size=1.5):
    """A fruit target: it stops an arrow (and goes); a knife passes through it."""
    return inst("Apple", name, (x, y), sets={"SpriteRenderer.picture": "Watermelon",
                                             "SpriteRenderer.size": [size, size],
                                             "CircleCollider2D.radius": size / 2})


def level31():
    top = GROUND_TOP + 1.2
    ledge = 0.5
    return level([
        pedestal_under_archer(top),
        enemy("Enemy1", -2, GROUND_TOP),
        platform("Platform_Ledge", 11, ledge, 7),
        melon("Obstacle_Melon1", 8.3, ledge + 0.75),
        melon("Obstacle_Melon2", 8.3, ledge + 2.25),
        melon("Obstacle_Melon3", 8.3, ledge + 3.75),
        melon("Obstacle_Melon4", 8.3, ledge + 5.25),
        enemy("Enemy2", 12.5, ledge),
    ], ultra=1, archer_top=top)


def slab(name, x0, x1, bottom, h=1.0):
    """A stone slab from x0 to x1 whose underside is at `bottom`."""
    return pedestal(name, (x0 + x1) / 2, bottom + h, x1 - x0, h)


def level32():
    top = GROUND_TOP + 1.2
    ledge = -0.5
    return with_pit(level([
        pedestal_under_archer(top),
        platform("Platform_Ledge", 6, ledge, 6),
        slab("Stone_Roof", 5, 10, ledge + 3.6),
        crate("WoodCrate_Low", 5, ledge),
        crate("WoodCrate_High", 5, ledge + CRATE),
        enemy("Enemy1", 8, ledge),
        enemy("Enemy2", 15, GROUND_TOP),
    ], archer_top=top), 2.5, 12)


def level33():
    ledge = 2
    return with_pit(level([
        ally("Ally", 0.5, GROUND_TOP),
        enemy("Enemy1", 3.2, GROUND_TOP),
        platform("Platform_Ledge", 11.5, ledge, 5),
        crate("WoodCrate_Low", 10, ledge),
        crate("WoodCrate_High", 10, ledge + CRATE),
        enemy("Enemy2", 12.8, ledge),
    ], ultra=1), 8, 15)


def level34():
    return level([
        wall("Wall_Platform_Tall", 2, GROUND_TOP, 3.5 - GROUND_TOP),
        inst("ArrowShoot", "Relauncher", (1, 6.5), rot=-55),
        enemy("Enemy1", 8.5, GROUND_TOP),
        wall("Wall_Platform_Low", 10.8, GROUND_TOP, 3.2),
        enemy("Enemy2", 14.3, GROUND_TOP),
    ], ultra=2)


def level35():
    return level([
        inst("ArrowShoot", "Relauncher", (-11, -4.3), rot=50),
        platform("Platform_Friend", -2, 4.1, 2),
        ally("Ally", -2.5, 4.1),
        # A low stone roof: no knife comes down on him from the sky.
        slab("Stone_Roof", 2.5, 8.5, GROUND_TOP + 3.2),
        enemy("Enemy1", 6.5, GROUND_TOP),
        platform("Platform_Right", 9, 2, 3.5),
        enemy("Enemy2", 9, 2),
    ], ultra=1)


def level36():
    top = GROUND_TOP + 1.2
    return level([
        pedestal_under_archer(top),
        inst("Extraarrows", "ExtraArrow", (-5, -1.5), rot=35),
        platform("Platform_High", 7.5, 5.2, 4),
        enemy("Enemy1", 7.5, 5.2),
        platform("Platform_Right", 12.5, -1.3, 3.5),
        enemy("Enemy2", 12.5, -1.3),
        crate("WoodCrate_Low", -1, GROUND_TOP),
        crate("WoodCrate_High", -1, GROUND_TOP + CRATE),
        enemy("Enemy3", 2.5, GROUND_TOP),
    ], ultra=2, archer_top=top)


TNT_SIZE = 1.5


def tnt(name, x, bottom):
    return inst("TNT", name, (x, bottom + TNT_SIZE / 2))


def level37():
    top = GROUND_TOP + 1.2
    ledge = 1.5
    return level([
        pedestal_under_archer(top),
        platform("Platform_Ledge", 8.5, ledge, 5.5),
        tnt("TNT_Ledge", 6.6, ledge),
        enemy("Enemy1", 8, ledge),
        enemy("Enemy2", 9.4, ledge),
        tnt("TNT_Ground", -1, GROUND_TOP),
        crate("WoodCrate", -1, GROUND_TOP + TNT_SIZE),
        enemy("Enemy3", 1.5, GROUND_TOP),
    ], ultra=2, archer_top=top)


def level38():
    roof = -1.5
    return level([
        # A stone hut open only to the right.
        wall("Wall_Platform_Hut", 3.5, GROUND_TOP, roof - GROUND_TOP),
        slab("Stone_Roof", 3, 10, roof),
        enemy("Enemy1", 6.2, GROUND_TOP),
        inst("ArrowShoot", "Relauncher_Down", (11.5, 6), rot=-90),
        inst("ArrowShoot", "Relauncher_In", (11.5, -4.7), rot=180),
        melon("Obstacle_Melon1", 4.3, roof + 1.75),
        melon("Obstacle_Melon2", 4.3, roof + 3.25),
        enemy("Enemy2", 7.4, roof + 1),
    ], ultra=1)


def level39():
    top = GROUND_TOP + 1.2
    return level([
        pedestal_under_archer(top),
        inst("Extraarrows", "ExtraArrow", (-8.5, -2.6), rot=60),
        inst("ArrowShoot", "Relauncher", (-4, 5.2), rot=-33),
        crate("WoodCrate_Low", 1, GROUND_TOP),
        crate("WoodCrate_High", 1, GROUND_TOP + CRATE),
        enemy("Enemy1", 1, GROUND_TOP + 2 * CRATE),
        wall("Wall_Platform", 5, GROUND_TOP, -2 - GROUND_TOP),
        enemy("Enemy2", 12, GROUND_TOP),
        platform("Platform_Ledge", 12.5, 2.5, 4),
        melon("Obstacle_Melon1", 11, 3.25),
        melon("Obstacle_Melon2", 11, 4.75),
        enemy("Enemy3", 13.6, 2.5),
    ], ultra=1, archer_top=top)


def level40():
    top = GROUND_TOP + 1.2
    high = 1.9
    return level([
        pedestal_under_archer(top),
        inst("ArrowShoot", "Relauncher", (-11.5, -3.9), rot=68),
        platform("Platform_Friend", -7.3, 2.5, 1.8),
        ally("Ally", -8, 2.5),
        inst("Extraarrows", "ExtraArrow", (-3, 2), rot=4.2),
        platform("Platform_Middle", 4, 4.1, 2.5),
        enemy("Enemy1", 4, 4.1),
        platform("Platform_Right", 10, high, 5),
        tnt("TNT", 8.3, high),
        enemy("Enemy2", 9.8, high),
        enemy("Enemy3", 11.3, high),
        crate("WoodCrate_Low", 10.5, GROUND_TOP),
        crate("WoodCrate_High", 10.5, GROUND_TOP + CRATE),
        enemy("Enemy4", 13.6, GROUND_TOP),
    ], ultra=2, archer_top=top)


def build():
    write("scenes", "Level31", level31())
    write("scenes", "Level32", level32())
    write("scenes", "Level33", level33())
    write("scenes", "Level34", level34())
    write("scenes", "Level35", level35())
    write("scenes", "Level36", level36())
    write("scenes", "Level37", level37())
    write("scenes", "Level38", level38())
    write("scenes", "Level39", level39())
    write("scenes", "Level40", level40())


if __name__ == "__main__":
    build()
