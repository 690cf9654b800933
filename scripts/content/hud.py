"""The in-level HUD template: counters, shot buttons, pause, and the end screens."""
from kit import *

HUD = ref(".", "InGameUI")
WHITE = [1, 1, 1, 1]
CREAM = [1, 0.97, 0.88, 1]
DARK = [0.25, 0.16, 0.08, 1]


def shot_button(name, x, op, icon, highlight, count_name, tutor_op=None):
    binds = [{"target": HUD, "operation": op}]
    if tutor_op:
        binds.append({"target": HUD, "operation": tutor_op})
    count = text(count_name, (42, -42), "0", size=40, w=90, h=60, color=WHITE, outline=3)
    ring = obj(highlight, (0, 0), image("Highlight", 170, 170), active=False)
    extra = [comp("BlockArrow")] if name == "ArrowButton" else None
    b = button(name, (x, 0), HUD, op, picture="ButtonRound", w=140, h=140, icon=icon,
               children=[count], bindings=binds, extra_comps=extra)
    # The highlight sits behind the button face: first child.
    b["children"].insert(0, ring)
    return b


def overlay():
    return obj("Shade", (0, 0), image("PanelDark", 1920, 1080, color=[0, 0, 0, 0.55], raycast=True))


def panel(title, w=760, h=620, y=0, children=()):
    kids = [obj("Ribbon", (0, h / 2 - 10), image("Ribbon", 640, 130, sliced=True),
                [text("Title", (0, 8), title, size=56, w=600, h=100, color=WHITE, outline=4)])]
    kids.extend(children)
    return obj("Panel", (0, y), image("Panel", w, h, sliced=True, raycast=True), kids)


def screen(name, title, buttons, extra=(), active=False, h=620):
    return obj(name, (960, 540), [rect(1920, 1080)],
               [overlay(), panel(title, h=h, children=list(extra) + buttons)], active=active)


def end_buttons(names):
    rows = {"Resume": ("ButtonGreen", "Resume"), "NextLevel": ("ButtonGreen", "Next level"),
            "Restart": ("ButtonYellow", "Restart"), "HomeButton": ("ButtonBlue", "Home")}
    out = []
    y = 120 if len(names) == 3 else 60
    for n in names:
        pic, label = rows[n]
        out.append(button(n, (0, y), HUD, n, picture=pic, w=380, h=120, label=label))
        y -= 150
    return out


def star_slot(i):
    x = (i - 1) * 190
    return obj("Star%d" % (i + 1), (x, 0 if i != 1 else 30),
               image("StarEmpty", 170 if i != 1 else 200, 170 if i != 1 else 200),
               [obj("Empty", (0, 0), image("StarEmpty", 150, 150, color=[1, 1, 1, 0.35]))])


