"""Templates of the level objects that open, teleport, kill and move: doors,
pressure buttons, spike balls, portals and their switch, swinging and
oscillating platforms, waypoint paths, water.

Sizes follow the level scale (LEVELS.md): a stickman is 3 tall, so a door is
4.4 tall; icons that arrows must hit (portals, switches) are at least 1.6
across, and their trigger areas at least 1.5 deep along the flight.
"""

from kit import *
from world import sprite, body, box, circle, ROPE_WIDTH

# ---------------------------------------------------------------- doors and buttons

DOOR_WING = (0.5, 2.2)  # each wing; the closed door is two wings tall


def door(state="None"):
    """A gate of two wings that meet in the middle: the upper wing (DoorLeft)
    opens upwards, the lower (DoorRight) downwards, each by its own height.
    Arrows stick in the wings ("Platform"), knives too ("Wall"); the wings are
    kinematic, so what sticks or rests on them moves with them. Content sets
    doorState: a door set to Open at the start opens by itself, one set to
    Close (placed open) closes: shoot through before it shuts."""
    w, h = DOOR_WING
    def wing(name, y):
        # Drawn behind walls and ground, which the open wings slide into.
        return obj(name, (0, y), [sprite("DoorWing", 2, size=DOOR_WING),
                                  body(kind="Kinematic"), box(w, h)])
    return obj("Door", (0, 0), [
        comp("Door", DoorLeft=ref("DoorLeft_WallPlatform", "Transform"),
             DoorRight=ref("DoorRight_WallPlatform", "Transform"), doorState=state,
             leftpos=[ref("LeftClosed", "Transform"), ref("LeftOpen", "Transform")],
             rightpos=[ref("RightClosed", "Transform"), ref("RightOpen", "Transform")]),
    ], [
        wing("DoorLeft_WallPlatform", h / 2),
        wing("DoorRight_WallPlatform", -h / 2),
        obj("LeftClosed", (0, h / 2)),
        obj("LeftOpen", (0, h * 1.5)),
        obj("RightClosed", (0, -h / 2)),
        obj("RightOpen", (0, -h * 1.5)),
    ])


BUTTON = (1.6, 0.48)  # the drawn button; its plate is at the bottom


def button():
    """A pressure button on the ground (its origin at the plate's centre).
    Bodies rest on the plate and inside the press area above it; a stickman,
    a ball or a tied balloon there presses it. Content gives it the object to
    slide (Door) and where to (movePos, world)."""
    w, h = BUTTON
    return obj("Button", (0, 0), [
        sprite("PressureButton", 6, size=BUTTON),
        body(kind="Static"),
        box(w, 0.2, offset=(0, -h / 2 + 0.1)),
        comp("buttonScript", image2="PressureButtonDown"),
    ], [
        obj("PressArea", (0, 0.2), [box(w * 0.8, 0.5, trigger=True)]),
    ])


# ---------------------------------------------------------------- spikes

SPIKE_BALL = 1.6  # across, spike tips included


def spike_ball(name="SpikeBall", kind="Kinematic", mass=1.0):
    """Kinematic, so movers can carry it; dynamic (with a mass) to hang it on
    a rope and drop it."""
    return obj(name, (0, 0), [sprite("SpikeBall", 9, size=(SPIKE_BALL, SPIKE_BALL)),
                              body(mass, kind=kind, angular=0.3), circle(0.62),
                              comp("SpikeBall")])


def chain(name, to):
    """A length of rope drawn from this object's place to a sibling's."""
    return obj(name, (0, 0), [
        comp("LineRenderer", useWorldSpace=False, inParentSpace=True, startWidth=ROPE_WIDTH,
             endWidth=ROPE_WIDTH, picture="Rope", textureMode="Tile", sortingOrder=7),
        comp("RopeScript", pos=ref(to, "Transform"))])


def hook():
    return obj("Hook", (0, 0.13), [sprite("RopeHook", 8, size=(0.8, 0.6))])


def swing(name, length, degrees, frequency, load, ends=None):
    """Something on a rope from a fixed hook, swinging either side of hanging
    straight down: the rope and its load turn about the hook (Pivot). With
    `ends`, two ropes run to those points of the load instead of one to its middle."""
    load["position"] = [0, -length]
    if ends:
        marks = [obj("End%d" % i, (x, y - length)) for i, (x, y) in enumerate(ends)]
        ropes = [chain("Line%d" % i, "Pivot/End%d" % i) for i in range(len(ends))]
    else:
        marks, ropes = [], [chain("Line", "Pivot/" + load["name"])]
    return obj(name, (0, 0), [], [
        hook(),
        obj("Pivot", (0, 0), [comp("TrignometricRotation", AngleLimit=[0, 0, degrees],
                                   RotationFrequency=[0, 0, frequency])],
            ropes + marks + [load]),
    ])


