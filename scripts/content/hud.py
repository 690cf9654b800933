"""The in-level HUD template: counters, shot buttons, pause, and the end screens."""
from kit import *

HUD = ref(".", "InGameUI")
WHITE = [1, 1, 1, 1]
CREAM = [1, 0.97, 0.88, 1]
DARK = [0.25, 0.16, 0.08, 1]
GOLD = [1, 0.86, 0.3, 1]


def shot_button(name, x, op, icon, highlight, count_name, kind, tutor_op=None):
    binds = [{"target": HUD, "operation": op}]
    if tutor_op:
        binds.append({"target": HUD, "operation": tutor_op})
    count = text(count_name, (42, -42), "0", size=40, w=90, h=60, color=WHITE, outline=3)
    ring = obj(highlight, (0, 0), image("Highlight", 170, 170), active=False)
    path = "LevelModeHUD/Shots/" + name
    # Dimmed while its kind has nothing left; the ultra knife's count is written here.
    extra = [comp("ShotButtonState", kind=kind, face=ref(path, "Image"),
                  icon=ref(path + "/Icon", "Image"), count=ref(path + "/" + count_name, "Text"))]
    if name == "ArrowButton":
        extra.append(comp("BlockArrow"))
    b = button(name, (x, 0), HUD, op, picture="ButtonRound", w=140, h=140, icon=icon,
               children=[count], bindings=binds, extra_comps=extra)
    # The highlight sits behind the button face: first child.
    b["children"].insert(0, ring)
    return b


def overlay():
    # Larger than the canvas, so that it darkens the whole window on any shape.
    return obj("Shade", (0, 0), image("White", 1920 * 4, 1080 * 4, color=[0.06, 0.04, 0.1, 0.5],
                                      raycast=True))


def anchored(o, x, y):
    """Keeps o at its distance from a window edge or corner (0..1 from the bottom left)."""
    o["components"].append(comp("UIAnchor", anchor=[x, y]))
    return o


def panel(title, w=760, h=620, y=0, children=()):
    kids = [obj("Ribbon", (0, h / 2 - 10), image("Ribbon", 640, 130, sliced=True),
                [text("Title", (0, 8), title, size=56, w=600, h=100, color=WHITE, outline=4)])]
    kids.extend(children)
    return obj("Panel", (0, y), image("Panel", w, h, sliced=True, raycast=True), kids)


def screen(name, title, buttons, extra=(), active=False, h=620):
    return obj(name, (960, 540), [rect(1920, 1080)],
               [overlay(), panel(title, h=h, children=list(extra) + buttons)], active=active)


def end_buttons(names, y=None):
    rows = {"Resume": ("ButtonGreen", "Resume"), "NextLevel": ("ButtonGreen", "Next level"),
            "Restart": ("ButtonYellow", "Restart"), "HomeButton": ("ButtonBlue", "Home")}
    out = []
    if y is None:
        y = 120 if len(names) == 3 else 60
    for n in names:
        pic, label = rows[n]
        out.append(button(n, (0, y), HUD, n, picture=pic, w=380, h=120, label=label))
        y -= 150
    return out


# ---- stored values on the end screens

def gold_display(path, pos, w=250):
    """A coin and the balance (Money); a coin drops off it whenever gold changes."""
    return obj("Gold", pos, image("PanelDark", w, 84, sliced=True) + [
        comp("Money", textMoney=ref(path + "/Amount", "Text"), _sellAnimation=path + "/Popup")], [
        obj("Coin", (-w / 2 + 46, 2), image("Coin", 70, 70)),
        text("Amount", (26, 2), "0", size=46, w=w - 100, h=76, color=GOLD, outline=3),
        obj("Popup", (-w / 2 + 46, 2), image("Coin", 70, 70), active=False),
    ])


def heart_display(path, pos, w=250, timer_x=0, timer_w=420, timer_color=WHITE, timer_outline=3):
    """A heart and the number of hearts (Health); the empty heart at none, with
    a 0 in the count's place and the time to the next free heart below (NextHeart)."""
    return obj("Hearts", pos, image("PanelDark", w, 84, sliced=True) + [
        comp("Health", imageHealth=ref(path + "/Heart", "Image"),
             textHealth=ref(path + "/Count", "Text"), spriteNullHealth="HeartEmpty"),
        comp("NextHeart", zeroText=ref(path + "/Zero", "Text"),
             timerText=ref(path + "/NextIn", "Text"))], [
        obj("Heart", (-w / 2 + 46, 2), image("HeartFull", 72, 72)),
        text("Count", (26, 2), "0", size=46, w=w - 100, h=76, color=WHITE, outline=3),
        text("Zero", (26, 2), "0", size=46, w=w - 100, h=76, color=[1, 0.55, 0.5, 1], outline=3,
             active=False),
        text("NextIn", (timer_x, -64), "", size=30, w=timer_w, h=40, color=timer_color,
             outline=timer_outline, active=False),
    ])


# ---- the win screen

