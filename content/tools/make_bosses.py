#!/usr/bin/env python3
"""Writes the boss content from the tables below: the nine boss templates
(templates/Boss/Boss<Type>HOLDER<variant>.json), the dialog boxes with every taunt and answer
(templates/Stage/BossDialogs.json), the boss health bar (templates/Stage/BossHud.json) and the clips
the bosses and the boxes play (clips/Boss/). Run from anywhere:
    python3 content/tools/make_bosses.py

The plane boss is built in full: its parts hang below the animated holder, each list of parts holds
wave 1, then wave 2, then the main gun. Every part's object carries its component and a trigger
collider on the layer "BossPart", switched off until its wave is armed. The ship and the tank have
their part places only (named objects with an idle collider), so their waves can be counted.

Paths under a boss root matter to the code: the repaint list of the plane reads
"AnimationHolder/PlaneBodyHolder/PlaneBody" and the other seventeen below.
"""
import json
import os

import compact_json

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# type, terrain kind it needs, fight's scroll speed, body size by variant
BOSSES = [
    ("Plane", -1, 3, [10, 11, 12]),
    ("Ship", 2, 2, [11, 12, 13]),
    ("Tank", 0, 2, [9, 10, 11]),
]
BOSS_MOVEMENT = {"Plane": "Boss/BossPlaneMovement1", "Ship": "Boss/BossPlaneMovement1", "Tank": "Boss/TankMovement"}

# The plane's base hit points by variant; a field left at 0 has no part in that variant, so the
# health bar's total matches the parts present and empties with the main gun.
PLANE_HEALTH = {
    1: {"smallWingTurretHealth": 100, "mainGunHealth": 300, "wingTurretLargeHealth": 150},
    2: {"smallWingTurretHealth": 120, "tailGunHealth": 150, "wingTurretLargeHealth": 180,
        "wingLaserGunLargeHealth": 200, "mainGunHealth": 400},
    3: {"smallWingTurretHealth": 150, "tailGunHealth": 200, "wingTurretLargeHealth": 220,
        "wingTurretSmallHealth": 180, "wingLaserGunLargeHealth": 250, "wingLaserGunSmallHealth": 200,
        "mainGunHealth": 500},
}
# Which parts each plane variant carries (wave sizes 2+2, 3+4, 3+8, then the main gun).
PLANE_PARTS = {
    1: (["small"], ["turret1"]),
    2: (["small", "tail"], ["turret1", "laserBig"]),
    3: (["small", "tail"], ["turret1", "turret2", "laserBig", "laserSmall"]),
}
BOSS_PART_LAYER = "BossPart"
PART_SORT = 13  # over the boss body (12)

# The ship's and the tank's part places by variant: wave 1, wave 2, then the main gun.
PLACES = {
    "Ship": {1: (["BottomTurret", "BottomLaserGun"], ["MiddleTurretLeft", "MiddleTurretRight"]),
             2: (["BottomTurret", "BottomLaserGun", "BottomTurret2"],
                 ["MiddleTurretLeft", "MiddleTurretRight", "MiddleLaserGunLeft", "MiddleLaserGunRight"]),
             3: (["BottomTurret", "BottomLaserGun", "BottomTurret2"],
                 ["MiddleTurretLeft", "MiddleTurretRight", "MiddleLaserGunLeft", "MiddleLaserGunRight",
                  "TopTurret", "TopTurret2"])},
    "Tank": {1: (["BottomTurretTank", "BottomTurretTank2"], ["MiddleTurretTankLeft", "MiddleTurretTankRight", "CannonTank"]),
             2: (["BottomTurretTank", "BottomTurretTank2"],
                 ["MiddleTurretTankLeft", "MiddleTurretTankRight", "LaserGunTankLeft", "LaserGunTankRight", "CannonTank"]),
             3: (["BottomTurretTank", "BottomTurretTank2"],
                 ["MiddleTurretTankLeft", "MiddleTurretTankRight", "LaserGunTankLeft", "LaserGunTankRight",
                  "TopTurretTank", "TopTurretTank2", "CannonTank"])},
}

