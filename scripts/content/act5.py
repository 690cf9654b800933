"""Act 5, Level41 to Level50: portals and their switches, doors, moving and
swinging platforms. Laid out like levels.py, in the 35.5 x 20 area around the
camera, the HUD's corners and its row of shot buttons (4 < x < 14.9 below
y -6.4) kept clear.

A portal pair sends an arrow that enters the blue one out of the orange one,
along the orange one's chevron, while the orange one is on; while it is off
the arrow leaves the blue one along its own chevron. A crystal switch turns
the orange one on. Doors here sink under buttons that a ball cut loose
presses; movers carry enemies, crates, buttons and portals, so the moment of
release matters as much as the angle.

In order: TNT on a swing, set off over the enemies and not the friend (41);
the portal (42); the enemy on a lift who shows in a high window only near
the top (43); the crystal that lights the orange portal (44); the door
(45); the orange portal on a swing, one arrow at each end of its run (46).
"""
import math

from kit import *
from levels import ARCHER_X, GROUND_TOP, archer_on, base, enemy, ally, pedestal_under_archer
from mechanisms import BUTTON, DOOR_WING, PORTAL
from act3 import slab, column, block, cable, funnel, ball, BALL, CABLE, GUARD
from world import sprite, body, box

ACT = 5
PEDESTAL_TOP = GROUND_TOP + 1.2  # the archer's aim pivot then sits at y = -3.12
DOOR_H = 2 * DOOR_WING[1]


def level(objects, archer_top=GROUND_TOP, archer_x=ARCHER_X):
    pre = [pedestal_under_archer(archer_top)] if archer_top != GROUND_TOP else []
    return base(ACT, archer_on(archer_x, archer_top), pre + objects)


# ---------------------------------------------------------------- portals

def blue(name, pos, rot=0, partner="OutPortal", active=True, moving=False):
    """The portal an arrow goes into. `rot` is where its own chevron points:
    the way an arrow leaves it while its partner is off."""
    sets = {"InPortal.OutPortalObj": partner}
    if moving:
        sets["Rigidbody2D.bodyType"] = "Kinematic"
    return inst("InPortal", name, pos, rot=rot, active=active, sets=sets)


def orange(name, pos, rot, partner="InPortal", active=True, moving=False):
    sets = {"OutPortal.InPortalObj": partner}
    if moving:
        sets["Rigidbody2D.bodyType"] = "Kinematic"
    return inst("OutPortal", name, pos, rot=rot, active=active, sets=sets)


def socket(name, pos):
    """Where a portal that is still off will appear."""
    return inst("PortalSocket", name, pos)


def switch(name, pos, turns_on):
    return inst("PortalSwitch", name, pos, sets={"TurnOnPortal.portalobj": turns_on})


def door(name, x, bottom):
    """A door of two wings, 4.4 tall, its foot at `bottom`."""
    return inst("Door", name, (x, bottom + DOOR_H / 2))


def floor_button(name, x, surface, moves, to):
    h = BUTTON[1]
    return inst("Button", name, (x, surface + h / 2), sets={
        "buttonScript.Door": ref(moves, "Transform"), "buttonScript.movePos": [to[0], to[1], 0]})


def lift(name, x, top, width, stroke, omega, template="Platform", phase_up=True):
    """A platform whose top is at `top` in the middle of its run, going up and
    down by `stroke` either side (sin: it starts in the middle, going up)."""
    h = 0.6
    return obj(name, (x, top - h / 2), [
        sprite(template, 5, size=(width, h), mode="Sliced"),
        body(kind="Kinematic"), box(width, h),
        comp("TrignometricMovement", Distance=[0, stroke if phase_up else -stroke, 0],
             MovementFrequency=[0, omega, 0], circular=False)])


def hook_at(name, pos):
    return obj(name, pos, [sprite("RopeHook", 8, size=(0.8, 0.6))])