def star_slot(i):
    """A slot shows the empty star until its star pops; its first child dims it."""
    big = i == 1
    size = 200 if big else 170
    return obj("Star%d" % (i + 1), ((i - 1) * 200, 26 if big else 0),
               image("StarEmpty", size, size),
               [obj("Unearned", (0, 0), image("StarEmpty", size * 0.9, size * 0.9,
                                               color=[0.35, 0.3, 0.4, 0.45]))])


def four_star_offer(panel_path):
    """Beside the win panel: a fourth star for a rewarded ad (FourStarsADS)."""
    path = panel_path + "/FourStars"
    # Its grandparent is the panel, whose child 3 holds the lit stars.
    star = obj("Star4", (0, 150), image("StarEmpty", 150, 150),
               [obj("Unearned", (0, 0), image("StarEmpty", 135, 135,
                                               color=[0.35, 0.3, 0.4, 0.45]))])
    face = obj("Face", (0, 0), [rect(300, 130)], [
        obj("Video", (-62, 4), image("IconVideo", 80, 80)),
        text("Plus", (22, 2), "+1", size=52, w=90, h=70, color=WHITE, outline=3),
        obj("Star", (96, 4), image("StarFull", 80, 80)),
    ])
    # A scroll view with nothing to scroll: it keeps the bow and the sweeping
    # light inside the button. Child 1 is the bow, child 2 the light.
    button = obj("RewardedGifADS", (0, -40), [
        rect(300, 130), comp("Image", picture="ButtonYellow", imageType="Sliced"),
        comp("Button", onClick=[], clickSound="ClickSound"),
        comp("ScrollView", inertia=False)], [
        face,
        obj("Bow", (-118, 40), image("GiftBow", 70, 48), rot=[0, 0, 18]),
        obj("Light", (0, 100), image("Shine", 300, 70)),
    ])
    return obj("FourStars", (600, 20), [rect(320, 420),
        comp("FourStarsADS", _rewardedADS=ref("Ads", "RewardedADS"), _ADSObject=path +
             "/RewardedGifADS", _standartStars=[
                 ref(panel_path + "/Stars/Star%d" % i, "Image") for i in (1, 2, 3)],
             _star=ref(path + "/Star4", "Image"), _activeStar="StarFull")],
               [star, button])


def win_screen():
    panel_path = "GameWonUi/Panel"
    # The order matters: a popping star moves out of its row into child 3.
    kids = [
        obj("Ribbon", (0, 370), image("Ribbon", 660, 130, sliced=True),
            [text("Title", (0, 8), "Level complete!", size=54, w=620, h=100, color=WHITE,
                  outline=4)]),
        text("LevelName", (0, 272), "Level", size=46, w=600, h=64, color=DARK),
        obj("Glow", (0, 118), image("Highlight", 560, 400, color=[1, 0.86, 0.35, 0.45])),
        obj("StarPop", (0, 0), [rect(10, 10)]),
        obj("Stars", (0, 112), [rect(600, 220)], [star_slot(0), star_slot(1), star_slot(2)]),
        button("NextLevel", (0, -140), HUD, "NextLevel", picture="ButtonGreen", w=400, h=120,
               label="Next level"),
        button("Restart", (-110, -282), HUD, "Restart", picture="ButtonYellow", w=180, h=120,
               icon="IconRestart"),
        button("HomeButton", (110, -282), HUD, "HomeButton", picture="ButtonBlue", w=180, h=120,
               icon="IconHome"),
        # Last, so that its dropping coin shows above the buttons.
        gold_display(panel_path + "/Gold", (0, -36)),
    ]
    # The gold earned comes in with a coin's ring.
    kids[-1]["components"] += [comp("AudioSource"),
                               comp("GoldSound", source=ref(panel_path + "/Gold", "AudioSource"))]
    kids.append(four_star_offer(panel_path))
    panel = obj("Panel", (0, -20), image("Panel", 780, 780, sliced=True, raycast=True), kids)
    panel["components"].append(comp("LevelComplete", _winStar="StarFull", _objectsStars=[
        panel_path + "/Stars/Star%d" % i for i in (1, 2, 3)],
        _levelName=ref(panel_path + "/LevelName", "Text")))
    # A chime as each star pops in.
    panel["components"] += [comp("AudioSource"), comp("StarPopSound", stars=[
        ref(panel_path + "/Stars/Star%d" % i, "Image") for i in (1, 2, 3)], winStar="StarFull",
        source=ref(panel_path, "AudioSource"))]
    return obj("GameWonUi", (960, 540), [rect(1920, 1080)], [overlay(), panel], active=False)


# ---- the game-over screen

def game_over_screen():
    path = "GameOverUi/Panel"
    over = screen("GameOverUi", "Level failed", end_buttons(["Restart", "HomeButton"], y=-50),
                  extra=[text("Message", (0, 205), "So close! Try again.", size=44, w=700, color=DARK),
                         # The time to the next heart under both pills, in the panel's ink.
                         heart_display(path + "/Hearts", (-135, 110), timer_x=135, timer_w=640,
                                       timer_color=DARK, timer_outline=0),
                         gold_display(path + "/Gold", (135, 110))])
    # The message says why, as the screen opens.
    over["components"].append(comp("LossReason", message=ref(path + "/Message", "Text")))
    return over