# ---- the dialogs ----
BOSS_NAMES = ["Rovode", "Zavuzo", "Vaderu", "Dezizeru", "Vezero", "Zuzoru", "Vozovo", "Zorive", "Dadadere"]
# Stages 1 to 5: three taunt-answer pairs each (versions 0, 1, 2); the taunt and the answer of one
# version belong together.
PAIRS = {
    1: [("Rovode: How dare you come to Rovode?! Squash panda! Waaargh!",
         "Veduvaz: One does not simply threathen a panda."),
        ("Rovode: Rovode's sky! Rovode's plane! Panda go home! Waaargh!",
         "Veduvaz: Nice plane. Did you steal it, or did it come with the ugly face?"),
        ("Rovode: Little panda shoot Rovode's boys! Rovode very angry!",
         "Veduvaz: Your boys started it. I'm only finishing it.")],
    2: [("Zavuzo: Zavuzo's ship eat pandas for breakfast! Waaargh!",
         "Veduvaz: Then you're about to skip a meal."),
        ("Zavuzo: Water is Zavuzo's! Panda sink like rock!",
         "Veduvaz: Pandas float, pal. Goblin ships, not so much."),
        ("Zavuzo: Zavuzo have big guns! Many big guns! Waaargh!",
         "Veduvaz: Big guns, small aim. I've seen your boys shoot.")],
    3: [("Vaderu: Vaderu's tank crush everything! Panda is everything!",
         "Veduvaz: I'm up here. Your tank is down there. Think about it."),
        ("Vaderu: Vaderu not like flying things! Vaderu smash flying things!",
         "Veduvaz: Funny. I love smashing tanks."),
        ("Vaderu: You break Rovode, you break Zavuzo. Vaderu not break! Waaargh!",
         "Veduvaz: That's what they said too.")],
    4: [("Dezizeru: Dezizeru fly higher than panda! Waaargh!",
         "Veduvaz: Higher, maybe. Longer? We'll find out."),
        ("Dezizeru: Dezizeru hear panda coming. Dezizeru laugh!",
         "Veduvaz: Laugh while you can. I brought lots of bullets."),
        ("Dezizeru: Dezizeru hurt panda! Prepare for pain! Waaargh!",
         "Veduvaz: Hohoho, Dezizeru...You have a...beautiful name, man.")],
    5: [("Vezero: Vezero's ship biggest on the sea! Panda smallest! Waaargh!",
         "Veduvaz: Size isn't everything. Ask your friends."),
        ("Vezero: Vezero count to three, then panda is gone!",
         "Veduvaz: You can count to three? I'm impressed."),
        ("Vezero: Vezero not like panda. Vezero not like bamboo. Vezero not like you!",
         "Veduvaz: The feeling is mutual, pal.")],
}
# Stages 6 to 9: one pair each.
SINGLE = {
    6: ("Zuzoru: Zuzoru's tank is hungry! Panda is dinner! Waaargh!",
        "Veduvaz: I hope your tank likes lead, because that's on the menu."),
    7: ("Vozovo: Vozovo heard of panda. Vozovo not impressed!",
        "Veduvaz: Give it a minute."),
    8: ("Zorive: Zorive's guns never miss! Waaargh!",
        "Veduvaz: Never? Let's test that."),
    9: ("Dadadere: Dadadere is last and biggest! Panda stop here!",
        "Veduvaz: Last? Good. I was getting tired of goblins."),
}


def dumps(node, indent=0):
    return compact_json.dumps(node, indent, small=8)


def write(path, node):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(dumps(node) + "\n")


def ref(path):
    return {"ref": path}


def obj(name, position=None, components=None, children=None, **extra):
    node = {"name": name}
    if position is not None:
        node["position"] = position
    node.update(extra)
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node


def sprite(name, size, color=None, order=12, enabled=True):
    s = {"type": "SpriteRenderer", "sprite": name, "size": size, "sortingOrder": order}
    if color:
        s["color"] = color
    if not enabled:
        s["enabled"] = False
    return s


def flash(name, size):
    """A white hit-flash overlay, drawn only for 0.1 s after a hit."""
    return obj(name, [0, 0, -0.05], [sprite("BossHitPanel", size, [1, 1, 1, 0.6], PART_SORT + 2, enabled=False)])


