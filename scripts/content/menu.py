"""The main menu "MainMenu" (build index 0): the title screen with new play,
the stored hearts, gold and stars and the reward buttons; the level selection
with its strip of six acts, their level grids and star tracks; and the
windows on top (daily reward, no hearts, exit, loading).

Canvases, bottom to top: MenuUi 10, LevelSelectionUi 20, ExitUI 30,
DailyWindow 35, NoHearts 40, LoadingUi 50. Every window starts hidden; the
MainMenu behaviour shows them."""
from kit import *
from hud import gold_display, heart_display, overlay, WHITE, DARK, GOLD

MENU = ref("MainMenu", "MainMenu")
FIGURE = 2.4  # the decorative figures are drawn larger than in a level

ACTS = ["Green Meadows", "Autumn Woods", "Sunset Canyon", "Frozen Peaks", "Moonlit Night",
        "Fire Mountain"]
# The act strip: one act a page, and the neighbours' edges in sight. The
# viewport is wider than the canvas so that wide windows show more of them;
# the content has a viewport's width more than its pages, so that scroll
# position 0.2 is exactly one page.
PAGE = 1200
VIEW = 2600
STRIP_H = 720


def page_x(act):
    return VIEW / 2 + PAGE * (act - 1)
STRIP = "LevelSelectionUi/ActStrip"
CONTENT = STRIP + "/Content"
GRIDS = CONTENT + "/Levels"

# The gifts of the daily streak (day, hearts, stars, gold): something every
# day, a heart every other day, a star on days 4 and 7, the week's best last.
GIFTS = [(1, 0, 0, 50), (2, 1, 0, 0), (3, 0, 0, 100), (4, 0, 1, 0), (5, 2, 0, 100),
         (6, 0, 0, 150), (7, 3, 2, 200)]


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
        obj("Main Camera", (0, 0, -10), [comp("Camera", orthographicSize=13.5, designWidth=48,
                                             backgroundColor=[0.55, 0.78, 0.95, 1])]),
        obj("Background", (0, 0, 5), [comp("SpriteRenderer", picture="Background1",
                                           sortingOrder=-100, size=[48, 27], coverView=True)]),
        inst("Ground", "Platform_Ground", (0, ground_top - 2.5)),
        part("Stone", "Stone", (-16, ground_top + 1.0), (4, 2.4), 5),
        archer((-16, ground_top + 2.2 + 1.22 * FIGURE)),
        part("Crate", "WoodCrate", (15, ground_top + 0.9), (2.2, 2.2), 5),
        enemy((15, ground_top + 1.8 + 1.07 * FIGURE)),
        part("Apple", "Apple", (10.5, ground_top + 0.4), (0.9, 0.9), 6),
    ]


# ---- small pieces

def anchored(o, x, y):
    """Keeps the object at its distance from a window edge or corner."""
    o.setdefault("components", []).append(comp("UIAnchor", anchor=[x, y]))
    return o


def canvas(name, order, children, active=True, comps=()):
    return obj(name, (0, 0), [rect(1920, 1080, (0, 0)), comp("Canvas", sortingOrder=order)]
               + list(comps), children, active=active)


def shade(alpha=0.55):
    """Darkens whatever is behind a window, on any window shape, and takes its presses."""
    return obj("Shade", (960, 540), image("White", 4000, 2400, color=[0.06, 0.04, 0.1, alpha],
                                          raycast=True))


def ribbon(title, y, w=640, size=56):
    return obj("Ribbon", (0, y), image("Ribbon", w, 130, sliced=True),
               [text("Title", (0, 8), title, size=size, w=w - 60, h=100, color=WHITE, outline=4)])


def icon(name, picture, pos, size, rot=None):
    return obj(name, pos, image(picture, size, size), rot=rot)


def round_button(name, pos, operation, picture, target=MENU, size=120, bindings=None):
    return button(name, pos, target, operation, picture="ButtonRound", w=size, h=size,
                  icon=picture, bindings=bindings)


def close_button(name, pos, operation=None, target=None, extra_comps=None):
    binds = [{"target": target, "operation": operation}] if operation else []
    return button(name, pos, target, operation or "", picture="ButtonRound", w=100, h=100,
                  icon="IconClose", bindings=binds, extra_comps=extra_comps)


