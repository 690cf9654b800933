"""Act 3, Level21 to Level30: balloons with buttons that slide things, and
spike balls. Laid out like levels.py, in the 35.5 x 20 area around the
camera, the HUD's corners and its row of shot buttons (4 < x < 14.9 below
y -6.4) kept clear.

What the act asks, in order: lift a ball into a button on a ceiling (21);
lift the lookout into the button that drops spikes on the others, and keep
the arrow for him (22); lift the right one of two, away from the spikes
that pop balloons (23); carry TNT up beside a room (24); lob a balloon over
an ally so that the enemy slides up a roof into spikes, before the arrow
(25); blow a ball onto a button with a bomb of the right strength (26);
lift the ally off the trapdoor before pressing its button (27); drop a
lifted ball onto a button by popping its balloon (28); send a guard spike
away before lifting into the button it guards (29); all of it in its
order, with no spare balloon (30). The later ones take three shots in
their order. Each button is wired to what it moves by a
dotted cable of its own colour.
"""
import math

from kit import *
from levels import ARCHER_X, GROUND_TOP, archer_on, base, enemy, ally
from mechanisms import BUTTON
from world import sprite, body, box, circle

ACT = 3

# A ball that a tied balloon lifts at a watchable rate: the balloon pulls with
# 392, a ball of 30 weighs 294 (the mass the rules give wooden bodies a
# balloon ties to).
BALL_MASS = 30
BALL = 1.2  # across


def ball(name, x, surface, mass=BALL_MASS, spin_damping=0.2):
    return obj(name, (x, surface + BALL / 2), [sprite("Ball", 9, size=(BALL, BALL)),
                                                body(mass, angular=spin_damping),
                                                circle(BALL / 2, friction=0.6)])


def slab(name, x0, x1, bottom, h=0.8):
    """A stone slab from x0 to x1 whose underside is at `bottom`."""
    return inst("Stone", name, ((x0 + x1) / 2, bottom + h / 2),
                sets={"SpriteRenderer.size": [x1 - x0, h], "BoxCollider2D.size": [x1 - x0, h]})


def column(name, x, bottom, top, w=1.0):
    """A stone column from `bottom` up to `top`."""
    return inst("Stone", name, (x, (bottom + top) / 2),
                sets={"SpriteRenderer.size": [w, top - bottom], "BoxCollider2D.size": [w, top - bottom]})


def gate(name, x, bottom, top, w=0.8, order=2):
    """A stone gate a button slides away: kinematic, drawn behind the stone
    and the ground it slides into. Arrows bounce off it."""
    h = top - bottom
    return obj(name, (x, (bottom + top) / 2), [sprite("Stone", order, size=(w, h), mode="Tiled"),
                                               body(kind="Kinematic"), box(w, h, bounce=0.3)])


def bunker(gate_x, roof, roof_depth=1.0):
    """The bunker at the right holding the act's last enemy: its roof, its
    back wall and the stone gate a button sinks (to `sunk(gate_x, roof)`)."""
    return [slab("Stone_BunkerRoof", gate_x - 0.9, 14.5, roof, roof_depth),
            column("Stone_BunkerBack", 14, GROUND_TOP, roof),
            gate("Stone_Gate", gate_x, GROUND_TOP, roof)]


def sunk(gate_x, roof):
    """Where the bunker's gate goes when its button is pressed: into the ground."""
    return (gate_x, GROUND_TOP - (roof - GROUND_TOP) / 2 - 0.1)


def button(name, x, y, moves, to, ceiling=False):
    """A pressure button whose plate is at y (a floor's surface or a
    ceiling's underside), that slides `moves` to the world point `to`."""
    h = BUTTON[1]
    pos = (x, y - h / 2) if ceiling else (x, y + h / 2)
    return inst("Button", name, pos, rot=180 if ceiling else None, sets={
        "buttonScript.Door": ref(moves, "Transform"), "buttonScript.movePos": [to[0], to[1], 0]})


CABLE = [0.98, 0.78, 0.25, 1]
GUARD = [0.55, 0.85, 1.0, 1]  # a second button's cable