STEEL = [0.55, 0.55, 0.6, 1]
WING = [0.5, 0.52, 0.46, 1]
DAMAGED = [0.25, 0.2, 0.18, 1]


def explosion():
    return obj("Explosion", [0, 0, -0.2], [sprite("ExplosionBlast", [2.4, 2.4], [1, 0.6, 0.2, 0.9], PART_SORT + 3)],
               active=False)


def bullet_pool():
    """The turret's bullet templates: copied for every shot, never fired themselves."""
    return obj("BulletPool", children=[
        obj("TurretBullet", active=False, tag="Untagged", layer="EnemyBullet", components=[
            sprite("BossTurretBullet", [0.45, 0.8], None, 14),
            {"type": "CircleCollider2D", "radius": 0.3},
            {"type": "EnemyDamage"},
            {"type": "SmallWingTurretBullet"}])])


def turret(name, kind, base, leftWing=None, wing=None):
    """A bullet turret: the part object (component, collider) under "TurretNormal", which its death
    switches off; the damaged look and the explosion beside it."""
    part = "%s/TurretNormal/Turret" % base
    comp = {"type": kind, "damageSources": "BossPart",
            "bossPlane": ref(""), "wholeParent": ref(base), "explosion": ref(base + "/Explosion"),
            "turretGun": ref(part + "/Gun"), "bulletPool": ref(part + "/BulletPool"),
            "turretHit": ref(part + "/TurretHit"), "damagedTurret": ref(base + "/TurretDamaged")}
    if wing:
        comp.update(wing)
    if leftWing is not None:
        comp["leftWing"] = leftWing
    return obj(name, children=[
        obj("TurretNormal", children=[
            obj("Turret", layer=BOSS_PART_LAYER, components=[
                comp, {"type": "CircleCollider2D", "enabled": False, "radius": 0.9}],
                children=[obj("Gun", components=[sprite("BossTurretGun", [0.8, 1.3], None, PART_SORT)]),
                          flash("TurretHit", [1.4, 1.4]), bullet_pool()])]),
        obj("TurretDamaged", [0, 0, -0.1], [sprite("BossDamagedPanel", [1.3, 1.3], DAMAGED, PART_SORT, enabled=False)]),
        explosion()])


def beam(holder):
    """The beam of a laser gun: "Laser" animates it out ("LaserLaunch"); its first child hurts."""
    return obj("Laser", components=[{"type": "Animation", "clip": "Boss/LaserLaunch", "playAutomatically": False}],
               children=[obj("Beam", active=False, tag="Laser", layer="EnemyBullet", scale=[1, 0.05, 1], components=[
                   {"type": "BoxCollider2D", "offset": [0, -15], "size": [0.7, 30]},
                   {"type": "EnemyDamage"}],
                   children=[obj("BeamPicture", [0, -15, -0.3], [sprite("EnemyLaserBeam", [0.7, 30], None, 11)])])])


