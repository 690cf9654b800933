"""Act 2 (levels 11 to 20 but 18, the help-line level): TNT chains, wood,
wheels and ropes to cut. Laid out like levels.py, in the 35.5 x 20 area
around the camera, with the HUD's corners and its row of shot buttons
(4 < x < 14.9 below y -6.4) kept clear.
"""
from kit import *
from levels import (ARCHER_X, GROUND_TOP, archer_on, base, enemy, ally, ground_piece, pedestal,
                    pedestal_under_archer, platform, wall)
import math

import world
from world import sprite, body, box, circle
from shots import TNT_MASS

TNT_HALF = 0.75  # the crate is 1.5 across


def tnt(name, x, surface):
    """A TNT crate standing on `surface`."""
    return inst("TNT", name, (x, surface + TNT_HALF))


def stone(name, x0, x1, bottom, top):
    w, h = x1 - x0, top - bottom
    return inst("Stone", name, ((x0 + x1) / 2, (bottom + top) / 2),
                sets={"SpriteRenderer.size": [w, h], "BoxCollider2D.size": [w, h]})


def wood(name, x0, x1, bottom, top):
    """A fixed block of planks: arrows stick in it and go."""
    w, h = x1 - x0, top - bottom
    if h > w:  # planks stand upright
        return inst("WoodPlatform", name, ((x0 + x1) / 2, (bottom + top) / 2), rot=90,
                    sets={"SpriteRenderer.size": [h, w], "BoxCollider2D.size": [h, w]})
    return inst("WoodPlatform", name, ((x0 + x1) / 2, (bottom + top) / 2),
                sets={"SpriteRenderer.size": [w, h], "BoxCollider2D.size": [w, h]})


def crate_wall(name, x0, x1, bottom, top):
    """Crates stacked into a fixed wall: arrows stick in it."""
    w, h = x1 - x0, top - bottom
    return inst("WoodCrate", name, ((x0 + x1) / 2, (bottom + top) / 2),
                sets={"SpriteRenderer.size": [w, h], "SpriteRenderer.drawMode": "Tiled",
                      "BoxCollider2D.size": [w, h], "Rigidbody2D.bodyType": "Static"})


def crate(name, x, bottom, size=1.2, mass=2.0):
    """A loose wooden crate: arrows knock it about and stick in it."""
    return inst("WoodCrate", name, (x, bottom + size / 2),
                sets={"SpriteRenderer.size": [size, size], "BoxCollider2D.size": [size, size],
                      "Rigidbody2D.mass": mass})


def plank(name, x, bottom, length, mass=6.0, thick=0.4):
    """A loose wooden plank lying flat."""
    return inst("WoodPlatform", name, (x, bottom + thick / 2),
                sets={"SpriteRenderer.size": [length, thick], "BoxCollider2D.size": [length, thick],
                      "Rigidbody2D.bodyType": "Dynamic", "Rigidbody2D.mass": mass})


def ramp(name, x0, y0, x1, y1, thick=0.6, template="Platform"):
    """A straight slope from (x0, y0) to (x1, y1), its top surface on that line."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    deg = math.degrees(math.atan2(dy, dx))
    nx, ny = -dy / length, dx / length  # up from the surface
    cx, cy = (x0 + x1) / 2 - nx * thick / 2, (y0 + y1) / 2 - ny * thick / 2
    return inst(template, name, (cx, cy), rot=deg,
                sets={"SpriteRenderer.size": [length, thick], "BoxCollider2D.size": [length, thick]})


def turned(pos, deg, local):
    """The world point of `local` on an object at `pos` turned by `deg`."""
    c, s_ = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return (pos[0] + c * local[0] - s_ * local[1], pos[1] + s_ * local[0] + c * local[1])


def on_slope(x0, y0, x1, y1, t, up):
    """The point `up` above the slope (x0, y0)-(x1, y1) at the fraction t along it."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    return (x0 + dx * t - dy / n * up, y0 + dy * t + dx / n * up)


