"""The endless mode's scene: the archer on his stone, enemies coming one at a
time at the stand points below, and its HUD and end panel (EndlessRun).

Stand points are enemy root positions; a point's child is where a friend may
stand in the way, halfway to the archer as in Level5: only shots at the
enemy's head and shoulders pass over him. The HUD keeps to the levels'
corners: back button top left, kills top right, the quiver bottom right."""
from kit import *
from hud import WHITE, DARK, GOLD, anchored, screen
from levels import ARCHER_X, ENEMY_UP, GROUND_TOP, archer_on, pedestal, platform

UI = ref("EndlessUi", "EndlessRun")
ARCHER_TOP = GROUND_TOP + 2.5
LOW = (-7, -1.5)        # a platform near the archer, above his line
HIGH = (4, 3)           # a platform mid-field
COLUMN = (14.5, 1)      # a stone column at the far end
TOP = (10.5, 5)         # up high, just clear of the kills counter


def stand(x, surface):
    return (x, surface + ENEMY_UP)


# (name, where the enemy stands, where a friend may stand or None). The first
# is the run's opening enemy: on the ground, in plain sight.
SPOTS = [
    ("Near", stand(6, GROUND_TOP), stand(-4.5, GROUND_TOP)),
    ("Far", stand(11, GROUND_TOP), stand(-2, GROUND_TOP)),
    ("Low", stand(LOW[0], LOW[1]), None),
    ("High", stand(HIGH[0], HIGH[1]), None),
    ("Column", stand(COLUMN[0], COLUMN[1]), None),
    ("Top", stand(TOP[0], TOP[1]), None),
]


def spot(name, pos, friend):
    kids = []
    if friend:
        kids.append(obj("Friend", (friend[0] - pos[0], friend[1] - pos[1])))
    return obj(name, pos, children=kids)


def play_hud():
    return obj("PlayHud", (0, 0), [rect(1920, 1080, (0, 0))], [
        anchored(button("HomeButton", (90, 990), UI, "HomeButton", picture="ButtonRound", w=120,
                        h=120, icon="IconHome"), 0, 1),
        anchored(obj("Kills", (1760, 995), image("Panel", 300, 100, sliced=True), [
            obj("Icon", (-90, 0), image("EnemyHead", 80, 80)),
            text("ScoreText", (40, 0), "0", size=56, w=160, h=90, color=DARK),
            text("BestText", (0, -80), "Best 0", size=34, w=280, h=50, color=WHITE, outline=3),
        ]), 1, 1),
        # The quiver, where the levels' arrow button sits: misses left.
        anchored(obj("Quiver", (1790, 110), image("ButtonRound", 140, 140), [
            obj("Icon", (0, 0), image("IconArrow", 87, 87)),
            text("ArrowsText", (42, -42), "3", size=40, w=90, h=60, color=WHITE, outline=3),
        ]), 1, 0),
    ])


def end_ui():
    path = "EndlessUi/EndUi/Panel/"
    buttons = [
        button("Again", (0, -120), UI, "Again", picture="ButtonGreen", w=380, h=120,
               label="Again"),
        button("HomeButton", (0, -255), UI, "HomeButton", picture="ButtonBlue", w=380, h=120,
               label="Menu"),
    ]
    extra = [
        text("Reason", (0, 205), "Out of arrows!", size=44, w=700, color=DARK),
        obj("Kills", (0, 85), image("PanelDark", 300, 130, sliced=True), [
            obj("Icon", (-85, 0), image("EnemyHead", 90, 90)),
            text("FinalScore", (40, 2), "0", size=80, w=170, h=120, color=GOLD, outline=4),
        ]),
        text("BestScore", (0, -8), "Best: 0", size=42, w=600, h=60, color=DARK),
    ]
    return screen("EndUi", "Run over", buttons, extra=extra, h=680), path


def scene():
    end, path = end_ui()
    spots = [ref("Spots/%s" % name, "Transform") for name, _, _ in SPOTS]
    ui = obj("EndlessUi", (0, 0), [
        comp("Canvas", sortingOrder=10),
        comp("KillShake"),
        comp("EndlessRun", EnemyPrefab={"template": "Enemy"}, FriendPrefab={"template": "Ally"},
             spots=spots, ScoreText=ref("EndlessUi/PlayHud/Kills/ScoreText", "Text"),
             ArrowsText=ref("EndlessUi/PlayHud/Quiver/ArrowsText", "Text"),
             BestText=ref("EndlessUi/PlayHud/Kills/BestText", "Text"),
             PlayHud="EndlessUi/PlayHud", EndUi="EndlessUi/EndUi",
             FinalScore=ref(path + "Kills/FinalScore", "Text"),
             BestScore=ref(path + "BestScore", "Text"), Reason=ref(path + "Reason", "Text")),
    ], [play_hud(), end])
    return {"objects": [
        obj("Main Camera", (0, 0, -10), [comp("Camera", orthographicSize=10, designWidth=35.5,
                                             backgroundColor=[0.55, 0.78, 0.95, 1]),
                                        comp("CameraShake", amplitude=0.25, duration=0.3)]),
        obj("Background", (0, 0, 5), [comp("SpriteRenderer", picture="Background4",
                                           sortingOrder=-100, size=[35.56, 20],
                                           coverView=True)]),
        # The shot state that the archer and the arrows share. Disabled: this
        # is no level, so nothing starts one (no level HUD, table or analytics).
        obj("GameManager", (0, 0), [comp("GameManager", enabled=False)]),
        inst("SoundControl", "SoundControl"),
        inst("Border", "Border"),
        inst("Ground", "Platform_Ground", (0, GROUND_TOP - 2.5)),
        pedestal("Stone_Pedestal", ARCHER_X, ARCHER_TOP, 2, ARCHER_TOP - GROUND_TOP + 0.6),
        inst("Player", "Player", archer_on(ARCHER_X, ARCHER_TOP),
             sets={"Aim:PlayerController.dotsListLength": 14}),
        platform("Platform_Low", LOW[0], LOW[1], 3.5),
        platform("Platform_High", HIGH[0], HIGH[1], 4),
        platform("Platform_Top", TOP[0], TOP[1], 3.5),
        pedestal("Stone_Column", COLUMN[0], COLUMN[1], 2, COLUMN[1] - GROUND_TOP + 0.6),
        obj("Spots", (0, 0), children=[spot(n, p, f) for n, p, f in SPOTS]),
        ui,
    ]}


def build():
    write("scenes", "InfiniteMode", scene())


if __name__ == "__main__":
    build()
