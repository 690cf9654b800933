"""The tutorial objects of the four tutorial levels: a canvas with the level's
`Help` and up to three hints, each a group of captions, a hand and pointers.

Hints live on their own canvas, under the HUD's (so the pause and end screens
cover them), in canvas units of the 1920 x 1080 reference with the origin at
the bottom left. Unanchored, a canvas point stays over the same world point on
every window shape, because the camera and the canvas both keep the designed
area whole and centred: canvas (960 + 54 x, 540 + 54 y) is world (x, y).
Hints that point at the HUD's shot buttons are anchored to the bottom right
corner with them.

Placing rules: no hint covers the archer or an enemy, and none sits under the
level label (canvas 660..1260 x 760..960) that fades out at the start. The
level scripts call the <level>_tutorial() functions below; the layouts they
point at are theirs.
"""
from kit import *

PX_PER_UNIT = 54  # canvas units per world unit
WHITE = [1, 1, 1, 1]
SORTING = 5  # under the HUD (10)

# The HUD's shot buttons, in canvas units at 16:9 (hud.py: the Shots group at
# (1470, 110), buttons 140 apart), and the radius of a button's round face.
BOMB_BUTTON = (1400, 110)
BALLOON_BUTTON = (1540, 110)
BUTTON_RIM = 62

# Where the tip of each hint picture lies (0..1 from the bottom left).
HAND_DOWN = (156, 220)
HAND_DOWN_TIP = (0.625, 0.06)
HAND_DOWN_FLIPPED_TIP = (0.29, 0.06)
ARROW = 100
ARROW_TIPS = {"Down": (0.5, 0.08), "Left": (0.08, 0.5), "Right": (0.92, 0.5)}


def canvas(x, y):
    """The canvas point over world point (x, y)."""
    return (960 + PX_PER_UNIT * x, 540 + PX_PER_UNIT * y)


def group(name, children, active=True, anchor=None):
    """A hint: a full-canvas group whose children use canvas coordinates."""
    comps = [rect(1920, 1080, (0, 0))]
    if anchor:
        comps.append(comp("UIAnchor", anchor=list(anchor)))
    return obj(name, (0, 0), comps, children, active=active)


def caption(name, pos, content, size=48):
    """A short text on a dark, see-through card as wide as its longest line."""
    rows = content.split("\n")
    w = int(max(len(r) for r in rows) * size * 0.5) + 80
    h = 40 + int(size * 1.25) * len(rows)
    return obj(name, list(pos), image("PanelDark", w, h, sliced=True), [
        text("Text", (0, 0), content, size=size, w=w - 40, h=h - 16, color=WHITE, outline=3),
    ])


def caption_left_of(name, right, y, content, size=48):
    """A caption whose right edge is at `right`."""
    c = caption(name, (0, y), content, size)
    c["position"][0] = right - c["components"][0]["size"][0] / 2
    return c


def picture(name, pos, pic, size, tip, comps=()):
    """A hint picture whose tip is at pos."""
    return obj(name, pos, [rect(size[0], size[1], tip),
                           comp("Image", picture=pic, raycastTarget=False)] + list(comps))


def hand_tapping(name, tip, thumb_left=True):
    """A hand pressing a button from straight above; its tip is on the rim.
    The thumb's side is the narrow one, towards whatever stands nearest."""
    pic, at = ("HintHandDownFlipped", HAND_DOWN_FLIPPED_TIP) if thumb_left else \
        ("HintHandDown", HAND_DOWN_TIP)
    return picture(name, tip, pic, HAND_DOWN, at, [comp("HandAnimation")])


def hand_dragging(name, points, prefix):
    """A hand that hops through `points` (canvas positions, visited in order).
    The points are its siblings under the hint; `prefix` is the hint's path."""
    # The points show the pull: a ring where the press goes down, dots after it.
    marks = []
    for i, p in enumerate(points):
        first, repeat = i == 0, i > 0 and p == points[i - 1]
        size = 70 if first else 18
        comps = [rect(size, size)]
        if not repeat:
            comps.append(comp("Image", picture="TouchMarker" if first else "Dot",
                              color=[1, 1, 1, 0.8], raycastTarget=False))
        marks.append(obj("Point%d" % i, list(p), comps))
    hand = picture(name, points[0], "HintHandDown", HAND_DOWN, HAND_DOWN_TIP, [
        comp("HandAnimation",
             CirclePoints=[ref("%s/Point%d" % (prefix, i)) for i in range(len(points))])])
    return marks + [hand]


def pointer(name, tip, direction, is_one=None):
    """A fat arrow whose tip is at `tip`, pointing Down, Left or Right; with
    is_one set it nudges to and fro (PointerAnim)."""
    comps = [] if is_one is None else [comp("PointerAnim", isOne=is_one)]
    return picture(name, tip, "HintArrow" + direction, (ARROW, ARROW), ARROW_TIPS[direction],
                   comps)


