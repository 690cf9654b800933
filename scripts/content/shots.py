"""Templates of the shots beyond the arrow, and the explosives: the bomb, the
balloon shot, the ultra knife, TNT crates, the placed balloons and the
explosion effect.

Sizes follow LEVELS.md (a stickman about 3 tall); masses keep the preview
honest: the archer pushes bombs, balloons and knives with one fixed-step force
of 2400 x strength, so a mass of 0.8 flies at the preview's 60 x strength and a
mass of 2 at the balloon preview's 24 x strength.
"""
from kit import *
from world import sprite, body, box, circle, effect

BOMB_MASS = 0.8
BALLOON_MASS = 2.0
KNIFE_MASS = 0.8

# The archer spawns a bomb at scale 0.8: these are local sizes.
BOMB_SIZE = 1.25          # the picture; the ball is 0.7 of it
BOMB_BLAST = 4.4          # 3.5 units in the world
BOMB_FUSE = 3.0
BLAST_PUSH = 2500         # the same push anywhere in the blast: a torso flies off at about 10 units/s

TNT_SIZE = 1.5
TNT_BLAST = 3.6
TNT_MASS = 3.0

# A balloon flies at scale 0.15 and grows to 1: these are its full-size values.
BALLOON_W, BALLOON_H = 2.4, 3.0


def blast_area(radius, name="Blast"):
    """The blast's trigger and its push, both off until the explosion."""
    return [circle(radius, trigger=True) | {"enabled": False},
            comp("PointEffector2D", forceMagnitude=BLAST_PUSH, forceMode="Constant",
                 distanceScale=1, enabled=False)]


def bomb():
    ball = BOMB_SIZE * 0.35
    return obj("Bomb", (0, 0), [
        sprite("BombLit", 20, size=(BOMB_SIZE, BOMB_SIZE)),
        body(BOMB_MASS, bullet=True, angular=0.3),
        *blast_area(BOMB_BLAST),
        comp("BombScript", thisPointEffecter=ref(".", "PointEffector2D"),
             tntCollider=ref("Shell", "CircleCollider2D"),
             explosionRadiusCollider=ref(".", "CircleCollider2D"),
             ExplosionEffect={"template": "ExplosionEffect"},
             detectother=ref("Detect", "CircleCollider2D"),
             DelayTime=BOMB_FUSE, TimeText=ref("Fuse", "TextMesh")),
    ], [
        # The body's collider sits on a child so that the blast area can be the
        # bomb's own: once the bomb rides on an enemy its entries still reach it.
        obj("Shell", (0, -0.03), [circle(ball, friction=0.5, bounce=0.35)], layer="Shot"),
        obj("Detect", (0, 0), [circle(BOMB_BLAST, trigger=True) | {"enabled": False}],
            layer="Shot"),
        # Kept upright one unit above the bomb, whatever it does.
        obj("Fuse", (0, 0.95), [comp("TextMesh", text="3", characterSize=0.75, fontSize=10,
                                     color=[1, 0.93, 0.55, 1], sortingOrder=22),
                                comp("RotateBombTImer")]),
    ], layer="Shot")


def tnt():
    h = TNT_SIZE / 2
    return obj("TNT", (0, 0), [
        sprite("TNT", 9, size=(TNT_SIZE, TNT_SIZE)),
        # Dynamic, so that it feels static things (spikes) and lies on what it stands on.
        body(TNT_MASS, angular=0.2),
        comp("PolygonCollider2D", points=[[-h, -h], [h, -h], [h, h], [-h, h]], friction=0.7),
        *blast_area(TNT_BLAST),
        comp("TNTScript", thisPointEffecter=ref(".", "PointEffector2D"),
             tntCollider=ref(".", "PolygonCollider2D"),
             explosionRadiusCollider=ref(".", "CircleCollider2D"),
             ExplosionEffect={"template": "ExplosionEffect"},
             detectother=ref("Detect", "CircleCollider2D")),
    ], [
        obj("Detect", (0, 0), [circle(TNT_BLAST, trigger=True) | {"enabled": False}]),
    ])


