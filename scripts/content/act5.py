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

In order, as the solver measures them: TNT on a swing, set off over the
enemies and not the friend (41); the portal (42); the enemy on a lift who
shows in a high window only near the top (43); the crystal that lights the
orange portal (44); the door (45); the door's button on a cart (46); the
door whose ball only the orange portal reaches, the blue one on a lift
(47); the turning portal's own way to the crystal (48); the orange portal
on a swing, one arrow at each end of its run (49); the crystal, then the
swing, with no arrow to spare (50).
"""
import math

from kit import *
from levels import ARCHER_X, GROUND_TOP, archer_on, base, enemy, ally, pedestal_under_archer
from mechanisms import BUTTON, DOOR_WING, PORTAL
from act2 import wood
from act3 import slab, column, block, cable, funnel, ball, BALL, BALL_MASS, CABLE, GUARD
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


def swung_socket():
    """A socket that swings with its portal: a kinematic body, so the world
    is seen to move while the portal is still off."""
    return obj("PortalSocket", None, [sprite("PortalOff", 8, size=(PORTAL, PORTAL)),
                                      body(kind="Kinematic")])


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


def swinging(name, pivot, length, degrees, omega, load, rope=True, under=None):
    """`load` hangs `length` below a hook at `pivot` and swings either side of
    straight down, with the rope drawn from the hook to it; it starts
    towards +x, or -x with negative `degrees`. `under` swings with it, drawn
    behind it (a portal's socket)."""
    from mechanisms import chain
    load["position"] = [0, -length]
    kids = [chain("Line", name + "/Pivot/" + load["name"])] if rope else []
    if under:
        under["position"] = [0, -length]
        kids.append(under)
    kids.append(load)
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
            rope_line(name + "Rope", (x, beam_underside), (x, top), links, name, (0, BALL / 2),
                      load=BALL_MASS)]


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
    # The moving button. The door's button rides a cart to and fro under a
    # hung ball: cut the rope so that the ball lands on the button, then
    # shoot through the door.
    door_x, bx = 6.0, 1.0
    return level([
        slab("Stone_Beam", bx - 1.2, bx + 1.2, 3.2, 0.6),
        *hung_ball("Ball", bx, 3.2, -1.0),
        obj("Cart", (bx - 2.5, GROUND_TOP + 0.15), [
            comp("TrignometricMovement", Distance=[-2.5, 0, 0], MovementFrequency=[1.1, 0, 0])], [
            obj("Platform_Cart", (0, 0), [sprite("Platform", 5, size=(2.4, 0.3), mode="Sliced"),
                                          body(kind="Kinematic"), box(2.4, 0.3)]),
            inst("Button", "Button", (0, 0.15 + BUTTON[1] / 2), sets={
                "Rigidbody2D.bodyType": "Kinematic",
                "buttonScript.Door": ref("Door", "Transform"),
                "buttonScript.movePos": [door_x, GROUND_TOP - DOOR_H / 2 - 0.1, 0]}),
        ]),
        # The cable runs from where the cart turns back under the ball.
        cable("Cable", [(bx + 1.3, GROUND_TOP + 0.2), (door_x - 0.4, GROUND_TOP + 0.2)]),
        block("Stone_Wall", door_x - 0.5, door_x + 0.5, GROUND_TOP + DOOR_H, 10.5),
        door("Door", door_x, GROUND_TOP),
        enemy("Enemy", 11.0, GROUND_TOP),
    ])


def level47():
    # The door behind the portal. The ball that opens the door hangs in the
    # enemy's room, where only the orange portal's arrow reaches its rope;
    # the blue portal rides a lift up and down.
    door_x, bx = 3.0, 7.5
    return level([
        obj("PortalLift", (-8.0, 3.5), [comp("TrignometricMovement", Distance=[0, -2.5, 0],
                                              MovementFrequency=[0, 1.2, 0])], [
            blue("InPortal", (0, 0), rot=0, partner="OutPortal", moving=True)]),
        block("Stone_Wall", door_x - 0.5, door_x + 0.5, GROUND_TOP + DOOR_H, 10.5),
        door("Door", door_x, GROUND_TOP),
        slab("Stone_Roof", door_x + 0.5, 16.0, 5.0, 0.8),
        orange("OutPortal", (door_x + 2.3, 3.4), rot=-10, partner="PortalLift/InPortal"),
        *hung_ball("Ball", bx, 5.0, -1.6, links=4),
        floor_button("Button", bx, GROUND_TOP, "Door", (door_x, GROUND_TOP - DOOR_H / 2 - 0.1)),
        *funnel("Stone_Funnel", bx, GROUND_TOP, width=1.2, rise=0.5),
        cable("Cable", [(bx - 0.8, GROUND_TOP + 0.2), (door_x + 0.6, GROUND_TOP + 0.2)]),
        enemy("Enemy", 12.0, GROUND_TOP),
    ])