def build():
    level_mode = obj("LevelModeHUD", (0, 0), [rect(1920, 1080, (0, 0))], [
        button("PauseButton", (90, 990), HUD, "PauseButton", picture="ButtonRound", w=120, h=120,
               icon="IconPause"),
        obj("ShotIcon", (230, 990), [rect(110, 110), comp("Image", picture="IconArrow", raycastTarget=False),
                                     comp("BadMan", sprites=["IconBalloon", "IconBomb", "IconArrow"],
                                          image=ref("LevelModeHUD/ShotIcon", "Image"))]),
        obj("Enemies", (1760, 995), image("Panel", 300, 100, sliced=True), [
            obj("Icon", (-90, 0), image("EnemyHead", 80, 80)),
            text("ScoreText", (40, 0), "0", size=56, w=160, h=90, color=DARK),
        ]),
        text("LevelNO", (960, 860), "1", size=150, w=600, h=200, color=WHITE, outline=6),
        obj("Shots", (1470, 110), [rect(640, 180)], [
            shot_button("ArrowButton", -210, "ArrowButton", "IconArrow", "selectedknife", "KnifeCount"),
            shot_button("BombButton", -70, "BombButton", "IconBomb", "selectedbomb", "BombCount",
                        "TutorBomb"),
            shot_button("BaloonButton", 70, "BaloonButton", "IconBalloon", "selectedbaloon",
                        "BaloonCount", "TutorBaloon"),
            shot_button("UltraArrowButton", 210, "UltraArrowButton", "IconKnife",
                        "_selectedUltraKnife", "UltraCount"),
        ]),
    ])
    pause = screen("PauseUi", "Paused", end_buttons(["Resume", "Restart", "HomeButton"]))
    game_over = screen("GameOverUi", "Level failed", end_buttons(["Restart", "HomeButton"]),
                       extra=[text("Message", (0, 200), "Out of shots!", size=48, w=600, color=DARK)])
    stars = obj("Stars", (0, 150), [rect(600, 220)], [star_slot(0), star_slot(1), star_slot(2)])
    won_panel_kids = [
        text("LevelName", (0, 250), "Level", size=44, w=600, color=DARK),
        obj("Glow", (0, 150), image("Highlight", 420, 420, color=[1, 0.9, 0.4, 0.35])),
        obj("StarPop", (0, 0), [rect(10, 10)]),
        stars,
    ]
    won = obj("GameWonUi", (960, 540), [rect(1920, 1080)], [
        overlay(),
        obj("Panel", (0, -20), image("Panel", 780, 760, sliced=True, raycast=True),
            [obj("Ribbon", (0, 370), image("Ribbon", 660, 130, sliced=True),
                 [text("Title", (0, 8), "Level complete!", size=54, w=620, h=100, color=WHITE,
                       outline=4)])] + won_panel_kids +
            [button("NextLevel", (0, -90), HUD, "NextLevel", picture="ButtonGreen", w=400, h=120,
                    label="Next level"),
             button("Restart", (-110, -250), HUD, "Restart", picture="ButtonYellow", w=180, h=120,
                    icon="IconRestart"),
             button("HomeButton", (110, -250), HUD, "HomeButton", picture="ButtonBlue", w=180,
                    h=120, icon="IconHome")]),
    ], active=False)
    shop = screen("ShopWindow", "Out of shots!", [
        obj("Offers", (0, 40), [rect(600, 200)], [
            button("BuyArrow", (-150, 0), HUD, "", picture="ButtonGreen", w=260, h=170,
                   icon="IconArrow", bindings=[],
                   children=[text("Price", (0, -62), "30", size=36, w=200, h=50, color=WHITE, outline=3)]),
            button("BuyBomb", (150, 0), HUD, "", picture="ButtonGreen", w=260, h=170,
                   icon="IconBomb", bindings=[],
                   children=[text("Price", (0, -62), "50", size=36, w=200, h=50, color=WHITE, outline=3)]),
        ]),
        button("CloseButton", (0, -170), HUD, "", picture="ButtonRed", w=420, h=110,
               label="Accept defeat", bindings=[]),
    ])
    hud = obj("InGameUI", (0, 0), [
        comp("Canvas", sortingOrder=10),
        comp("InGameUI",
             LevelNO=ref("LevelModeHUD/LevelNO", "Text"),
             LevelModeHUD="LevelModeHUD", GameOverUi="GameOverUi", _shopObject="ShopWindow",
             GameWonUi="GameWonUi", PauseUi="PauseUi",
             ScoreText=ref("LevelModeHUD/Enemies/ScoreText", "Text"),
             KnifeCount=ref("LevelModeHUD/Shots/ArrowButton/KnifeCount", "Text"),
             BaloonCount=ref("LevelModeHUD/Shots/BaloonButton/BaloonCount", "Text"),
             BombCount=ref("LevelModeHUD/Shots/BombButton/BombCount", "Text"),
             _badMan=ref("LevelModeHUD/ShotIcon", "BadMan"),
             selectedknife="LevelModeHUD/Shots/ArrowButton/selectedknife",
             selectedbaloon="LevelModeHUD/Shots/BaloonButton/selectedbaloon",
             selectedbomb="LevelModeHUD/Shots/BombButton/selectedbomb",
             _selectedUltraKnife="LevelModeHUD/Shots/UltraArrowButton/_selectedUltraKnife"),
    ], [level_mode, pause, game_over, won, shop])
    write("templates", "InGameUI", hud)


if __name__ == "__main__":
    build()
