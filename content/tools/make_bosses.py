#!/usr/bin/env python3
"""Writes the boss content from the tables below: the nine boss templates
(templates/Boss/Boss<Type>HOLDER<variant>.json), the dialog boxes with every taunt and answer
(templates/Stage/BossDialogs.json), the boss health bar (templates/Stage/BossHud.json) and the clips
the bosses and the boxes play (clips/Boss/). Run from anywhere:
    python3 content/tools/make_bosses.py

Every boss's parts hang below the animated holder; each list of parts holds wave 1, then wave 2,
then the main gun. Every part's object carries its component and a trigger collider on the layer
"BossPart", switched off until its wave is armed.

Paths under a boss root matter to the code: the repaint lists of the vehicles read
"AnimationHolder/PlaneBodyHolder/PlaneBody" and the others named in BossPlane.cpp, BossShip.cpp and
BossTank.cpp; laser guns find their firing clip two levels up (the tank's cannon three).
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
TERRAIN = {kind: terrain for kind, terrain, _, _ in BOSSES}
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

# The ship's base hit points and parts by variant (wave sizes 2+2, 3+4, 3+6, then the main gun):
# wave 1 is the two bottom turrets, with the laser gun behind its door from variant 2; wave 2 the
# side wings' turrets, the middle laser guns from variant 2 and the upper-deck turrets at variant 3.
SHIP_HEALTH = {
    1: {"turretBottomHealth": 100, "turretMiddleHealth": 150, "mainGunHealth": 300},
    2: {"turretBottomHealth": 120, "bottomGunHealth": 150, "turretMiddleHealth": 180, "middleLaserGunHealth": 200,
        "mainGunHealth": 400},
    3: {"turretBottomHealth": 150, "bottomGunHealth": 200, "turretMiddleHealth": 220, "middleLaserGunHealth": 250,
        "turretTopHealth": 200, "mainGunHealth": 500},
}
SHIP_PARTS = {1: (["bottom"], ["turret"]), 2: (["bottom", "laser"], ["turret", "laser"]),
              3: (["bottom", "laser"], ["turret", "laser", "top"])}
# The tank's (wave sizes 2+3, 2+5, 2+7): wave 1 the two turrets between the lower wheels; wave 2 the
# wings' turrets, the side laser guns from variant 2, the turrets by the upper wheels at variant 3,
# and always the cannon, last.
TANK_HEALTH = {
    1: {"turretBottomHealth": 100, "turretMiddleHealth": 150, "cannonHealth": 250, "mainGunHealth": 300},
    2: {"turretBottomHealth": 120, "turretMiddleHealth": 180, "laserGunHealth": 200, "cannonHealth": 300,
        "mainGunHealth": 400},
    3: {"turretBottomHealth": 150, "turretMiddleHealth": 220, "laserGunHealth": 250, "turretTopHealth": 200,
        "cannonHealth": 350, "mainGunHealth": 500},
}
TANK_PARTS = {1: ["turret"], 2: ["turret", "laser"], 3: ["turret", "laser", "top"]}

# The unique weapon each variant's main gun fires in wave 3 (stages 1 to 9; from stage 10 it is drawn
# at random). The first three fights have none: a new player meets the regular attacks alone. The six
# later fights (stages 4 to 9) show six of the seven; the waves come from stage 10.
UNIQUE_WEAPONS = {
    ("Plane", 2): "BossWeapon/PlaneUniqueWeapon2_Rockets",
    ("Ship", 2): "BossWeapon/PlaneUniqueWeapon4_Tesla",
    ("Tank", 2): "BossWeapon/PlaneUniqueWeapon5_Bombs",
    ("Plane", 3): "BossWeapon/PlaneUniqueWeapon7_FourLasersReversible",
    ("Ship", 3): "BossWeapon/PlaneUniqueWeapon6_Blades",
    ("Tank", 3): "BossWeapon/PlaneUniqueWeapon3_FourLasers",
}


def give_unique_weapon(node, kind, variant):
    """Sets the variant's unique weapon on every main-gun fire event in the template."""
    for comp in node.get("components", []):
        if comp.get("type") == "MainGunFireEvent" and (kind, variant) in UNIQUE_WEAPONS:
            comp["uniqueWeapon"] = UNIQUE_WEAPONS[(kind, variant)]
    for child in node.get("children", []):
        give_unique_weapon(child, kind, variant)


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
HATCH = [0.42, 0.44, 0.4, 1]
WING = [0.5, 0.52, 0.46, 1]
DAMAGED = [0.25, 0.2, 0.18, 1]