def cable(name, points, color=CABLE):
    """The wire from a button to what it moves: a faint dotted line behind
    everything but the backdrop."""
    dots = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / 0.45))
        dots += [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(n)]
    dots.append(points[-1])
    faded = color[:3] + [0.9]
    return obj(name, (0, 0), [], [
        obj("d%d" % i, p, [sprite("Dot", -20, size=(0.22, 0.22), color=faded)])
        for i, p in enumerate(dots)])


def spike(name, x, y):
    """A spike ball held where it is (kinematic), or slid by a button."""
    return inst("SpikeBall", name, (x, y))


def level(objects, archer=(ARCHER_X, GROUND_TOP)):
    return base(ACT, archer_on(*archer), objects)


def rail(name, start, end, color=(0.28, 0.24, 0.22, 0.9)):
    """The track a spike ball slides along: a dark bar behind it, with a
    stop at the far end."""
    (x0, y0), (x1, y1) = start, end
    d = math.hypot(x1 - x0, y1 - y0)
    return obj(name, ((x0 + x1) / 2, (y0 + y1) / 2), [
        sprite(None, 1, size=(d + 0.4, 0.14), color=list(color))],
        [obj("Stop", (d / 2 + 0.2, 0), [sprite(None, 1, size=(0.16, 0.5), color=list(color))])],
        rot=math.degrees(math.atan2(y1 - y0, x1 - x0)))


HEAD = GROUND_TOP + 2.62  # the height of a standing stickman's head


def spike_rack(name, x, y, xs, drop):
    """Spike balls on short chains from a beam, that a button lowers by
    `drop` onto whoever stands under them (xs: their places, from x)."""
    beam = obj("Beam", (0, 0.9), [sprite(None, 3, size=(max(xs) - min(xs) + 1.6, 0.3),
                                         color=[0.3, 0.26, 0.24, 1])])
    kids = [beam]
    for i, dx in enumerate(xs):
        kids.append(obj("Chain%d" % i, (dx, 0.45), [sprite(None, 2, size=(0.12, 0.9),
                                                           color=[0.3, 0.26, 0.24, 1])]))
        ball_ = spike("SpikeBall%d" % i, dx, 0)
        kids.append(ball_)
    marks = [obj("Mark%d" % i, (dx, -1.3), [sprite("AimArrow", 2, size=(0.6, 0.6),
                                                  color=CABLE[:3] + [0.6])], rot=-90)
             for i, dx in enumerate(xs)]
    return obj(name, (x, y), [], kids), obj(name + "Marks", (x, y), [], marks)


def tnt(name, x, surface, mass=BALL_MASS, damping=0.0):
    # As heavy as the ball, so that a balloon lifts it slowly.
    return inst("TNT", name, (x, surface + 0.75), sets={"Rigidbody2D.mass": mass,
                                                         "Rigidbody2D.linearDamping": damping})


def sloped(name, x0, y0, x1, y1, h=0.7, template="Stone", friction=None):
    """A slab whose underside runs from (x0, y0) to (x1, y1). Without
    friction, a balloon under it slides up to its high end."""
    length = math.hypot(x1 - x0, y1 - y0)
    a = math.atan2(y1 - y0, x1 - x0)
    cx, cy = (x0 + x1) / 2 - math.sin(a) * h / 2, (y0 + y1) / 2 + math.cos(a) * h / 2
    sets = {"SpriteRenderer.size": [length, h], "BoxCollider2D.size": [length, h]}
    if friction is not None:
        sets["BoxCollider2D.friction"] = friction
    return inst(template, name, (cx, cy), rot=math.degrees(a), sets=sets)


def block(name, x0, x1, bottom, top, template="Stone"):
    """A block of stone from x0 to x1 and from `bottom` to `top`."""
    return inst(template, name, ((x0 + x1) / 2, (bottom + top) / 2), sets={
        "SpriteRenderer.size": [x1 - x0, top - bottom], "BoxCollider2D.size": [x1 - x0, top - bottom]})


def floor_spikes(prefix, xs, surface):
    return [spike("%s%d" % (prefix, i), x, surface + 0.62) for i, x in enumerate(xs)]