def pill(name, pos, picture, label_name, value, w=230, color=WHITE, comps=()):
    """A dark pill with an icon and a number, like the heart and gold displays."""
    return obj(name, pos, image("PanelDark", w, 84, sliced=True) + list(comps), [
        icon("Icon", picture, (-w / 2 + 46, 2), 72),
        text(label_name, (26, 2), value, size=46, w=w - 100, h=76, color=color, outline=3),
    ])


def badge(name, pos, label_name, value, active=True, w=130):
    """A red pill for a cooldown: its label is the badge's only child."""
    return obj(name, pos, image("Badge", w, 52, sliced=True), [
        text(label_name, (0, 2), value, size=32, w=w - 16, h=48, color=WHITE, outline=2)],
        active=active)


# ---- the main panel

def reward_button(name, y, reward_icon, amount, timer_name):
    """A rewarded-ad button: a video, what it gives, and its cooldown badge."""
    face = comp("Image", picture="ButtonYellow", imageType="Sliced")
    return obj(name, (150, y), [rect(210, 150), face,
                                comp("Button", onClick=[], clickSound="ClickSound")], [
        icon("Video", "IconVideo", (-52, 14), 70),
        icon("Reward", reward_icon, (34, 16), 70),
        text("Amount", (54, -38), amount, size=40, w=90, h=50, color=WHITE, outline=3),
        text("Caption", (-36, -40), "Watch", size=30, w=120, h=44, color=WHITE, outline=2),
        badge("Cooldown", (0, 86), timer_name, "12 h", active=False),
    ])


def menu_ui():
    hearts = heart_display("MenuUi/TopBar/Hearts", (-10, 0))
    # The menu's own badge below says when the next free heart comes.
    next_heart = next(c for c in hearts["components"] if c["type"] == "NextHeart")
    next_heart["timerText"] = None
    hearts["children"].append(obj("Refill", (0, -66), image("Badge", 190, 48, sliced=True), [
        icon("Heart", "HeartFull", (-62, 2), 34),
        text("Minutes", (18, 2), "30 min", size=30, w=130, h=44, color=WHITE, outline=2)]))
    top_bar = anchored(obj("TopBar", (1460, 1000), [rect(760, 100)], [
        pill("Stars", (-270, 0), "StarFull", "Total", "0", w=210, color=GOLD),
        hearts,
        gold_display("MenuUi/TopBar/Gold", (250, 0)),
    ]), 1, 1)
    corner = anchored(obj("Corner", (160, 990), [rect(300, 120)], [
        round_button("ExitButton", (-70, 0), "ExitButton", "IconExit"),
        round_button("MoreButton", (70, 0), "MoreButton", "IconMore"),
    ]), 0, 1)
    # Share the game and rate it on its store page.
    sharing = ref("ShareAndRate", "ShareAndRate")
    social = anchored(obj("Social", (1760, 90), [rect(300, 120)], [
        round_button("OnAndroidTextSharingClick", (-70, 0), "OnAndroidTextSharingClick",
                     "IconShare", target=sharing),
        round_button("rateGame", (70, 0), "rateGame", "IconStar", target=sharing),
    ]), 1, 0)
    rewards = anchored(obj("Rewards", (0, 0), [rect(10, 10, (0, 0))], [
        reward_button("AddStars", 620, "StarFull", "+1", "Time"),
        reward_button("AddHealth", 430, "HeartFull", "+2", "Time"),
    ]), 0, 0.5)
    play = button("NewPlayNutton", (960, 400), MENU, "NewPlayNutton", picture="ButtonGreen",
                  w=560, h=176, children=[
                      icon("Icon", "IconPlay", (-180, 4), 100),
                      text("Label", (40, 6), "Play", size=80, w=320, h=120, color=WHITE,
                           outline=4)])
    levels = button("PlayButton", (960, 215), MENU, "PlayButton", picture="ButtonBlue", w=420,
                    h=120, children=[
                        icon("Icon", "StarFull", (-130, 4), 76),
                        text("Label", (30, 6), "Levels", size=56, w=260, h=100, color=WHITE,
                             outline=4)])
    return canvas("MenuUi", 10, [
        text("Title", (960, 810), "Ravelbrook", size=190, w=1400, h=240, color=[1, 0.93, 0.6, 1],
             outline=10),
        text("Subtitle", (960, 665), "One archer. Every shot counts.", size=54, w=1200, h=80,
             color=WHITE, outline=4),
        play, levels, rewards, corner, top_bar, social,
    ], comps=[
        # Once the menu shows, the interstitial a level's Home button asked for.
        comp("TimedEvent", delay=0.5,
             onTime=[{"target": ref("Interstitial", "Interstitial"), "operation": "ShowAd"}])])