def rope_line(name, hook, end, links, target=None, anchor=(0, 0), load=None, mass=0.3,
              grip=world.ROPE_GRIP):
    """A rope from a hook at `hook` straight to `end` (world points), taut
    from the start, tied to `target`'s body at its local `anchor` (which
    should be at `end`); `load` is the mass that hangs on it (world.tie).

    The hook holds the load with a rope joint (world.tie); its length is the
    rope's along the slant, not only its drop."""
    hx, hy = hook[0], hook[1] - 0.15  # where the first piece hangs from the hook
    dx, dy = end[0] - hx, end[1] - hy
    length = math.hypot(dx, dy)
    link = length / links
    r = world.rope(links=links, link=link, prefix=name + "/", mass=mass)
    r["name"] = name
    r["position"] = [hook[0], hook[1]]
    deg = math.degrees(math.atan2(dy, dx))
    for i, piece in enumerate(r["children"][1:]):
        t = (i + 1) / links
        piece["position"] = [dx * t, -0.15 + dy * t]
        piece["rotation"] = deg
    if target:
        world.tie(r, {"ref": target, "component": "Rigidbody2D"}, anchor, load, grip)
        rope_joint = next(c for c in r["children"][0]["components"]
                          if c["type"] == "DistanceJoint2D")
        rope_joint["distance"] = round(length, 4)
    return r


def gap_in_ground(x0, x1):
    """The ground with a pit from x0 to x1, dark inside: what falls in meets
    the level border."""
    return [ground_piece("Platform_GroundLeft", -60, x0),
            ground_piece("Platform_GroundRight", x1, 60),
            obj("Pit", ((x0 + x1) / 2, GROUND_TOP - 15), [
                comp("SpriteRenderer", sortingOrder=-50, size=[x1 - x0, 30],
                     color=[0.2, 0.13, 0.08, 1])])]


def without_ground(scene):
    scene["objects"][:] = [o for o in scene["objects"] if o.get("name") != "Platform_Ground"]
    return scene


# ---------------------------------------------------------------- templates


CART = (2.6, 0.5)   # the cart's bed


CART_WHEEL = 0.45   # radius
CART_MASS = 4.0 + 2 * 1.0  # the bed and its wheels
# A wheel set spinning while the cart stands (one lifted off the slope) turns
# for most of a minute on a bare axle. This much friction stops it in a
# moment and costs a rolling cart nothing.
AXLE_FRICTION = {"useMotor": True, "motorSpeed": 0, "maxMotorTorque": 0.05}
# A cart held on a slope creeps down against its rope and slips back, over
# and over, unless the hook grips it harder than a hanging load.
CART_GRIP = 0.15


def cart():
    """A wooden mine cart on two wheels: TNT rides in it. The wheels turn on
    axles in the bed; arrows stick in both."""
    w, h = CART
    r = CART_WHEEL
    def wheel(name, x):
        return obj(name, (x, -h / 2 - 0.05), [
            sprite("Wheel", 8, size=(2 * r, 2 * r)), body(1.0, angular=0.05),
            circle(r, friction=0.9),
            comp("HingeJoint2D", connectedBody=".", anchor=[0, 0],
                 connectedAnchor=[x, -h / 2 - 0.05], autoConfigureConnectedAnchor=False,
                 **AXLE_FRICTION)])
    return obj("WoodCart", (0, 0), [
        sprite("WoodPlank", 7, size=(w, h), mode="Sliced"),
        body(4.0, angular=0.2),
        box(w, h, friction=0.5),
    ], [
        # Low sides hold the load.
        obj("WoodCart_Back", (-w / 2 + 0.1, h / 2 + 0.25), [
            sprite("WoodPlank", 7, size=(0.6, 0.2), mode="Sliced"), box(0.2, 0.6)], rot=90),
        obj("WoodCart_Front", (w / 2 - 0.1, h / 2 + 0.25), [
            sprite("WoodPlank", 7, size=(0.6, 0.2), mode="Sliced"), box(0.2, 0.6)], rot=90),
        wheel("Wheel_Back", -w / 2 + 0.5),
        wheel("Wheel_Front", w / 2 - 0.5),
    ])


