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


def slab(name, x0, x1, bottom, h=1.0):
    """A stone slab from x0 to x1 whose underside is at `bottom`."""
    return pedestal(name, (x0 + x1) / 2, bottom + h, x1 - x0, h)


TNT_SIZE = 1.5


def tnt(name, x, bottom):
    return inst("TNT", name, (x, bottom + TNT_SIZE / 2))


def melon(name, x, y, size=1.5):
    """A fruit target: it stops an arrow (and goes); a knife passes through it."""
    return inst("Apple", name, (x, y), sets={"SpriteRenderer.picture": "Watermelon",
                                             "SpriteRenderer.size": [size, size],
                                             "CircleCollider2D.radius": size / 2})


def through_the_melons():
    # The ultra knife: melons stop arrows, the knife flies through them.
    top = GROUND_TOP + 1.2
    ledge = 0.5
    return level([
        pedestal_under_archer(top),
        platform("Platform_Ledge", 11, ledge, 7),
        melon("Obstacle_Melon1", 8.3, ledge + 0.75),
        melon("Obstacle_Melon2", 8.3, ledge + 2.25),
        melon("Obstacle_Melon3", 8.3, ledge + 3.75),
        melon("Obstacle_Melon4", 8.3, ledge + 5.25),
        enemy("Enemy", 12.5, ledge),
    ], ultra=1, archer_top=top)


def crates_over_the_pit():
    # Crates: an arrow into them pushes them, and what they push. The enemy
    # on the ledge over the pit hides behind two; the stone roof keeps arrows
    # off his head.
    top = GROUND_TOP + 1.2
    ledge = -0.5
    return with_pit(level([
        pedestal_under_archer(top),
        platform("Platform_Ledge", -0.75, ledge, 5.5),
        slab("Stone_Roof", -2, 3, ledge + 3.6),
        crate("WoodCrate_Low", -2, ledge),
        crate("WoodCrate_High", -2, ledge + CRATE),
        enemy("Enemy1", 1.1, ledge),
        enemy("Enemy2", 12, GROUND_TOP),
    ], archer_top=top), -4, 5.5)


def two_relaunchers():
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


def relauncher_and_lob():
    # A relauncher over the tall wall for the near enemy (it costs an arrow);
    # the far one, behind a low wall, only a knife lobbed high over both.
    return level([
        wall("Wall_Platform_Tall", 2, GROUND_TOP, 3.5 - GROUND_TOP),
        inst("ArrowShoot", "Relauncher", (1, 6.5), rot=-55),
        enemy("Enemy1", 8.5, GROUND_TOP),
        wall("Wall_Platform_Low", 10.8, GROUND_TOP, 3.2),
        enemy("Enemy2", 14.3, GROUND_TOP),
    ], ultra=2)


def relauncher_at_a_friend():
    # The relauncher in front of the archer would send any arrow at the
    # enemy under the roof into the friend: the knife flies through it.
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


def lob_over_a_friend():
    # A friend stands in front of the far enemy: only a knife lobbed over him
    # gets there. The one on the ledge hides behind crates over the pit.
    ledge = 1.5
    return with_pit(level([
        platform("Platform_Ledge", -0.5, ledge, 5),
        crate("WoodCrate_Low", -2, ledge),
        crate("WoodCrate_High", -2, ledge + CRATE),
        enemy("Enemy2", 1.1, ledge),
        ally("Ally", 8.5, GROUND_TOP),
        enemy("Enemy1", 11.5, GROUND_TOP),
    ], ultra=1), -4, 5.5)


def tnt_and_knife():
    # TNT swallows a knife and goes off for an arrow: one arrow for the TNT
    # between the two on the ledge, the knife lobbed over the other crate.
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


def ring_into_relauncher():
    # One arrow through the ring flies on into the enemy on the crates while
    # the ring's arrow goes up into the relauncher and down behind the wall.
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


def four_with_two_shots():
    # Four enemies, two shots: the relauncher by the archer points at the
    # friend, so the one beyond the crate is the knife's; one arrow through the ring
    # takes the enemy up high and sets off the TNT between the other two.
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
        crate("WoodCrate", 10.5, GROUND_TOP),
        enemy("Enemy4", 13.6, GROUND_TOP),
    ], ultra=1, archer_top=top)


def ring_for_two():
    # One arrow through the ring for the two up on the right; the one behind
    # the crates is a soft knife's.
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


# The act in play order: Level31 first. Each row: the level, its arrows, the
# level table's note.
ORDER = [
    (through_the_melons, 1, "the ultra knife flies through fruit"),
    (crates_over_the_pit, 3, "an arrow pushes crates"),
    (two_relaunchers, 3, "two relaunchers in a row"),
    (relauncher_and_lob, 2, "a relauncher costs an arrow; the knife lobs"),
    (relauncher_at_a_friend, 2, "the relauncher that hits a friend"),
    (lob_over_a_friend, 2, "lob the knife over a friend"),
    (tnt_and_knife, 1, "TNT takes an arrow, not a knife"),
    (ring_into_relauncher, 2, "a ring that feeds a relauncher"),
    (four_with_two_shots, 1, "a knife and one arrow for four"),
    (ring_for_two, 1, "one arrow through the ring for two"),
]
FIRST = 31
ROWS = {FIRST + i: dict(arrows=arrows, info="act 4: " + info)
        for i, (_, arrows, info) in enumerate(ORDER)}


def build():
    for i, (make, _, _) in enumerate(ORDER):
        write("scenes", "Level%d" % (FIRST + i), make())


if __name__ == "__main__":
    build()