def jumping(o):
    o["components"].append(comp("JumpAnimation"))
    return o


def tutorial(levelname, hints):
    """The tutorial object: Help with its hints, Hint1..Hint3 in order."""
    fields = {"levelname": levelname}
    for i, h in enumerate(hints):
        h["name"] = "Hint%d" % (i + 1)
        fields["Level1Tutor%d" % (i + 1)] = "Tutorial/Hint%d" % (i + 1)
    return obj("Tutorial", (0, 0), [comp("Canvas", sortingOrder=SORTING), comp("Help", **fields)],
               hints)


def rim(button, degrees):
    """The point of a shot button's rim at `degrees` (0 = right, 90 = top)."""
    import math
    a = math.radians(degrees)
    return (button[0] + BUTTON_RIM * math.cos(a), button[1] + BUTTON_RIM * math.sin(a))


# ---- the four tutorials

def level1_tutorial(enemy_x, enemy_top):
    """Aiming. Hint 1: a hand presses in the open sky and pulls back to the
    left, as far as a full-strength pull (6 units), with what to do. Hint 2,
    while the dots show: match the green line and let go. Hint 3, until the
    enemy dies: a pointer bobbing over his head."""
    press = (1100, 560)
    pull = PX_PER_UNIT * 6
    # A touch of upward pull aims a touch downward, as the help line does.
    track = [press, press] + [(press[0] - pull * k / 5, press[1] + 11 * k / 5) for k in range(1, 6)]
    track += [track[-1], track[-1]]
    hint1 = group("Hint1", [
        caption("Caption", (930, 460), "Press and pull back to aim"),
    ] + hand_dragging("Hand", track, "Tutorial/Hint1"))
    hint2 = group("Hint2", [
        caption("Caption", (960, 690), "Match the green line, then let go!"),
    ], active=False)
    ex, ey = canvas(enemy_x, enemy_top)
    hint3 = group("Hint3", [pointer("Pointer", (ex, ey + 30), "Down", is_one=True)])
    return tutorial("Level1", [hint1, hint2, hint3])


def shot_button_hint(hand, content):
    """Hint 1 of the bomb and balloon levels: a hand tapping a shot button and
    what to do, both kept by the button row on every window shape."""
    return group("Hint1", [
        # In the ground strip left of the button row, clear of the playfield;
        # its right edge 50 short of the arrow button's highlight (1185).
        caption_left_of("Caption", 1135, 100, content),
        hand,
    ], anchor=(1, 0))


def level3_tutorial(wall_x, wall_top):
    """The bomb. Hint 1: press the bomb button (a hand taps it from above,
    clear of the enemies standing over the button row). Hint 2: throw it
    over the wall along the green line; an arrow bobs over the wall."""
    hint1 = shot_button_hint(hand_tapping("Hand", rim(BOMB_BUTTON, 50)), "Press the bomb button")
    wx, wy = canvas(wall_x, wall_top)
    hint2 = group("Hint2", [
        caption("Caption", (1200, 650), "Throw it over the wall:\nfollow the green line"),
        jumping(pointer("Pointer", (wx, wy + 30), "Down")),
    ], active=False)
    return tutorial("Level3", [hint1, hint2])


def level7_tutorial(archer_x, archer_head):
    """The balloon. Hint 1: press the balloon button (a hand taps it from
    above, left of the enemy that stands right of the button row at 16:9 and
    right of him on wide windows, where the row slides under him). Hints 2 and 3: aim a balloon at an enemy, either way; two
    arrows by the archer's head poke out towards the two sides together."""
    hint1 = shot_button_hint(hand_tapping("Hand", rim(BALLOON_BUTTON, 109), thumb_left=False),
                             "Press the balloon button")
    ax, ay = canvas(archer_x, archer_head)
    y = ay + 120
    hint2 = group("Hint2", [
        caption("Caption", (ax, y + 150), "Aim a balloon at an enemy:\nit carries him away!"),
        # The left one pokes out in the second half of the cycle, towards p.x.
        pointer("Pointer", (ax - 130, y), "Left", is_one=False),
    ], active=False)
    hint3 = group("Hint3", [pointer("Pointer", (ax + 130 - 40, y), "Right", is_one=True)],
                  active=False)
    return tutorial("Level7", [hint1, hint2, hint3])


def level18_tutorial(first_target, last_target):
    """The help line. One hint, closed by the first arrow: follow the green
    line; two arrows bob in turn over what it sets off first and last."""
    fx, fy = canvas(*first_target)
    lx, ly = canvas(*last_target)
    hint1 = group("Hint1", [
        caption("Caption", (960, 700), "Pull back and follow the green line"),
        pointer("PointerFirst", (fx, fy + 30), "Down", is_one=True),
        pointer("PointerLast", (lx, ly + 30), "Down", is_one=False),
    ])
    return tutorial("Level18", [hint1])