def laser_gun(side, big, wave2):
    """A wing laser gun on the big wing: engine (normal and damaged), the gun under its root, and the
    firing holder whose clip calls FireLaser of its FireLaserEvent."""
    name = "PlaneEngineLaserGun%s%s" % ("Big" if big else "Small", side)
    base = "AnimationHolder/PlaneWing%sHolder/%s" % (side, name)
    other = "AnimationHolder/PlaneWing%sHolder/PlaneEngineLaserGun%s%s" % (side, "Small" if big else "Big", side)
    wingHolder = "AnimationHolder/PlaneWing%sHolder" % side
    a = base + "/AnimationHolder"
    gun = a + "/LaserGunRoot/LaserGun"
    comp = {"type": "WingLaserGun", "damageSources": "BossPart", "bossPlane": ref(""), "wholeParent": ref(base),
            "explosion": ref(a + "/Explosion"), "leftWing": side == "Left",
            "laserEvent": ref(a + "/LaserGunRoot/LaserHolder"), "LaserGunFire": ref(a + "/LaserGunRoot/LaserHolder"),
            "EngineHit": ref(a + "/Normal/EngineHit"), "LaserGunHit": ref(gun + "/LaserGunHit"),
            "wingHit": ref(wingHolder + "/PlaneWingHit"),
            "wingNormal": ref(wingHolder + "/PlaneWing"), "wingDamaged": ref(wingHolder + "/PlaneWingDamaged"),
            "LaserGunRootNormal": ref(a + "/LaserGunRoot"), "LaserGunEngineDamaged": ref(a + "/Damaged/PlaneEngineDamaged"),
            }
    if ("laserSmall" if big else "laserBig") in wave2:
        comp["otherLaserGunEngineNormal"] = ref(other + "/AnimationHolder/Normal")
        comp["otherLaserGunEngineDamaged"] = ref(other + "/AnimationHolder/Damaged")
    x = (-1 if side == "Left" else 1) * (1.4 if big else 3.0)
    return obj(name, [x, -1.3, -0.1], children=[
        obj("AnimationHolder", children=[
            obj("Normal", children=[obj("PlaneEngine", components=[sprite("BossEnginePanel", [1.1, 1.6], STEEL, PART_SORT)]),
                                    flash("EngineHit", [1.1, 1.6])]),
            obj("Damaged", active=False, children=[
                obj("PlaneEngineDamaged", components=[sprite("BossEngineDamagedPanel", [1.1, 1.6], DAMAGED, PART_SORT + 1)])]),
            obj("LaserGunRoot", [0, -0.9, -0.1], children=[
                obj("LaserGun", layer=BOSS_PART_LAYER, components=[
                    comp, {"type": "BoxCollider2D", "enabled": False, "size": [1, 1.4]}],
                    children=[obj("Barrel", components=[sprite("BossEngineCannon", [0.7, 1.3], [0.55, 0.9, 1, 1], PART_SORT + 1)]),
                              flash("LaserGunHit", [1, 1.4])]),
                obj("LaserHolder", [0, -0.6, 0], components=[
                    {"type": "Animation", "clip": "Boss/LaserGunFire", "playAutomatically": False},
                    {"type": "FireLaserEvent", "Laser": ref(a + "/LaserGunRoot/LaserHolder/Laser")}],
                    children=[beam(a)])]),
            explosion()])])


def small_wing(side):
    holder = "AnimationHolder/PlaneWingSmall%sHolder" % side
    x = -2.3 if side == "Left" else 2.3
    t = turret("SmallWingTurret", "SmallWingTurret", holder + "/SmallWingTurret", wing={
        "wingHit": ref(holder + "/Normal/PlaneWingSmallHit"),
        "normalWing": ref(holder + "/Normal/PlaneWingSmall"),
        "damagedWing": ref(holder + "/Damaged/PlaneWingDamaged")})
    t["position"] = [(-0.6 if side == "Left" else 0.6), 0, -0.1]
    return obj("PlaneWingSmall%sHolder" % side, [x, 3.4, -0.05], children=[
        obj("Normal", children=[obj("PlaneWingSmall", components=[sprite("BossWingPanel", [3, 1.4], WING, 11)]),
                                flash("PlaneWingSmallHit", [3, 1.4])]),
        obj("Damaged", children=[obj("PlaneWingDamaged", components=[
            sprite("BossWingDamagedPanel", [3, 1.4], DAMAGED, 11, enabled=False)])]),
        t])


