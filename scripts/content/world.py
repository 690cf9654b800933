"""Templates of the level world: the archer, shots, stickmen, blocks, effects.

World units are metres (LEVELS.md): the camera shows 48 x 27, a stickman is
about 2.5 tall, an arrow 1.5 long. Shot masses keep the preview honest.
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
    # Scale 4 so that each of the 14 dots can be 4/14 smaller than the one before.
    return obj("Dot", (0, 0), [sprite("Dot", 40, size=(0.1, 0.1), color=[1, 1, 1, 0.9]),
                               body(ARROW_MASS, kind="Kinematic", simulated=False)],
               scale=[4, 4, 4], layer="Dots")


def arrow(name="Arrow", tag=None):
    glow = obj("Trail", (-0.55, 0), [sprite("Spark", 19, size=(0.5, 0.18),
                                             color=[1, 1, 0.8, 0.7])])
    return obj(name, (0, 0), [
        sprite("Arrow", 20, size=(1.5, 0.3)),
        body(ARROW_MASS, bullet=True, angular=0.5),
        box(1.5, 0.12, friction=0.4),
        comp("ArrowScript", BloodEffect={"template": "BloodEffect"},
             BaloonPopEffect={"template": "PopEffect"}),
    ], [glow], tag=tag, layer="Shot")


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

def archer():
    pivot = (0.35, 0.55)  # the shoulder: aim pivot and arrow point
    aim = obj("Aim", pivot, [
        comp("PlayerController",
             LineObject={"template": "Dot"}, LineBombObject={"template": "Dot"},
             LineSphereObject={"template": "Dot"},
             # The balloon and bomb shots come with their own behaviours; until
             # then those buttons fire nothing.
             ArrowPrefab={"template": "Arrow"}, UltraKnife={"template": "UltraArrow"},
             touchCircleBegin="TouchBegin", touchCircleEnd="TouchEnd",
             aimObject="Aim", transformForArrow=ref("Aim/ArrowPoint", "Transform"),
             bowBody="Bow", Aiming="Aim/Aiming", ForceShow="Aim/Aiming/Power/Bar",
             head="Head", dotsParent="Dots", helpDotsParent="HelpDots"),
    ], [
        obj("ArrowPoint", (0, 0)),
        obj("Aiming", (0, 0), [], [
            obj("Chevron", (2.2, 0), [sprite("AimArrow", 8, size=(1.2, 0.6),
                                             color=[1, 1, 1, 0.8])]),
            # Behind the shoulder along the shot: it reads as the pull at any angle.
            obj("Power", (-1.7, 0), [sprite("ProgressBarBack", 7, size=(1.6, 0.22))], [
                obj("Bar", (-0.78, 0), [sprite("PowerBar", 8, size=(1.56, 0.16))],
                    scale=[0, 1, 1]),
            ]),
        ], active=False),
    ])
    figure = obj("Figure", (0, 0), [], [
        obj("LegL", (-0.12, -0.75), [sprite("ArcherLeg", 3, size=(0.22, 0.95))], rot=8),
        obj("LegR", (0.12, -0.75), [sprite("ArcherLeg", 3, size=(0.22, 0.95))], rot=-8),
        obj("Torso", (0, 0.2), [sprite("ArcherBody", 4, size=(0.42, 1.0))]),
        obj("ArmBack", (0.15, 0.5), [sprite("ArcherArm", 2, size=(0.2, 0.8))], rot=80),
    ])
    return obj("Player", (0, 0), [], [
        figure,
        obj("Head", (0, 1.0), [sprite("ArcherHead", 6, size=(0.7, 0.7))]),
        obj("Bow", pivot, [sprite("Bow", 5, size=(0.55, 1.5))]),
        aim,
        obj("Dots", pivot),
        obj("HelpDots", pivot),
        obj("TouchBegin", (0, 0), [sprite("TouchMarker", 50, size=(1.0, 1.0),
                                          color=[1, 1, 1, 0.85])], active=False),
        obj("TouchEnd", (0, 0), [sprite("TouchMarker", 50, size=(0.7, 0.7),
                                        color=[1, 1, 1, 1]),
                                 comp("LineRenderer", useWorldSpace=True, startWidth=0.12,
                                      endWidth=0.05, color=[1, 1, 1, 0.55], sortingOrder=49),
                                 comp("TouchLine", **{"from": "TouchBegin"})],
            active=False),
    ], layer="Player")


# ---------------------------------------------------------------- stickmen

def stickman(prefix, root_comps, tint=None):
    """Head, torso, arms and legs as bodies joined to the torso by hinges."""
    def part(name, pic, pos, size, mass, shape, joint=None, rot=0):
        comps = [sprite(prefix + pic, 12, size=size, color=tint), body(mass, angular=0.2), shape]
        if joint:
            comps.append(joint)
        return obj(prefix_name + name, pos, comps, rot=rot)
    prefix_name = "Char" if prefix == "Enemy" else "Allie"
    torso = "%sTorso" % prefix_name
    parts = [
        part("Torso", "Torso", (0, 0.25), (0.34, 0.95), 1.4, box(0.3, 0.9)),
        part("Head", "Head", (0, 1.0), (0.62, 0.62), 0.5, circle(0.29),
             hinge(torso, (0, -0.28), (0, 0.45))),
        part("ArmL", "UpperArm", (-0.24, 0.3), (0.2, 0.75), 0.25, box(0.16, 0.7),
             hinge(torso, (0, 0.3), (-0.1, 0.35), 10), rot=-12),
        part("ArmR", "UpperArm", (0.24, 0.3), (0.2, 0.75), 0.25, box(0.16, 0.7),
             hinge(torso, (0, 0.3), (0.1, 0.35), 10), rot=12),
        part("LegL", "Thigh", (-0.14, -0.62), (0.22, 0.9), 0.45, box(0.18, 0.86),
             hinge(torso, (0, 0.4), (-0.08, -0.42)), rot=-9),
        part("LegR", "Thigh", (0.14, -0.62), (0.22, 0.9), 0.45, box(0.18, 0.86),
             hinge(torso, (0, 0.4), (0.08, -0.42)), rot=9),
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


def ground():
    # One wide static body; a grass strip on top of plain soil.
    return obj("Platform_Ground", (0, 0), [body(kind="Static"), box(56, 5, friction=0.8)], [
        obj("Soil", (0, -0.5), [sprite(None, 3, size=(56, 4), color=[0.45, 0.29, 0.16, 1])]),
        obj("Grass", (0, 1.9), [sprite("Ground", 4, size=(56, 1.2), mode="Tiled")]),
    ])


def border():
    # The kill zone around the level: wide trigger strips outside the view.
    strip = lambda n, pos, w, h: obj(n, pos, [box(w, h, trigger=True)])
    return obj("Border", (0, 0), [body(kind="Static"), comp("BorderScript")], [
        strip("BorderBottom", (0, -17), 80, 4),
        strip("BorderLeft", (-29, 0), 4, 60),
        strip("BorderRight", (29, 0), 4, 60),
    ])


def fruit(name, picture):
    return obj(name, (0, 0), [sprite(picture, 10, size=(0.8, 0.8)), body(kind="Static"),
                              circle(0.75, trigger=True)])


def relauncher(name, comp_type, picture, field):
    return obj(name, (0, 0), [sprite(picture, 10, size=(1.6, 1.6)), body(kind="Static"),
                              circle(0.8, trigger=True), comp(comp_type, **{field: {"template": "Arrow"}})])


def sound_control():
    src = lambda n, clip: obj(n, (0, 0), [comp("AudioSource", clip=clip)])
    return obj("SoundControl", (0, 0), [comp("SoundControl",
                                             FruitSound=ref("Fruit", "AudioSource"),
                                             RagdollHitSound=ref("RagdollHit", "AudioSource"),
                                             ShootSound=ref("Shoot", "AudioSource"),
                                             ObjectHitSound=ref("ObjectHit", "AudioSource"),
                                             ExplosionSound=ref("Explosion", "AudioSource"))], [
        src("Fruit", "FruitSound"), src("RagdollHit", "RagdollHitSound"),
        src("Shoot", "ShootSound"), src("ObjectHit", "ObjectHitSound"),
        src("Explosion", "ExplosionSound"),
    ])


def arrow2():
    # The simpler arrow: it counts one arrow on its first wall or crate.
    return obj("Arrow2", (0, 0), [
        sprite("Arrow", 20, size=(1.5, 0.3)),
        body(ARROW_MASS, bullet=True, angular=0.5),
        box(1.5, 0.12, friction=0.4),
        comp("Arrow2"),
    ], layer="Shot")


def wheel():
    # Spins on an axle fixed in the world where it is placed.
    return obj("Wheel", (0, 0), [sprite("Wheel", 8, size=(2, 2)), body(3, angular=0.1),
                                 circle(1, friction=0.8),
                                 comp("HingeJoint2D", anchor=[0, 0], autoConfigureConnectedAnchor=True)])


def rope(links=8, link=0.42, prefix=""):
    """A chain hanging from a fixed hook. Every piece is a direct child of the
    rope's root and named "rope", so an arrow that touches one removes the
    whole rope; whatever hangs from the last piece then falls."""
    pieces = [obj("Hook", (0, 0), [sprite("Stone", 6, size=(0.5, 0.3)), body(kind="Static"),
                                   box(0.5, 0.3)])]
    # Links lie along their own x axis (as the picture does), turned to hang down.
    for i in range(links):
        prev = prefix + ("Hook" if i == 0 else "rope_%d" % (i - 1))
        prev_anchor = [0, -0.15] if i == 0 else [link / 2, 0]
        pieces.append(obj("rope_%d" % i, (0, -0.15 - link / 2 - i * link), [
            sprite("RopeLink", 7, size=(link + 0.04, 0.14)),
            body(0.08, angular=0.3, damping=0.1),
            box(link, 0.1, friction=0.2),
            comp("HingeJoint2D", connectedBody=prev, anchor=[-link / 2, 0],
                 connectedAnchor=prev_anchor, autoConfigureConnectedAnchor=False,
                 useLimits=False),
        ], rot=-90))
    return obj("Rope", (0, 0), [], pieces)


def tie(rope_obj, target, target_anchor, link=0.42):
    """Ties a body to the last link of a rope: a second hinge on that link."""
    last = rope_obj["children"][-1]
    last["components"].append(comp("HingeJoint2D", connectedBody=target, anchor=[link / 2, 0],
                                   connectedAnchor=list(target_anchor),
                                   autoConfigureConnectedAnchor=False, useLimits=False))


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
    write("templates", "BloodEffect", effect("BloodEffect", "Blood", 10, 4, 0.6, 0.25, 0.05,
                                             [0.8, 0.05, 0.05, 1], [0.5, 0, 0, 0], gravity=-9.8))
    write("templates", "PopEffect", effect("PopEffect", "Pop", 8, 3, 0.4, 0.6, 0.1,
                                           [1, 0.3, 0.3, 1], [1, 1, 1, 0]))
    write("templates", "Platform", block("Platform", "Platform", 4, 0.5, mode="Sliced"))
    write("templates", "WoodPlatform", block("WoodPlatform", "WoodPlank", 4, 0.4, mode="Sliced"))
    write("templates", "Wall", block("Wall", "Wall", 1, 4))
    write("templates", "Stone", block("Stone", "Stone", 1, 1, bounce=0.3))
    write("templates", "WoodCrate", block("WoodCrate", "WoodCrate", 1, 1, dynamic=True, mass=2, mode="Simple"))
    write("templates", "Apple", fruit("Obstacle_Apple", "Apple"))
    write("templates", "ArrowShoot", relauncher("Relauncher", "ArrowShoot", "Relauncher", "Arrowprefab"))
    write("templates", "Extraarrows", relauncher("ExtraArrow", "Extraarrows", "ExtraArrow", "ArrowPrefab"))


if __name__ == "__main__":
    build()