def build_templates():
    write("templates", "WoodCart", cart())


CART_UP = CART[1] / 2 + 0.05 + CART_WHEEL  # the bed's centre above the rails


def cart_with_tnt(name, pos, deg, rope_hook, links, facing=1):
    """A cart standing at `pos` turned `deg`, TNT in it, held back by a rope
    from `rope_hook` (up the slope) tied to the top of its back; `facing`
    -1 when it would roll to the left."""
    tie = (-facing * (CART[0] / 2 - 0.1), 0.75)
    return [
        inst("WoodCart", name, pos, rot=deg),
        inst("TNT", name.replace("WoodCart", "TNT"), turned(pos, deg, (0.1, CART[1] / 2 + 0.78)), rot=deg),
        rope_line("Rope", rope_hook, turned(pos, deg, tie), links, name, tie,
                  load=CART_MASS + TNT_MASS, grip=CART_GRIP),
    ]


WHEEL_MASS = 200.0


def big_wheel(name, pos, mass=WHEEL_MASS):
    """A heavy wooden wheel, free to roll (no axle)."""
    return inst("Wheel", name, pos, sets={"HingeJoint2D.enabled": False, "Rigidbody2D.mass": mass})


CAGE = (4.6, 3.9)  # outer width and height: three stickmen stand inside
CAGE_MASS = 6.0


def cage(name, pos):
    """A wooden cage, floor, posts and roof in one body: the enemies inside
    ride it. Arrows stick in its wood."""
    w, h = CAGE
    t = 0.3
    def part(n, x, y, pw, ph):
        return obj(name + "_" + n, (x, y), [sprite("WoodPlank", 7, size=(pw, ph), mode="Sliced"),
                                            box(pw, ph)])
    def post(n, x):
        # Planks are drawn lying down: a post is one turned upright.
        return obj(name + "_" + n, (x, 0), [sprite("WoodPlank", 7, size=(h - 2 * t, t), mode="Sliced"),
                                            box(h - 2 * t, t)], rot=90)
    return obj(name, pos, [body(CAGE_MASS, angular=0.5, damping=0.2)], [
        part("Floor", 0, -h / 2 + t / 2, w, t),
        part("Roof", 0, h / 2 - t / 2, w, t),
        post("Left", -w / 2 + t / 2),
        post("Right", w / 2 - t / 2),
    ])


def level11():
    # TNT. Three enemies stand behind a wooden fence on a ledge, a crate of
    # TNT among them, its top over the fence: one arrow, three enemies.
    top = GROUND_TOP + 1.2
    ledge = -0.5
    return base(2, archer_on(ARCHER_X, top), [
        pedestal_under_archer(top),
        stone("Stone_Ledge", 5, 15, GROUND_TOP, ledge),
        crate_wall("WoodCrate_Fence", 5, 6, ledge, ledge + 3),
        enemy("Enemy1", 7.2, ledge),
        stone("Stone_Post", 8.7, 9.7, ledge, ledge + 3.8),
        tnt("TNT", 9.2, ledge + 3.8),
        enemy("Enemy2", 10.9, ledge),
        enemy("Enemy3", 12.2, ledge),
    ])