def big_wing(side, wave2):
    holder = "AnimationHolder/PlaneWing%sHolder" % side
    sign = -1 if side == "Left" else 1
    children = [obj("PlaneWing", components=[sprite("BossWingPanel", [5, 2.6], WING, 11)]),
                obj("PlaneWingDamaged", components=[sprite("BossWingDamagedPanel", [5, 2.6], DAMAGED, 11, enabled=False)]),
                flash("PlaneWingHit", [5, 2.6])]
    wingFields = {"wingHit": ref(holder + "/PlaneWingHit"), "normalWing": ref(holder + "/PlaneWing"),
                  "damagedWing": ref(holder + "/PlaneWingDamaged"),
                  "EngineLaserGunLargeNormal": ref(holder + "/PlaneEngineLaserGunBig%s/AnimationHolder/Normal" % side),
                  "EngineLaserGunLargeDamaged": ref(holder + "/PlaneEngineLaserGunBig%s/AnimationHolder/Damaged" % side),
                  "EngineLaserGunSmallNormal": ref(holder + "/PlaneEngineLaserGunSmall%s/AnimationHolder/Normal" % side),
                  "EngineLaserGunSmallDamaged": ref(holder + "/PlaneEngineLaserGunSmall%s/AnimationHolder/Damaged" % side)}
    # Only the engines this variant carries.
    for size, key in (("Large", "laserBig"), ("Small", "laserSmall")):
        if key not in wave2:
            del wingFields["EngineLaserGun%sNormal" % size], wingFields["EngineLaserGun%sDamaged" % size]
    for number, x in (("1", 1.0), ("2", 2.3)):
        if "turret" + number in wave2:
            name = "WingTurret%s%s" % (number, side)
            t = turret(name, "WingTurret", holder + "/" + name, leftWing=side == "Left", wing=wingFields)
            t["position"] = [sign * x, 0.5, -0.1]
            children.append(t)
    for big, key in ((True, "laserBig"), (False, "laserSmall")):
        if key in wave2:
            children.append(laser_gun(side, big, wave2))
    return obj("PlaneWing%sHolder" % side, [sign * 3.6, 0.4, -0.02], children=children)


def tail_gun():
    base = "AnimationHolder/PlaneBodyHolder/TailGunHolder"
    comp = {"type": "TailGun", "damageSources": "BossPart", "bossPlane": ref(""), "wholeParent": ref(base),
            "explosion": ref(base + "/Explosion"), "laserEvent": ref(base),
            "tailGunHit": ref(base + "/Normal/TailGun/TailGunHit"),
            "tailGunBodyHit": ref(base + "/Normal/TailGun/TailGunHit"), "damaged": ref(base + "/TailGunDamaged")}
    return obj("TailGunHolder", [0, 4.6, -0.1], components=[
        {"type": "Animation", "clip": "Boss/LaserGunFire", "playAutomatically": False},
        {"type": "FireLaserEvent", "Laser": ref(base + "/Laser")}], children=[
        obj("Normal", children=[obj("TailGun", layer=BOSS_PART_LAYER, components=[
            comp, {"type": "BoxCollider2D", "enabled": False, "size": [1.2, 1.4]}],
            children=[obj("Barrel", components=[sprite("BossTailCannon", [0.9, 1.4], [0.55, 0.9, 1, 1], PART_SORT)]),
                      flash("TailGunHit", [1.2, 1.4])])]),
        obj("TailGunDamaged", [0, 0, -0.1], [sprite("BossDamagedPanel", [1.2, 1.2], DAMAGED, PART_SORT, enabled=False)]),
        explosion(),
        beam(base)])


def main_gun():
    base = "AnimationHolder/PlaneBodyHolder/MainGunHolder"
    gun = base + "/MainGun"
    shots = []
    for i, x in enumerate((-7, 0, 7)):
        shots.append(obj("Shot%d" % (i + 1), children=[obj("Orb", layer="EnemyBullet", components=[
            sprite("BossMainGunShot", [0.8, 1.2], None, 14), {"type": "CircleCollider2D", "radius": 0.45},
            {"type": "EnemyDamage"}])]))
    return obj("MainGunHolder", [0, -4.9, -0.1], children=[
        obj("MainGun", layer=BOSS_PART_LAYER, components=[
            {"type": "Animation", "clip": "Boss/MainGunArrivingAnimation", "playAutomatically": False},
            {"type": "MainGun", "damageSources": "BossPart", "bossPlane": ref(""), "wholeParent": ref(base),
             "mainGunHit": ref(gun + "/MainGunHit"), "bodyNormal": ref(gun + "/BodyNormal"),
             "bodyDamaged": ref(gun + "/BodyDamaged")},
            {"type": "MainGunFireEvent", "mainGunWeapon": ref(gun + "/MainGunWeapon")},
            {"type": "BoxCollider2D", "enabled": False, "size": [1.6, 2.2]}],
            children=[obj("BodyNormal", components=[sprite("BossMainGunCannon", [1.4, 2.4], [1, 0.75, 0.55, 1], PART_SORT)]),
                      obj("BodyDamaged", active=False, components=[sprite("BossDamagedPanel", [1.4, 2], DAMAGED, PART_SORT)]),
                      flash("MainGunHit", [1.6, 2.4]),
                      obj("MainGunWeapon", active=False, components=[
                          {"type": "Animation", "clip": "Boss/MainGunBulletTrajectory_Animation", "playAutomatically": False}],
                          children=shots)])])


