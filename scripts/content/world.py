"""Templates of the level world: the archer, shots, stickmen, blocks, effects.

World units are metres (LEVELS.md): a level is designed in a 36 x 20 view, a
stickman is about 3 tall, an arrow 1.8 long, icons 1.5 or more across. Shot
masses keep the preview honest.
"""
from kit import *

ARROW_MASS = 102.4 / 60  # its own impulse of 100 plus the controller's force = 60 units/s


def sprite(picture, order=0, size=None, color=None, mode=None):
    c = comp("SpriteRenderer", sortingOrder=order)
    if picture:
        c["picture"] = picture
    if size:
        c["size"] = list(size)
    if color:
        c["color"] = color
    if mode:
        c["drawMode"] = mode
    return c


def body(mass=1.0, kind="Dynamic", gravity=1.0, bullet=False, damping=0.0, angular=0.05,
         simulated=True, fixed=False):
    c = comp("Rigidbody2D", bodyType=kind, mass=mass, gravityScale=gravity,
             linearDamping=damping, angularDamping=angular)
    if bullet:
        c["bullet"] = True
    if not simulated:
        c["simulated"] = False
    if fixed:
        c["fixedRotation"] = True
    return c


def box(w, h, trigger=False, offset=None, friction=0.6, bounce=0.0):
    c = comp("BoxCollider2D", size=[w, h], friction=friction, bounciness=bounce)
    if trigger:
        c["isTrigger"] = True
    if offset:
        c["offset"] = list(offset)
    return c


def circle(r, trigger=False, friction=0.6, bounce=0.0):
    c = comp("CircleCollider2D", radius=r, friction=friction, bounciness=bounce)
    if trigger:
        c["isTrigger"] = True
    return c


def hinge(connected, anchor, connected_anchor, limit=4):
    return comp("HingeJoint2D", connectedBody=connected, anchor=list(anchor),
                connectedAnchor=list(connected_anchor), autoConfigureConnectedAnchor=False,
                useLimits=True, lowerAngle=-limit, upperAngle=limit)


# ---------------------------------------------------------------- shots and dots

def dot():
    # Scale 8, so that each of the 14 dots is 4/14 smaller than the one before
    # and the last is still half the first: 0.48 down to 0.26 across.
    return obj("Dot", (0, 0), [sprite("Dot", 40, size=(0.06, 0.06)),
                               body(ARROW_MASS, kind="Kinematic", simulated=False)],
               scale=[8, 8, 8], layer="Dots")


ARROW_LENGTH = 1.8


def trail():
    # The first child of a shot: a glow at the fletching and the streak it
    # leaves; the arrow puts both out on its first contact.
    return obj("Trail", (-ARROW_LENGTH / 2 + 0.1, 0), [
        sprite("Spark", 19, size=(0.6, 0.22), color=[1, 1, 0.8, 0.7]),
        comp("TrailRenderer", time=0.12, startWidth=0.24, endWidth=0.02,
             startColor=[1, 1, 0.92, 0.75], endColor=[1, 1, 1, 0], sortingOrder=18),
    ])


def impact_sound(arrow_name):
    # Knocks, thuds and clinks where the shot lands (ImpactSound).
    return [comp("AudioSource"), comp("ImpactSound", source=ref(".", "AudioSource"))]


def arrow(name="Arrow", tag=None):
    return obj(name, (0, 0), [
        sprite("Arrow", 20, size=(ARROW_LENGTH, 0.36)),
        body(ARROW_MASS, bullet=True, angular=0.5),
        box(ARROW_LENGTH, 0.14, friction=0.4),
        comp("ArrowScript", BloodEffect={"template": "BloodEffect"},
             BaloonPopEffect={"template": "PopEffect"}),
    ] + impact_sound(name), [trail()], tag=tag, layer="Shot")


def effect(name, picture, count, speed, life, start_size, end_size, start_color, end_color,
           gravity=0.0, spread=360):
    # ParticleEffect removes every copy 1 s after it appears: the particles must be gone by then.
    assert life <= 1.0, name + ": particles outlive the effect's 1 s"
    return obj(name, (0, 0), [comp("ParticleSystem", picture=picture, count=count,
                                   lifetime=life, speedMin=speed * 0.4, speedMax=speed,
                                   angle=90, spread=spread, gravity=gravity,
                                   startSize=start_size, endSize=end_size,
                                   startColor=start_color, endColor=end_color,
                                   playOnEnable=True, sortingOrder=30),
                              comp("ParticleEffect")])