def level48():
    # The portal's own way. The crystal hides behind stone where no arrow
    # from the archer reaches; the blue portal turns to and fro, and at the
    # low end of its turn its own chevron points at the crystal. The first
    # arrow goes in then, while the orange one is off; the second goes into
    # the same portal and out of the orange one.
    return level([
        turning("PortalTurn", (-8.0, 5.0), -20, 1.5,
                blue("InPortal", (0, 0), rot=-20, moving=True)),
        block("Stone_Shield", -4.2, -3.6, GROUND_TOP, 0.6),
        switch("PortalSwitch", (-1.8, -0.2), "OutPortal"),
        cable("Cable", [(-1.8, 0.7), (-1.8, 8.0), (8.0, 8.0), (8.0, 4.6)], color=[1.0, 0.6, 0.2, 1]),
        *room("Stone_Room", 4.0, 5.0, 6.0),
        socket("PortalSocket", (8.0, 3.5)),
        orange("OutPortal", (8.0, 3.5), rot=-70, active=False, partner="PortalTurn/InPortal"),
        enemy("Enemy", 11.0, GROUND_TOP),
    ])


def level49():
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


def turning(name, pos, degrees, omega, child):
    """`child` turns to and fro about `pos` by `degrees` either side (it
    starts towards negative angles with negative `degrees`)."""
    return obj(name, pos, [comp("TrignometricRotation", AngleLimit=[0, 0, degrees],
                                RotationFrequency=[0, 0, omega])], [child])


def room(prefix, x0, x1, roof):
    """A stone room from x0 to the right edge: no arrow from the archer gets
    in; a portal inside does the shooting."""
    return [block(prefix + "Wall", x0, x1, GROUND_TOP, 10.5),
            slab(prefix + "Roof", x1, 16.0, roof, 0.8)]


def level50():
    # Act 5's last level, all in its order and no arrow to spare: the blue
    # portal's own way to the crystal that lights the orange one, then the
    # orange one swinging over the enemies behind their walls, one arrow at
    # each end of its run, never straight down at the friend.
    out = orange("OutPortal", None, rot=-90, active=False, moving=True, partner="InPortal")
    return level([
        blue("InPortal", (-11.5, 5.5), rot=-50, partner="Swing/Pivot/OutPortal"),
        wood("Wood_Shield", -9.6, -9.2, GROUND_TOP, 1.7),
        switch("PortalSwitch", (-8.0, 1.3), "Swing/Pivot/OutPortal"),
        wood("Wood_Backstop", -7.3, -6.9, -1.0, 2.0),  # takes the crystal's arrow
        cable("Cable", [(-8.0, 2.2), (-8.0, 9.0), (2.6, 9.0)], color=[1.0, 0.6, 0.2, 1]),
        swinging("Swing", (3.0, 9.4), 3.0, 30, 1.2, out, under=swung_socket()),
        block("Stone_WallLeft", -7.0, -6.2, GROUND_TOP, 0.0),
        enemy("Enemy1", -5.0, GROUND_TOP),
        ally("Ally", 3.0, GROUND_TOP),
        block("Stone_WallRight", 7.5, 8.3, GROUND_TOP, -1.0),
        enemy("Enemy2", 11.0, GROUND_TOP),
    ])


# The levels written; any left out stays a card until it is solved.
DESIGNED = range(41, 51)

# The level table's rows of this act (level_table.py writes them).
ROWS = {
    41: dict(arrows=1, info="act 5: TNT on a swing"),
    42: dict(arrows=2, info="act 5: through the portal"),
    43: dict(arrows=2, info="act 5: the enemy on the lift"),
    44: dict(arrows=2, info="act 5: the crystal before the portal"),
    45: dict(arrows=2, info="act 5: the ball on the door's button"),
    46: dict(arrows=2, info="act 5: the button on a cart"),
    47: dict(arrows=2, info="act 5: the door behind the portal"),
    48: dict(arrows=2, info="act 5: the turning portal's own way to the crystal"),
    49: dict(arrows=2, info="act 5: the swinging portal"),
    50: dict(arrows=3, info="act 5 finale: the crystal, then the swinging portal"),
}


ROWS = {n: r for n, r in ROWS.items() if n in DESIGNED}


def build():
    for n in DESIGNED:
        write("scenes", "Level%d" % n, globals()["level%d" % n]())


if __name__ == "__main__":
    build()