# ---- the level selection

def level_button(act, i):
    """Level button i (1..10) of an act's grid, named as the first act's; the
    act's grid renames it. Child 0 its stars, child 1 its lock, the last its number."""
    name = "Level%d" % i
    path = GRIDS + "/Act(%d)/Buttons/%s" % (act, name)
    stars = []
    for s in range(3):
        x = (s - 1) * 46
        stars.append(icon("Empty%d" % (s + 1), "StarEmpty", (x, 0), 46))
    for s in range(3):
        x = (s - 1) * 46
        stars.append(icon("Star%d" % (s + 1), "StarFull", (x, 0), 50))
    row = obj("Stars", (0, -70), [rect(150, 50)], stars)
    soon = obj("Soon", (0, 58), image("Badge", 130, 46, sliced=True), [
        text("Label", (0, 2), "Soon", size=30, w=120, h=42, color=WHITE, outline=2)],
        active=False)
    x = ((i - 1) % 5 - 2) * 196
    y = 140 if i <= 5 else -70
    return obj(name, (x, y), [
        rect(170, 170), comp("Image", picture="LevelButton"),
        comp("Button", onClick=[], clickSound="ClickSound"),
        comp("LevelUnlock"),
        comp("StarsForLeveling", _standartStars=[ref(path + "/Stars/Star%d" % (s + 1), "Image")
                                                 for s in range(3)]),
        comp("ComingSoonLevel", _badge=path + "/Soon"),
    ], [
        row,
        obj("Lock", (0, 0), image("LevelButtonLocked", 170, 170), active=False),
        soon,
        text("Name", (0, 12), str(i), size=72, w=150, h=100, color=WHITE, outline=5),
    ])


def star_node(act, k):
    """Node n of the star track: three slots for stars 3n - 2 to 3n."""
    n = (act - 1) * 10 + k
    path = GRIDS + "/Act(%d)/Track/Node%d" % (act, k)
    slots = [icon("Slot%d" % (s + 1), "StarEmpty", ((s - 1) * 31, 0), 34) for s in range(3)]
    return obj("Node%d" % k, ((k - 5.5) * 98, 0), [rect(96, 40)] + [
        comp("MetaLevelst", _useStarsButton=ref(GRIDS + "/Act(%d)/UseStars" % act, "Button"),
             _oneLevelNumber=n, _openStar="StarFull",
             _stars=[ref(path + "/Slot%d" % (s + 1), "Image") for s in range(3)])], slots)


def arrow_button(name, x, to_act, facing_left):
    """Moves to another act's grid; child 1 of its face is its lock."""
    face = obj("Face", (0, 0), image("ButtonRound", 100, 100), [
        icon("Chevron", "IconChevron", (0, 0), 62, rot=180 if facing_left else None),
        icon("Lock", "IconLock", (26, -28), 52),
    ])
    return obj(name, (x, 312), [
        rect(100, 100), comp("Image", picture="White", color=[1, 1, 1, 0]),
        comp("Button", onClick=[{"target": ref(GRIDS + "/Act(%d)/%s" % (act_of(name), name),
                                               "LevelingActive"),
                                 "operation": "Activate", "argument": to_act}],
             clickSound="ClickSound"),
        comp("LevelingActive", _levels=GRIDS, _actButton=ref(CONTENT, "SwitchActButton")),
    ], [face])


def act_of(name):
    return int(name[-1])