def roof_with_lips(name, x0, x1, bottom, h=0.8, lip=1.2):
    """A roof with a short lip hanging at each end: a balloon that rises
    under it stays under it."""
    return [slab(name, x0, x1, bottom, h),
            block(name + "LipL", x0, x0 + 0.4, bottom - lip, bottom),
            block(name + "LipR", x1 - 0.4, x1, bottom - lip, bottom)]


def ramp(name, x0, y0, x1, y1, h=0.4, template="Stone"):
    """A slab whose top runs from (x0, y0) to (x1, y1)."""
    length = math.hypot(x1 - x0, y1 - y0)
    a = math.atan2(y1 - y0, x1 - x0)
    cx, cy = (x0 + x1) / 2 + math.sin(a) * h / 2, (y0 + y1) / 2 - math.cos(a) * h / 2
    return inst(template, name, (cx, cy), rot=math.degrees(a),
                sets={"SpriteRenderer.size": [length, h], "BoxCollider2D.size": [length, h]})


def funnel(name, x, surface, width=2.0, rise=0.6):
    """Two ramps either side of a floor button, so that a ball dropped near
    it rolls onto it."""
    half = BUTTON[0] / 2 + 0.05
    return [ramp(name + "L", x - half - width, surface + rise, x - half, surface + 0.05),
            ramp(name + "R", x + half, surface + 0.05, x + half + width, surface + rise)]


def hung_spike(name, x, top, y):
    """A spike ball on a rope from a hook at (x, top), held still at height y."""
    return inst("SpikeSwing", name, (x, top), sets={
        "Pivot:TrignometricRotation.AngleLimit": [0, 0, 0],
        "Pivot/SpikeBall:Transform.localPosition": [0, y - top, 0]})


# ---------------------------------------------------------------- the levels

def level21():
    # The button. The enemy waits in a stone bunker whose gate no arrow gets
    # through. Its button is on the ceiling over a heavy ball: a balloon tied
    # to the ball lifts it, the balloon presses the button, the gate sinks
    # into the ground, and the arrow goes in.
    roof = -2.2
    gate_x = 3.5
    return level([
        ball("Ball", -7, GROUND_TOP),
        slab("Stone_Ceiling", -9.2, -4.8, 1.2),
        button("Button", -7, 1.2, "Stone_Gate", sunk(gate_x, roof),
               ceiling=True),
        cable("Cable", [(-7, 2.0), (-7, 2.6), (gate_x, 2.6), (gate_x, roof + 0.8)]),
        *bunker(gate_x, roof),
        enemy("Enemy", 9, GROUND_TOP),
    ])


def level22():
    # The spike ball. Two enemies wait in a stone vault; spike balls hang
    # over their heads. The button that drops them hangs from a ceiling over
    # a third enemy, a lookout behind a wall: lift him into it with a
    # balloon lobbed over the wall, and up there the arrow reaches him.
    roof = GROUND_TOP + 5.2
    x0, x1 = 2, 15
    rack_y = roof - 1.3
    drop = 2.2
    rack, marks = spike_rack("SpikeRack", 8.5, rack_y, [-2, 2.5], drop)
    return level([
        slab("Stone_Ceiling", -7.2, -2.8, 3.0),
        button("Button", -5, 3.0, "SpikeRack", (8.5, rack_y - drop), ceiling=True),
        cable("Cable", [(-5, 3.8), (-5, 4.6), (8.5, 4.6), (8.5, roof + 0.8)]),
        enemy("EnemyLookout", -5, GROUND_TOP),
        column("Stone_Wall", -7.3, GROUND_TOP, GROUND_TOP + 3.4, w=0.8),
        slab("Stone_VaultRoof", x0 - 0.5, x1 + 0.5, roof, 0.8),
        column("Stone_VaultLeft", x0, GROUND_TOP, roof),
        column("Stone_VaultRight", x1, GROUND_TOP, roof),
        marks, rack,
        enemy("Enemy1", 6.5, GROUND_TOP),
        enemy("Enemy2", 11, GROUND_TOP),
    ])