def explosion():
    # The sparks play each time the part's death switches the blast on.
    return obj("Explosion", [0, 0, -0.2], [sprite("ExplosionBlast", [2.4, 2.4], [1, 0.6, 0.2, 0.9], PART_SORT + 3)],
               children=[{"template": "Effects/Explosion"}], active=False)


def sparks():
    # Played by the part's hit flash.
    return {"template": "Effects/HitSpark"}


def bullet_pool():
    """The turret's bullet templates: copied for every shot, never fired themselves."""
    return obj("BulletPool", children=[
        obj("TurretBullet", active=False, tag="Untagged", layer="EnemyBullet", components=[
            sprite("BossTurretBullet", [0.45, 0.8], None, 14),
            {"type": "CircleCollider2D", "radius": 0.3},
            {"type": "EnemyDamage"},
            {"type": "SmallWingTurretBullet"}])])


def turret(name, kind, base, leftWing=None, wing=None, vehicle="bossPlane", hatch=None):
    """A bullet turret: the part object (component, collider) under "TurretNormal", which its death
    switches off; the damaged look and the explosion beside it. With `hatch` (the sprite name of its
    eight pieces) it rises from a hatch: "AnimationHolder" plays its arrival."""
    part = "%s/TurretNormal/Turret" % base
    comp = {"type": kind, "damageSources": "BossPart",
            vehicle: ref(""), "wholeParent": ref(base), "explosion": ref(base + "/Explosion"),
            "turretGun": ref(part + "/Gun"), "bulletPool": ref(part + "/BulletPool"),
            "turretHit": ref(part + "/TurretHit"), "damagedTurret": ref(base + "/TurretDamaged")}
    if wing:
        comp.update(wing)
    if leftWing is not None:
        comp["leftWing"] = leftWing
    extra = []
    if hatch:
        comp["turretArrival"] = ref(base + "/AnimationHolder")
        extra.append(obj("AnimationHolder", [0, 0, -0.15], components=[
            {"type": "Animation", "clip": "Boss/TurretArrival", "playAutomatically": False}], children=[
            obj("Hatch", children=[obj("%s%d" % (hatch, i + 1), [(i % 4 - 1.5) * 0.34, (i // 4 - 0.5) * 0.6, 0],
                                       components=[sprite("BossHatchPanel", [0.32, 0.58], HATCH, PART_SORT + 1)])
                                   for i in range(8)])]))
    return obj(name, children=extra + [
        obj("TurretNormal", children=[
            obj("Turret", layer=BOSS_PART_LAYER, components=[
                comp, {"type": "CircleCollider2D", "enabled": False, "radius": 0.9}],
                children=[obj("Base", [0, 0, 0.02], components=[sprite("BossPartBaseCircle", [1.5, 1.5], STEEL, PART_SORT - 1)]),
                          obj("Gun", components=[sprite("BossTurretGun", [0.8, 1.3], None, PART_SORT)]),
                          flash("TurretHit", [1.4, 1.4]), bullet_pool()])]),
        obj("TurretDamaged", [0, 0, -0.1], [sprite("BossDamagedPanel", [1.3, 1.3], DAMAGED, PART_SORT, enabled=False)]),
        explosion(), sparks()])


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
            "laserEvent": ref(a + "/LaserHolder"), "LaserGunFire": ref(a + "/LaserHolder"),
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
                              flash("LaserGunHit", [1, 1.4])])]),
            obj("LaserHolder", [0, -1.5, -0.1], components=[
                {"type": "Animation", "clip": "Boss/LaserGunFire", "playAutomatically": False},
                {"type": "FireLaserEvent", "Laser": ref(a + "/LaserHolder/Laser")}],
                children=[beam(a)]),
            explosion(), sparks()])])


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
        explosion(), sparks(),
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