def level_grid(act):
    """An act's page of level buttons, its star track and the arrows to its neighbours."""
    path = GRIDS + "/Act(%d)" % act
    buttons = [level_button(act, i) for i in range(1, 11)]
    kids = [
        obj("Card", (0, 0), image("Panel", 1060, 700, sliced=True, raycast=True)),
        ribbon("Act %d  -  %s" % (act, ACTS[act - 1]), 318, w=760, size=46),
        obj("Buttons", (0, 0), [rect(1000, 420)], buttons),
        obj("Track", (0, -226), [rect(980, 50)], [
            obj("Rail", (0, 0), image("ProgressBarBack", 980, 12, sliced=True))] +
            [star_node(act, k) for k in range(1, 11)]),
        button("UseStars", (330, -290), None, "", picture="ButtonGreen", w=250, h=70,
               bindings=[], children=[icon("Icon", "StarFull", (-80, 2), 50),
                                      text("Label", (22, 4), "Place", size=36, w=150, h=64,
                                           color=WHITE, outline=3)]),
        button("Deactivate", (-330, -290), ref(GRIDS, "LevelingActive"), "Deactivate",
               picture="ButtonBlue", w=250, h=70, children=[
                   icon("Icon", "IconMore", (-78, 2), 52),
                   text("Label", (24, 4), "Acts", size=36, w=150, h=64, color=WHITE, outline=3)]),
    ]
    if act > 1:
        kids.append(arrow_button("Back%d" % act, -458, act - 1, True))
    if act < 6:
        kids.append(arrow_button("Next%d" % act, 458, act + 1, False))
    return obj("Act(%d)" % act, (page_x(act), 0), [
        rect(PAGE, STRIP_H),
        comp("UpdateLevelButton", Levels=[path + "/Buttons/Level%d" % i for i in range(1, 11)]),
    ], kids)


def act_cover(act):
    """An act's cover: its landscape, its name, and how far it is to the next act."""
    path = CONTENT + "/Act%d" % act
    slider_path = path + "/Card/Progress"
    caption = "Next act" if act < 6 else "Mastery"
    card = obj("Card", (0, 0), [rect(980, 600), comp("Image", picture="Panel", imageType="Sliced"),
                                comp("Button", onClick=[], clickSound="ClickSound")], [
        obj("Picture", (0, 46), image("Background%d" % act, 860, 400)),
        ribbon("Act %d" % act, 272, w=500),
        text("Name", (0, -188), ACTS[act - 1], size=54, w=860, h=70, color=DARK),
        obj("Progress", (0, -244), [
            rect(380, 32), comp("Image", picture="ProgressBarBack", imageType="Sliced"),
            comp("Slider", interactable=False, fillRect=ref(slider_path + "/Fill", "UIRect"))], [
            obj("Fill", (-190, 0), [rect(380, 32, (0, 0.5)),
                                    comp("Image", picture="ProgressBarFill", imageType="Sliced",
                                         raycastTarget=False)])]),
        text("Caption", (-320, -244), caption, size=34, w=220, h=46, color=DARK, align="Right"),
        text("Count", (310, -244), "0/30", size=34, w=200, h=46, color=DARK, align="Left"),
        icon("Open", "IconPlay", (350, 60), 110),
    ])
    first = ref(GRIDS + "/Act(%d)/Buttons/Level1" % act, "LevelUnlock")
    locks = CONTENT + "/Locks/Act%d" % act
    return obj("Act%d" % act, (page_x(act), 0), [
        rect(980, 600),
        comp("LevelingActs", _button=ref(path + "/Card", "Button"), _levels=GRIDS,
             _parent="LevelSelectionUi", _lock=locks + "/Lock" if act > 1 else None,
             _lockBack=locks + "/LockBack" if act > 1 else None,
             _starsForOpen=30 * (act - 1), oneLevelNumber=first),
    ], [card])


def act_lock(act):
    """Covers a locked act, card and grid alike, with the stars it needs."""
    return obj("Act%d" % act, (page_x(act), 0), [rect(10, 10)], [
        obj("LockBack", (0, 0), image("PanelDark", 1080, 716, sliced=True, raycast=True)),
        obj("Lock", (0, 30), [rect(300, 300)], [
            text("Stars", (92, -70), str(30 * (act - 1)), size=76, w=170, h=96, color=GOLD,
                 outline=5, align="Left"),
            icon("Icon", "IconLock", (0, 80), 190),
            icon("Star", "StarFull", (-40, -70), 84),
            text("Hint", (0, -160), "Earn stars to open", size=44, w=600, h=60, color=WHITE,
                 outline=3),
        ]),
    ])