# ---------------------------------------------------------------- the archer

# The archer stands with his feet ARCHER_UP below his root; the aim pivot is
# his bow shoulder. The bow and the nocked arrow turn with the aim.
ARCHER_UP = 1.3
ARCHER_PIVOT = (0.12, 0.68)
BOW_X = 0.86          # the grip, along the aim from the shoulder
STRING_X = -0.275     # the string's rest line, from the grip
NOCK_REST = BOW_X + STRING_X + ARROW_LENGTH / 2  # the nocked arrow's centre at no pull


def archer():
    pivot = ARCHER_PIVOT
    aim = obj("Aim", pivot, [
        comp("PlayerController",
             LineObject={"template": "Dot"}, LineBombObject={"template": "Dot"},
             LineSphereObject={"template": "Dot"},
             ArrowPrefab={"template": "Arrow"}, BaloonPrefab={"template": "Sphere"},
             Granade={"template": "Bomb"}, UltraKnife={"template": "UltraKnife"},
             touchCircleBegin="TouchBegin", touchCircleEnd="TouchEnd",
             aimObject="Aim", transformForArrow=ref("Aim/ArrowPoint", "Transform"),
             bowBody="Bow", Aiming="Aim/Aiming", ForceShow="Power/Bar",
             head="Head", dotsParent="Dots", helpDotsParent="HelpDots"),
    ], [
        obj("ArrowPoint", (0, 0)),
        obj("Aiming", (0, 0), [], [
            obj("Chevron", (3.0, 0), [sprite("AimArrow", 8, size=(1.0, 1.0),
                                             color=[1, 1, 1, 0.85])]),
        ], active=False),
    ])
    # The bow turns about the shoulder: the controller gives it the aim from
    # the second held frame on; the arm, the string and the nocked arrow go with it.
    bow = obj("Bow", pivot, [], [
        obj("FrontArm", (0.42, 0), [sprite("ArcherArm", 7, size=(0.84, 0.24))]),
        obj("Limb", (BOW_X, 0), [sprite("BowLimb", 5, size=(0.6, 1.74)),
                                 comp("LineRenderer", useWorldSpace=False, startWidth=0.04,
                                      endWidth=0.04, color=[0.96, 0.93, 0.85, 1], sortingOrder=4)]),
        obj("Nock", (NOCK_REST, 0), [sprite("Arrow", 6, size=(ARROW_LENGTH, 0.36))], active=False),
    ])
    figure = obj("Figure", (0, 0), [], [
        # The legs' tops sit inside the tunic, so he stands in one piece.
        obj("LegL", (-0.1, -0.68), [sprite("ArcherLeg", 3, size=(0.26, 1.26))], rot=-5),
        obj("LegR", (0.1, -0.68), [sprite("ArcherLeg", 3, size=(0.26, 1.26))], rot=5),
        obj("Torso", (0, 0.3), [sprite("ArcherBody", 4, size=(0.5, 1.2))]),
    ])
    # Above his head, level whatever the aim: how hard the bow is drawn.
    power = obj("Power", (0, 2.15), [sprite("PowerFrame", 30, size=(1.8, 0.32))], [
        obj("Bar", (-0.82, 0), [sprite("PowerFill", 31, size=(1.64, 0.18))], scale=[0, 1, 1]),
    ], active=False)
    return obj("Player", (0, 0), [
        comp("BowDraw", controller=ref("Aim", "PlayerController"), nockedArrow="Bow/Nock",
             bowString=ref("Bow/Limb", "LineRenderer"), bowLimb=ref("Bow/Limb", "SpriteRenderer"),
             restPicture="Bow", drawnPicture="BowLimb", powerMeter="Power",
             powerFill=ref("Power/Bar", "SpriteRenderer"), arrowRestX=NOCK_REST,
             stringX=STRING_X, stringHalfLength=0.78, pull=0.9),
    ], [
        figure,
        obj("Head", (0, 1.3), [sprite("ArcherHead", 6, size=(0.96, 0.74))]),
        bow,
        aim,
        power,
        obj("Dots", pivot),
        obj("HelpDots", pivot),
        obj("TouchBegin", (0, 0), [sprite("TouchMarker", 50, size=(1.2, 1.2),
                                          color=[1, 1, 1, 0.85])], active=False),
        obj("TouchEnd", (0, 0), [sprite("TouchMarker", 50, size=(0.85, 0.85),
                                        color=[1, 1, 1, 1]),
                                 comp("LineRenderer", useWorldSpace=True, startWidth=0.14,
                                      endWidth=0.06, color=[1, 1, 1, 0.55], sortingOrder=49),
                                 comp("TouchLine", **{"from": "TouchBegin"})],
            active=False),
    ], layer="Player")