def flashes(prefix, names, size):
    return [flash(n, size) for n in names]


def side_laser(kind, holder, side, engine_sprite, engine_damaged_sprite, wing, health_kind):
    """A wave-2 side laser gun (the ship's middle guns, the tank's side guns): engine (normal, and the
    damaged one its death switches on), the gun under its root and the firing holder beside it."""
    vehicle = "boss" + kind
    a = "AnimationHolder/" + holder
    root = a + "/LaserGunRoot"
    comp = {"type": health_kind, "damageSources": "BossPart", vehicle: ref(""), "wholeParent": ref(a),
            "explosion": ref(a + "/Explosion"), "leftWing": side == "Left",
            "laserEvent": ref(a + "/LaserHolder"), "LaserGunFire": ref(a + "/LaserHolder"),
            "EngineHit": ref(a + "/Normal/EngineHit"), "LaserGunHit": ref(root + "/LaserGun/LaserGunHit"),
            "wingHit": ref(wing + "/WingHit"), "wingNormal": ref(wing + "/Normal/" + WING_SPRITE[kind]),
            "wingDamaged": ref(wing + "/Damaged/" + WING_SPRITE[kind] + "Damaged"),
            "LaserGunEngineDamaged": ref(a + "/Damaged")}
    return [
        obj("Normal", children=[obj(engine_sprite, components=[sprite("BossEnginePanel", [1.1, 1.6], STEEL, PART_SORT)]),
                                flash("EngineHit", [1.1, 1.6])]),
        obj("Damaged", active=False, children=[
            obj(engine_damaged_sprite, components=[sprite("BossEngineDamagedPanel", [1.1, 1.6], DAMAGED, PART_SORT + 1)])]),
        obj("LaserGunRoot", [0, -0.9, -0.1], children=[
            obj("LaserGun", layer=BOSS_PART_LAYER, components=[
                comp, {"type": "BoxCollider2D", "enabled": False, "size": [1, 1.4]}],
                children=[obj("Barrel", components=[sprite("BossEngineCannon", [0.7, 1.3], [0.55, 0.9, 1, 1], PART_SORT + 1)]),
                          flash("LaserGunHit", [1, 1.4])])]),
        # Beside the gun's root, not under it: the root goes at the gun's death, the beam is pulled back.
        obj("LaserHolder", [0, -1.5, -0.1], components=[
            {"type": "Animation", "clip": "Boss/LaserGunFire", "playAutomatically": False},
            {"type": "FireLaserEvent", "Laser": ref(a + "/LaserHolder/Laser")}],
            children=[beam(a)]),
        explosion(), sparks()]


WING_SPRITE = {"Ship": "ColorBossShipPart3", "Tank": "ColorBossTankWing"}


def wing(kind, name, x, y, size, extra):
    """A side wing: its normal pieces, its damaged look (drawn once its side has fallen) and its flash."""
    pieces = [obj(WING_SPRITE[kind], components=[sprite("BossWingPanel", size, WING, 11)])]
    if kind == "Ship":
        pieces.append(obj("ColorBossShipPart9", [0, size[1] * 0.35, -0.01],
                          components=[sprite("BossWingPanel", [size[0] * 0.6, size[1] * 0.3], STEEL, 11)]))
    return obj(name, [x, y, -0.02], children=[
        obj("Normal", children=pieces),
        obj("Damaged", children=[obj(WING_SPRITE[kind] + "Damaged", components=[
            sprite("BossWingDamagedPanel", size, DAMAGED, 11, enabled=False)])]),
        flash("WingHit", size)] + extra)