def act_strip():
    width = PAGE * 5 + VIEW
    content = obj("Content", (-VIEW / 2, 0), [
        rect(width, STRIP_H, (0, 0.5)),
        comp("SwitchActButton", originalPos=-VIEW / 2,
             _centralsObject=[CONTENT + "/Centre%d" % a for a in range(1, 7)]),
    ], [obj("Centre%d" % a, (PAGE * (a - 1), 0), [rect(10, 10)]) for a in range(1, 7)] +
       [act_cover(a) for a in range(1, 7)] +
       [obj("Levels", (0, 0), [
           rect(width, STRIP_H, (0, 0.5)),
           comp("LevelingActive", _levels=GRIDS, _actButton=ref(CONTENT, "SwitchActButton")),
           comp("BlockSwitchAct",
                _buttonsSwitchAct=[ref(GRIDS + "/Act(%d)/Next%d" % (a, a), "Button")
                                   for a in range(1, 6)],
                _buttonsBack=[ref(GRIDS + "/Act(%d)/Back%d" % (a, a), "Button")
                              for a in range(2, 7)]),
       ], [level_grid(a) for a in range(1, 7)], active=False)] +
       [obj("Locks", (0, 0), [rect(10, 10)], [act_lock(a) for a in range(2, 7)])])
    return obj("ActStrip", (960, 470), [
        rect(VIEW, STRIP_H), comp("ScrollView", content=CONTENT, pageWidth=PAGE),
        comp("SwitchAct", _scrollRect=ref(STRIP, "ScrollView")),
        comp("DiactiveLeveling", _levels=GRIDS),
        comp("StarsSlider",
             sliders=[ref(CONTENT + "/Act%d/Card/Progress" % a, "Slider") for a in range(1, 7)],
             sliderTexts=[ref(CONTENT + "/Act%d/Card/Count" % a, "Text") for a in range(1, 7)]),
    ], [content])


def act_tabs():
    """One tab an act: its stars out of 40; a tab opens its act's level grid."""
    tabs = []
    for a in range(1, 7):
        path = "LevelSelectionUi/Header/Tabs/Tab%d" % a
        tabs.append(obj("Tab%d" % a, ((a - 3.5) * 170, 0), [
            rect(150, 110), comp("Image", picture="ButtonRound"),
            comp("Button", onClick=[{"target": ref(path, "LevelingActive"), "operation": "Activate",
                                     "argument": a}], clickSound="ClickSound"),
            comp("LevelingActive", _levels=GRIDS, _actButton=ref(CONTENT, "SwitchActButton")),
        ], [
            text("Number", (0, 12), str(a), size=54, w=100, h=70, color=WHITE, outline=4),
            text("Stars", (0, -64), "0/40", size=32, w=150, h=44, color=WHITE, outline=3),
        ]))
    return obj("Tabs", (0, -20), [
        rect(1000, 110),
        comp("ActStars", star_texts=[ref("LevelSelectionUi/Header/Tabs/Tab%d/Stars" % a, "Text")
                                     for a in range(1, 7)],
             buttons=[ref("LevelSelectionUi/Header/Tabs/Tab%d" % a, "Button") for a in range(1, 7)]),
    ], tabs)