# ---------------------------------------------------------------- stickmen

STICKMAN = 1.25  # parts are laid out at 2.4 tall and scaled to about 3
STICKMAN_UP = 1.34  # the root sits this far above the surface the feet stand on
# A tied balloon pulls up with 20 times its weight (2 x 20 x 9.81 = 392 N): a
# stickman of about 30 rises from it at about 3 units/s^2, slowly enough to
# watch. Hits set velocities and falls ignore mass, so only the ratios matter
# to them.
STICKMAN_MASS = 9
STICKMAN_TOTAL = 3.3 * STICKMAN_MASS  # the six parts' shares below, summed


def stickman(prefix, root_comps, tint=None):
    """Head, torso, arms and legs as bodies joined to the torso by hinges."""
    k = STICKMAN
    def v(x, y):
        return (x * k, y * k)
    def part(name, pic, pos, size, mass, shape, joint=None, rot=0):
        comps = [sprite(prefix + pic, 12, size=v(*size), color=tint),
                 body(mass * STICKMAN_MASS, angular=0.2), shape]
        if joint:
            comps.append(joint)
        return obj(prefix_name + name, v(*pos), comps, rot=rot)
    def j(anchor, connected, limit=4):
        return hinge(torso, v(*anchor), v(*connected), limit)
    prefix_name = "Char" if prefix == "Enemy" else "Allie"
    torso = "%sTorso" % prefix_name
    parts = [
        part("Torso", "Torso", (0, 0.25), (0.34, 0.95), 1.4, box(0.3 * k, 0.9 * k)),
        part("Head", "Head", (0, 1.0), (0.62, 0.62), 0.5, circle(0.29 * k),
             j((0, -0.28), (0, 0.45))),
        part("ArmL", "UpperArm", (-0.24, 0.3), (0.2, 0.75), 0.25, box(0.16 * k, 0.7 * k),
             j((0, 0.3), (-0.1, 0.35), 10), rot=-12),
        part("ArmR", "UpperArm", (0.24, 0.3), (0.2, 0.75), 0.25, box(0.16 * k, 0.7 * k),
             j((0, 0.3), (0.1, 0.35), 10), rot=12),
        # The hips sit wider apart than a leg is thick: legs that overlap at the
        # top push against their joints for ever and the stickman never sleeps.
        part("LegL", "Thigh", (-0.16, -0.62), (0.22, 0.9), 0.45, box(0.18 * k, 0.86 * k),
             j((0, 0.4), (-0.1, -0.42)), rot=-9),
        part("LegR", "Thigh", (0.16, -0.62), (0.22, 0.9), 0.45, box(0.18 * k, 0.86 * k),
             j((0, 0.4), (0.1, -0.42)), rot=9),
    ]
    return obj(prefix_name == "Char" and "Enemy" or "Ally", (0, 0), root_comps, parts)


def enemy():
    return stickman("Enemy", [comp("EnemyScript")])


def ally():
    return stickman("Ally", [])


# ---------------------------------------------------------------- level objects

def block(name, picture, w, h, dynamic=False, mass=1.0, bounce=0.0, mode="Tiled", order=5):
    comps = [sprite(picture, order, size=(w, h), mode=mode),
             body(mass) if dynamic else body(kind="Static"),
             box(w, h, bounce=bounce)]
    return obj(name, (0, 0), comps)


GROUND_WIDTH = 120  # past the view's sides on any window up to about 6:1
SOIL_DEPTH = 30     # below the view's bottom on windows up to portrait shapes


def ground():
    # One wide static body whose top is the surface; a grass strip on top of
    # plain soil that runs deep enough to reach the bottom of tall windows.
    return ground_strip("Platform_Ground", GROUND_WIDTH)


def ground_strip(name, w, pos=(0, 0)):
    return obj(name, pos, [body(kind="Static"), box(w, 5, friction=0.8)], [
        obj("Soil", (0, 1.5 - SOIL_DEPTH / 2), [sprite(None, 3, size=(w, SOIL_DEPTH),
                                                       color=[0.45, 0.29, 0.16, 1])]),
        obj("Grass", (0, 1.9), [sprite("Ground", 4, size=(w, 1.2), mode="Tiled")]),
    ])