def level12():
    # Wood. Enemies hole up in a wooden house; arrows stick in its walls,
    # and its one window faces the archer. Behind the window stands a crate
    # of TNT, and a friend outside by the wall: set that one off and it
    # takes him too. Thread the arrow over it to the crate on the shelf
    # inside, out of his reach.
    top = GROUND_TOP + 1.7  # a flat shot clears the friend's head
    roof = 1.7
    window = (-2.8, -0.8)  # the gap in the front wall, bottom and top
    x0, x1 = 0, 12.4
    shelf = -1.6
    return base(2, archer_on(ARCHER_X, top), [
        pedestal_under_archer(top),
        ally("Ally", -1.6, GROUND_TOP),
        crate_wall("WoodCrate_WallLow", x0, x0 + 1, GROUND_TOP, window[0]),
        crate_wall("WoodCrate_WallHigh", x0, x0 + 1, window[1], roof),
        crate_wall("WoodCrate_WallBack", x1 - 1, x1, GROUND_TOP, roof),
        wood("WoodRoof", x0 - 0.4, x1 + 0.4, roof, roof + 0.6),
        tnt("TNT_Window", 1.6, GROUND_TOP + 3),
        stone("Stone_Stand", 1.1, 2.1, GROUND_TOP, GROUND_TOP + 3),
        wood("WoodPlatform_Shelf", 7.4, 9.6, shelf - 0.4, shelf),
        wood("WoodPost", 8.3, 8.7, GROUND_TOP, shelf - 0.4),
        tnt("TNT_Shelf", 8.5, shelf),
        enemy("Enemy1", 6.3, GROUND_TOP),
        enemy("Enemy2", 7.2, GROUND_TOP),
        enemy("Enemy3", 9.8, GROUND_TOP),
        enemy("Enemy4", 11.0, GROUND_TOP),
    ])


def level13():
    # Ropes. Three enemies stand in a wooden cage that hangs over a pit by
    # one rope; two arrows. Shoot them one by one and one is left; cut the
    # rope and the cage drops with all three out of the level.
    top = GROUND_TOP + 1.2
    pit = (-3, 3)
    at = (0, 1.6)  # the cage's centre
    roof = at[1] + CAGE[1] / 2
    floor = at[1] - CAGE[1] / 2 + 0.3
    scene = base(2, archer_on(ARCHER_X, top), [
        pedestal_under_archer(top),
        rope_line("Rope", (0, 6.6), (0, roof), 4, "WoodCage", (0, CAGE[1] / 2),
                  load=CAGE_MASS + 3 * world.STICKMAN_TOTAL),
        cage("WoodCage", at),
        enemy("Enemy1", -1.2, floor),
        enemy("Enemy2", 0, floor),
        enemy("Enemy3", 1.2, floor),
    ] + gap_in_ground(*pit))
    return without_ground(scene)


def level14():
    # A TNT chain. Two enemies shelter behind a stone pillar under a shelf of
    # TNT. Set off the crate at the near end and the blast runs along the
    # shelf, crate by crate, down to the one beside them.
    shelf = 0.0
    return base(2, archer_on(ARCHER_X, GROUND_TOP), [
        platform("WoodPlatform_Shelf", 0.5, shelf, 9, template="WoodPlatform", h=0.5),
        tnt("TNT_1", -3.2, shelf),
        tnt("TNT_2", 0.0, shelf),
        tnt("TNT_3", 3.2, shelf),
        stone("Stone_Pillar", 4.3, 5.3, GROUND_TOP, shelf - 0.5),
        stone("Stone_Step", 5.3, 7.3, -2.8, -2.3),
        tnt("TNT_4", 6.5, -2.3),
        wood("WoodPost", -4.0, -3.6, GROUND_TOP, shelf - 0.5),
        enemy("Enemy1", 7.8, GROUND_TOP),
        enemy("Enemy2", 9.1, GROUND_TOP),
    ])