def plane_template(variant, speed, size):
    wave1, wave2 = PLANE_PARTS[variant]
    body = [obj("PlaneBody", components=[sprite("BossPlane%d" % variant, [size * 0.55, size], None, 12)]),
            obj("PlaneBodyDamaged", [0, 0, -0.01], [sprite("BossDamagedPanel", [size * 0.3, size * 0.8], DAMAGED, 12, enabled=False)]),
            main_gun()]
    if "tail" in wave1:
        body.insert(2, tail_gun())
    holder = [obj("PlaneBodyHolder", children=body), big_wing("Left", wave2), big_wing("Right", wave2),
              small_wing("Left"), small_wing("Right")]
    h = "AnimationHolder/"
    parts = [h + "PlaneWingSmallLeftHolder/SmallWingTurret/TurretNormal/Turret",
             h + "PlaneWingSmallRightHolder/SmallWingTurret/TurretNormal/Turret"]
    if "tail" in wave1:
        parts.append(h + "PlaneBodyHolder/TailGunHolder/Normal/TailGun")
    for side in ("Left", "Right"):
        for number in ("1", "2"):
            if "turret" + number in wave2:
                parts.append(h + "PlaneWing%sHolder/WingTurret%s%s/TurretNormal/Turret" % (side, number, side))
        for big, key in (("Big", "laserBig"), ("Small", "laserSmall")):
            if key in wave2:
                parts.append(h + "PlaneWing%sHolder/PlaneEngineLaserGun%s%s/AnimationHolder/LaserGunRoot/LaserGun" % (side, big, side))
    parts.append(h + "PlaneBodyHolder/MainGunHolder/MainGun")
    vehicle = {"type": "BossPlane", "availableTerrainType": -1, "bgMovingSpeed": speed, "bossLevel": variant}
    vehicle.update(PLANE_HEALTH[variant])
    vehicle["TurretsLevel%d" % variant] = [ref(p) for p in parts]
    return obj("BossPlaneHOLDER%d" % variant, components=[vehicle], children=[animation_holder("Plane", holder)])


def animation_holder(kind, children):
    clips = [BOSS_MOVEMENT[kind]]
    if kind == "Plane":
        clips.append({"name": "DeathAnimation", "clip": "Boss/PlaneDeath"})
    return obj("AnimationHolder", components=[
        {"type": "Animation", "clip": "Boss/BossArrival", "clips": clips, "playAutomatically": False},
        {"type": "BossReady"}, {"type": "BossInterfaceArrivalAnimEvent"}], children=children)


def placeholder_template(kind, terrain, speed, size, variant):
    wave1, wave2 = PLACES[kind][variant]
    places = wave1 + wave2 + ["MainGun"]
    body = [obj("Boss%sBody" % kind, components=[sprite("Boss%s%d" % (kind, variant), [size, size], None, 12)])]
    for i, name in enumerate(places):
        body.append(obj(name, [0, 0, -0.1], layer=BOSS_PART_LAYER,
                        components=[{"type": "BoxCollider2D", "enabled": False, "size": [1, 1]}]))
    return obj("Boss%sHOLDER%d" % (kind, variant), components=[{
        "type": "Boss" + kind, "availableTerrainType": terrain, "bgMovingSpeed": speed, "bossLevel": variant,
        "TurretsLevel%d" % variant: [ref("AnimationHolder/" + p) for p in places]}],
        children=[animation_holder(kind, body)])


# ---- the interface ----

