"""Small scenes, one mechanism each, laid out like a level (camera, archer,
ground, level state, HUD): working layouts for level designers to copy, and
the stages of the scenario tests under tests/scenarios/world/. They are not
in the build list; `load TestDoor` and `play --scene TestDoor` open them by
name. Arrows are set on the level state (there is no level-table row).
"""
import math

import world
from kit import *
from levels import (GROUND_TOP, ARCHER_X, archer_on, base, enemy, ally, ground_piece,
                    pedestal_under_archer, wall)
from mechanisms import BUTTON, DOOR_WING, spike_ball, way_path
from world import sprite, body, circle

PEDESTAL_TOP = GROUND_TOP + 1.2  # the archer's aim pivot then sits at y = -3.12


def stage(objects, arrows=10, act=5, gap=None, balloons=0):
    """The level around the objects; `gap` = (x0, x1) opens a pit in the ground."""
    scene = base(act, archer_on(ARCHER_X, PEDESTAL_TOP), [pedestal_under_archer(PEDESTAL_TOP)] + objects)
    objs = scene["objects"]
    for o in objs:
        if o.get("name") == "GameManager":
            o["components"][0].update(KnifeOfLevel=arrows, BaloonOfLevel=balloons)
    if gap:
        objs[:] = [o for o in objs if o.get("name") != "Platform_Ground"] + pit(*gap)
    return scene


def hanging(name, x, top, links, target, anchor, load):
    """A rope from a hook at (x, top), tied to `target`'s body at `anchor`;
    `load` is the target's mass."""
    r = world.rope(links=links, prefix=name + "/")
    r["name"] = name
    r["position"] = [x, top]
    world.tie(r, {"ref": target, "component": "Rigidbody2D"}, anchor, load)
    return r


def rope_end(top, links):
    """Where the lower end of a rope from `top` hangs."""
    return top - 0.15 - links * 0.42


def ball(name, pos, mass=2.0):
    return obj(name, pos, [sprite("Ball", 9, size=(1.2, 1.2)), body(mass, angular=0.2),
                           circle(0.6, friction=0.5)])


# ---------------------------------------------------------------- scenes

def test_door():
    # A gate in a wall that opens by itself (doorState Open); shoot through it.
    h = DOOR_WING[1]
    return stage([
        wall("Wall_Platform_Top", 0, GROUND_TOP + 2 * h, 12),
        inst("Door", "Door", (0, GROUND_TOP + h), sets={"Door.doorState": "Open"}),
        enemy("Enemy", 8, GROUND_TOP),
    ])


def test_button():
    # A ball hangs over a button; cut its rope and the ball presses the button,
    # which slides the stone gate up out of the way of the arrow.
    button_at = (-4, GROUND_TOP + BUTTON[1] / 2)
    gate_h = 6
    gate_at = (3, GROUND_TOP + gate_h / 2)
    links = 6
    top = 7
    return stage([
        inst("Button", "Button", button_at, sets={
            "buttonScript.Door": ref("Stone_Gate", "Transform"),
            "buttonScript.movePos": [gate_at[0], gate_at[1] + gate_h, 0]}),
        obj("Stone_Gate", gate_at, [sprite("Stone", 5, size=(1, gate_h), mode="Tiled"),
                                    body(kind="Kinematic"), world.box(1, gate_h)]),
        hanging("Rope", button_at[0], top, links, "Ball", (0, 0.6), 2.0),
        ball("Ball", (button_at[0], rope_end(top, links) - 0.6)),
        enemy("Enemy", 10, GROUND_TOP),
    ])


# A spike ball that hangs on a rope falls when it is cut.
SPIKE_MASS = 3
DROPPING = {"Rigidbody2D.bodyType": "Dynamic", "Rigidbody2D.mass": SPIKE_MASS}


def test_spike():
    # Two spike balls on ropes: one over an enemy (cut it), one over an ally
    # (leave it). A third swings on its own.
    links = 7
    top = 8.5
    end = rope_end(top, links)
    return stage([
        hanging("RopeEnemy", 0, top, links, "SpikeBall_Enemy", (0, 0.62), SPIKE_MASS),
        inst("SpikeBall", "SpikeBall_Enemy", (0, end - 0.62), sets=DROPPING),
        enemy("Enemy", 0, GROUND_TOP),
        hanging("RopeAlly", 7, top, links, "SpikeBall_Ally", (0, 0.62), SPIKE_MASS),
        inst("SpikeBall", "SpikeBall_Ally", (7, end - 0.62), sets=DROPPING),
        ally("Ally", 7, GROUND_TOP),
        inst("SpikeSwing", "SpikeSwing", (13, 7)),
        enemy("Enemy_Far", 13, GROUND_TOP),
    ])


def test_portal():
    # The blue portal sends arrows into the wall until the crystal is hit; then
    # they leave the orange portal, which shoots down at the enemy behind the wall.
    return stage([
        inst("InPortal", "InPortal", (-6, -3.2), rot=20,
             sets={"InPortal.OutPortalObj": "OutPortal"}),
        inst("PortalSwitch", "PortalSwitch", (-2, 2),
             sets={"TurnOnPortal.portalobj": "OutPortal"}),
        inst("PortalSocket", "PortalSocket", (11, 5)),
        inst("OutPortal", "OutPortal", (11, 5), rot=-90, active=False,
             sets={"OutPortal.InPortalObj": "InPortal"}),
        wall("Wall_Platform", 5, GROUND_TOP, 12),
        enemy("Enemy", 11, GROUND_TOP),
    ])