def level23():
    # Who is in the way. The enemy stands right behind an ally under a high
    # stone roof: every arrow at him meets the ally first. A balloon lifts
    # either of them up to the roof, out of the other's way; the spike ball
    # hanging over the ally pops any balloon that carries him up.
    roof = 5.0
    return level([
        slab("Stone_Roof", -7, 9, roof, 1.0),
        ally("Ally", 0, GROUND_TOP),
        enemy("Enemy", 2.2, GROUND_TOP),
        spike("SpikeBall", 0, roof - 0.8),
    ])


def level24():
    # TNT on a balloon. Two enemies shelter in a stone room on a high ledge,
    # by a crate of TNT that no arrow reaches. Another crate lies on the
    # ground below, too far for its blast: a balloon tied to it rises, slides
    # up the sloping eave into the corner by the room's wall and holds the
    # crate there, beside the wall, for the arrow. Its blast sets off the
    # crate in the room.
    ledge = 0.0
    roof = ledge + 5.6
    wall_x = 7.0
    return level([
        # Damped, so that it stops swinging under its balloon.
        tnt("TNT", 6.0, GROUND_TOP, mass=20, damping=0.5),
        inst("Stone", "Stone_Ledge", (11.3, (ledge + GROUND_TOP) / 2), sets={
            "SpriteRenderer.size": [9, ledge - GROUND_TOP], "BoxCollider2D.size": [9, ledge - GROUND_TOP]}),
        column("Stone_RoomWall", wall_x, ledge, roof, w=0.5),
        slab("Stone_RoomRoof", wall_x - 0.25, 15.6, roof, 0.8),
        sloped("Stone_Eave", 0.5, roof - (wall_x - 0.75) * math.tan(math.radians(25)), wall_x - 0.25,
               roof + 0.05, friction=0.0),
        inst("TNT", "TNT_Room", (8.1, ledge + 0.75)),
        enemy("Enemy1", 9.5, ledge),
        enemy("Enemy2", 10.9, ledge),
    ])


def level25():
    # Up the slope into the spikes. Two enemies and an ally stand under a
    # long roof that rises to the right, where a spike ball hangs. A balloon
    # under the roof slides up it and drags what it carries into the spikes.
    # The near enemy an arrow can reach; the far one hides behind the ally,
    # and only a balloon lobbed over the ally's head takes him up the roof.
    x0, y0 = -3.0, 0.2
    x1 = 11.5
    slope = math.radians(20)
    y1 = y0 + (x1 - x0) * math.tan(slope)
    spike_x = 10.0
    under = y0 + (spike_x - x0) * math.tan(slope) - 0.05
    return level([
        sloped("WoodPlatform_Roof", x0, y0, x1, y1, h=0.5, template="WoodPlatform", friction=0.0),
        hung_spike("SpikeBall", spike_x, under, under - 3.4),
        enemy("Enemy1", 0.0, GROUND_TOP),
        ally("Ally", 3.0, GROUND_TOP),
        enemy("Enemy2", 7.6, GROUND_TOP),
    ], archer=(-9.0, GROUND_TOP))


def level26():
    # The bomb's push. The gate's button lies on the ground between two
    # ramps; a ball rests on a shelf above it. A bomb that lands behind the
    # ball blows it off the shelf against the stone beyond, and it drops on
    # the button; one that lands in front blows it the other way. Behind
    # the gate, a crate of TNT for the arrow, under everything.
    shelf = -1.5
    edge = 1.5
    under = edge + 1.2  # the button's middle
    roof = -2.2
    gate_x = 5.5
    return level([
        slab("Stone_Shelf", -3.5, edge, shelf - 0.8),
        ball("Ball", edge - 0.8, shelf, mass=12),
        block("Stone_Stop", under + 1.1, under + 1.7, -3.2, 0.6),
        button("Button", under, GROUND_TOP, "Stone_Gate",
               sunk(gate_x, roof)),
        *funnel("Stone_Funnel", under, GROUND_TOP, width=1.2, rise=0.5),
        cable("Cable", [(under + 0.8, GROUND_TOP + 0.2), (gate_x - 0.4, GROUND_TOP + 0.2)]),
        # Thick, so that no bomb on it reaches them.
        *bunker(gate_x, roof, roof_depth=2.6),
        # Beyond a bomb's reach from the gate's foot.
        tnt("TNT", 9.6, GROUND_TOP, mass=3),
        enemy("Enemy1", 11.3, GROUND_TOP),
        enemy("Enemy2", 12.6, GROUND_TOP),
    ])