def dialog_box(holder, component, events, face, name_label, message_label, y, extra_children):
    inside = [obj("DialogPanel", layer="UI", components=[sprite("DialogPanel", [16, 5], [0.1, 0.1, 0.14, 0.9], 110)]),
              face]
    if name_label:
        inside.append(obj(name_label, [2, 1.6, -0.1], layer="UI", components=[
            {"type": "RectTransform", "size": [10, 1]},
            {"type": "Text", "text": "", "fontSize": 1, "alignment": 3, "color": [1, 0.85, 0.2, 1]}]))
    inside.append(obj(message_label, [2, -0.4, -0.1], layer="UI", components=[
        {"type": "RectTransform", "size": [11, 3]}, {"type": "Text", "text": "", "fontSize": 1, "alignment": 0}]))
    animated = obj("AnimationHolder", layer="UI", scale=[0, 0, 1], components=[
        {"type": "Animation", "clips": ["Boss/" + c for c in events], "playAutomatically": False}] + component,
        children=inside + extra_children)
    return obj(holder, [0, y, -1], layer="UI", children=[animated])


def dialogs():
    boss = {"type": "DialogBoss", "bossName": BOSS_NAMES}
    riziv = {"type": "DialogRiziv"}
    for s in range(1, 6):
        boss["bossDialogStage%d" % s] = [t for t, _ in PAIRS[s]]
        riziv["rizivDialogStage%d" % s] = [a for _, a in PAIRS[s]]
    for s in range(6, 10):
        boss["bossDialogStage%d" % s] = SINGLE[s][0]
        riziv["rizivDialogStage%d" % s] = SINGLE[s][1]
    refs = [obj("BossReference%d" % (i + 1), layer="UI", active=True, components=[
        {"type": "RectTransform", "size": [0, 0]}, {"type": "Image", "sprite": "GoblinFace%d" % (i + 1), "enabled": False}])
        for i in range(9)]
    boss_face = obj("BossFace", [-5.6, 0, -0.1], layer="UI", components=[
        {"type": "RectTransform", "size": [3.8, 3.8]}, {"type": "Image", "sprite": "GoblinFace1"}])
    panda_face = obj("RizivFace", [-5.6, 0, -0.1], layer="UI", components=[
        {"type": "RectTransform", "size": [3.8, 3.8]}, {"type": "Image", "sprite": "PandaPilot"}])
    panda_name = obj("RizivNameText", [2, 1.6, -0.1], layer="UI", components=[
        {"type": "RectTransform", "size": [10, 1]},
        {"type": "Text", "text": "Veduvaz", "fontSize": 1, "alignment": 3, "color": [0.6, 0.9, 1, 1]}])
    box_b = dialog_box("BossDialogHolder", [boss, {"type": "StartRizivDialogAnimEvent"}],
                       ["DialogArrivalBoss", "DialogDepartingBoss", "DialogArrivalSenseiShop"], boss_face, "BossNameText",
                       "BossMessageText", 6, refs)
    box_r = dialog_box("RizivDialogHolder", [riziv, {"type": "SummonBossAnimEvent"}],
                       ["DialogArrivalRiziv", "DialogDepartingRiziv"], panda_face, None, "RizivMessageText", -6,
                       [panda_name])
    return obj("BossDialogs", layer="UI", children=[box_b, box_r])


def boss_hud():
    return obj("BossHealthArmorScoreHolder", [0, 10.2, 0], layer="UI", children=[
        obj("AnimationHolder", [0, 6, 0], layer="UI", components=[
            {"type": "Animation", "clip": "Boss/BossHudArrival", "playAutomatically": False}], children=[
            obj("BossHealthFrame", layer="UI", components=[
                {"type": "RectTransform", "size": [12.2, 0.9]}, {"type": "Image", "color": [0.08, 0.08, 0.1, 0.85]}]),
            obj("BossHealthBar", [0, 0, -0.05], layer="UI", components=[
                {"type": "RectTransform", "size": [12, 0.7]},
                {"type": "Image", "color": [0.95, 0.55, 0.1, 1], "fill": 1, "fillAmount": 1}], children=[
                obj("HealthBarText", [0, 0, -0.05], layer="UI", scale=[0.6, 0.6, 1], components=[
                    {"type": "RectTransform", "size": [19, 1.1]},
                    {"type": "Text", "text": "BOSS", "fontSize": 1, "alignment": 4}])])])])


# ---- clips ----