def boss_main_gun(kind, y):
    """The main gun: comes out of the hull (its arrival clip), fires the regular shots, explodes at
    its death."""
    base = "AnimationHolder/MainGunHolder"
    gun = base + "/MainGun"
    shots = []
    for i, x in enumerate((-7, 0, 7)):
        shots.append(obj("Shot%d" % (i + 1), children=[obj("Orb", layer="EnemyBullet", components=[
            sprite("BossMainGunShot", [0.8, 1.2], None, 14), {"type": "CircleCollider2D", "radius": 0.45},
            {"type": "EnemyDamage"}])]))
    return obj("MainGunHolder", [0, y, -0.1], children=[
        obj("MainGun", layer=BOSS_PART_LAYER, components=[
            {"type": "Animation", "clip": "Boss/MainGunArrivingAnimation" + kind, "playAutomatically": False},
            {"type": kind + "MainGun", "damageSources": "BossPart", "boss" + kind: ref(""), "wholeParent": ref(base),
             "mainGunHit": ref(gun + "/MainGunHit"), "bodyNormal": ref(gun + "/BodyNormal"),
             "bodyDamaged": ref(gun + "/BodyDamaged"), "explosion": ref(gun + "/Explosion")},
            {"type": "MainGunFireEvent", "mainGunWeapon": ref(gun + "/MainGunWeapon")},
            {"type": "BoxCollider2D", "enabled": False, "size": [1.6, 2.2]}],
            children=[obj("BodyNormal", components=[sprite("BossMainGunCannon", [1.4, 2.4], [1, 0.75, 0.55, 1], PART_SORT)]),
                      obj("BodyDamaged", active=False, components=[sprite("BossDamagedPanel", [1.4, 2], DAMAGED, PART_SORT)]),
                      flash("MainGunHit", [1.6, 2.4]), explosion(), sparks(),
                      obj("MainGunWeapon", active=False, components=[
                          {"type": "Animation", "clip": "Boss/MainGunBulletTrajectory_Animation", "playAutomatically": False}],
                          children=shots)])])


def placed(node, position):
    node["position"] = position
    return node


# ---- the ship ----

SHIP_HULL = {"1": ([0, 0], [0.5, 0.95]), "4": ([0, 0.3], [0.34, 0.3]), "44": ([0, -0.2], [0.3, 0.12]),
             "5": ([-0.17, -0.28], [0.1, 0.3]), "6": ([0.17, -0.28], [0.1, 0.3]), "7": ([0, 0.4], [0.2, 0.08]),
             "8": ([0, -0.42], [0.26, 0.06])}


def bottom_laser_gun():
    """The ship's low laser gun behind its door; the firing holder is two levels above the gun."""
    a = "AnimationHolder/MainLaser/AnimationHolder/LaserHolder"
    comp = {"type": "BottomLaserGun", "damageSources": "BossPart", "bossShip": ref(""),
            "wholeParent": ref("AnimationHolder/MainLaser"), "explosion": ref(a + "/Explosion"),
            "laserEvent": ref(a), "doorAnimation": ref(a + "/Door"),
            "tailGunHit": ref(a + "/GunNormal/LaserGun/TailGunHit"), "tailGunBodyHit": ref(a + "/GunNormal/LaserGun/TailGunBodyHit"),
            "tailGunRootHit": ref(a + "/TailGunRootHit"), "engineHit": ref(a + "/Normal/EngineHit"),
            "damaged": ref(a + "/Damaged")}
    return obj("MainLaser", [0, -1.2, -0.1], children=[obj("AnimationHolder", children=[
        obj("LaserHolder", components=[
            {"type": "Animation", "clip": "Boss/LaserGunFire", "playAutomatically": False},
            {"type": "FireLaserEvent", "Laser": ref(a + "/Laser")}], children=[
            obj("Normal", children=[obj("ColorBossShipEngine", components=[sprite("BossEnginePanel", [1.6, 1.6], STEEL, PART_SORT)]),
                                    flash("EngineHit", [1.6, 1.6])]),
            obj("Damaged", active=False, children=[obj("ColorBossShipEngineDamaged", components=[
                sprite("BossEngineDamagedPanel", [1.6, 1.6], DAMAGED, PART_SORT + 1)])]),
            obj("GunNormal", [0, -0.6, -0.1], children=[obj("LaserGun", layer=BOSS_PART_LAYER, components=[
                comp, {"type": "BoxCollider2D", "enabled": False, "size": [1.2, 1.4]}], children=[
                obj("Barrel", components=[sprite("BossTailCannon", [0.9, 1.4], [0.55, 0.9, 1, 1], PART_SORT + 1)]),
                flash("TailGunHit", [1.2, 1.4]), flash("TailGunBodyHit", [0.9, 1.4])])]),
            flash("TailGunRootHit", [1.6, 0.6]),
            # The door over the gun slides aside before the first shot.
            obj("Door", [0, -0.6, -0.2], components=[
                {"type": "Animation", "clip": "Boss/LaserDoorOpen", "playAutomatically": False},
                sprite("BossDoorPanel", [1.3, 1.5], HATCH, PART_SORT + 2)]),
            explosion(), sparks(), beam(a)])])])