def swinging(name, pivot, length, degrees, omega, load, rope=True):
    """`load` hangs `length` below a hook at `pivot` and swings either side of
    straight down, with the rope drawn from the hook to it; it starts
    towards +x, or -x with negative `degrees`."""
    from mechanisms import chain
    load["position"] = [0, -length]
    kids = ([chain("Line", name + "/Pivot/" + load["name"])] if rope else []) + [load]
    return obj(name, pivot, [], [
        obj("Hook", (0, 0.13), [sprite("RopeHook", 8, size=(0.8, 0.6))]),
        obj("Pivot", (0, 0), [comp("TrignometricRotation", AngleLimit=[0, 0, degrees],
                                   RotationFrequency=[0, 0, omega])], kids)])


def wall_block(name, x0, x1, bottom, top):
    return block(name, x0, x1, bottom, top)


def hung_ball(name, x, beam_underside, y, links=5):
    """A ball hung at height `y` by a rope from a hook under a beam at
    (x, beam_underside): an arrow through the rope drops it."""
    from act2 import rope_line
    top = y + BALL / 2
    return [ball(name, x, y - BALL / 2),
            rope_line(name + "Rope", (x, beam_underside), (x, top), links, name, (0, BALL / 2))]


HEAD = GROUND_TOP + 2.62


# ---------------------------------------------------------------- the levels

def level41():
    # The swing. A crate of TNT swings between a friend's shelf and the
    # enemies' behind their parapet; no arrow reaches either shelf. Set it
    # off when it swings over the enemies, never over the friend.
    shelf = 3.0
    tnt = inst("TNT", "TNT_Swing", sets={"Rigidbody2D.bodyType": "Kinematic"})
    return level([
        swinging("Swing", (2.0, 9.5), 5.8, -32, 1.6, tnt),  # towards the friend first
        slab("Stone_ShelfLeft", -5.0, -1.6, shelf - 0.8),
        ally("Ally", -3.2, shelf),
        slab("Stone_ShelfRight", 5.6, 12.0, shelf - 0.8),
        block("Stone_Parapet", 5.6, 6.1, shelf, shelf + 3.4),
        enemy("Enemy1", 7.2, shelf),
        enemy("Enemy2", 8.8, shelf),
    ])


def level42():
    # The portal. The enemy is shut in a stone room; the blue portal high on
    # the left leads into it: the orange one inside points at him.
    return level([
        block("Stone_RoomLeft", 1.0, 2.0, GROUND_TOP, 10.5),
        slab("Stone_RoomRoof", 1.0, 16.0, 4.0, 1.0),
        blue("InPortal", (-8.0, 5.0), rot=0),
        orange("OutPortal", (4.5, 0.8), rot=-48),
        enemy("Enemy", 9.5, GROUND_TOP),
    ])


def level43():
    # The lift. The enemy rides a lift in a stone shaft; the only way in is
    # a window high in its near wall, and he shows in it only near the top
    # of his run. Wait for him.
    near, far = 5.0, 11.0
    win_lo, win_hi = 1.6, 3.6
    return level([
        block("Stone_WallLow", near - 0.5, near + 0.5, GROUND_TOP, win_lo),
        block("Stone_WallHigh", near - 0.5, near + 0.5, win_hi, 10.5),
        block("Stone_ShaftBack", far - 0.5, far + 0.5, GROUND_TOP, 10.5),
        lift("Platform_Lift", 8.0, -1.5, 2.4, 3.5, 1.4, phase_up=False),
        enemy("Enemy", 8.0, -1.5),
    ])


def level44():
    # The switch. The orange portal is off: the blue one throws the arrow
    # up and away along its own chevron. The crystal wired to the orange
    # socket turns it on; hit it first.
    return level([
        block("Stone_RoomLeft", 1.0, 2.0, GROUND_TOP, 10.5),
        slab("Stone_RoomRoof", 1.0, 16.0, 4.0, 1.0),
        blue("InPortal", (-9.0, 5.5), rot=90),
        switch("PortalSwitch", (-4.0, -1.5), "OutPortal"),
        cable("Cable", [(-4.0, -0.6), (-4.0, 2.6), (0.5, 2.6), (0.5, 6.2), (7.0, 6.2), (7.0, 1.8)],
              color=[1.0, 0.6, 0.2, 1]),
        socket("PortalSocket", (7.0, 0.8)),
        orange("OutPortal", (7.0, 0.8), rot=-90, active=False),
        enemy("Enemy", 7.0, GROUND_TOP),
    ], archer_top=PEDESTAL_TOP)