def border():
    # The kill zone around the level: wide trigger strips just outside the
    # designed area (36 x 20) and below what a 4:3 window shows.
    strip = lambda n, pos, w, h: obj(n, pos, [box(w, h, trigger=True)])
    return obj("Border", (0, 0), [body(kind="Static"), comp("BorderScript")], [
        strip("BorderBottom", (0, -16.5), 120, 5),
        strip("BorderLeft", (-25, 0), 4, 80),
        strip("BorderRight", (25, 0), 4, 80),
        # Above what a 4:3 window shows: where balloons carry enemies off.
        strip("BorderTop", (0, 16), 120, 5),
    ])


def fruit(name, picture):
    return obj(name, (0, 0), [sprite(picture, 10, size=(1.0, 1.0)), body(kind="Static"),
                              circle(0.8, trigger=True)])


def relauncher(name, comp_type, picture, field):
    # 1.9 across: readable at a glance, and deep enough for an arrow's trigger.
    return obj(name, (0, 0), [sprite(picture, 10, size=(1.9, 1.9)), body(kind="Static"),
                              circle(0.95, trigger=True), comp(comp_type, **{field: {"template": "Arrow"}})])


def sound_control():
    src = lambda n, clip: obj(n, (0, 0), [comp("AudioSource", clip=clip)])
    return obj("SoundControl", (0, 0), [comp("SoundControl",
                                             FruitSound=ref("Fruit", "AudioSource"),
                                             RagdollHitSound=ref("RagdollHit", "AudioSource"),
                                             ShootSound=ref("Shoot", "AudioSource"),
                                             ObjectHitSound=ref("ObjectHit", "AudioSource"),
                                             ExplosionSound=ref("Explosion", "AudioSource")),
                                        # The act's music, unless muted on the pause screen.
                                        comp("MusicPlayer")], [
        src("Fruit", "FruitSound"), src("RagdollHit", "RagdollHitSound"),
        src("Shoot", "ShootSound"), src("ObjectHit", "ObjectHitSound"),
        src("Explosion", "ExplosionSound"),
    ])


def arrow2():
    # The simpler arrow: it counts one arrow on its first wall or crate.
    return obj("Arrow2", (0, 0), [
        sprite("Arrow", 20, size=(ARROW_LENGTH, 0.36)),
        body(ARROW_MASS, bullet=True, angular=0.5),
        box(ARROW_LENGTH, 0.14, friction=0.4),
        comp("Arrow2"),
    ] + impact_sound("Arrow2"), [trail()], layer="Shot")


WHEEL_RADIUS = 1.2


def wheel():
    # Spins on an axle fixed in the world where it is placed.
    r = WHEEL_RADIUS
    return obj("Wheel", (0, 0), [sprite("Wheel", 8, size=(2 * r, 2 * r)), body(3, angular=0.1),
                                 circle(r, friction=0.8),
                                 comp("HingeJoint2D", anchor=[0, 0], autoConfigureConnectedAnchor=True)])


ROPE_WIDTH = 0.168  # the rope picture repeats every 2.5 widths: once per link
# A rope stretched between a hook and a heavy load hums like a string: light
# pieces pulled by the joints at both ends, never still enough to sleep.
# Drag of this much calms it in about a second.
ROPE_DAMPING = 2.0
# The hook's grip on a load, as a share of the load's weight: enough to stop
# a sway of a centimetre or two (which would otherwise go on for most of a
# minute), far too little to hold back a swing that a hit or a blast starts.
ROPE_GRIP = 0.005
GRAVITY = 9.81  # the physics world's


def rope(links=8, link=0.42, prefix="", mass=0.08):
    """A rope hanging from a fixed hook. Every piece is a direct child of the
    rope's root and named "rope", so an arrow that touches one removes the
    whole rope; whatever hangs from the last piece then falls.

    A piece's origin is its lower end, where the next one hangs; each draws
    itself as a length of rope up to the end above it (RopeScript), so the
    pieces read as one rope however they swing."""
    def drawn(upper):
        return [comp("LineRenderer", useWorldSpace=False, inParentSpace=True,
                     startWidth=ROPE_WIDTH, endWidth=ROPE_WIDTH, picture="Rope",
                     textureMode="Tile", sortingOrder=7),
                comp("RopeScript", pos=ref(prefix + upper, "Transform"))]
    hook = obj("Hook", (0, -0.15), [body(kind="Static"), box(0.5, 0.3, offset=(0, 0.25))], [
        obj("Plate", (0, 0.13), [sprite("RopeHook", 8, size=(0.8, 0.6))]),  # ring round the end
    ])
    pieces = [hook]
    # Pieces lie along their own x axis, turned to hang down; the end above is at -link.
    for i in range(links):
        upper = "Hook" if i == 0 else "rope_%d" % (i - 1)
        pieces.append(obj("rope_%d" % i, (0, -0.15 - (i + 1) * link), [
            body(mass, angular=0.3, damping=ROPE_DAMPING),
            box(link, 0.1, offset=(-link / 2, 0), friction=0.2),
            comp("HingeJoint2D", connectedBody=prefix + upper, anchor=[-link, 0],
                 connectedAnchor=[0, 0], autoConfigureConnectedAnchor=False,
                 useLimits=False),
        ] + drawn(upper), rot=-90))
    return obj("Rope", (0, 0), [], pieces)