def level15():
    # A wheel to bowl with. Two enemies stand at the cliff's edge behind a
    # hill no arrow gets past. On the hill a heavy wheel waits on a rope:
    # cut it, and it rolls down and knocks them off the cliff. A friend on
    # the hilltop stands in front of the rope: cut it over his head.
    top = GROUND_TOP + 1.2
    cliff = 15.0
    hill_top = 2.5
    ledge = -2.5
    wheel_at = on_slope(2, hill_top, 9, ledge, 0.12, world.WHEEL_RADIUS)
    # The rope is tied to the rim where it meets it: one tied at the middle
    # runs through the wheel, and its pieces push against it for ever.
    hook = (0.8, 8.2)
    out = (hook[0] - wheel_at[0], hook[1] - 0.15 - wheel_at[1])
    rim = tuple(world.WHEEL_RADIUS * c / math.hypot(*out) for c in out)
    tie = (wheel_at[0] + rim[0], wheel_at[1] + rim[1])
    scene = base(2, archer_on(ARCHER_X, top), [
        pedestal_under_archer(top),
        stone("Stone_Hill", -2, 2, GROUND_TOP, hill_top),
        ramp("Platform_Slope", 2, hill_top, 9, ledge),
        platform("Platform_Ledge", 12, ledge, 6),
        ally("Ally", 0.2, hill_top),
        big_wheel("Wheel", wheel_at),
        rope_line("Rope", hook, tie, 8, "Wheel", rim, load=WHEEL_MASS),
        enemy("Enemy1", 13.0, ledge),
        enemy("Enemy2", 14.3, ledge),
        ground_piece("Platform_Ground", -60, cliff),
        obj("Void", ((cliff + 40) / 2, GROUND_TOP - 15), [
            comp("SpriteRenderer", sortingOrder=-50, size=[40 - cliff, 30], color=[0.2, 0.13, 0.08, 1])]),
    ])
    scene["objects"].remove(next(o for o in scene["objects"] if o.get("name") == "Platform_Ground"))
    return scene


def level16():
    # A chain with a gap. A row of TNT runs along a shelf to the enemies
    # behind the stone pillar, but one crate is missing; the one that fills
    # the gap hangs high above it, beside a friend. Set off where it hangs,
    # it takes him; set off the chain first and the blast stops at the gap.
    # Cut the rope, let it drop into its place, then light the near end.
    top = GROUND_TOP + 1.2
    shelf = -1.0
    ledge = -3.3
    hang = (1.4, 5.6)  # the hanging crate's top, where the rope is tied
    return base(2, archer_on(ARCHER_X, top), [
        pedestal_under_archer(top),
        platform("WoodPlatform_Shelf", 0.1, shelf, 11.8, template="WoodPlatform", h=0.5),
        tnt("TNT_1", -5.0, shelf),
        tnt("TNT_2", -1.8, shelf),
        tnt("TNT_4", 4.6, shelf),
        stone("Stone_Pillar", 5.0, 6.0, GROUND_TOP, shelf - 0.5),
        platform("Platform_Ledge", 11.8, ledge, 11.6),
        tnt("TNT_5", 8.3, ledge),
        tnt("TNT_6", 12.2, ledge),
        enemy("Enemy1", 9.6, ledge),
        enemy("Enemy2", 10.9, ledge),
        enemy("Enemy3", 13.4, ledge),
        platform("Platform_Friend", 4.2, 4.2, 3),
        ally("Ally", 3.9, 4.2),
        rope_line("Rope", (hang[0], 8.3), hang, 6, "TNT_3", (0, TNT_HALF), load=TNT_MASS),
        inst("TNT", "TNT_3", (hang[0], hang[1] - TNT_HALF)),
    ])


