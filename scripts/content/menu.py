"""The title screen "MainMenu" (build index 0): first-run defaults, hearts and
gold, and a play button into the first level, until the real menu is built."""
from kit import *
from hud import gold_display, heart_display, overlay, panel, WHITE, DARK

MENU = ref("MenuUi", "MenuPlay")
FIGURE = 2.4  # the decorative figures are drawn larger than in a level


def part(name, picture, pos, size, order, rot=None, color=None):
    c = comp("SpriteRenderer", picture=picture, sortingOrder=order, size=list(size))
    if color:
        c["color"] = color
    return obj(name, pos, [c], rot=rot)


def archer(pos):
    """The archer on its stone, bow drawn towards the enemy."""
    return obj("Archer", pos, [], [
        part("LegL", "ArcherLeg", (-0.12, -0.75), (0.22, 0.95), 3, rot=8),
        part("LegR", "ArcherLeg", (0.12, -0.75), (0.22, 0.95), 3, rot=-8),
        part("Torso", "ArcherBody", (0, 0.2), (0.42, 1.0), 4),
        part("ArmBack", "ArcherArm", (0.15, 0.5), (0.2, 0.8), 2, rot=80),
        part("Head", "ArcherHead", (0, 1.0), (0.7, 0.7), 6),
        part("Bow", "Bow", (0.35, 0.55), (0.55, 1.5), 9, rot=-12),
        part("Arrow", "Arrow", (0.55, 0.5), (1.5, 0.3), 10, rot=-12),
    ], scale=FIGURE)


def enemy(pos):
    return obj("Bandit", pos, [], [
        part("LegL", "EnemyThigh", (-0.14, -0.62), (0.22, 0.9), 12, rot=-9),
        part("LegR", "EnemyThigh", (0.14, -0.62), (0.22, 0.9), 12, rot=9),
        part("Torso", "EnemyTorso", (0, 0.25), (0.34, 0.95), 12),
        part("ArmL", "EnemyUpperArm", (-0.24, 0.3), (0.2, 0.75), 12, rot=-40),
        part("ArmR", "EnemyUpperArm", (0.24, 0.3), (0.2, 0.75), 12, rot=40),
        part("Head", "EnemyHead", (0, 1.0), (0.62, 0.62), 13),
    ], scale=FIGURE)


def world():
    ground_top = -8.5
    return [
        obj("Main Camera", (0, 0, -10), [comp("Camera", orthographicSize=13.5,
                                             backgroundColor=[0.55, 0.78, 0.95, 1])]),
        obj("Background", (0, 0, 5), [comp("SpriteRenderer", picture="Background1",
                                           sortingOrder=-100, size=[48, 27])]),
        inst("Ground", "Platform_Ground", (0, ground_top - 2.5)),
        part("Stone", "Stone", (-16, ground_top + 1.0), (4, 2.4), 5),
        archer((-16, ground_top + 2.2 + 1.22 * FIGURE)),
        part("Crate", "WoodCrate", (15, ground_top + 0.9), (2.2, 2.2), 5),
        enemy((15, ground_top + 1.8 + 1.07 * FIGURE)),
        part("Apple", "Apple", (10.5, ground_top + 0.4), (0.9, 0.9), 6),
    ]


def no_hearts_window():
    ok = button("CloseNoHearts", (0, -170), MENU, "CloseNoHearts", picture="ButtonGreen", w=320,
                h=110, label="OK")
    return obj("NoHearts", (960, 540), [rect(1920, 1080)], [overlay(), panel("No hearts", h=560, children=[
        obj("Heart", (0, 110), image("HeartEmpty", 170, 170)),
        # Nothing gives hearts back yet: the notice promises no refill.
        text("Message", (0, -20), "You need a heart to play.", size=44, w=640, color=DARK),
        ok,
    ])], active=False)


def menu_ui():
    play = button("Play", (960, 330), MENU, "Play", picture="ButtonGreen", w=520, h=170,
                  children=[obj("Icon", (-170, 4), image("IconPlay", 100, 100)),
                            text("Label", (40, 6), "Play", size=76, w=300, h=120, color=WHITE,
                                 outline=4)])
    return obj("MenuUi", (0, 0), [rect(1920, 1080, (0, 0)), comp("Canvas", sortingOrder=10),
                                  comp("MenuPlay", _noHearts="MenuUi/NoHearts")], [
        text("Title", (960, 800), "Ravelbrook", size=190, w=1400, h=240, color=[1, 0.93, 0.6, 1],
             outline=10),
        text("Subtitle", (960, 655), "One archer. Every shot counts.", size=54, w=1200, h=80,
             color=WHITE, outline=4),
        heart_display("MenuUi/Hearts", (1480, 1000)),
        gold_display("MenuUi/Gold", (1760, 1000)),
        play,
        no_hearts_window(),
    ])


def build():
    objects = world() + [obj("FirstOpen", (0, 0), [comp("FirstOpen")]), menu_ui()]
    write("scenes", "MainMenu", {"objects": objects})


if __name__ == "__main__":
    build()