def level27():
    # The trapdoor. Two enemies stand on a stone bridge over a bed of spike
    # balls, an ally in front of them, in the way of every arrow. The button
    # that drops the bridge hangs over a ball: pressed now, it drops the ally
    # onto the spikes too. Lift him up under the high roof first.
    deck = -1.5
    x0, x1 = 0.0, 7.0  # the bridge
    roof = 6.2
    return level([
        ball("Ball", -7.5, GROUND_TOP),
        slab("Stone_Ceiling", -9.7, -5.3, 0.5),
        # Down into the ground, out from under their feet.
        button("Button", -7.5, 0.5, "Stone_Bridge", ((x0 + x1) / 2, GROUND_TOP - 0.6),
               ceiling=True),
        cable("Cable", [(-7.5, 1.3), (-7.5, 1.9), (-2.5, 1.9), (-2.5, deck - 1.2), (x0, deck - 1.2)]),
        block("Stone_PillarLeft", x0 - 1.2, x0, GROUND_TOP, deck),
        obj("Stone_Bridge", ((x0 + x1) / 2, deck - 0.4), [
            sprite("Stone", 2, size=(x1 - x0, 0.8), mode="Tiled"),
            body(kind="Kinematic"), box(x1 - x0, 0.8)]),
        block("Stone_PillarRight", x1, 15.5, GROUND_TOP, deck),
        *roof_with_lips("Stone_Roof", x0 - 1.5, x1 + 1.5, roof),
        *floor_spikes("SpikeBall", [x0 + 1.0, (x0 + x1) / 2, x1 - 1.0], GROUND_TOP),
        ally("Ally", x0 + 1.0, deck),
        enemy("Enemy1", (x0 + x1) / 2 + 0.2, deck),
        enemy("Enemy2", x1 - 1.2, deck),
    ])


def level28():
    # Pop it where it counts. The enemy waits behind a gate; its button is
    # on the floor. A ball lies far from it, under a sloping ceiling: lifted,
    # it rides up the slope and stops over the button. Then an arrow through
    # the balloon drops the ball on it, and the last arrow goes in.
    corner = -3.0
    low, high = -0.8, 2.0
    roof = -2.2
    gate_x = 3.5
    under = corner - 1.3
    return level([
        # It must not spin: a spinning ball winds its balloon's string round
        # itself and rolls along the ground to the button.
        ball("Ball", -9.5, GROUND_TOP, spin_damping=5.0),
        sloped("Stone_Slope", -12.5, low, corner, high, friction=0.0),
        block("Stone_Corner", corner, corner + 0.6, high - 2.6, high + 0.7),
        button("Button", under, GROUND_TOP, "Stone_Gate",
               sunk(gate_x, roof)),
        *funnel("Stone_Funnel", under, GROUND_TOP),
        cable("Cable", [(under + 0.8, GROUND_TOP + 0.2), (gate_x - 0.4, GROUND_TOP + 0.2)]),
        *bunker(gate_x, roof),
        enemy("Enemy", 9, GROUND_TOP),
    ])


def level29():
    # The guard. The gate's button hangs over a ball, but a spike ball
    # guards it: a balloon rising there pops. A second button, over a
    # lookout, sends the guard along its rail, and the lookout lifted into
    # it is the one the guard runs into. Then the ball, then the arrow.
    c = 2.0
    guard_y = -2.2
    ball_x, look_x = -9.5, -4.5
    roof = -2.2
    gate_x = 3.5
    return level([
        ball("Ball", ball_x, GROUND_TOP),
        enemy("EnemyLookout", look_x, GROUND_TOP),
        slab("Stone_Ceiling", -11.5, -2.3, c),
        button("ButtonGate", ball_x, c, "Stone_Gate",
               sunk(gate_x, roof), ceiling=True),
        button("ButtonGuard", look_x, c, "SpikeBall_Guard", (-1.8, guard_y), ceiling=True),
        cable("CableGate", [(ball_x, c + 0.8), (ball_x, c + 1.5), (gate_x, c + 1.5), (gate_x, roof + 0.8)]),
        cable("CableGuard", [(look_x, c + 0.8), (look_x, c + 1.0), (-10.8, c + 1.0), (-10.8, guard_y),
                             (ball_x - 0.7, guard_y)], color=GUARD),
        rail("Rail", (ball_x, guard_y), (-1.8, guard_y)),
        spike("SpikeBall_Guard", ball_x, guard_y),
        *bunker(gate_x, roof),
        enemy("Enemy", 9, GROUND_TOP),
    ])