def balloon_outline():
    """The inflated balloon's shape: eight points round its body, knot down."""
    w, h = BALLOON_W * 0.46, BALLOON_H * 0.4
    cy = BALLOON_H * 0.07
    return [[0, cy - h * 1.05], [w * 0.7, cy - h * 0.7], [w, cy], [w * 0.72, cy + h * 0.72],
            [0, cy + h], [-w * 0.72, cy + h * 0.72], [-w, cy], [-w * 0.7, cy - h * 0.7]]


def balloon_string():
    return comp("LineRenderer", useWorldSpace=True, startWidth=0.06, endWidth=0.05,
                color=[0.3, 0.26, 0.32, 1], sortingOrder=17, positions=[])


def sphere():
    # In flight it is a balloon a seventh of its size; its name changes to
    # one no arrow matches as it starts.
    return obj("Sphere", (0, 0), [
        sprite("Balloon", 18, size=(BALLOON_W, BALLOON_H)),
        body(BALLOON_MASS, bullet=True, angular=0.5),
        circle(BALLOON_W * 0.45, friction=0.4),
        comp("PolygonCollider2D", points=balloon_outline(), friction=0.3, enabled=False),
        balloon_string(),
        comp("Baloon2", baloonSprite="Balloon",
             BulletCollider=ref(".", "CircleCollider2D"),
             BaloonCollider=ref(".", "PolygonCollider2D"),
             Emptyobj={"template": "Knot"}),
    ], layer="Shot")


def knot():
    # Where a balloon's string is tied.
    return obj("Knot", (0, 0), [sprite("Dot", 16, size=(0.12, 0.12), color=[0.3, 0.26, 0.32, 1])])


def placed_balloon(name, moving=False):
    """The older balloon that levels place: it ties by its own hinge."""
    comps = [
        sprite("Balloon", 18, size=(BALLOON_W, BALLOON_H)),
        body(1.0, gravity=0.0, angular=0.5, damping=0.5),
        comp("CircleCollider2D", radius=BALLOON_W * 0.45, friction=0.4),
        comp("PolygonCollider2D", points=balloon_outline(), friction=0.3, enabled=False),
        comp("HingeJoint2D", enabled=False),
        balloon_string(),
        comp("Baloon", thisLinerenderer=ref(".", "LineRenderer"),
             ThisSpriterend=ref(".", "SpriteRenderer"), baloonSprite="Balloon",
             thisCollider=ref(".", "PolygonCollider2D"),
             thisCircleCollider=ref(".", "CircleCollider2D"), ChildObj={"template": "Knot"}),
    ]
    if moving:
        comps.append(comp("MovingBaloon", moveDirection=[1, 0]))
    return obj(name, (0, 0), comps)


def ultra_knife():
    # No launch of its own: the archer's push alone, over the bomb's mass,
    # gives it exactly the preview's speed at every strength.
    return obj("UltraKnife", (0, 0), [
        sprite("UltraKnife", 20, size=(1.7, 0.52)),
        body(KNIFE_MASS, bullet=True, angular=0.5),
        box(1.5, 0.16, friction=0.4),
        comp("KNIFE", BloodEffect={"template": "BloodEffect"}),
    ], layer="Shot")


def explosion_effect():
    # One big flash where it went off, sparks flying out, smoke rising.
    fx = effect("ExplosionEffect", "Explosion", 1, 0, 0.4, 3.4, 5.0,
                [1, 1, 1, 1], [1, 0.75, 0.4, 0])
    fx["children"] = [
        effect("Sparks", "Spark", 18, 11, 0.5, 0.6, 0.15, [1, 0.9, 0.5, 1], [1, 0.4, 0.1, 0],
               gravity=6),
        effect("Smoke", "Smoke", 8, 2.5, 0.95, 1.2, 2.6, [0.35, 0.33, 0.32, 0.75],
               [0.5, 0.5, 0.5, 0], gravity=-2),
    ]
    return fx


def build():
    write("templates", "Bomb", bomb())
    write("templates", "TNT", tnt())
    write("templates", "Sphere", sphere())
    write("templates", "Knot", knot())
    write("templates", "Baloon", placed_balloon("Baloon"))
    write("templates", "MovingBaloon", placed_balloon("MovingBaloon", moving=True))
    write("templates", "UltraKnife", ultra_knife())
    write("templates", "ExplosionEffect", explosion_effect())


if __name__ == "__main__":
    build()