def level_selection():
    header = anchored(obj("Header", (960, 980), [rect(1920, 160)], [
        anchored(round_button("LevelBackButton", (-870, 10), "LevelBackButton", "IconChevron"),
                 0, 0.5),
        act_tabs(),
        anchored(pill("Stars", (770, 10), "StarFull", "Total", "0", w=210, color=GOLD,
                      comps=[comp("GlobalStars",
                                  _globalStars=ref("LevelSelectionUi/Header/Stars/Total",
                                                   "Text"))]), 1, 0.5),
    ]), 0.5, 1)
    # The back button's chevron points left.
    header["children"][0]["children"][0]["rotation"] = 180
    endless = anchored(button("InfiniteModeButton", (1680, 70), ref("LevelSelectionUi",
                                                                      "LevelScelection"),
                              "InfiniteModeButton", picture="ButtonBlue", w=380, h=110, children=[
        icon("Icon", "IconInfinity", (-126, 4), 84),
        text("Label", (34, 18), "Endless", size=44, w=220, h=56, color=WHITE, outline=3),
        text("Best", (0, -26), "Best:", size=28, w=100, h=36, color=WHITE, outline=2,
             align="Right"),
        text("Score", (106, -26), "0", size=28, w=100, h=36, color=GOLD, outline=2, align="Left"),
    ]), 1, 0)
    endless["components"].append(comp("Stats", InfiniteScore=ref(
        "LevelSelectionUi/InfiniteModeButton/Score", "Text")))
    hint = obj("SwipeHint", (960, 62), image("SwipeHint", 120, 120, raycast=True) + [
        comp("Intro31", FadeImage=ref("LevelSelectionUi/SwipeHint", "Image"))])
    backdrop = obj("Backdrop", (960, 540), image("Background5", 2500, 1850,
                                                 color=[0.5, 0.48, 0.7, 1], raycast=True) +
                   [comp("AdaptiveBackgraund")])
    return canvas("LevelSelectionUi", 20, [backdrop, act_strip(), header, endless, hint],
                  active=False, comps=[comp("LevelScelection", Loading="LoadingUi")])


# ---- windows

def exit_window():
    return canvas("ExitUI", 30, [shade(), obj("Panel", (960, 540), image(
        "Panel", 780, 520, sliced=True, raycast=True), [
        ribbon("Leave the game?", 250, w=720, size=52),
        text("Message", (0, 70), "Your stars and gold are saved.\nSee you soon!", size=44,
             w=680, h=140, color=DARK),
        button("ExitYes", (-170, -140), MENU, "ExitYes", picture="ButtonRed", w=300, h=110,
               label="Leave"),
        button("ExitNo", (170, -140), MENU, "ExitNo", picture="ButtonGreen", w=300, h=110,
               label="Stay"),
    ])], active=False)


def no_hearts_window():
    """The window is the ad button's parent; its last child, the close button,
    also closes it when the ad button is pressed."""
    window = obj("NoHearts", (960, 540), image("White", 4000, 2400, color=[0.06, 0.04, 0.1, 0.55],
                                               raycast=True) + [
        comp("QuizWindow", _windowName="nohearts")], active=False, children=[
        obj("Panel", (0, 0), image("Panel", 760, 600, sliced=True, raycast=True), [
            ribbon("Out of hearts", 290),
            icon("Heart", "HeartEmpty", (0, 130), 170),
            text("Message", (0, -20), "You need a heart to play.\n"
                 "A free heart comes every 30 minutes.", size=34, w=680, h=110, color=DARK),
        ]),
        button("AddNoHealth", (0, -170), None, "", picture="ButtonGreen", w=400, h=120,
               bindings=[], children=[
                   icon("Video", "IconVideo", (-120, 4), 76),
                   text("Label", (20, 6), "+1", size=56, w=100, h=90, color=WHITE, outline=4),
                   icon("Heart", "HeartFull", (110, 4), 70)]),
        close_button("Close", (330, 250), extra_comps=[comp("CloseThisWindow")]),
    ])
    return canvas("NoHeartsUi", 40, [window])


def gift_card(day, heal, stars, gold, i):
    path = "DailyWindow/Panel/Gifts/Day%d" % day
    lines = []
    if heal:
        lines.append(("HeartFull", "+%d" % heal))
    if stars:
        lines.append(("StarFull", "+%d" % stars))
    if gold:
        lines.append(("Coin", "+%d" % gold))
    rewards = []
    for j, (pic, amount) in enumerate(lines):
        y = -46 - j * 40
        rewards += [icon("Icon%d" % j, pic, (-42, y), 36),
                    text("Amount%d" % j, (26, y), amount, size=32, w=100, h=40, color=DARK,
                         align="Left")]
    return obj("Day%d" % day, ((i - 3) * 192, -10), [
        rect(180, 290),
        comp("AddGift", _day=day, _heal=heal, _stars=stars, _gold=gold, _light=path + "/Today",
             _shadow=path + "/Collected"),
    ], [
        # Today's gift glows through its card.
        obj("Today", (0, 20), image("Rays", 320, 320), active=False),
        obj("Face", (0, 0), image("PanelDark", 180, 290, sliced=True,
                                  color=[0.62, 0.42, 0.24, 0.42])),
        text("Day", (0, 112), "Day %d" % day, size=34, w=170, h=44, color=DARK),
        icon("Gift", "Gift", (0, 40), 100 if day < 7 else 120),
    ] + rewards + [
        obj("Collected", (0, 0), image("PanelDark", 180, 290, sliced=True), [
            icon("Check", "IconCheck", (0, 20), 100)], active=False),
    ])