def level45():
    # The door. The enemy waits behind a door in a wall; its button lies
    # under a ball hung from a beam. Cut the rope: the ball drops on the
    # button, the door sinks, and the second arrow goes through.
    door_x, bx = 4.0, -2.0
    return level([
        slab("Stone_Beam", bx - 1.2, bx + 1.2, 3.2, 0.6),
        *hung_ball("Ball", bx, 3.2, -1.0),
        floor_button("Button", bx, GROUND_TOP, "Door", (door_x, GROUND_TOP - DOOR_H / 2 - 0.1)),
        *funnel("Stone_Funnel", bx, GROUND_TOP, width=1.2, rise=0.5),
        cable("Cable", [(bx + 0.8, GROUND_TOP + 0.2), (door_x - 0.4, GROUND_TOP + 0.2)]),
        block("Stone_Wall", door_x - 0.5, door_x + 0.5, GROUND_TOP + DOOR_H, 10.5),
        door("Door", door_x, GROUND_TOP),
        enemy("Enemy", 10.0, GROUND_TOP),
    ])


def level46():
    # The swinging portal. The orange portal hangs from a swing and points
    # down: where the arrow leaves it depends on the moment. An enemy hides
    # behind a wall either side; a friend stands under the swing.
    out = orange("OutPortal", None, rot=-90, moving=True)
    return level([
        blue("InPortal", (-10.0, 4.5), rot=0, partner="Swing/Pivot/OutPortal"),
        swinging("Swing", (3.0, 9.4), 3.0, 30, 1.2, out),
        block("Stone_WallLeft", -7.0, -6.2, GROUND_TOP, 0.0),
        enemy("Enemy1", -5.0, GROUND_TOP),
        ally("Ally", 3.0, GROUND_TOP),
        block("Stone_WallRight", 7.5, 8.3, GROUND_TOP, -1.0),
        enemy("Enemy2", 11.0, GROUND_TOP),
    ])


def level47():
    # The portal's own way. The crystal hides behind stone where no arrow
    # from the archer reaches; the blue portal's own chevron points at it.
    # So the first arrow goes into the blue portal while the orange is off.
    return level([
        blue("InPortal", (-7.0, 4.5), rot=-35),
        block("Stone_Shield", -3.0, -2.0, GROUND_TOP, 1.6),
        switch("PortalSwitch", (0.0, 0.2), "OutPortal"),
        block("Stone_Back", 2.5, 3.3, GROUND_TOP, 10.5),
        cable("Cable", [(0.0, 1.1), (0.0, 7.5), (9.0, 7.5), (9.0, 5.6)], color=[1.0, 0.6, 0.2, 1]),
        socket("PortalSocket", (9.0, 4.5)),
        orange("OutPortal", (9.0, 4.5), rot=-100, active=False),
        slab("Stone_Roof", 3.3, 16.0, -1.5, 0.8),
        enemy("Enemy", 8.6, GROUND_TOP),
    ])


def level48():
    # The moving button. The door's button rides a cart to and fro under the
    # lookout's post: he must fall when it is under him.
    door_x = 6.0
    cart_y = GROUND_TOP
    return level([
        block("Stone_Post", -4.6, -3.6, GROUND_TOP, 1.0),
        enemy("EnemyLookout", -3.9, 1.0),
        obj("Cart", (-1.5, cart_y + 0.15), [comp("TrignometricMovement", Distance=[2.5, 0, 0],
                                                  MovementFrequency=[1.1, 0, 0])], [
            obj("Platform_Cart", (0, 0), [sprite("Platform", 5, size=(2.4, 0.3), mode="Sliced"),
                                          body(kind="Kinematic"), box(2.4, 0.3)]),
            inst("Button", "Button", (0, 0.15 + BUTTON[1] / 2), sets={
                "Rigidbody2D.bodyType": "Kinematic",
                "buttonScript.Door": ref("Door", "Transform"),
                "buttonScript.movePos": [door_x, GROUND_TOP - DOOR_H / 2 - 0.1, 0]}),
        ]),
        block("Stone_Wall", door_x - 0.5, door_x + 0.5, GROUND_TOP + DOOR_H, 10.5),
        door("Door", door_x, GROUND_TOP),
        enemy("Enemy", 11.0, GROUND_TOP),
    ])