def level30():
    # Act 3's last level: everything in its order. An ally and two enemies
    # stand on the trapdoor over the spikes; its button hangs over a ball,
    # guarded by a spike ball; the guard's button hangs over a lookout. Send
    # the guard into the lookout, lift the ally up under the roof, and only
    # then the ball into its button. Three balloons, no spare.
    c = 2.0
    guard_y = -2.2
    ball_x, look_x = -10.5, -6.0
    deck = -1.5
    x0, x1 = 2.0, 8.0
    roof = 6.2
    return level([
        ball("Ball", ball_x, GROUND_TOP),
        enemy("EnemyLookout", look_x, GROUND_TOP),
        slab("Stone_Ceiling", -12.5, -3.8, c),
        button("ButtonBridge", ball_x, c, "Stone_Bridge", ((x0 + x1) / 2, GROUND_TOP - 0.6),
               ceiling=True),
        button("ButtonGuard", look_x, c, "SpikeBall_Guard", (-3.0, guard_y), ceiling=True),
        cable("CableBridge", [(ball_x, c + 0.8), (ball_x, c + 1.5), (0.0, c + 1.5), (0.0, deck - 1.2),
                              (x0, deck - 1.2)]),
        cable("CableGuard", [(look_x, c + 0.8), (look_x, c + 1.0), (-11.8, c + 1.0),
                             (-11.8, guard_y), (ball_x - 0.7, guard_y)], color=GUARD),
        rail("Rail", (ball_x, guard_y), (-3.0, guard_y)),
        spike("SpikeBall_Guard", ball_x, guard_y),
        block("Stone_PillarLeft", x0 - 1.2, x0, GROUND_TOP, deck),
        obj("Stone_Bridge", ((x0 + x1) / 2, deck - 0.4), [
            sprite("Stone", 2, size=(x1 - x0, 0.8), mode="Tiled"),
            body(kind="Kinematic"), box(x1 - x0, 0.8)]),
        block("Stone_PillarRight", x1, 15.5, GROUND_TOP, deck),
        *roof_with_lips("Stone_Roof", x0 - 1.5, x1 + 1.5, roof),
        *floor_spikes("SpikeBall", [x0 + 1.0, (x0 + x1) / 2, x1 - 1.0], GROUND_TOP),
        ally("Ally", x0 + 1.0, deck),
        enemy("Enemy1", (x0 + x1) / 2 + 0.2, deck),
        enemy("Enemy2", x1 - 1.2, deck),
    ])


# The level table's rows of this act (level_table.py writes them).


ROWS = {
    21: dict(arrows=1, balloons=2, info="act 3: a balloon lifts a ball into a button"),
    22: dict(arrows=1, balloons=2, info="act 3: a button sends a spike ball along its track"),
    23: dict(arrows=1, balloons=2, info="act 3: lift the one in the way"),
    24: dict(arrows=1, balloons=2, info="act 3: TNT on a balloon"),
    25: dict(arrows=1, balloons=2, info="act 3: up the slope into the spikes"),
    26: dict(arrows=1, bombs=1, info="act 3: the bomb pushes the ball down the chute"),
    27: dict(arrows=1, balloons=3, info="act 3: lift the ally off the trapdoor"),
    28: dict(arrows=2, balloons=1, info="act 3: pop the balloon over the button"),
    29: dict(arrows=1, balloons=2, info="act 3: send the guard away first"),
    30: dict(arrows=1, balloons=3, info="act 3 finale: guard, ally, trapdoor in order"),
}


def build():
    for n in range(21, 31):
        write("scenes", "Level%d" % n, globals()["level%d" % n]())


if __name__ == "__main__":
    build()