def tie(rope_obj, target, target_anchor, load, grip=ROPE_GRIP):
    """Ties a body to the lower end of a rope: a second hinge on its last piece.

    The hook holds the body's weight through a rope joint of the rope's
    length: the light pieces alone cannot hold a heavy stickman (a chain of
    bodies far lighter than its load stretches, shakes and never rests).
    It also grips the body with friction of `grip` times the weight of
    `load` (the mass that hangs on the rope, riders included): the pieces are
    too light to slow what hangs on them, so without it a load sways for a
    minute. The joints are on the hook, so cutting the rope removes them too."""
    if not load or load <= 0:
        raise ValueError("tie: the mass hanging on the rope to %s is needed" % target["ref"])
    last = rope_obj["children"][-1]
    last["components"].append(comp("HingeJoint2D", connectedBody=target, anchor=[0, 0],
                                   connectedAnchor=list(target_anchor),
                                   autoConfigureConnectedAnchor=False, useLimits=False))
    hook = rope_obj["children"][0]
    length = hook["position"][1] - last["position"][1]  # the pieces end to end
    hook["components"].append(comp("DistanceJoint2D", connectedBody=target,
                                   anchor=[0, 0], connectedAnchor=list(target_anchor),
                                   autoConfigureConnectedAnchor=False,
                                   autoConfigureDistance=False, distance=round(length, 4),
                                   maxDistanceOnly=True))
    force = round(grip * load * GRAVITY, 3)
    hook["components"].append(comp("FrictionJoint2D", connectedBody=target, anchor=[0, 0],
                                   connectedAnchor=list(target_anchor),
                                   autoConfigureConnectedAnchor=False, maxForce=force,
                                   maxTorque=force))  # and on turning, as if a unit off


def build():
    write("templates", "Dot", dot())
    write("templates", "Arrow", arrow())
    write("templates", "UltraArrow", arrow("UltraArrow", tag="Ultra"))
    write("templates", "Player", archer())
    write("templates", "Enemy", enemy())
    write("templates", "Ally", ally())
    write("templates", "SoundControl", sound_control())
    write("templates", "Border", border())
    write("templates", "Ground", ground())
    write("templates", "Arrow2", arrow2())
    write("templates", "Wheel", wheel())
    write("templates", "Rope", rope())
    write("templates", "BloodEffect", effect("BloodEffect", "Blood", 18, 6, 0.7, 0.4, 0.08,
                                             [0.8, 0.05, 0.05, 1], [0.5, 0, 0, 0], gravity=-9.8))
    write("templates", "PopEffect", effect("PopEffect", "Pop", 8, 3, 0.4, 0.6, 0.1,
                                           [1, 0.3, 0.3, 1], [1, 1, 1, 0]))
    write("templates", "Platform", block("Platform", "Platform", 4, 0.6, mode="Sliced"))
    write("templates", "WoodPlatform", block("WoodPlatform", "WoodPlank", 4, 0.5, mode="Sliced"))
    write("templates", "Wall", block("Wall", "Wall", 1, 4))
    write("templates", "Stone", block("Stone", "Stone", 1, 1, bounce=0.3))
    write("templates", "WoodCrate", block("WoodCrate", "WoodCrate", 1, 1, dynamic=True, mass=2, mode="Simple"))
    write("templates", "Apple", fruit("Obstacle_Apple", "Apple"))
    write("templates", "ArrowShoot", relauncher("Relauncher", "ArrowShoot", "Relauncher", "Arrowprefab"))
    write("templates", "Extraarrows", relauncher("ExtraArrow", "Extraarrows", "ExtraArrow", "ArrowPrefab"))


if __name__ == "__main__":
    build()