def spike_swing(length=4.0, degrees=35, frequency=1.6):
    return swing("SpikeSwing", length, degrees, frequency, spike_ball())


# ---------------------------------------------------------------- portals

PORTAL = 2.0           # across
PORTAL_TRIGGER = 0.95  # radius: 1.9 deep along any flight
# The exit point, along the portal's x axis: clear of its own trigger area by
# more than half an arrow, so a new arrow never enters the portal it leaves.
PORTAL_EXIT = PORTAL_TRIGGER + 0.9 + 0.25


def portal(name, behaviour, picture, template_field, partner_field):
    """A portal: an arrow entering it leaves the partner portal (when that is
    active) or its own exit, along the portal's x axis; the chevron shows
    which way. Content gives the partner."""
    return obj(name, (0, 0), [
        sprite(picture, 9, size=(PORTAL, PORTAL)),
        body(kind="Static"),
        circle(PORTAL_TRIGGER, trigger=True),
        comp(behaviour, **{template_field: {"template": "Arrow"}, "NewPos": ref("Exit", "Transform"),
                           partner_field: None}),
    ], [
        obj("Exit", (PORTAL_EXIT, 0)),
        obj("ExitMark", (PORTAL / 2 + 0.3, 0), [sprite("AimArrow", 10, size=(0.7, 0.7),
                                                      color=[1, 1, 1, 0.85])]),
    ])


def portal_switch():
    """A crystal in an arrow's way: the arrow flies on, the portal appears."""
    return obj("PortalSwitch", (0, 0), [sprite("PortalSwitch", 9, size=(1.6, 1.6)),
                                        body(kind="Static"), circle(0.8, trigger=True),
                                        comp("TurnOnPortal", portalobj=None)])


def portal_socket():
    """Where a portal that is still off will appear: a dark stone ring."""
    return obj("PortalSocket", (0, 0), [sprite("PortalOff", 8, size=(PORTAL, PORTAL))])


# ---------------------------------------------------------------- movers

def swing_platform(length=4.0, width=4.0, degrees=25, frequency=1.4):
    """A platform hanging from a hook by two ropes, swinging either side."""
    return swing("SwingPlatform", length, degrees, frequency,
                 obj("Platform_Swing", (0, 0), [
                     sprite("Platform", 5, size=(width, 0.6), mode="Sliced"),
                     body(kind="Kinematic"), box(width, 0.6)]),
                 ends=[(-width / 2 + 0.3, 0.2), (width / 2 - 0.3, 0.2)])


def moving_platform(distance=(4, 0, 0), frequency=(0.8, 0, 0), circular=False, width=4.0):
    """A platform running to and fro (or round) about where it is placed."""
    return obj("Platform_Moving", (0, 0), [
        sprite("Platform", 5, size=(width, 0.6), mode="Sliced"),
        body(kind="Kinematic"), box(width, 0.6),
        comp("TrignometricMovement", Distance=list(distance), MovementFrequency=list(frequency),
             circular=circular),
    ])


def way_path(name, points, marks=True):
    """A closed path through world points (its children, in order); every
    WayMovement of the scene follows the last one created. Faint dots show it."""
    kids = []
    for i, p in enumerate(points):
        comps = [sprite("Dot", 3, size=(0.35, 0.35), color=[1, 1, 1, 0.45])] if marks else []
        kids.append(obj("Point%d" % i, p, comps))
    return obj(name, (0, 0), [comp("WayPoints")], kids)


def water(width=6.0, depth=1.2, seconds=3.0):
    """Water that flows sideways: one picture width every `seconds`."""
    return obj("Water", (0, 0), [
        sprite("Water", 2, size=(width, depth), mode="Tiled"),
        comp("TextureMover", thimat=ref(".", "SpriteRenderer"), Speed=[seconds, 0]),
    ])


def build():
    write("templates", "Door", door())
    write("templates", "Button", button())
    write("templates", "SpikeBall", spike_ball())
    write("templates", "SpikeSwing", spike_swing())
    write("templates", "InPortal", portal("InPortal", "InPortal", "Portal", "Arrowprefab",
                                          "OutPortalObj"))
    write("templates", "OutPortal", portal("OutPortal", "OutPortal", "PortalExit", "ArrowPrefab",
                                           "InPortalObj"))
    write("templates", "PortalSwitch", portal_switch())
    write("templates", "PortalSocket", portal_socket())
    write("templates", "SwingPlatform", swing_platform())
    write("templates", "MovingPlatform", moving_platform())
    write("templates", "Water", water())


if __name__ == "__main__":
    build()