def level49():
    # The door behind the portal. The lookout who falls on the door's button
    # stands where only the orange portal's arrow reaches; a lift carries the
    # blue portal up and down past a gap in the stone.
    door_x = 7.0
    return level([
        lift("Lift", -8.0, -1.0, 0.01, 3.5, 1.0),
        block("Stone_Screen", -5.5, -4.7, GROUND_TOP, 10.5),
        orange("OutPortal", (-2.5, 6.0), rot=-60),
        block("Stone_Post", 0.5, 1.5, GROUND_TOP, -1.5),
        enemy("EnemyLookout", 1.0, -1.5),
        floor_button("Button", 2.8, GROUND_TOP, "Door", (door_x, GROUND_TOP - DOOR_H / 2 - 0.1)),
        block("Stone_Wall", door_x - 0.5, door_x + 0.5, GROUND_TOP + DOOR_H, 10.5),
        door("Door", door_x, GROUND_TOP),
        enemy("Enemy", 11.0, GROUND_TOP),
    ])


def level50():
    # Act 5's last level, everything in its order: the switch that lights
    # the blue portal, the blue portal's own way to the orange one's crystal,
    # and the orange one swinging over the enemies. Three arrows, no spare.
    hook = (6.0, 9.0)
    out = orange("OutPortal", None, rot=-90, active=False, moving=True)
    out["name"] = "OutPortal"
    return level([
        switch("PortalSwitchBlue", (-6.0, -2.0), "InPortal"),
        socket("PortalSocketBlue", (-9.0, 5.0)),
        blue("InPortal", (-9.0, 5.0), rot=-20, active=False, partner="Swing/Pivot/OutPortal"),
        block("Stone_Shield", -3.0, -2.0, -2.0, 10.5),
        switch("PortalSwitch", (0.0, 2.5), "Swing/Pivot/OutPortal"),
        swinging("Swing", hook, 3.0, 35, 1.2, out),
        block("Stone_WallLeft", 1.5, 2.3, GROUND_TOP, -1.0),
        enemy("Enemy1", 4.0, GROUND_TOP),
        ally("Ally", 6.0, GROUND_TOP),
        enemy("Enemy2", 8.5, GROUND_TOP),
        block("Stone_WallRight", 11.0, 11.8, GROUND_TOP, -1.0),
    ])


# The levels built so far; the others stay cards until they are solved.
DESIGNED = range(41, 47)

# The level table's rows of this act (level_table.py writes them).
ROWS = {
    41: dict(arrows=1, info="act 5: TNT on a swing"),
    42: dict(arrows=2, info="act 5: through the portal"),
    43: dict(arrows=2, info="act 5: the enemy on the lift"),
    44: dict(arrows=2, info="act 5: the crystal before the portal"),
    45: dict(arrows=2, info="act 5: the ball on the door's button"),
    46: dict(arrows=2, info="act 5: the swinging portal"),
    47: dict(arrows=2, info="act 5: the portal's own way to the crystal"),
    48: dict(arrows=2, info="act 5: the button on a cart"),
    49: dict(arrows=2, info="act 5: the door behind the portal"),
    50: dict(arrows=3, info="act 5 finale: two crystals and a swinging portal"),
}


ROWS = {n: r for n, r in ROWS.items() if n in DESIGNED}


def build():
    for n in DESIGNED:
        write("scenes", "Level%d" % n, globals()["level%d" % n]())


if __name__ == "__main__":
    build()