def clips():
    box_in = lambda event: {"length": 0.4, "tracks": [{"property": "scale", "keys": [
        {"time": 0, "value": [0, 0]}, {"time": 0.3, "value": [1.05, 1.05]}, {"time": 0.4, "value": [1, 1]}]}],
        "events": [{"time": 0.4, "op": event}] if event else []}
    box_out = lambda event: {"length": 0.3, "tracks": [{"property": "scale", "keys": [
        {"time": 0, "value": [1, 1]}, {"time": 0.3, "value": [0, 0]}]}], "events": [{"time": 0.3, "op": event}]}
    out = {
        "DialogArrivalBoss": box_in("TypeTextBoss"),
        "DialogDepartingBoss": box_out("StartRizivAnswer"),
        "DialogArrivalRiziv": box_in("TypeTextRiziv"),
        "DialogDepartingRiziv": box_out("SummonBoss"),
        "DialogArrivalSenseiShop": box_in(None),
        "BossHudArrival": {"length": 0.6, "tracks": [{"property": "position.y", "keys": [
            {"time": 0, "value": 6}, {"time": 0.6, "value": 0}]}]},
        # The boss drops in from above the view, then takes its place.
        "BossArrival": {"length": 2, "tracks": [{"property": "position.y", "keys": [
            {"time": 0, "value": 14}, {"time": 1.6, "value": -0.6}, {"time": 2, "value": 0}]}],
            "events": [{"time": 0, "op": "BossPlaneArrival"}, {"time": 1.2, "op": "BossInterfaceShow"},
                       {"time": 1.9, "op": "BossPlaneMovement"}, {"time": 2, "op": "Ready"}]},
        "PlaneDeath": {"length": 4, "wrap": "clampForever", "tracks": [
            {"property": "rotation.z", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 6}, {"time": 1, "value": -6},
                                                {"time": 1.5, "value": 5}, {"time": 2, "value": -4}, {"time": 4, "value": 12}]},
            {"property": "position.y", "keys": [{"time": 0, "value": 0}, {"time": 4, "value": 3}]},
            {"property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 4, "value": [0.7, 0.7]}]}],
            "events": [{"time": 3.5, "op": "StopPlaneMovementSound"}]},
        "LaserGunFire": {"length": 0.6, "tracks": [{"property": "scale", "keys": [
            {"time": 0, "value": [1, 1]}, {"time": 0.3, "value": [1.25, 1.25]}, {"time": 0.6, "value": [1, 1]}]}],
            "events": [{"time": 0.3, "op": "FireLaser"}]},
        "LaserLaunch": {"length": 0.3, "tracks": [
            {"path": "Beam", "property": "active", "keys": [{"time": 0, "value": False}, {"time": 0.01, "value": True}]},
            {"path": "Beam", "property": "scale.y", "keys": [{"time": 0, "value": 0.05}, {"time": 0.3, "value": 1}]}]},
        # The main gun comes out of the nose; when out, it may fire; back inside, it may fire again next time.
        "MainGunArrivingAnimation": {"length": 0.5, "tracks": [{"property": "position.y", "keys": [
            {"time": 0, "value": 1.6}, {"time": 0.5, "value": 0}]}],
            "events": [{"time": 0, "op": "CanFireAgainRegularAttack"}, {"time": 0.5, "op": "Fire"}]},
        "MainGunBulletTrajectory_Animation": {"length": 3, "tracks": [
            {"path": "Shot%d/Orb" % (i + 1), "property": "position", "keys": [
                {"time": 0, "value": [0, 0, 0]}, {"time": 3, "value": [x, -36, 0]}]} for i, x in enumerate((-8, 0, 8))]},
    }
    for name, clip in out.items():
        write(os.path.join("clips", "Boss", name + ".json"), clip)


def main():
    for kind, terrain, speed, sizes in BOSSES:
        for variant in (1, 2, 3):
            node = (plane_template(variant, speed, sizes[variant - 1]) if kind == "Plane"
                    else placeholder_template(kind, terrain, speed, sizes[variant - 1], variant))
            write(os.path.join("templates", "Boss", "Boss%sHOLDER%d.json" % (kind, variant)), node)
    write(os.path.join("templates", "Stage", "BossDialogs.json"), dialogs())
    write(os.path.join("templates", "Stage", "BossHud.json"), boss_hud())
    clips()


if __name__ == "__main__":
    main()