def level17():
    # Wheels. Three enemies wait at the foot of a hill, one more than two
    # arrows can kill. Up the hill a cart of TNT is held by a rope: cut it,
    # let the cart roll down among them, then set it off. TNT set off up
    # the hill reaches no one.
    top = GROUND_TOP + 1.2
    bridge = -2.2
    hill = (12, -1.5, 2, GROUND_TOP)
    deg = math.degrees(math.atan2(hill[1] - hill[3], hill[0] - hill[2]))
    return base(2, archer_on(ARCHER_X, top), [
        pedestal_under_archer(top),
        ramp("Platform_Hill", hill[2], hill[3], hill[0], hill[1]),
        platform("Platform_HillTop", 14.5, hill[1], 5),
        *cart_with_tnt("WoodCart", on_slope(hill[2], hill[3], hill[0], hill[1], 0.6, CART_UP), deg,
                       (11, 8), 9, facing=-1),
        # The cart runs under their bridge and stops at the block.
        pedestal("Stone_Block", -3.6, GROUND_TOP + 1, 1, 1.6),
        platform("WoodPlatform_Bridge", -1.6, bridge, 4.4, template="WoodPlatform", h=0.5),
        enemy("Enemy1", -3.0, bridge),
        enemy("Enemy2", -1.7, bridge),
        enemy("Enemy3", -0.4, bridge),
    ])


def level19():
    # Order. A crate of TNT hangs by a friend on a high ledge: set off where
    # it hangs, it takes him too. Cut its rope and it drops onto the shelf
    # over the enemies' heads, far from him; then set it off.
    top = GROUND_TOP + 2.4
    ledge = 3.5
    hook = (5.5, 9)
    hang = 5.2   # the crate's top, where the rope is tied
    shelf = -2.3
    return base(2, archer_on(ARCHER_X, top), [
        pedestal_under_archer(top),
        platform("Platform_Ledge", 9.5, ledge, 5),
        ally("Ally", 8.3, ledge),
        rope_line("Rope", hook, (5.5, hang), 6, "TNT", (0, TNT_HALF), load=TNT_MASS),
        inst("TNT", "TNT", (5.5, hang - TNT_HALF)),
        wood("WoodPlatform_Shelf", 3.8, 7.2, shelf - 0.5, shelf),
        enemy("Enemy1", 3.6, GROUND_TOP),
        enemy("Enemy2", 5.5, GROUND_TOP),
        enemy("Enemy3", 7.4, GROUND_TOP),
    ])


def level20():
    # The act's last level asks for all of it, in the right order. Three
    # enemies stand on a bridge, two more on the hilltop behind a parapet
    # no arrow gets over. A cart of TNT waits on the hill by the parapet:
    # cut its rope and let it roll down under the bridge before the bomb
    # goes over the parapet (its blast would set the cart off up there);
    # then set the cart off under the bridge.
    top = GROUND_TOP + 1.2
    bridge = -2.2
    hill = (11.8, -1.5, 2.5, GROUND_TOP)
    deg = math.degrees(math.atan2(hill[1] - hill[3], hill[0] - hill[2]))
    return base(2, archer_on(ARCHER_X, top), [
        pedestal_under_archer(top),
        ramp("Platform_Hill", hill[2], hill[3], hill[0], hill[1]),
        platform("Platform_HillTop", 15.3, hill[1], 7),
        stone("Stone_Parapet", 12.3, 13.1, hill[1], 1.7),
        enemy("Enemy_Hill1", 15.2, hill[1]),
        enemy("Enemy_Hill2", 16.6, hill[1]),
        *cart_with_tnt("WoodCart", on_slope(hill[2], hill[3], hill[0], hill[1], 0.83, CART_UP), deg,
                       (11.6, 6.5), 8, facing=-1),
        # The cart runs under the bridge and stops at the block.
        pedestal("Stone_Block", -3.6, GROUND_TOP + 1, 1, 1.6),
        platform("WoodPlatform_Bridge", -1.6, bridge, 4.4, template="WoodPlatform", h=0.5),
        enemy("Enemy1", -3.0, bridge),
        enemy("Enemy2", -1.7, bridge),
        enemy("Enemy3", -0.4, bridge),
    ])


LEVELS = {11: level11, 12: level12, 13: level13, 14: level14, 15: level15, 16: level16, 17: level17,
          19: level19, 20: level20}


def build():
    build_templates()
    for n, level in LEVELS.items():
        write("scenes", "Level%d" % n, level())


if __name__ == "__main__":
    build()