def daily_window():
    return canvas("DailyWindow", 35, [
        shade(0.6),
        obj("Panel", (960, 540), image("Panel", 1500, 640, sliced=True, raycast=True), [
            ribbon("Daily reward", 300, w=700),
            text("Message", (0, 210), "Come back every day: the gifts grow!", size=40, w=1200,
                 h=60, color=DARK),
            obj("Gifts", (0, 0), [rect(1400, 290)],
                [gift_card(d, h, s, g, i) for i, (d, h, s, g) in enumerate(GIFTS)]),
            button("CloseWindow", (0, -240), ref("DailyWindow", "CloseThisWIndow"),
                   "CloseWindow", picture="ButtonGreen", w=340, h=110, label="Collect"),
        ]),
    ], active=False, comps=[comp("CloseThisWIndow"), comp("QuizWindow", _windowName="daily")])


def loading_screen():
    return canvas("LoadingUi", 50, [
        obj("Backdrop", (960, 540), image("White", 4000, 2400, color=[0.08, 0.06, 0.16, 1],
                                          raycast=True)),
        icon("Icon", "IconInfinity", (960, 600), 220),
        text("Label", (960, 420), "Loading...", size=72, w=800, h=100, color=WHITE, outline=4),
    ], active=False, comps=[comp("Loading")])


def behaviours():
    """The menu's behaviours, and a place for the main-menu interstitial."""
    return [
        obj("MainMenu", (0, 0), [
            comp("MainMenu", MenuUi="MenuUi", LevelSelectionUi="LevelSelectionUi",
                 ExitUI="ExitUI", Loading="LoadingUi", _noHearts="NoHeartsUi/NoHearts",
                 _dailyWindow="DailyWindow", _levels=GRIDS,
                 _switchAct=ref(CONTENT, "SwitchActButton")),
            comp("FirstOpen"),
            comp("MainMenuStars",
                 _addStars=ref("MenuUi/Rewards/AddStars", "Button"),
                 _addHealth=ref("MenuUi/Rewards/AddHealth", "Button"),
                 _addNoHealth=ref("NoHeartsUi/NoHearts/AddNoHealth", "Button"),
                 _textStars=ref("MenuUi/TopBar/Stars/Total", "Text"),
                 _rewardedADS=ref("MainMenu", "RewardedADS"),
                 _textTimer=ref("MenuUi/Rewards/AddStars/Cooldown/Time", "Text"),
                 _textTimerHealth=ref("MenuUi/Rewards/AddHealth/Cooldown/Time", "Text"),
                 _textDayTimerHealth=ref("MenuUi/TopBar/Hearts/Refill/Minutes", "Text")),
            comp("RewardedADS"),
        ]),
        # The main-menu interstitial (requested by a level's Home button); the
        # first one stays for the whole run.
        obj("Interstitial", (0, 0), [comp("Interstitial")]),
        # No banner in the main menu: it only reports so.
        obj("Banner", (0, 0), [comp("BannerADS")]),
        obj("ShareAndRate", (0, 0), [comp("ShareAndRate")]),
        # The screenshot key (G) and push messages, for the whole run.
        obj("Services", (0, 0), [comp("takeScreenShot"), comp("PushNotification")]),
    ]


def build():
    # The menu has no music of its own: the player stops a level's loop.
    objects = world() + behaviours() + [obj("Music", (0, 0), [comp("MusicPlayer")])] + [
        menu_ui(), level_selection(), exit_window(), daily_window(), no_hearts_window(),
        loading_screen()]
    write("scenes", "MainMenu", {"objects": objects})


if __name__ == "__main__":
    build()