def ship_template(variant, speed, size):
    wave1, wave2 = SHIP_PARTS[variant]
    h = "AnimationHolder/"
    hull = [obj("BossShipBody", components=[sprite("BossShip%d" % variant, [size * 0.62, size], None, 11)]),
            obj("BossShipBodyHolder", children=[
                obj("Normal", children=[obj("ColorBossShipPart" + n, [size * 0.62 * p[0], size * p[1], -0.01], components=[
                    sprite("BossHullPanel", [size * 0.62 * d[0], size * d[1]], STEEL, 11)]) for n, (p, d) in SHIP_HULL.items()]),
                obj("Damaged", children=[obj("ColorBossShipPart1Damaged", components=[
                    sprite("BossDamagedPanel", [size * 0.3, size * 0.8], DAMAGED, 11, enabled=False)])])])]
    children = [obj("ShipBodyHolder", children=hull)]
    parts = []
    for name, x in (("BottomTurretLeft", -1.9), ("BottomTurretRight", 1.9)):
        children.append(placed(turret(name, "BottomTurret", h + name, vehicle="bossShip"), [x, -2.8, -0.1]))
        parts.append(h + name + "/TurretNormal/Turret")
    if "laser" in wave1:
        children.append(bottom_laser_gun())
        parts.append(h + "MainLaser/AnimationHolder/LaserHolder/GunNormal/LaserGun")
    wave2_parts = []
    for side, sign in (("Left", -1), ("Right", 1)):
        holder = side + "WingHolder"
        wingFields = {"wingHit": ref(h + holder + "/WingHit"), "normalWing": ref(h + holder + "/Normal/ColorBossShipPart3"),
                      "damagedWing": ref(h + holder + "/Damaged/ColorBossShipPart3Damaged")}
        t = placed(turret("MiddleTurret", "MiddleTurret", h + holder + "/MiddleTurret", leftWing=side == "Left",
                          wing=wingFields, vehicle="bossShip"), [0, 0.2, -0.1])
        children.append(wing("Ship", holder, sign * (size * 0.31 + 1.4), 0.6, [2.8, 3.4], [t]))
        wave2_parts.append((side, "turret", h + holder + "/MiddleTurret/TurretNormal/Turret"))
        if "laser" in wave2:
            lh = "Laser%sHolder" % side
            children.append(obj(lh, [sign * 1.5, 1.8, -0.1], children=side_laser(
                "Ship", lh, side, "ColorBossShipEngine", "ColorBossShipEngineDamaged", h + holder, "MiddleLaserGun")))
            wave2_parts.append((side, "laser", h + lh + "/LaserGunRoot/LaserGun"))
        if "top" in wave2:
            th = "TurretUpperHolder" + side
            children.append(placed(turret(th, "TopTurret", h + th, vehicle="bossShip", hatch="ColorBossShipSmallPart"),
                                   [sign * 1.3, 3.6, -0.1]))
            wave2_parts.append((side, "top", h + th + "/TurretNormal/Turret"))
    # wave 2 in list order: the side parts first, then the upper deck
    order = {"turret": 0, "laser": 1, "top": 2}
    parts += [p for _, _, p in sorted(wave2_parts, key=lambda e: (order[e[1]], e[0]))]
    children.append(boss_main_gun("Ship", -4.8))
    parts.append(h + "MainGunHolder/MainGun")
    vehicle = {"type": "BossShip", "availableTerrainType": TERRAIN["Ship"], "bgMovingSpeed": speed, "bossLevel": variant}
    vehicle.update(SHIP_HEALTH[variant])
    vehicle["TurretsLevel%d" % variant] = [ref(p) for p in parts]
    return obj("BossShipHOLDER%d" % variant, components=[vehicle], children=[animation_holder("Ship", children)])