def test_rope():
    # A crate hangs over an enemy at the edge of a pit; cut the rope and it
    # knocks him in.
    links = 6
    top = 8
    edge = -3  # the pit's left edge; the shot buttons cover the ground right of x = 4
    return stage(gap=(edge, edge + 5), objects=[
        enemy("Enemy", edge - 0.5, GROUND_TOP),
        hanging("Rope", edge - 0.9, top, links, "WoodCrate", (0, 0.75), 6),
        inst("WoodCrate", "WoodCrate", (edge - 0.9, rope_end(top, links) - 0.75),
             sets={"SpriteRenderer.size": [1.5, 1.5], "BoxCollider2D.size": [1.5, 1.5],
                   "Rigidbody2D.mass": 6}),
    ])


def test_balloon_spikes():
    # Balloons against spikes. Left: a spike ball right over an enemy pops the
    # balloon that lifts him, and he drops back. Right: a wooden roof slopes up
    # to the right; a balloon lifting the enemy under it slides up along the
    # roof and drags him into the spike ball that hangs below it.
    roof = (3, 5.5, 9, 20)  # centre x, centre y, length, degrees
    under_roof = roof[1] + (5.5 - roof[0]) * math.tan(math.radians(roof[3])) - 0.27
    return stage([
        hung_spikes("SpikeBall_Over", -6, 4.5, 3),
        enemy("Enemy_Popped", -6, GROUND_TOP),
        inst("WoodPlatform", "WoodPlatform_Roof", roof[:2], rot=roof[3],
             sets={"SpriteRenderer.size": [roof[2], 0.5], "BoxCollider2D.size": [roof[2], 0.5]}),
        hung_spikes("SpikeBall_Under", 5.5, under_roof, under_roof - 2.6),
        enemy("Enemy", 1, GROUND_TOP),
    ], arrows=3, balloons=4)


def hung_spikes(name, x, top, length):
    """A spike ball held still on a rope from a hook at (x, top)."""
    return inst("SpikeSwing", name, (x, top), sets={
        "Pivot:TrignometricRotation.AngleLimit": [0, 0, 0],
        "Pivot/SpikeBall:Transform.localPosition": [0, -length, 0]})


def test_movers():
    # Every mover with the numbers of its rules' samples: Movement (x = 2 sin(pi/2 t)),
    # a circle (radius 1, pi/2 rad/s), a swing of +-15 degrees with a crate riding
    # it, a tangent runner (x = tan(pi/4 t), off to one side and back from the
    # other every 4 s), a waypoint rider on a triangle of 5-unit sides, and
    # water flowing in a pit (one picture width every 3 s).
    s = 5.0
    tri = [(-8, 4), (-8 + s, 4), (-8 + s / 2, 4 + s * math.sqrt(3) / 2)]
    swing = inst("SwingPlatform", "SwingPlatform", (6, 9),
                 sets={"Pivot:TrignometricRotation.AngleLimit": [0, 0, 15],
                       "Pivot:TrignometricRotation.RotationFrequency": [0, 0, 1]})
    return stage([
        obj("Oscillator", (-4, -1), [], [
            obj("Platform_Oscillating", (0, 0), [
                sprite("Platform", 5, size=(2.5, 0.6), mode="Sliced"),
                body(kind="Kinematic"), world.box(2.5, 0.6),
                comp("Movement", xtrans="Sin", XMove=2, XFreq=math.pi / 2,
                     ytrans="simple", ztrans="simple")]),
        ]),
        inst("MovingPlatform", "Platform_Circle", (-12, 6),
             sets={"SpriteRenderer.size": [2.5, 0.6], "BoxCollider2D.size": [2.5, 0.6],
                   "TrignometricMovement.Distance": [1, 1, 0],
                   "TrignometricMovement.MovementFrequency": [math.pi / 2, math.pi / 2, 0],
                   "TrignometricMovement.circular": True}),
        swing,
        # A stickman is narrow and stiff: he would topple off a swing, a crate rides it.
        inst("WoodCrate", "WoodCrate", (6, 9 - 4 + 0.3 + 0.5)),
        enemy("Enemy", 12, GROUND_TOP),
        obj("Runner", (0, 8), [sprite("SpikeBall", 9, size=(0.8, 0.8)),
                               comp("tanmove", Distance=[1, 0, 0],
                                    MovementFrequency=[math.pi / 4, 0, 0])]),
        way_path("Path", tri),
        spike_rider("WayRider", tri[0]),
    ], gap=(-11, -6))


def pit(x0, x1):
    """A gap in the ground from x0 to x1, dark inside, with water flowing at
    the bottom: what falls in meets the level border. In place of the stage's
    whole ground."""
    w = x1 - x0
    return [
        ground_piece("Platform_GroundLeft", -60, x0),
        ground_piece("Platform_GroundRight", x1, 60),
        obj("Pit", ((x0 + x1) / 2, GROUND_TOP - 15), [
            comp("SpriteRenderer", sortingOrder=-50, size=[w, 30], color=[0.2, 0.13, 0.08, 1])]),
        inst("Water", "Pit_Water", ((x0 + x1) / 2, GROUND_TOP - 1.8),
             sets={"SpriteRenderer.size": [w, 1.2]}),
    ]


def spike_rider(name, at):
    rider = spike_ball(name)
    rider["position"] = list(at)
    rider["components"].append(comp("WayMovement"))
    return rider


def build():
    write("scenes", "TestDoor", test_door())
    write("scenes", "TestButton", test_button())
    write("scenes", "TestSpike", test_spike())
    write("scenes", "TestPortal", test_portal())
    write("scenes", "TestRope", test_rope())
    write("scenes", "TestMovers", test_movers())
    write("scenes", "TestBalloonSpikes", test_balloon_spikes())


if __name__ == "__main__":
    build()