# ---- the extra-shot offer

# No balloon entry: balloons do not keep a level alive, so one bought when the
# arrows and bombs are gone could never be fired; it would only take the gold.
OFFERS = [("SellArrow", "Arrwo", "IconArrow", 25), ("SellBomb", "Bomb", "IconBomb", 45)]


def offer_button(name, x, icon, price):
    # Bound to the offer window's Sell when the window first shows.
    return obj(name, (x, 0), [rect(250, 200), comp("Image", picture="ButtonGreen",
                                                    imageType="Sliced"),
                              comp("Button", onClick=[], clickSound="ClickSound")], [
        obj("Icon", (0, 30), image(icon, 110, 110)),
        obj("Price", (0, -52), [rect(180, 60)], [
            obj("Coin", (-42, 0), image("Coin", 48, 48)),
            text("Amount", (22, 2), str(price), size=42, w=100, h=56, color=WHITE, outline=3),
        ]),
    ])


def shop_window():
    path = "ShopWindow/Panel"
    offers = obj("Offers", (0, -40), [rect(600, 200)], [
        offer_button(name, (i - (len(OFFERS) - 1) / 2) * 290, icon, price)
        for i, (name, _, icon, price) in enumerate(OFFERS)])
    close = button("CloseWindow", (0, -215), HUD, "", picture="ButtonRed", w=420, h=110,
                   label="Accept defeat", bindings=[])
    # The gold display comes last, so that its dropping coin shows above the offers.
    win = screen("ShopWindow", "Out of shots!", [offers, close, gold_display(path + "/Gold", (0, 125))],
                 h=660, extra=[text("Message", (0, 210), "Buy a shot and play on", size=44, w=640,
                                    color=DARK)])
    win["components"].append(comp("SellMoney", _sellButtons=[
        {"_type": kind, "_sellButton": ref(path + "/Offers/" + name, "Button"), "_money": price}
        for name, kind, _, price in OFFERS],
        _closeButton=ref(path + "/CloseWindow", "Button"), _loseScreen="GameOverUi"))
    return win


def build():
    level_mode = obj("LevelModeHUD", (0, 0), [rect(1920, 1080, (0, 0))], [
        anchored(button("PauseButton", (90, 990), HUD, "PauseButton", picture="ButtonRound",
                        w=120, h=120, icon="IconPause"), 0, 1),
        anchored(obj("ShotIcon", (230, 990), [rect(110, 110), comp("Image", picture="IconArrow", raycastTarget=False),
                                              comp("BadMan", sprites=["IconBalloon", "IconBomb", "IconArrow"],
                                                   image=ref("LevelModeHUD/ShotIcon", "Image"))]), 0, 1),
        anchored(obj("Enemies", (1760, 995), image("Panel", 300, 100, sliced=True), [
            obj("Icon", (-90, 0), image("EnemyHead", 80, 80)),
            text("ScoreText", (40, 0), "0", size=56, w=160, h=90, color=DARK),
        ]), 1, 1),
        text("LevelNO", (960, 860), "1", size=150, w=600, h=200, color=WHITE, outline=6),
        anchored(obj("Shots", (1470, 110), [rect(640, 180)], [
            shot_button("ArrowButton", -210, "ArrowButton", "IconArrow", "selectedknife", "KnifeCount",
                        "Arrow"),
            shot_button("BombButton", -70, "BombButton", "IconBomb", "selectedbomb", "BombCount",
                        "Bomb", "TutorBomb"),
            shot_button("BaloonButton", 70, "BaloonButton", "IconBalloon", "selectedbaloon",
                        "BaloonCount", "Ballon", "TutorBaloon"),
            shot_button("UltraArrowButton", 210, "UltraArrowButton", "IconKnife",
                        "_selectedUltraKnife", "UltraCount", "Ultra"),
        ]), 1, 0),
    ])
    music = button("MusicButton", (0, -265), HUD, "", picture="ButtonBlue", w=300, h=90,
                   label="Music: on", label_size=38, bindings=[
                       {"target": ref("PauseUi/Panel/MusicButton", "MusicToggle"),
                        "operation": "ToggleMusic"}],
                   extra_comps=[comp("MusicToggle",
                                     label=ref("PauseUi/Panel/MusicButton/Label", "Text"))])
    pause = screen("PauseUi", "Paused", end_buttons(["Resume", "Restart", "HomeButton"], y=165) + [music],
                   h=760)
    game_over = game_over_screen()
    won = win_screen()
    shop = shop_window()
    hud = obj("InGameUI", (0, 0), [
        comp("Canvas", sortingOrder=10),
        comp("PauseKey", hud=HUD),
        comp("KillShake"),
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
    ], [level_mode, pause, game_over, won, shop,
        # The level's ads: the banner, the paced interstitial, and the rewarded
        # ad of the four-star offer.
        obj("Ads", (0, 0), [comp("BannerADS"), comp("IntersitADSLevel"), comp("RewardedADS")])])
    write("templates", "InGameUI", hud)


if __name__ == "__main__":
    build()