# ---- the tank ----

def wheel(name, x, y, extra):
    """A wheel holder: its metal pieces, the bumper and its shadow (painted), and what hangs on it."""
    sign = -1 if "Left" in name else 1
    pieces = [obj("ColorWheelMetal%d" % (i + 1), [0, (i - 1) * 0.9, -0.01],
                  components=[sprite("BossWheelPanel", [1.5, 0.8], STEEL, 11)]) for i in range(3)]
    pieces += [obj("ColorBumperShadow", [sign * 0.2, 1.5, -0.005], components=[sprite("BossBumperPanel", [1.8, 0.5], DAMAGED, 11)]),
               obj("ColorBumper", [0, 1.6, -0.02], components=[sprite("BossBumperPanel", [1.7, 0.4], WING, 11)]),
               obj("BumperDamaged", [0, 1.6, -0.03], components=[sprite("BossDamagedPanel", [1.7, 0.4], DAMAGED, 11, enabled=False)])]
    pieces += [obj("WheelHit%d" % (i + 1), [0, (i % 3 - 1) * 0.9, -0.04], components=[
        sprite("BossHitPanel", [1.5, 0.8], [1, 1, 1, 0.6], PART_SORT + 2, enabled=False)]) for i in range(6)]
    pieces += [obj("WheelDamaged1", [0, -0.9, -0.03], active=False, components=[sprite("BossDamagedPanel", [1.5, 0.8], DAMAGED, 11)]),
               obj("WheelDamaged2", [0, 0.9, -0.03], components=[sprite("BossDamagedPanel", [1.5, 0.8], DAMAGED, 11, enabled=False)])]
    return obj(name, [x, y, -0.02], children=pieces + extra)


def cannon():
    """The tank's cannon: it turns itself; its beam is its child and sweeps with it; "MainCanonFire"
    and the beam's timing sit three levels above the cannon, the door two."""
    top = "AnimationHolder/CannonHolder"
    base = top + "/CannonBase"
    gun = base + "/CannonNormal/Cannon"
    comp = {"type": "CannonTank", "damageSources": "BossPart", "bossTank": ref(""), "wholeParent": ref(top),
            "explosion": ref(base + "/Explosion"), "laserEvent": ref(top), "doorAnimation": ref(base + "/Door"),
            "baseHit": ref(gun + "/BaseHit"), "pipe1Hit": ref(gun + "/Pipe1Hit"), "pipe2Hit": ref(gun + "/Pipe2Hit"),
            "pipe3Hit": ref(gun + "/Pipe3Hit"), "damaged": ref(base + "/CannonDamaged")}
    pipes = [obj("Pipe%dHit" % (i + 1), [(i - 1) * 0.45, -1.1, -0.05], components=[
        sprite("BossHitPanel", [0.35, 1.6], [1, 1, 1, 0.6], PART_SORT + 2, enabled=False)]) for i in range(3)]
    return obj("CannonHolder", [0, 0.8, -0.1], components=[
        {"type": "Animation", "clip": "Boss/MainCanonFire", "playAutomatically": False},
        {"type": "FireLaserEvent", "Laser": ref(gun + "/Laser")}], children=[
        obj("CannonBase", children=[
            obj("CannonNormal", children=[obj("Cannon", layer=BOSS_PART_LAYER, components=[
                comp, {"type": "CircleCollider2D", "enabled": False, "radius": 1.1},
                {"type": "BoxCollider2D", "enabled": False, "offset": [0, -1.1], "size": [1.4, 1.8]}], children=[
                obj("ColorCanonBody1", [0, -1.1, -0.01], components=[sprite("BossCannonPanel", [1.4, 2], WING, PART_SORT)], children=[
                    obj("ColorCanonBody2", [0, 1.1, -0.01], components=[sprite("BossCannonPanel", [2, 2], STEEL, PART_SORT)])]),
                flash("BaseHit", [2, 2])] + pipes + [beam(gun)])]),
            obj("CannonDamaged", active=False, children=[obj("ColorCanonBodyDamaged", [0, -0.5, -0.2], components=[
                sprite("BossDamagedPanel", [2, 3], DAMAGED, PART_SORT + 1)])]),
            obj("Door", [0, -1.4, -0.3], components=[
                {"type": "Animation", "clip": "Boss/LaserDoorOpen", "playAutomatically": False},
                sprite("BossDoorPanel", [1.6, 1.2], HATCH, PART_SORT + 3)]),
            explosion(), sparks()])])


