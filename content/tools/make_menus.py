#!/usr/bin/env python3
"""Writes the splash, menu and comic scenes and their clips and animators.

Run from anywhere: python3 content/tools/make_menus.py. Edit the tables below, run, commit the output.
The interface lives under "GUICamera" on a canvas of 1080 x 1920 units (scale 0.01), y up.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# The shop's rows, in row order (row i is child i of "ScollingHolder").
SHOP_ROWS = ["Health", "Armor", "MainGun", "WingGun", "SideGun", "Magnet", "Shield", "DoubleStars",
             "Bomb", "Tesla", "Laser", "Blades"]
ROW_LABELS = {"MainGun": "MAIN GUN", "WingGun": "WING GUN", "SideGun": "SIDE GUN", "DoubleStars": "DOUBLE STARS"}
ROW_HEIGHT = 105
# The explanation pictures the shop copies into its pop-up (rows 1 to 11).
EXPLANATION_REFERENCES = SHOP_ROWS[1:]
# The checkpoint menu: entry i (0 to 24) is stage i + 1, laid one row apart from the list's top;
# entries from stage 26 on are made at run time from "CheckpointX" (placed by PlayButton).
CHECKPOINT_ENTRIES = 25
CHECKPOINT_ROW = 100      # cell height 90 + spacing 10
CHECKPOINT_X = 284
CHECKPOINT_PRICE_STEP = 200
# The daily reward's six cards (the amounts are in DailyRewards).
DAILY_CARDS = ["100", "200", "300", "400", "500", "1x"]
WINDOW_HIDDEN_Y = -2400   # where the slide-in windows wait below the screen
COMIC_PANELS = 4          # placeholder panels, shown one after another
COMIC_PANEL_SECONDS = 2.5
COMIC_CAPTIONS = ["The goblins raid the valley", "The panda's fighter waits in the hangar",
                  "The sensei hands over the keys", "Into the sky!"]


def rect(w, h):
    return {"type": "RectTransform", "size": [w, h]}


def text(name, s, pos, w=600, h=80, size=44, color=(1, 1, 1), align=4, active=True):
    node = {"name": name, "position": [pos[0], pos[1], 0],
            "components": [rect(w, h), {"type": "Text", "text": s, "fontSize": size, "alignment": align,
                                        "color": list(color)}]}
    if not active:
        node["active"] = False
    return node


def image(name, sprite, pos, w, h, color=None, active=True, extra=None, children=None):
    img = {"type": "Image", "sprite": sprite}
    if color:
        img["color"] = list(color)
    node = {"name": name, "position": [pos[0], pos[1], 0], "components": [rect(w, h), img] + (extra or [])}
    if not active:
        node["active"] = False
    if children:
        node["children"] = children
    return node


def click(target, op, arg=None, component=None):
    a = {"target": {"ref": target}, "op": op}
    if component:
        a["component"] = component
    if arg is not None:
        a["arg"] = arg
    return a


def off_mark(name):
    # Shown only while its switch is off.
    node = image(name, "OffMark", (150, 0), 80, 80, color=(0.9, 0.2, 0.2))
    node["components"][1]["enabled"] = False
    return node


def button(name, label, pos, actions, w=420, h=120, sprite=None, children=None, size=44, tint=None, more=None):
    kids = [text("Label", label, (0, 0), w, h, size)] + (children or [])
    node = image(name, name if sprite is None else sprite, pos, w, h, color=tint,
                 extra=[{"type": "Button", "onClick": actions}] + (more or []), children=kids)
    if label:  # the label says what it does: no glyph under the letters
        for c in node["components"]:
            if c["type"] == "Image":
                c["style"] = "plainbutton"
    return node


def menu(name, children, hide_unless_opened=False, active=False):
    node = {"name": name, "components": [rect(1080, 1920), {"type": "Menu", "hideUnlessOpened": hide_unless_opened},
                                         {"type": "Animator", "controller": "PopUps/Screen"},
                                         {"type": "CanvasGroup"}],
            "children": [{"name": "AnimationHolder", "children": children}]}
    if not active:
        node["active"] = False
    return node


def gui(children):
    return {"name": "GUICamera", "position": [0, 0, -30],
            "components": [{"type": "Camera", "orthographicSize": 9.6, "aspect": 0.5625, "depth": 1,
                            "clearScreen": False}],
            "children": [{"name": "Canvas", "layer": "UI", "position": [0, 0, 30], "scale": [0.01, 0.01, 1],
                          "components": children[0], "children": children[1]}]}


def main_camera(color, components=None, children=None):
    node = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -30],
            "components": [{"type": "Camera", "orthographicSize": 9.6, "aspect": 0.5625,
                            "backgroundColor": list(color)}] + (components or [])}
    if children:
        node["children"] = children
    return node


def persistent():
    return [{"template": "SoundManager"}, {"template": "LanguageManager"}, {"template": "TitleGUI"},
            {"template": "NotificationManager"}]


# ---- splash ----
def splash_scene():
    canvas = [[{"type": "SplashScene", "progressBar": {"ref": "GUICamera/Canvas/ProgressBar"}}], [
        image("SplashLogo", "OstrelleLogo", (0, 300), 700, 400),
        text("Loading", "LOADING", (0, -520), size=40),
        image("ProgressBarBack", "ProgressBarBack", (0, -620), 720, 60, color=(0.1, 0.1, 0.15, 0.8)),
        image("ProgressBar", "ProgressBar", (0, -620), 700, 40, color=(0.4, 0.9, 0.4), extra=[]),
    ]]
    canvas[1][-1]["components"][1].update({"fill": 1, "fillAmount": 0})
    return {"objects": [main_camera((0.08, 0.1, 0.18))] + persistent() + [gui(canvas)]}


# ---- menu ----
def shop_row(i, name):
    pips = [image("Pip%d" % p, "UpgradePip", (-200 + p * 44, 0), 36, 36, color=(0.3, 0.9, 1), active=False)
            for p in range(10)]
    return {"name": "Upgrade%sHolder" % name, "position": [0, -i * ROW_HEIGHT, 0], "components": [rect(1000, ROW_HEIGHT - 10)],
            "children": [
                image("UpgradeNameHolder", "", (-330, 0), 300, 90,
                      children=[text("Name", ROW_LABELS.get(name, name.upper()), (0, 0), 300, 90, 28,
                                     color=(0.1, 0.1, 0.2))]),
                {"name": "HeaderAndScaleHolder", "position": [80, 0, 0], "children": [
                    text("Price", "0", (0, 35), 300, 60, 40),
                    image("NewMarker", "NewMarker", (180, 35), 50, 50, color=(1, 0.3, 0.3)),
                    {"name": "State", "position": [0, -30, 0], "children": pips}]},
                button("Upgrade%sButton" % name, "", (400, 0), [click("GUICamera/Canvas/ShopMenu", "Upgrade" + name,
                                                                        component="Shop")],
                       w=140, h=90, sprite="",
                       children=[image("BuyPlus", "", (0, 0), 50, 50,
                                       children=[text("Plus", "+", (0, 0), 50, 50, 44, color=(0.1, 0.2, 0.1))])])]}


def shop_menu():
    rows = [shop_row(i, n) for i, n in enumerate(SHOP_ROWS)]
    shop = "GUICamera/Canvas/ShopMenu"
    pop_up = {"name": "ExplanationPopUp", "children": [{
        "name": "AnimationHolder", "scale": [0, 0, 1],
        "components": [{"type": "Animation", "clips": ["Menu/ExplanationPopUpArrival"], "playAutomatically": False}],
        "children": [
            image("PopUpPanel", "ExplanationPanel", (0, 0), 900, 1100, color=(0.12, 0.14, 0.22, 0.96)),
            text("UpgradeTitleText", "", (0, 440), 800, 90, 60),
            image("ExplanationImage", "", (0, 230), 260, 260),
            text("UpgradeDescriptionText", "", (0, -60), 800, 320, 34, align=1),
            image("StarIcon", "StarIcon", (-90, -300), 60, 60),
            text("UpgradePriceText", "", (40, -300), 240, 70, 48),
            button("ButtonBuyFromInfo", "BUY", (-200, -440), [click(shop, "BuyFromInfoScreen", component="Shop")],
                   w=300),
            button("ButtonCloseInfo", "CLOSE", (200, -440), [click(shop, "HideExplanationPopUp", component="Shop")],
                   w=300)]}]}
    references = [image("ReferenceImageExplanation" + n, "Explanation" + n, (0, 0), 10, 10, active=False)
                  for n in EXPLANATION_REFERENCES]
    references += [image("GunLvl%dReference" % l, "HangarGunLvl%d" % l, (0, 0), 10, 10, active=False)
                    for l in (1, 2, 3)]
    hangar_plane = {"name": "HangarPlane", "position": [0, 620, 0], "scale": [0.7, 0.7, 1], "children": [
        {"name": "Zorvik", "components": [rect(300, 300), {"type": "Image", "sprite": "ZorvikPlane"}], "children": [
            image("ZorvikArmorLvl1", "ZorvikArmorLvl1", (0, 0), 260, 260),
            image("ArmorLook1", "ZorvikArmorPlate1", (0, 0), 280, 280, active=False),
            image("ArmorLook2", "ZorvikArmorPlate2", (0, 0), 300, 300, active=False)]},
        image("ZorvikArmorLvl2", "ZorvikArmorLvl2", (0, 0), 10, 10, active=False),
        image("MainGun", "HangarGunLvl1", (0, 150), 50, 80),
        image("WingGun", "HangarGunLvl1", (-100, 60), 40, 60),
        image("SideGun", "HangarGunLvl1", (130, -20), 40, 60)] + [
        {"name": n + "Particles", "components": [{"type": "ParticleSystem", "playOnCreate": False, "loop": False, "duration": 0.3, "burst": 30, "startLifetime": 0.6, "startSpeed": 300, "startSize": 20, "spreadAngle": 360, "emissionRate": 0}]}
        for n in ("Armor", "MainGun", "WingGun", "SideGun")]}
    children = [
        image("ShopBackground", "HangarBackground", (0, 0), 1080, 1920, color=(0.2, 0.22, 0.3)),
        {"name": "HeaderShop", "position": [0, 880, 0], "children": [{
            "name": "AnimationHolder", "components": [{"type": "Animator", "controller": "Menu/HeaderShop"}],
            "children": [{"name": "StarsNumber", "children": [
                image("StarIcon", "StarIcon", (-120, 0), 70, 70),
                text("StarsNumberShopText", "0", (60, 0), 300, 80, 56, align=3)]}]}]},
        button("ButtonBackShop", "BACK", (-400, 880), [click("GUICamera/Canvas", "ShowMenuNamed", "MainMenu",
                                                              component="MenuManager")], w=220, h=100),
        hangar_plane,
        {"name": "ShopList", "position": [0, 380, 0], "children": [
            {"name": "ScollingHolder", "components": [rect(1000, ROW_HEIGHT * len(SHOP_ROWS))], "children": rows}]},
        {"name": "Scrollbar", "position": [520, -300, 0], "components": [rect(20, 900), {"type": "Scrollbar"}]},
        button("ButtonScrollUp", "UP", (440, 560), [click(shop, "ScrollUp", component="ScrollShop")], w=120, h=100),
        button("ButtonScrollDown", "DOWN", (440, -890), [click(shop, "ScrollDown", component="ScrollShop")],
               w=160, h=100, size=36),
        pop_up,
        {"name": "References", "children": references}]
    node = menu("ShopMenu", children, hide_unless_opened=True, active=True)
    node["components"] += [{"type": "Shop"}, {"type": "ScrollShop"}]
    return node


def main_menu():
    mm = "GUICamera/Canvas"
    return menu("MainMenu", [
        {"name": "OstrelleLogoHolder", "position": [0, 600, 0], "children": [
            {"name": "Logo", "components": [rect(800, 400), {"type": "Image", "sprite": "OstrelleLogo"},
                                            {"type": "Animator", "controller": "Menu/Logo"},
                                            {"type": "LogoGlow"}]}]},
        {"name": "BestScore", "position": [0, 300, 0], "children": [
            text("BestScoreLabel", "BEST SCORE", (0, 40), size=36),
            text("BestScoreText", "0", (0, -30), size=56)]},
        button("ButtonPlay", "PLAY", (0, 0), [click(PLAY_BUTTON, "PlayButtonPressed", component="PlayButton")],
               w=520, h=160, size=64, sprite="", tint=(0.95, 0.7, 0.15), more=[play_button()]),
        button("ButtonShop", "HANGAR", (0, -220), [click(mm, "ShowMenuNamed", "ShopMenu", component="MenuManager")],
               sprite="", tint=(0.25, 0.65, 0.95),
               children=[{"name": "AnimationHolder", "position": [200, 50, 0], "components": [
                   {"type": "Animation", "clip": "Menu/BadgePulse", "playAutomatically": False}], "children": [
                   image("BadgeBackground", "BadgeCircle", (0, 0), 80, 80, color=(0.95, 0.2, 0.2)),
                   text("AvailablePurchases", "0", (0, 0), 80, 80, 40)]}]),
        button("ButtonFreeCoins", "FREE STARS", (0, -400),
               [click(mm, "ShowMenuNamed", "FreeCoinsMenu", component="MenuManager")], sprite="",
               tint=(0.6, 0.35, 0.9)),
        button("ButtonSettings", "SETTINGS", (0, -580),
               [click(mm, "ShowMenuNamed", "SettingsMenu", component="MenuManager")], sprite="",
               tint=(0.45, 0.5, 0.55)),
    ], active=True)


PLAY_BUTTON = "GUICamera/Canvas/MainMenu/AnimationHolder/ButtonPlay"
CHECKPOINT_LIST = "GUICamera/Canvas/CheckpointHolder/AnimationHolder/CheckpointList"


def play_button():
    return {"type": "PlayButton", "checkpointStartPrice": CHECKPOINT_PRICE_STEP,
            "gridLayout": {"ref": CHECKPOINT_LIST + "/Checkpoints"},
            "scrollContent": {"ref": CHECKPOINT_LIST + "/Checkpoints"},
            "scrollRect": {"ref": CHECKPOINT_LIST}}


def slide_window(clips_prefix="Menu/"):
    return {"type": "Animation", "playAutomatically": False,
            "clips": [clips_prefix + "DailyRewardArrival", clips_prefix + "DailyRewardDeparting"]}


def checkpoint_entry(i):
    # Entry i is stage i + 1; locked entries are grey and not interactable until the best stage reaches them.
    stage = i + 1
    first = i == 0
    action = (click(PLAY_BUTTON, "StartLoadingScreenAnimation", component="PlayButton") if first else
              click(PLAY_BUTTON, "ContinueFromStage", stage, component="PlayButton"))
    grey = (0.45, 0.45, 0.45)
    node = image("Checkpoint%d" % stage, "Checkpoint", (CHECKPOINT_X, -50 - CHECKPOINT_ROW * i), 520, 90,
                 color=None if first else grey,
                 extra=[{"type": "Button", "interactable": first, "onClick": [action]}],
                 children=[text("StageText", "STAGE %d" % stage, (-90, 0), 300, 80, 40,
                                color=(1, 1, 1) if first else grey),
                           text("PriceText", "FREE" if first else str(CHECKPOINT_PRICE_STEP * i), (150, 0), 180, 80, 36,
                                color=(1, 0.85, 0.3), active=first),
                           image("Lock", "LockSign", (210, 0), 60, 60, active=not first)])
    return node


def checkpoint_template():
    node = checkpoint_entry(25)
    node["name"] = "CheckpointX"
    node["components"][1]["color"] = [1, 1, 1]
    node["components"][2] = {"type": "Button", "onClick": [{"target": {"ref": ""}, "op": "ContinueFromStage",
                                                            "component": "StartSceneFromCheckpoint"}]}
    node["components"].append({"type": "StartSceneFromCheckpoint", "startingStage": 26})
    node["children"][0]["components"][1]["color"] = [1, 1, 1]
    node["children"][1]["active"] = True
    node["children"][2]["active"] = False
    del node["position"]
    return node


def checkpoint_menu():
    entries = [checkpoint_entry(i) for i in range(CHECKPOINT_ENTRIES)]
    content = {"name": "Checkpoints", "position": [-CHECKPOINT_X, 650, 0],
               "components": [{"type": "RectTransform", "size": [2 * CHECKPOINT_X, 2550], "pivot": [0, 1]},
                              {"type": "GridLayout", "cellSize": [520, 90], "spacing": [0, 10], "arrange": False}],
               "children": entries}
    return {"name": "CheckpointHolder", "children": [{
        "name": "AnimationHolder", "position": [0, WINDOW_HIDDEN_Y, 0], "components": [slide_window()],
        "children": [
            image("CheckpointBackground", "CheckpointBackground", (0, 0), 1080, 1920, color=(0.12, 0.2, 0.18)),
            text("CheckpointTitle", "CHOOSE A STAGE", (0, 760), size=56),
            {"name": "StarsCheckpoint", "position": [250, 880, 0], "children": [{
                "name": "AnimationHolder", "components": [{"type": "Animator", "controller": "Menu/HeaderShop"}],
                "children": [{"name": "StarsNumber", "children": [
                    image("StarIcon", "StarIcon", (-120, 0), 70, 70),
                    text("StarsNumberCheckpointText", "0", (60, 0), 300, 80, 56, align=3)]}]}]},
            button("ButtonCloseCheckpoints", "BACK", (-400, 880),
                   [click(PLAY_BUTTON, "CloseCheckpointMenu", component="PlayButton")], w=220, h=100),
            {"name": "CheckpointList", "position": [0, -80, 0],
             "components": [rect(600, 1300), {"type": "ScrollRect", "content": {"ref": CHECKPOINT_LIST + "/Checkpoints"}}],
             "children": [content]}]}]}


def loading_curtain():
    return {"name": "LoadingHolder", "children": [{
        "name": "AnimationHolder", "position": [0, WINDOW_HIDDEN_Y, 0],
        "components": [{"type": "Animation", "playAutomatically": False, "clips": ["Menu/LoadingArrival2New"]}],
        "children": [image("LoadingCurtain", "LoadingCurtain", (0, 0), 1080, 1920, color=(0.05, 0.05, 0.08)),
                     text("LoadingText", "LOADING", (0, 0), size=56)]}]}


def daily_card(n):
    x = [-330, 0, 330][(n - 1) % 3]
    y = 350 if n <= 3 else -50
    kids = [image("DailyRewardImage", "DailyRewardDay%d" % n, (0, 0), 300, 360, color=(0.45, 0.45, 0.45)),
            text("DayText", "DAY %d" % n, (0, 130), 300, 70, 40)]
    if n == 6:
        kids.append(text("RewardText", "1x", (0, -120), 300, 70, 40))
    else:
        kids.append(text("AmountText", DAILY_CARDS[n - 1], (0, -120), 300, 70, 40))
    return {"name": "Day%dHolder" % n, "position": [x, y, 0], "children": [{
        "name": "AnimationHolder", "components": [{"type": "Animation", "clip": "Menu/DayCurrent",
                                                   "playAutomatically": False}],
        "children": kids}]}


def daily_reward_window():
    refs = [image(name, sprite, (0, 0), 120, 120, active=False)
            for name, sprite in [("ReferenceStars", "StarIcon"), ("ReferenceBlades", "BladesIcon"),
                                 ("ReferenceBomb", "BombIcon"), ("ReferenceLaser", "LaserIcon"),
                                 ("ReferenceTesla", "TeslaIcon")]]
    return {"name": "DailyRewardHolder", "components": [{"type": "DailyRewards"}], "children": [{
        "name": "AnimationHolder", "position": [0, WINDOW_HIDDEN_Y, 0], "components": [slide_window()],
        "children": [
            image("DailyRewardBackground", "DailyRewardBackground", (0, 0), 1080, 1920, color=(0.2, 0.14, 0.3)),
            text("DailyRewardTitle", "DAILY REWARD", (0, 760), size=60),
            {"name": "StarsDaily", "position": [250, 880, 0], "children": [
                image("StarIcon", "StarIcon", (-120, 0), 70, 70),
                text("StarsNumberText", "0", (60, 0), 300, 80, 56, align=3)]},
            *[daily_card(n) for n in range(1, 7)],
            {"name": "PowerUpCollect", "position": [0, -450, 0], "children": [{
                "name": "AnimationHolder", "components": [{"type": "Animation", "clip": "Menu/PowerUpCollect",
                                                           "playAutomatically": False}],
                "children": [image("PowerUp", "StarIcon", (-100, 0), 140, 140),
                             text("SixDayCountText", "", (100, 0), 220, 80, 48)]}]},
            *refs,
            button("ButtonCollect", "COLLECT", (0, -700),
                   [click("GUICamera/Canvas/DailyRewardHolder", "Collect", component="DailyRewards")],
                   w=460, h=140, sprite="", tint=(0.3, 0.8, 0.4))]}]}


FREE_COINS = "GUICamera/Canvas/FreeCoinsMenu"
# The free-stars screen's offers: (button, label, operation, y). The video's reward is shown by FreeCoins.
FREE_COINS_OFFERS = [("ButtonRiziv", "VISIT OUR PAGE", "OpenPageRiziv", -150),
                     ("ButtonMorvask", "VISIT THE MAKER", "OpenPageMorvask", -450)]
FOLLOW_REWARD_TEXT = "500"


def reward_tag(value):
    return [image("StarIcon", "StarIcon", (250, 0), 60, 60), text("StarsValue", value, (360, 0), 160, 70, 40, align=3)]


def free_coins_menu():
    # The overlay is a button with nothing to do, in front of the video button: with no video to
    # show it takes the taps the video button would have had.
    not_available = image("TransparentBgNotAvailable", "NotAvailablePanel", (0, 0), 900, 220,
                          color=(0.08, 0.08, 0.1, 0.95), active=False,
                          extra=[{"type": "Button", "onClick": []}],
                          children=[text("NotAvailableText", "NO VIDEO RIGHT NOW", (0, 0), 860, 100, 44,
                                         color=(1, 0.55, 0.5))])
    not_available["position"][2] = -1
    video = image("WatchVideo", "", (0, 200), 900, 220, color=(0.95, 0.55, 0.15),
                  extra=[{"type": "Button", "onClick": [click(FREE_COINS, "CheckWatchVideo", component="FreeCoins")]}],
                  children=[text("WatchVideoText", "WATCH A VIDEO", (-120, 0), 560, 100, 48)] + reward_tag("0") +
                  [not_available])
    offers = [image(name, "", (0, y), 900, 220, color=(0.25, 0.45, 0.95),
                    extra=[{"type": "Button", "onClick": [click(FREE_COINS, op, component="FreeCoins")]}],
                    children=[text("Label", label, (-120, 0), 560, 100, 44)] + reward_tag(FOLLOW_REWARD_TEXT))
              for name, label, op, y in FREE_COINS_OFFERS]
    node = menu("FreeCoinsMenu", [
        image("FreeCoinsBackground", "FreeOffersBackground", (0, 0), 1080, 1920, color=(0.18, 0.2, 0.32)),
        {"name": "HeaderFreeCoins", "position": [0, 880, 0], "children": [{"name": "AnimationHolder", "children": [
            {"name": "StarsNumber", "children": [
                image("StarIcon", "StarIcon", (-120, 0), 70, 70),
                text("StarsNumberFreeCoinsText", "0", (60, 0), 300, 80, 56, align=3)]}]}]},
        text("FreeCoinsTitle", "FREE STARS", (0, 560), size=64),
        {"name": "ContentHolder", "children": [{"name": "ContentHolder", "children": [
            {"name": "AnimationHolder", "children": [video] + offers}]}]},
        button("ButtonBackFreeCoins", "BACK", (-400, 880),
               [click("GUICamera/Canvas", "ShowMenuNamed", "MainMenu", component="MenuManager")], w=220, h=100),
    ], hide_unless_opened=True, active=True)
    node["components"].append({"type": "FreeCoins", "starsNumberTextFreeCoins": {
        "ref": FREE_COINS + "/AnimationHolder/HeaderFreeCoins/AnimationHolder/StarsNumber/StarsNumberFreeCoinsText"}})
    return node


RATE_STARS = 5
RATE_STAR_SPACING = 170


def rate_prompt():
    # Slides in over everything; its dimmed background takes the taps meant for the screens below.
    rate = "GUICamera/Canvas/RateMenu"
    xs = [(i - (RATE_STARS - 1) / 2) * RATE_STAR_SPACING for i in range(RATE_STARS)]
    slots = [image("RateStarButton%d" % (i + 1), "RateStarEmpty", (x, 0), 150, 150, color=(0.3, 0.3, 0.36),
                   extra=[{"type": "Button", "onClick": [click(rate, "RateClicked", i + 1, component="Rate")]}])
             for i, x in enumerate(xs)]
    for s in slots:
        s["position"][2] = -1
    stars = []
    for i, x in enumerate(xs):
        star = image("Star%d" % (i + 1), "RateStar", (x, 0), 150, 150, color=(1, 0.82, 0.2))
        star["components"][1]["enabled"] = False  # lit by the tap
        star["position"][2] = -2
        stars.append(star)
    no_thanks = button("ButtonNoThanks", "NO, THANKS", (0, -330), [click(rate, "NoThanks", component="Rate")],
                       w=460, h=120, sprite="", tint=(0.45, 0.5, 0.55))
    no_thanks["position"][2] = -1
    holder = {"name": "AnimationHolder", "position": [0, WINDOW_HIDDEN_Y, -10], "components": [slide_window()],
              "children": [
                  image("RateBlocker", "BlackBackground", (0, 0), 1080, 1920, color=(0, 0, 0, 0.6),
                        extra=[{"type": "Button", "onClick": []}]),
                  image("RatePanel", "RatePanel", (0, 0), 960, 900, color=(0.16, 0.18, 0.3, 0.97)),
                  text("RateTitle", "ENJOYING THE GAME?", (0, 300), 900, 90, 56),
                  text("RateQuestion", "Tap a star to rate us", (0, 190), 900, 70, 38),
                  {"name": "RateStarButtons", "children": slots},
                  {"name": "RateStarsHolder", "children": [{"name": "StarsHolder", "children": stars}]},
                  no_thanks]}
    return {"name": "RateMenu", "components": [{"type": "Rate"}], "children": [holder]}


def settings_menu():
    s = "GUICamera/Canvas"  # PlaneControlSettings sits on the canvas, which is active at load
    return menu("SettingsMenu", [
        image("SettingsBackground", "SettingsBackground", (0, 0), 1080, 1920, color=(0.16, 0.18, 0.26)),
        text("SettingsTitle", "SETTINGS", (0, 700), size=64),
        text("ControlTitle", "CONTROL", (0, 420), size=40),
        button("ButtonFingerControl", "FINGER", (-230, 280),
               [click(s, "ActivateFingerControl", component="PlaneControlSettings")], w=400, h=140),
        button("ButtonParallelControl", "PARALLEL", (230, 280),
               [click(s, "ActivateParallelControl", component="PlaneControlSettings")], w=400, h=140),
        button("ButtonSound", "SOUND", (-230, -20), [click(s, "SoundOnOff", component="PlaneControlSettings")],
               w=400, h=140, children=[off_mark("SoundOnOff")]),
        button("ButtonMusic", "MUSIC", (230, -20), [click(s, "MusicOnOff", component="PlaneControlSettings")],
               w=400, h=140, children=[off_mark("MusicOnOff")]),
        button("ButtonBackSettings", "BACK", (-400, 880),
               [click("GUICamera/Canvas", "ShowMenuNamed", "MainMenu", component="MenuManager")], w=220, h=100),
    ], hide_unless_opened=True, active=True)


def sensei_box():
    # Starts off; the first visit to the shop switches it on, and its departure switches it off again.
    return {"name": "BossHealthArmorScoreHolder", "children": [{
        "name": "AnimationHolder", "active": False,
        "components": [{"type": "Animation", "clip": "Menu/SenseiInterfaceArrival",
                        "clips": ["Menu/BossInterfaceDeparting"]}],
        "children": [
            image("BlackBackground", "BlackBackground", (0, 0), 1080, 1920, color=(0, 0, 0, 0.6), active=False),
            {"name": "BossDialogHolder", "position": [0, -500, 0], "children": [{
                "name": "AnimationHolder",
                "components": [{"type": "Animation", "clip": "Menu/DialogArrivalSenseiShop",
                                "clips": ["Menu/DialogDepartingSenseiShop"]},
                               {"type": "Tut_DialogBossAndSensei"}],
                "children": [
                    image("DialogPanel", "DialogPanel", (0, 0), 1000, 360, color=(0.95, 0.93, 0.85)),
                    image("BossFace", "SenseiFace", (-380, 40), 200, 200),
                    text("BossNameText", "", (-380, -110), 260, 60, 30, color=(0.2, 0.1, 0.1)),
                    text("BossMessageText", "", (110, 0), 720, 300, 36, color=(0.1, 0.1, 0.1), align=0)]}]}]}]}


def menu_scene():
    canvas = [[{"type": "MenuManager", "CurrentMenu": {"ref": "GUICamera/Canvas/MainMenu"},
                "EmptyMenu": {"ref": "GUICamera/Canvas/EmptyMenu"}},
               {"type": "PlaneControlSettings"}], [
        main_menu(), shop_menu(), free_coins_menu(), settings_menu(), menu("EmptyMenu", []), sensei_box(),
        checkpoint_menu(), daily_reward_window(), rate_prompt(), loading_curtain()]]
    # The settings screen's component reads its buttons when created: it sits on the canvas, which
    # is active at load; its screen hides itself.
    return {"objects": [main_camera((0.1, 0.14, 0.28))] + persistent() + [gui(canvas)]}


# ---- comic ----
def comic_scene():
    # Each panel a picture of its own ("ComicPage<n>") with its caption.
    panels = [image("ComicPanel%d" % (p + 1), "ComicPage%d" % (p + 1), (0, 0), 1000, 1700, active=p == 0,
                    children=[text("Caption", COMIC_CAPTIONS[p], (0, -700), 900, 160, 48)])
              for p in range(COMIC_PANELS)]
    camera_children = [
        {"name": "SkipText", "active": False, "position": [0, -8.2, 10], "scale": [0.01, 0.01, 1],
         "components": [rect(400, 100), {"type": "Text", "text": "TAP TO SKIP", "fontSize": 50, "alignment": 4},
                        {"type": "BoxCollider", "size": [400, 100, 1]}]},
        {"name": "BlackBackground", "position": [0, 0, 5],
         "components": [{"type": "SpriteRenderer", "sprite": "BlackBackground", "size": [12, 20],
                         "color": [0, 0, 0, 0], "sortingOrder": 200},
                        {"type": "Animation", "clip": "Comic/BlackBackgroundFade", "playAutomatically": False}]}]
    camera = main_camera((0.05, 0.05, 0.08), [{"type": "ComicScene"}, {"type": "BoxCollider", "center": [0, 0, 20],
                                                                         "size": [12, 20, 1]}], camera_children)
    comic = {"name": "Comic", "position": [0, 0, 0],
             "components": [{"type": "Animation", "clip": "Comic/IntroComic"}, {"type": "LogoGlow"}],
             "children": [{"name": "Panels", "position": [0, 0, 0], "scale": [0.01, 0.01, 1], "children": panels}]}
    return {"objects": [camera, {"template": "SoundManager"}, {"template": "SoundManager_ComicScene"},
                        {"template": "LanguageManager"}, comic]}


# ---- clips and animators ----
def clips():
    out = {}
    out["clips/Menu/ExplanationPopUpArrival"] = {"length": 0.3, "wrap": "clampForever", "tracks": [
        {"property": "scale", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.3, "value": [1, 1]}]}]}
    out["clips/Menu/OstrelleLogoArriving"] = {"length": 1.2, "tracks": [
        {"property": "scale", "keys": [{"time": 0, "value": [0.2, 0.2]}, {"time": 0.8, "value": [1.1, 1.1]},
                                       {"time": 1.2, "value": [1, 1]}]}],
        "events": [{"time": 0.8, "op": "Glow"}, {"time": 1.2, "op": "OpenDoor"}]}
    out["clips/Menu/LogoIdle"] = {"length": 0.1, "tracks": [{"property": "scale", "keys": [{"time": 0, "value": [1, 1]}]}]}
    out["clips/Menu/BadgePulse"] = {"length": 1, "wrap": "loop", "tracks": [
        {"property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.5, "value": [1.25, 1.25]},
                                       {"time": 1, "value": [1, 1]}]}]}
    out["clips/Menu/HangarIdle"] = {"length": 0.1, "tracks": [{"property": "position.x", "keys": [{"time": 0, "value": 0}]}]}
    out["clips/Menu/HangarNoStars"] = {"length": 0.4, "tracks": [{"property": "position.x", "keys": [
        {"time": 0, "value": 0}, {"time": 0.1, "value": -20}, {"time": 0.2, "value": 20}, {"time": 0.3, "value": -20},
        {"time": 0.4, "value": 0}]}]}
    out["clips/Menu/SenseiInterfaceArrival"] = {"length": 0.3, "tracks": [
        {"property": "scale", "keys": [{"time": 0, "value": [0.001, 0.001]}, {"time": 0.3, "value": [1, 1]}]}]}
    out["clips/Menu/BossInterfaceDeparting"] = {"length": 0.3, "tracks": [
        {"property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.3, "value": [0.001, 0.001]}]}]}
    out["clips/Menu/DialogArrivalSenseiShop"] = {"length": 0.4, "tracks": [
        {"property": "position.y", "keys": [{"time": 0, "value": -1200}, {"time": 0.4, "value": 0}]}],
        "events": [{"time": 0.4, "op": "TypeTextSenseiShop"}]}
    out["clips/Menu/DialogDepartingSenseiShop"] = {"length": 0.4, "tracks": [
        {"property": "position.y", "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": -1200}]}]}
    out["clips/Comic/BlackBackgroundFade"] = {"length": 1, "wrap": "clampForever", "tracks": [
        {"property": "color.a", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}]}
    tracks, events = [], [{"time": 0, "op": "StartComicMusic"}]
    for p in range(COMIC_PANELS):
        t0 = p * COMIC_PANEL_SECONDS
        keys = [{"time": 0, "value": p == 0}]
        if p > 0:
            keys.append({"time": t0, "value": True})
        tracks.append({"path": "Panels/ComicPanel%d" % (p + 1), "property": "active", "keys": keys})
        events.append({"time": t0 + 0.05, "op": "PlaySwoosh%d" % (p + 1)})
    length = COMIC_PANELS * COMIC_PANEL_SECONDS
    events.append({"time": length, "op": "EndComic"})
    out["clips/Comic/IntroComic"] = {"length": length, "tracks": tracks, "events": events}
    out["animators/Menu/Logo"] = {"states": [{"name": "Idle", "clip": "Menu/LogoIdle"},
                                             {"name": "OstrelleLogoArriving", "clip": "Menu/OstrelleLogoArriving"}],
                                  "default": "Idle"}
    out["animators/Menu/HeaderShop"] = {"states": [{"name": "Idle", "clip": "Menu/HangarIdle"},
                                                   {"name": "HangarNoStars", "clip": "Menu/HangarNoStars"}],
                                        "default": "Idle"}
    def slide(name, y0, y1):
        out["clips/Menu/" + name] = {"length": 0.3, "wrap": "clampForever", "tracks": [
            {"property": "position.y", "keys": [{"time": 0, "value": y0}, {"time": 0.3, "value": y1}]}]}
    slide("DailyRewardArrival", WINDOW_HIDDEN_Y, 0)
    slide("DailyRewardDeparting", 0, WINDOW_HIDDEN_Y)
    slide("LoadingArrival2New", WINDOW_HIDDEN_Y, 0)
    out["clips/Menu/DayCurrent"] = {"length": 0.8, "wrap": "loop", "tracks": [
        {"property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.4, "value": [1.08, 1.08]},
                                       {"time": 0.8, "value": [1, 1]}]}]}
    out["clips/Menu/PowerUpCollect"] = {"length": 0.5, "tracks": [
        {"property": "scale", "keys": [{"time": 0, "value": [0.2, 0.2]}, {"time": 0.5, "value": [1, 1]}]}]}
    return out


def write(rel, data):
    path = os.path.join(ROOT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    write("scenes/SplashScene", splash_scene())
    write("scenes/MainScene", menu_scene())
    write("scenes/ComicScene", comic_scene())
    write("templates/CheckpointX", checkpoint_template())
    for rel, data in clips().items():
        write(rel, data)
    build = os.path.join(ROOT, "build.json")
    with open(build) as f:
        scenes = json.load(f)["scenes"]
    stages = ["Woods", "Ice", "Lava", "Sea", "Tropic", "Wasteland", "DarkWoods"]
    tests = ["Sample", "TestRange", "HazardRange"]
    others = [s for s in scenes if s not in stages + tests + ["SplashScene", "MainScene", "ComicScene", "TutorialLevel"]]
    order = ["SplashScene"] + stages + ["MainScene", "ComicScene", "TutorialLevel"] + others + tests
    with open(build, "w") as f:
        json.dump({"scenes": order}, f)
        f.write("\n")


if __name__ == "__main__":
    main()
