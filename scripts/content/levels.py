"""Level scenes. Each level: camera, background, level state, border, ground,
the archer and the level's objects. Positions in world units; the camera
shows x -24..24, y -13.5..13.5.

Stickmen: the root sits 1.05 above the surface they stand on (feet at -1.05).
The archer's root sits 1.22 above its surface; its aim pivot is at (+0.35, +0.55).
"""
from kit import *

# The ground's top stays above the HUD's shot buttons (canvas y 180 = world -9).
GROUND_TOP = -9.0
PEDESTAL_TOP = GROUND_TOP + 1.6
ENEMY_UP = 1.07
ARCHER_UP = 1.22


def base(act, archer_pos, objects, archer_sets=None):
    sets = {"Aim:PlayerController.dotsListLength": 14}
    sets.update(archer_sets or {})
    return {"objects": [
        obj("Main Camera", (0, 0, -10), [comp("Camera", orthographicSize=13.5,
                                             backgroundColor=[0.55, 0.78, 0.95, 1])]),
        obj("Background", (0, 0, 5), [comp("SpriteRenderer", picture="Background%d" % act,
                                           sortingOrder=-100, size=[48, 27])]),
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


def platform(name, x, y, w, template="Platform"):
    """A platform whose top is at y."""
    return inst(template, name, (x, y - 0.25), sets={"SpriteRenderer.size": [w, 0.5],
                                                     "BoxCollider2D.size": [w, 0.5]})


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


def level1():
    # First contact: one enemy, straight ahead. The help line (-2 degrees at
    # full strength) ends in its chest.
    top = PEDESTAL_TOP
    return base(1, archer_on(-17, top), [
        pedestal("Stone_Pedestal", -17, top, 3, top - GROUND_TOP + 0.6),
        enemy("Enemy", 11.35, GROUND_TOP),
    ])


def level2():
    # Two enemies: one on the ground, one on a floating platform.
    top = PEDESTAL_TOP
    return base(1, archer_on(-18, top), [
        pedestal("Stone_Pedestal", -18, top, 3, top - GROUND_TOP + 0.6),
        enemy("Enemy1", 4, GROUND_TOP),
        platform("Platform_High", 14, -1, 5),
        enemy("Enemy2", 14, -1),
    ])


def level4():
    # A wall with a window: arrows fly nearly straight, so find the angle
    # that threads the gap up to the enemy on its ledge.
    return base(1, archer_on(-18, GROUND_TOP), [
        # "Platform" in a wall's name is what makes arrows stick in it.
        wall("Wall_Platform_Low", 2, GROUND_TOP, 5),
        wall("Wall_Platform_High", 2, -1, 15),
        platform("Platform_Ledge", 14, -4, 6),
        enemy("Enemy", 14, -4),
    ])


def level5():
    # An ally stands in front of the enemy: shoot over the ally.
    top = PEDESTAL_TOP
    return base(1, archer_on(-18, top), [
        pedestal("Stone_Pedestal", -18, top, 3, top - GROUND_TOP + 0.6),
        ally("Ally", 2, GROUND_TOP),
        enemy("Enemy", 12, GROUND_TOP),
    ])


def level6():
    # Enemies on two platforms, and an apple to pick off on the way.
    return base(1, archer_on(-18, GROUND_TOP), [
        platform("Platform_Left", 2, -2, 4),
        enemy("Enemy1", 2, -2),
        platform("WoodPlatform_Right", 15, 2, 5, template="WoodPlatform"),
        enemy("Enemy2", 15, 2),
        inst("Apple", "Obstacle_Apple", (-4, 4)),
    ])


def level8():
    # An extra-arrow ring: an arrow through it goes on, and a second one leaves
    # the ring towards the enemy up on the right.
    top = PEDESTAL_TOP
    return base(1, archer_on(-18, top), [
        pedestal("Stone_Pedestal", -18, top, 3, top - GROUND_TOP + 0.6),
        inst("Extraarrows", "ExtraArrow", (-2, -3), rot=35),
        enemy("Enemy1", 14, GROUND_TOP),
        platform("Platform_High", 15, 6, 5),
        enemy("Enemy2", 15, 6),
    ])


def level9():
    # A tall wall hides the enemy; a relauncher above the wall sends an arrow
    # down at it. It costs one more arrow.
    return base(1, archer_on(-18, GROUND_TOP), [
        wall("Wall_Platform_Tall", 6, GROUND_TOP, 8),
        inst("ArrowShoot", "Relauncher", (4, 5), rot=-52),
        enemy("Enemy", 13, GROUND_TOP),
    ])


def ground_piece(name, x0, x1):
    """A stretch of ground from x0 to x1 (the full-width ground is hidden by it)."""
    from world import sprite, body, box
    w = x1 - x0
    return obj(name, ((x0 + x1) / 2, GROUND_TOP - 2.5), [body(kind="Static"), box(w, 5, friction=0.8)], [
        obj("Soil", (0, -0.5), [sprite(None, 3, size=(w, 4), color=[0.45, 0.29, 0.16, 1])]),
        obj("Grass", (0, 1.9), [sprite("Ground", 4, size=(w, 1.2), mode="Tiled")]),
    ])


def level11():
    # A rope to cut: the enemy hangs over a pit; an arrow through the rope
    # drops it to the bottom of the level. A second one stands beyond the pit.
    top = PEDESTAL_TOP
    scene = base(2, archer_on(-18, top), [
        pedestal("Stone_Pedestal", -18, top, 3, top - GROUND_TOP + 0.6),
        hanging_rope(),
        inst("Enemy", "Enemy_Hanging", (7, 9 - 0.15 - 8 * 0.42 - 1.3)),
        inst("Wheel", "Wheel", (18, -5)),
        enemy("Enemy", 20, GROUND_TOP),
    ])
    objs = scene["objects"]
    # No ground over the pit.
    objs[:] = [o for o in objs if o.get("name") != "Platform_Ground"]
    objs += [ground_piece("Platform_GroundLeft", -28, 3), ground_piece("Platform_GroundRight", 11, 28)]
    return scene


def hanging_rope():
    import world
    r = world.rope(prefix="Rope/")
    r["position"] = [7, 9]
    world.tie(r, {"ref": "Enemy_Hanging/CharHead", "component": "Rigidbody2D"}, (0, 0.3))
    return r


def build():
    for n, f in [(1, level1), (2, level2), (4, level4), (5, level5), (6, level6), (8, level8), (9, level9), (11, level11)]:
        write("scenes", "Level%d" % n, f())


if __name__ == "__main__":
    build()