def tank_template(variant, speed, size):
    wave2 = TANK_PARTS[variant]
    h = "AnimationHolder/"
    body = obj("TankBodyHolder", children=[
        obj("BossTankBody", components=[sprite("BossTank%d" % variant, [size * 0.8, size], None, 10)]),
        obj("Normal", children=[
            obj("ColorBossTankBody", [0, 0, -0.01], components=[sprite("BossHullPanel", [size * 0.5, size * 0.8], STEEL, 11)]),
            obj("ColorBossTankCockpit", [0, size * 0.3, -0.02], components=[sprite("BossHullPanel", [size * 0.25, size * 0.14], WING, 11)]),
            obj("ColorMainGun", [0, -size * 0.38, -0.02], components=[sprite("BossHullPanel", [size * 0.16, size * 0.12], WING, 11)])]),
        obj("Damaged", children=[
            obj("ColorBossTank_56", [0, 0, -0.03], components=[sprite("BossDamagedPanel", [size * 0.4, size * 0.6], DAMAGED, 11, enabled=False)]),
            obj("ColorBossTank_63", [0, size * 0.3, -0.03], components=[sprite("BossDamagedPanel", [size * 0.2, size * 0.12], DAMAGED, 11, enabled=False)])])])
    children = [body]
    parts, wave2_parts = [], []
    wx, wy = size * 0.4, size * 0.34
    for side, sign in (("Left", -1), ("Right", 1)):
        down = "TankWheelDown%sHolder" % side
        children.append(wheel(down, sign * wx, -wy, []))
        lower = "TurretLower1Holder" + side
        t = turret(lower, "BottomTurretTank", h + lower, vehicle="bossTank", hatch="ColorBossTankSmallPart")
        comp = t["children"][1]["children"][0]["components"][0]
        comp.update({"wheelHit%d" % (i + 1): ref(h + down + "/WheelHit%d" % (i + 1)) for i in range(6)})
        comp["wheelRendererDamaged2"] = ref(h + down + "/WheelDamaged2")
        comp["wheelObjectDamaged1"] = ref(h + down + "/WheelDamaged1")
        children.append(placed(t, [sign * (wx - 1.7), -wy - 0.4, -0.1]))
        parts.append(h + lower + "/TurretNormal/Turret")
    for side, sign in (("Left", -1), ("Right", 1)):
        up = "TankWheelUp%sHolder" % side
        extra = []
        if "top" in wave2:
            th = "TurretUpper2Holder" + side
            t = turret(th, "TopTurretTank", h + up + "/" + th, vehicle="bossTank", hatch="ColorBossTankSmallPart")
            comp = t["children"][1]["children"][0]["components"][0]
            comp["bumperNormal"] = ref(h + up + "/ColorBumper")
            comp["bumperDamaged"] = ref(h + up + "/BumperDamaged")
            extra.append(placed(t, [-sign * 1.5, 0.3, -0.1]))
            wave2_parts.append((side, "top", h + up + "/" + th + "/TurretNormal/Turret"))
        children.append(wheel(up, sign * wx, wy, extra))
        holder = "WingRightHolder" if side == "Right" else "WingLefttHolder"
        wingFields = {"wingHit": ref(h + holder + "/WingHit"), "normalWing": ref(h + holder + "/Normal/ColorBossTankWing"),
                      "damagedWing": ref(h + holder + "/Damaged/ColorBossTankWingDamaged")}
        children.append(wing("Tank", holder, sign * (wx + 1.6), 0, [2, 3.2], []))
        mid = "TurretUpper1Holder" + side
        children.append(placed(turret(mid, "MiddleTurretTank", h + mid, leftWing=side == "Left", wing=wingFields,
                                      vehicle="bossTank", hatch="ColorBossTankSmallPart"), [sign * (wx + 1.6), 0.2, -0.1]))
        wave2_parts.append((side, "turret", h + mid + "/TurretNormal/Turret"))
        if "laser" in wave2:
            lh = "MainLaser" + side
            children.append(obj(lh, [sign * 1.6, 2.0, -0.1], children=side_laser(
                "Tank", lh, side, "ColorBossTankEngine", "ColorBossShipEngineDamaged", h + holder, "LaserGunTank")))
            wave2_parts.append((side, "laser", h + lh + "/LaserGunRoot/LaserGun"))
    order = {"turret": 0, "laser": 1, "top": 2}
    parts += [p for _, _, p in sorted(wave2_parts, key=lambda e: (order[e[1]], e[0]))]
    children.append(cannon())
    parts.append(h + "CannonHolder/CannonBase/CannonNormal/Cannon")
    children.append(boss_main_gun("Tank", -size * 0.42))
    parts.append(h + "MainGunHolder/MainGun")
    vehicle = {"type": "BossTank", "availableTerrainType": TERRAIN["Tank"], "bgMovingSpeed": speed, "bossLevel": variant}
    vehicle.update(TANK_HEALTH[variant])
    vehicle["TurretsLevel%d" % variant] = [ref(p) for p in parts]
    return obj("BossTankHOLDER%d" % variant, components=[vehicle], children=[animation_holder("Tank", children)])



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
        # A hatch's eight pieces slide apart for the turret under them.
        "TurretArrival": {"length": 0.8, "tracks": [
            {"path": "Hatch", "property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.6, "value": [1.8, 0.2]}]}]},
        # A gun's door slides aside and stays open.
        "LaserDoorOpen": {"length": 0.6, "wrap": "clampForever", "tracks": [
            {"property": "position.x", "keys": [{"time": 0, "value": 0}, {"time": 0.6, "value": 1.6}]}]},
        # The cannon's recoil; the beam leaves at its peak.
        "MainCanonFire": {"length": 0.6, "tracks": [{"property": "scale", "keys": [
            {"time": 0, "value": [1, 1]}, {"time": 0.3, "value": [1.1, 0.92]}, {"time": 0.6, "value": [1, 1]}]}],
            "events": [{"time": 0.3, "op": "FireLaser"}]},
        "MainGunBulletTrajectory_Animation": {"length": 3, "tracks": [
            {"path": "Shot%d/Orb" % (i + 1), "property": "position", "keys": [
                {"time": 0, "value": [0, 0, 0]}, {"time": 3, "value": [x, -36, 0]}]} for i, x in enumerate((-8, 0, 8))]},
    }
    # The ship's and the tank's main guns come out of their hulls the same way, under their own names.
    out["MainGunArrivingAnimationShip"] = out["MainGunArrivingAnimation"]
    out["MainGunArrivingAnimationTank"] = out["MainGunArrivingAnimation"]
    for name, clip in out.items():
        write(os.path.join("clips", "Boss", name + ".json"), clip)


def main():
    for kind, terrain, speed, sizes in BOSSES:
        for variant in (1, 2, 3):
            make = {"Plane": plane_template, "Ship": ship_template, "Tank": tank_template}[kind]
            node = make(variant, speed, sizes[variant - 1])
            give_unique_weapon(node, kind, variant)
            write(os.path.join("templates", "Boss", "Boss%sHOLDER%d.json" % (kind, variant)), node)
    write(os.path.join("templates", "Stage", "BossDialogs.json"), dialogs())
    write(os.path.join("templates", "Stage", "BossHud.json"), boss_hud())
    clips()


if __name__ == "__main__":
    main()
