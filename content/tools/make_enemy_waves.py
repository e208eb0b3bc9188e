#!/usr/bin/env python3
"""Writes the enemy content from the tables below:

  templates/EnemyWaves/Basic/EnemyWaveBasic1..24, Intermediate/EnemyWaveIntermediate1..22,
  Advanced/EnemyWaveAdvanced1..10   the waves: slots in release order, each slot a mover whose
                                    default clip is its flight path, the mover's first child the body
  clips/EnemyWaves/<Catalogue>/Path<n>[b].json   one flight path per wave (b: the mirrored second group)
  clips/Enemies/*.json              death, patrol
  templates/Enemies/*.json          the spawner and ground groups that terrain pieces hold as children,
                                    the view's spawn and kill triggers, the bullet pool and the palette
  clips/Enemies/Hazards/*.json      the hazards' clips (rocket launch and death, gun fire, tesla break-up)
  scenes/HazardRange.json           one of each hazard, each switched on as the view reaches it

Hazards ride in the waves whose kind names them: fireballs fall in lanes, goblins with rockets let a
homing rocket go a third of the way along their path, turning guns fire their own pool at the plane,
tesla waves are pairs of heads (basic, intermediate) or of planes (advanced) joined by a beam, the
labyrinth and the thunder streams lead their waves as slot 1.

Wave coordinates: a wave is built where the view's spawn trigger meets its spawner, 18 units above the
view's centre, and rides with the view, so local y 0 is 3 above the top edge (the view is 30 high and
16.9 wide): paths start at y 5, out of play, and end below the bottom edge at y -36. Run from anywhere:
    python3 content/tools/make_enemy_waves.py
"""
import json
import math
import os

import compact_json

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TEMPLATES = os.path.join(ROOT, "templates")
CLIPS = os.path.join(ROOT, "clips")

SPAWN_Y, KILL_Y = 18, -20    # the view's triggers, from its centre (the view is 30 high)
START_Y, END_Y = 5, -36      # out of play above (more than 22 over the centre), gone below
HALF_W = 7.5                 # paths keep inside this much of the view's half width
BULLETS_IN_POOL = 60
DEATH_CLIP = "Enemies/EnemyDeath"
HELICOPTER_DEATH_CLIP = "Enemies/EnemyDeathHelicopter"  # its body is named for its rotor sound

AIR_BASIC = [
    "AirBasic1StraighForward", "AirBasic2UpperLeftLowerRight", "AirBasic3UpperRightLowerLeft",
    "AirBasic4Upper180RightToLeft", "AirBasic5LeftMiddleRightMiddlePlusOffset",
    "AirBasic6RightMiddleLeftMiddlePlusOffset", "AirBasic7MiddleLeftToRightWithJump", "AirBasic8LeftToRightMiddleDown",
    "AirBasic9TwoEnemiesMiddleThenLeftRight", "AirBasic10FromRightAndLeftToMiddle",
    "AirBasic11UpperLeftMiddleRightTwoWaves", "AirBasic12MiddleToRightTurnAndBackStraightLine", "AirBasic13CikCak",
    "AirBasic14TwoWavesStraightForwardAndLeftToRight", "AirBasic15TwoWavesStraightForwardLeftAndRight",
    "AirBasic16Loop", "AirBasic17Fireballs", "AirBasic18AirMines", "AirBasic19Rockets", "AirBasic20JetPackOne",
    "AirBasic21JetPackTwo", "AirBasic22Tesla", "AirBasic23JetPackRockets"]
AIR_INTERMEDIATE = [
    "AirIntermediate1Fireballs", "AirIntermediate2AirMines", "AirIntermediate3AirLavirint",
    "AirIntermediate4GroundThunder", "AirIntermediate5DumbSentinels", "AirIntermediate6OneAndFire",
    "AirIntermediate7TwoAndFire", "AirIntermediate8BottomLeftThenBottomRight", "AirIntermediate9AirplaneBombKamikaza",
    "AirIntermediate10CikCakWithPauseAndFire", "AirIntermediate11Rockets", "AirIntermediate12UpperRightToMiddleWithFire",
    "AirIntermediate13Helicopter", "AirIntermediate14RightUpToCenterPauseFireToLeftDown", "AirIntermediate15JetPackOne",
    "AirIntermediate16JetPackTwo", "AirIntermediate17Kamikaza", "AirIntermediate18CountdownMine",
    "AirIntermediate19Tesla", "AirIntermediate20MaceGoblin", "AirIntermediate21JetPackRockets"]
AIR_ADVANCED = [
    "AirAdvanced1Tesla", "AirAdvanced2OneToMany", "AirAdvanced3WithDestructableObjectShield", "AirAdvanced4WithBlades",
    "AirAdvanced5FireWithRotation", "AirAdvanced6FireForwardAllDirections", "AirAdvanced7AirplaneWithLaser",
    "AirAdvanced8MaceGoblin", "AirAdvanced9AirMines", "AirAdvanced10Kamikaza", "AirAdvanced11CountdownMine"]

# catalogue: (folder, file prefix, enemy type, kinds, waves, enemies in the first wave, path speed)
CATALOGUES = [
    ("Basic", "EnemyWaveBasic", "AirBasic", AIR_BASIC, 24, 5, 7.0),
    ("Intermediate", "EnemyWaveIntermediate", "AirIntermediate", AIR_INTERMEDIATE, 22, 6, 7.5),
    ("Advanced", "EnemyWaveAdvanced", "AirAdvanced", AIR_ADVANCED, 10, 8, 8.0),
]

# Waves that are recoloured by the spawner (the goblins' look follows stage and upgrades); the
# others keep the look built in here, named after their kind.
def takes_look(folder, n):
    if folder == "Basic":
        return 1 <= n <= 16 or n == 24
    if folder == "Intermediate":
        return n in (6, 7, 8, 10)
    return n == 2

# Kinds whose goblins carry a gun; in basic waves every second goblin of the others shoots too.
SHOOTING_WORDS = ("Fire", "Rocket", "Helicopter", "JetPack", "Tesla", "Laser", "Sentinel", "Mace",
                  "OneToMany", "Blades", "Rotation", "Shield", "Thunder")
BUILT_IN_LOOKS = [("Mine", "GoblinAirMine"), ("Kamikaz", "GoblinKamikaze"), ("Rocket", "GoblinRocketeer"),
                  ("JetPack", "GoblinJetPack"), ("Tesla", "GoblinTesla"), ("Helicopter", "GoblinHelicopter"),
                  ("Mace", "GoblinMace"), ("Fireball", "GoblinFireball"), ("Airplane", "GoblinBomberPlane"),
                  ("Laser", "GoblinRayPlane"), ("Blades", "GoblinBlades"), ("Lavirint", "GoblinLabyrinth"),
                  ("Thunder", "GoblinThunder"), ("Sentinel", "GoblinSentinel"), ("Shield", "GoblinGuarded"),
                  ("OneToMany", "GoblinSplitter"), ("Rotation", "GoblinSpinner")]


def r(x):
    v = round(x, 3)
    return int(v) if v == int(v) else v


def dumps(node, indent=0):
    return compact_json.dumps(node, indent, small=6)


def write(folder, name, node):
    path = os.path.join(folder, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dumps(node) + "\n")


# ---- flight paths: waypoints in wave space, then timed by distance at the wave's speed ----

def straight(p):
    return [(p["x0"], START_Y), (p["x0"], END_Y)]


def diagonal(p):
    return [(p["x0"], START_Y), (-p["x0"] * 0.8, END_Y)]


def sine(p):
    pts = []
    for i in range(25):
        u = i / 24
        pts.append((p["x0"] * 0.3 + p["amp"] * math.sin(u * math.pi * p["turns"]), START_Y + (END_Y - START_Y) * u))
    return pts


def zigzag(p):
    pts = [(p["x0"], START_Y)]
    steps = 3 + p["turns"]
    for i in range(1, steps + 1):
        x = p["amp"] if i % 2 else -p["amp"]
        pts.append((x * (1 if p["x0"] >= 0 else -1), START_Y + (END_Y - START_Y) * i / steps))
    return pts


def loop(p):
    cx, cy, rad = p["x0"] * 0.5, -14 - p["turns"], 3.5 + p["amp"] * 0.2
    pts = [(cx + rad, START_Y), (cx + rad, cy)]
    for i in range(1, 17):
        a = 2 * math.pi * i / 16
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    pts.append((cx + rad, END_Y))
    return pts


def side_entry(p):
    side = 1 if p["x0"] >= 0 else -1
    return [(side * 12, -4 - p["amp"]), (side * abs(p["x0"]) * 0.5, -10 - p["turns"]), (0, -16), (-side * 2, END_Y)]


def hover(p):
    x = p["x0"]
    return [(x, START_Y), (x, -9 - p["turns"]), (x + 0.01, -9.2 - p["turns"]), (x * 0.2, -12), (-x, END_Y)]


def u_turn(p):
    side = 1 if p["x0"] >= 0 else -1
    w = p["amp"] * 0.8
    return [(-side * 1.5, START_Y), (-side * 1.5, -18), (side * (w / 2 - 1.5), -20 - p["turns"]), (side * (w - 1.5), -18),
            (side * (w - 1.5), -6), (side * 12, -2)]


def jump(p):
    side = 1 if p["x0"] >= 0 else -1
    pts = []
    for i in range(13):
        u = i / 12
        pts.append((-side * 12 + side * 24 * u, -8 - p["turns"] + p["amp"] * math.sin(u * math.pi * 2)))
    return pts


def spiral_in(p):
    pts = []
    for i in range(21):
        u = i / 20
        a = u * math.pi * 3
        rad = (HALF_W - 0.2 * p["amp"]) * (1 - 0.6 * u)
        pts.append((rad * math.cos(a) * (1 if p["x0"] >= 0 else -1), -4 - 10 * u + rad * 0.4 * math.sin(a)))
    pts.append((0, END_Y))
    return pts


FAMILIES = [straight, diagonal, sine, zigzag, loop, side_entry, hover, u_turn, jump, spiral_in]


def path_params(g):
    """Distinct parameters per wave (g: its index over all catalogues): the family cycles with g, and
    the waves of one family differ in where they start, how wide they swing and how often they turn."""
    k = g // len(FAMILIES)
    x0 = ((g * 7) % 13 - 6) * 1.1
    if abs(x0) < 0.8:
        x0 = 2.2 if g % 2 else -2.2
    return {"x0": x0, "amp": 3 + k * 0.8, "turns": 1 + k % 3}


def timed(points, speed):
    keys, t = [], 0.0
    for i, (x, y) in enumerate(points):
        if i:
            px, py = points[i - 1]
            t += max(math.hypot(x - px, y - py) / speed, 0.05)
        keys.append({"time": r(t), "value": [r(x), r(y), 0]})
    return keys, r(t)


def hovered(points, speed):
    """Hover waypoints (two nearly equal points) get a pause of 1.2 s."""
    keys, length = timed(points, speed)
    out, shift = [], 0.0
    for i, k in enumerate(keys):
        if i and abs(points[i][0] - points[i - 1][0]) < 0.05 and abs(points[i][1] - points[i - 1][1]) < 0.5:
            shift += 1.2
        out.append({"time": r(k["time"] + shift), "value": k["value"]})
    return out, r(length + shift)


def path_clip(points, speed, mirror=False):
    if mirror:
        points = [(-x, y) for x, y in points]
    keys, length = hovered(points, speed)
    return {"length": length, "tracks": [{"property": "position", "keys": keys}]}


# ---- bodies ----

def hit_overlay(sprite, size):
    return {"name": "EnemyHIT", "components": [
        {"type": "SpriteRenderer", "enabled": False, "sprite": sprite, "size": [size, size], "sortingOrder": 9}]}


# Played by the body's hit flash.
HIT_SPARKS = {"template": "Effects/HitSpark"}


def explosion(size):
    # The sparks play each time the death clip switches the blast on.
    return {"name": "Explosion", "active": False, "components": [
        {"type": "SpriteRenderer", "sprite": "ExplosionBlast", "size": [size * 1.4, size * 1.4], "sortingOrder": 10}],
        "children": [{"template": "Effects/Explosion"}]}


def body(sprite, hit, size, enemy, name="Body", audio=None):
    comps = [{"type": "SpriteRenderer", "sprite": sprite, "size": [size, size], "sortingOrder": 7},
             {"type": "CircleCollider2D", "radius": r(size * 0.4)},
             dict({"type": "Enemy"}, **enemy)]
    if audio:
        comps.append(audio)
    return {"name": name, "tag": "Enemy", "layer": "EnemyPlane", "components": comps,
            "children": [{"name": "BulletPool"}, hit_overlay(hit, size), explosion(size), HIT_SPARKS]}


def air_enemy(slot, clip, start, look, kind_type, kind, has_gun):
    enemy = {"TypeOfEnemy": kind_type, kind_type + "Reference": kind, "HasGun": has_gun}
    audio = None
    if "Helicopter" in kind:
        audio = {"type": "AudioSource", "clip": "HelicopterMoving", "loop": True}
    name = "EnemyHelicopter" if audio else "Body"
    mover = {
        "name": "Mover",
        "position": start,
        "components": [
            {"type": "Animation", "clip": clip,
             "clips": [{"name": "Death", "clip": HELICOPTER_DEATH_CLIP if audio else DEATH_CLIP}],
             "playAutomatically": False},
            {"type": "EnemyDeleteEvent"},
        ],
        "children": [body(look, "Enemy1Hit", 2.2, enemy, name=name, audio=audio)],
    }
    return {"name": "Enemy%d" % (slot + 1), "children": [mover]}


def built_in_look(kind):
    for word, sprite in BUILT_IN_LOOKS:
        if word in kind:
            return sprite
    return "GoblinGreen"


def wave(ci, folder, prefix, kind_type, kinds, n, first_count, speed):
    kind = kinds[(n - 1) % len(kinds)]
    g = n - 1 + sum(c[4] for c in CATALOGUES[:ci])
    family = FAMILIES[g % len(FAMILIES)]
    params = path_params(g)
    points = family(params)
    fireballs, tesla = "Fireball" in kind, "Tesla" in kind
    leading = "Lavirint" in kind or "Thunder" in kind
    if fireballs:  # straight down their lanes (each wave's fall ends a little apart)
        points = [(0, START_Y), (0, END_Y - 0.5 * (g % 5))]
    two_groups = not (fireballs or tesla) and (
        "Two" in kind or "LeftRight" in kind or "RightAndLeft" in kind or (n + ci) % 4 == 0)
    clip_a = "EnemyWaves/%s/Path%d" % (folder, n)
    clip_b = clip_a + "b"
    rockets = has_word(kind, ROCKET_WORDS)
    events = []
    if rockets:
        events = [{"time": r(path_clip(points, speed)["length"] * ROCKET_RELEASE), "op": "HommingParentHelicopter"}]
    if fireballs:  # a fireball that has fallen through goes out
        events = [{"time": path_clip(points, speed)["length"], "op": "DisableObject"}]
    with_events = {"events": events} if events else {}
    write(CLIPS, clip_a, dict(path_clip(points, speed), **with_events))
    if two_groups:
        write(CLIPS, clip_b, dict(path_clip(points, speed, mirror=True), **with_events))
    count = first_count + (n * 3 + ci) % 5
    if tesla:
        count = 3 + n % 2
    look = "EnemyBlue1" if takes_look(folder, n) else built_in_look(kind)
    if fireballs:
        look = "HazardFireball"
    shooter = any(w in kind for w in SHOOTING_WORDS)
    slots = []
    if leading:
        lead_clip = "EnemyWaves/%s/Path%dHazard" % (folder, n)
        height = LABYRINTH_HEIGHT if "Lavirint" in kind else 3
        lead = path_clip([(0, START_Y), (0, END_Y - height)], speed * 0.8)
        write(CLIPS, lead_clip, dict(lead, events=[{"time": lead["length"], "op": "DisableParentObject"}]))
        slots.append(leading_slot("Enemy1", lead_clip, labyrinth() if "Lavirint" in kind else thunder("Enemy1/Mover")))
        count = 3 + n % 3
    for i in range(count):
        slot = len(slots)
        mirrored = two_groups and i % 2 == 1
        pts = [(-x, y) for x, y in points] if mirrored else points
        start = [r(pts[0][0]), r(pts[0][1]), 0]
        clip = clip_b if mirrored else clip_a
        if tesla:
            slots.append(tesla_slot(slot, clip, start, look, kind_type, kind, folder == "Advanced"))
            continue
        has_gun = shooter or (folder == "Basic" and i % 2 == 1) or folder != "Basic"
        enemy = air_enemy(slot, clip, start, look, kind_type, kind, has_gun)
        mover = enemy["children"][0]
        body_node = mover["children"][0]
        if rockets:
            mover["components"].append({"type": "LogoGlow"})
            body_node["children"].append(homing_rocket())
        if has_word(kind, TURNING_GUN_WORDS):
            body_node["children"][0] = gun_pool()
            body_node["children"].append(turning_gun())
        if fireballs:
            mover["components"].append({"type": "AnimEvents"})
        slots.append(enemy)
    name = "%s%d" % (prefix, n)
    components = [{"type": "EnemySpawn", "timeBetweenSpawn": 0.35}]
    if fireballs:
        components.append({"type": "FireBallPosition", "positions": FIREBALL_LANES})
    write(TEMPLATES, "EnemyWaves/%s/%s" % (folder, name), {
        "name": name,
        "components": components,
        "children": slots,
    })


# ---- hazards ----

HAZARD_CLIPS = "Enemies/Hazards/"
ROCKET_WORDS = ("Rocket", "Helicopter")
TURNING_GUN_WORDS = ("Rotation", "AndFire", "WithFire", "PauseFire")
FIREBALL_LANES = [-6, -3, 0, 3, 6]   # inside the view (16.9 wide), unlike the lanes' default +-10
ROCKET_RELEASE = 0.35                # share of the carrier's path at which it lets its rocket go
TESLA_HALF_SPAN = 2.5                # heads of a pair this far either side of its middle
LABYRINTH = [                        # walls as corner chains, in the labyrinth's space (y up the screen)
    [(-8.5, 0), (1, 0), (1, 2.5)], [(4.5, 2.5), (4.5, 0), (8.5, 0)],
    [(-8.5, 6), (-4.5, 6), (-4.5, 8)], [(-1, 8), (-1, 6), (8.5, 6)],
    [(-8.5, 12), (0.5, 12)], [(4, 12), (8.5, 12)]]
LABYRINTH_HEIGHT = 12
THUNDER_POINTS = [(-7, 0), (-2.5, 3), (2.5, 0), (7, 3)]
WALL_DAMAGE, BEAM_DAMAGE, STREAM_DAMAGE, ROCKET_DAMAGE, GUN_BULLET_DAMAGE = 60, 8, 6, 30, 20
ADDITIVE = {"shader": "Particles/Additive"}


def has_word(kind, words):
    return any(w in kind for w in words)


def hazard_clips():
    return {
        "RocketLaunch": {"length": 0.1, "events": [{"time": 0, "op": "AutoDestruct"}], "tracks": []},
        "RocketDeath": {"length": 0.45, "tracks": [
            {"path": "Rocket", "property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.45, "value": [2, 2]}]},
            {"path": "Rocket", "property": "color", "keys": [{"time": 0, "value": [1, 0.7, 0.3, 1]},
                                                               {"time": 0.45, "value": [1, 0.7, 0.3, 0]}]},
            {"path": "Explosion", "property": "active", "keys": [{"time": 0, "value": True}]}],
            "events": [{"time": 0.45, "op": "DeleteThisObject"}]},
        "GunFire": {"length": 1.6, "wrap": "loop", "events": [{"time": 0.8, "op": "BossGunFireBullet"}], "tracks": []},
        # The beam shrinks toward the head that is left, then goes.
        "TeslaDeathLeft": beam_break(+1),
        "TeslaDeathRight": beam_break(-1),
        "TeslaHeadDeath": death_clip("RocketKamikazeHolder"),
        # A tesla plane stays where it died (its line pulls it into the survivor): it only blows up.
        "TeslaPlaneDeath": {"length": 0.45, "tracks": [
            {"path": "EnemiePlane", "property": "color", "keys": [{"time": 0, "value": [1, 0.6, 0.3, 1]},
                                                                    {"time": 0.45, "value": [1, 0.6, 0.3, 0.15]}]},
            {"path": "EnemiePlane/Explosion", "property": "active", "keys": [{"time": 0, "value": True},
                                                                               {"time": 0.45, "value": False}]}]},
        "Arm": {"length": 0.1, "tracks": [{"path": "Hazard", "property": "active", "keys": [{"time": 0, "value": True}]}]},
    }


def beam_break(toward):
    return {"length": 0.3, "tracks": [
        {"path": "TeslaBeam", "property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.3, "value": [0, 1]}]},
        {"path": "TeslaBeam", "property": "position.x", "keys": [{"time": 0, "value": 0},
                                                                  {"time": 0.3, "value": toward * TESLA_HALF_SPAN}]},
        {"path": "TeslaBeam", "property": "active", "keys": [{"time": 0, "value": True}, {"time": 0.3, "value": False}]}]}


def homing_rocket():
    """Carried below a goblin's body, switched off until the carrier's path lets it go."""
    return {"name": "HommingMissile", "active": False, "components": [
        {"type": "Homming", "speed": 6, "speedOfRotation": 3},
        {"type": "Animation", "clip": HAZARD_CLIPS + "RocketLaunch",
         "clips": [{"name": "Death", "clip": HAZARD_CLIPS + "RocketDeath"}]},
        {"type": "EnemyDeleteEvent"}],
        "children": [
            {"name": "Rocket", "tag": "LongBullet", "layer": "EnemyBullet", "components": [
                {"type": "SpriteRenderer", "sprite": "HazardRocket", "size": [0.55, 1.3], "sortingOrder": 8},
                {"type": "CircleCollider2D", "radius": 0.35},
                {"type": "EnemyDamage", "damage": ROCKET_DAMAGE}]},
            explosion(1.2)]}


def gun_pool(count=4):
    return {"name": "BulletPool", "children": [
        {"name": "GunBullet%d" % (i + 1), "layer": "EnemyBullet", "components": [
            {"type": "SpriteRenderer", "sprite": "EnemyBulletRed", "size": [0.6, 0.6], "sortingOrder": 8},
            {"type": "CircleCollider2D", "radius": 0.25},
            {"type": "EnemyDamage", "damage": GUN_BULLET_DAMAGE},
            {"type": "EnemyBullet", "speed": 9, "FireStraight": False}]} for i in range(count)]}


def turning_gun():
    return {"name": "Gun", "position": [0, -0.7, -0.1], "components": [
        {"type": "SpriteRenderer", "sprite": "HazardGunBarrel", "size": [0.45, 1.1], "sortingOrder": 8},
        {"type": "TargetPlane", "speedOfRotation": 3},
        {"type": "FireEvent"},
        {"type": "Animation", "clip": HAZARD_CLIPS + "GunFire"}]}


def corner(x, y, sprite, line_color):
    return {"name": "Corner", "position": [r(x), r(y), 0], "components": [
        {"type": "SpriteRenderer", "sprite": sprite, "size": [0.5, 0.5], "sortingOrder": 7},
        {"type": "LineRenderer", "useWorldSpace": False, "startWidth": 0.35, "endWidth": 0.35,
         "startColor": line_color, "endColor": line_color, "sortingOrder": 6}]}


def labyrinth():
    walls = []
    for i, chain in enumerate(LABYRINTH):
        walls.append({"name": "Wall%d" % (i + 1), "layer": "EnemyBullet", "components": [
            {"type": "EdgeCollider2D"}, {"type": "EnemyDamage", "damage": WALL_DAMAGE}],
            "children": [corner(x, y, "HazardWallPost", [1, 0.2, 0.85, 1]) for x, y in chain]})
    return {"name": "Labyrinth", "components": [{"type": "AirLavirint"}], "children": walls}


def thunder_point(i, x, y, last, finish_ref):
    follow = ({"type": "ParticleFollowPublicTarget", "speed": 8, "FinishObject": {"ref": finish_ref}} if last
              else {"type": "ParticleFollow", "speed": 8})
    return {"name": "Point%d" % (i + 1), "tag": "Laser", "layer": "EnemyBullet", "position": [r(x), r(y), 0],
            "components": [
                {"type": "SpriteRenderer", "sprite": "HazardThunderNode", "size": [0.6, 0.6], "sortingOrder": 7},
                {"type": "ParticleSystem", "startSpeed": 0, "startSize": 0.35, "startColor": [1, 0.95, 0.3, 1],
                 "emissionRate": 60, "maxParticles": 100, "material": ADDITIVE, "sortingOrder": 8},
                follow, {"type": "EdgeCollider2D"}, {"type": "EnemyDamage", "damage": STREAM_DAMAGE}]}


def thunder(slot_path):
    """Streams from point to point; the last one runs back to the first, through its own target."""
    n = len(THUNDER_POINTS)
    return {"name": "Thunder", "children": [
        thunder_point(i, x, y, i == n - 1, slot_path + "/Thunder/Point1") for i, (x, y) in enumerate(THUNDER_POINTS)]}


def leading_slot(name, clip, child, event=None):
    """Slot 1 of a labyrinth or thunder wave: the hazard itself, flying the wave's straight path."""
    comps = [{"type": "Animation", "clip": clip, "playAutomatically": False}, {"type": "AnimEvents"}]
    return {"name": name, "children": [{"name": "Mover", "position": [0, START_Y, 0], "components": comps,
                                        "children": [child]}]}


def tesla_head(side, look, kind_type, kind):
    enemy = {"TypeOfEnemy": kind_type, kind_type + "Reference": kind, "HasGun": True}
    b = body(look, "Enemy1Hit", 1.8, enemy, name="RocketKamikazeHolder")
    return {"name": "EnemyTeslaHead" + side, "position": [(-1 if side == "Left" else 1) * TESLA_HALF_SPAN, 0, 0],
            "children": [{"name": "AnimationHolder", "components": [
                {"type": "Animation", "clips": [{"name": "Death", "clip": HAZARD_CLIPS + "TeslaHeadDeath"}],
                 "playAutomatically": False}, {"type": "EnemyDeleteEvent"}], "children": [b]}]}


def tesla_beam(collider):
    comps = [{"type": "SpriteRenderer", "sprite": "HazardTeslaBeam", "size": [TESLA_HALF_SPAN * 2, 0.7],
              "sortingOrder": 6, "material": ADDITIVE}] if collider == "box" else []
    comps.append({"type": "BoxCollider2D", "size": [TESLA_HALF_SPAN * 2 - 0.8, 0.4]} if collider == "box"
                 else {"type": "EdgeCollider2D"})
    comps.append({"type": "EnemyDamage", "damage": BEAM_DAMAGE})
    return {"name": "TeslaBeam", "tag": "Laser", "layer": "EnemyBullet", "components": comps}


def tesla_pair(look, kind_type, kind):
    return {"name": "TeslaPair", "components": [
        {"type": "TeslaEnemy"},
        {"type": "Animation", "playAutomatically": False,
         "clips": [{"name": "TeslaDeathLeft", "clip": HAZARD_CLIPS + "TeslaDeathLeft"},
                   {"name": "TeslaDeathRight", "clip": HAZARD_CLIPS + "TeslaDeathRight"}]}],
        "children": [tesla_head("Left", look, kind_type, kind), tesla_head("Right", look, kind_type, kind),
                     tesla_beam("box")]}


def tesla_plane(name, x, look, kind_type, kind):
    enemy = {"TypeOfEnemy": kind_type, kind_type + "Reference": kind, "HasGun": True}
    b = body(look, "Enemy1Hit", 2.0, enemy, name="EnemiePlane")
    b["components"].append({"type": "LineRenderer", "startWidth": 0.4, "endWidth": 0.4, "startColor": [0.5, 0.95, 1, 0.9],
                            "endColor": [0.85, 1, 1, 0.6], "sortingOrder": 6, "material": ADDITIVE})
    return {"name": name, "position": [x, 0, 0], "children": [{"name": "AnimationHolder", "components": [
        {"type": "Animation", "clips": [{"name": "Death", "clip": HAZARD_CLIPS + "TeslaPlaneDeath"}],
         "playAutomatically": False}], "children": [b]}]}


def tesla_pair_of_planes(look, kind_type, kind):
    return {"name": "TeslaPair1", "components": [{"type": "TeslaEnemy1", "speed": 3}], "children": [
        tesla_plane("First", -TESLA_HALF_SPAN - 0.5, look, kind_type, kind),
        tesla_plane("Second", TESLA_HALF_SPAN + 0.5, look, kind_type, kind), tesla_beam("edge")]}


def tesla_slot(slot, clip, start, look, kind_type, kind, planes):
    pair = tesla_pair_of_planes(look, kind_type, kind) if planes else tesla_pair(look, kind_type, kind)
    return {"name": "Enemy%d" % (slot + 1), "children": [{"name": "Mover", "position": start, "components": [
        {"type": "Animation", "clip": clip, "playAutomatically": False}], "children": [pair]}]}


def hazard_range():
    """One of each hazard, spaced up the climb; each is switched on when the view reaches its station."""
    def alone(path, keep=1):
        """The wave, with only its first `keep` slots: the hazard without the rest of its wave."""
        with open(os.path.join(TEMPLATES, path + ".json")) as f:
            slots = [c["name"] for c in json.load(f)["children"]]
        return {"template": path, "overrides": [{"path": name, "active": False} for name in slots[keep:]]}

    stations = [
        ("Rockets", alone("EnemyWaves/Basic/EnemyWaveBasic19", 2)),
        ("Fireballs", alone("EnemyWaves/Basic/EnemyWaveBasic17", 5)),
        ("TurningGuns", alone("EnemyWaves/Advanced/EnemyWaveAdvanced5", 2)),
        ("TeslaHeads", alone("EnemyWaves/Basic/EnemyWaveBasic22")),
        ("TeslaPlanes", alone("EnemyWaves/Advanced/EnemyWaveAdvanced1")),
        ("Labyrinth", alone("EnemyWaves/Intermediate/EnemyWaveIntermediate3")),
        ("Thunder", alone("EnemyWaves/Intermediate/EnemyWaveIntermediate4")),
        ("Missile", {"name": "Missile", "layer": "EnemyBullet", "position": [-6, 8, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "HazardMissile", "size": [0.8, 0.8], "sortingOrder": 8},
            {"type": "CircleCollider2D", "radius": 0.35}, {"type": "EnemyDamage", "damage": 40},
            {"type": "Rigidbody2D", "velocity": [0, -3]},
            {"type": "Missile", "target": {"ref": "CameraHolder/ZorvikGameplayHOLDER"}, "range": 40, "rotationRate": 60}]}),
        ("OP", {"name": "OP", "layer": "EnemyBullet", "position": [6, 8, 0], "rotation": [90, 0, 0], "components": [
            {"type": "CircleCollider2D", "radius": 0.35}, {"type": "EnemyDamage", "damage": 40},
            {"type": "OP", "target": {"ref": "CameraHolder/ZorvikGameplayHOLDER"}, "speed": 5, "autoDestroyAfter": 6,
             "explosion": "Enemies/MissileExplosion", "homingSensitivity": 0.05}],
            "children": [{"name": "Picture", "rotation": [90, 0, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "HazardHomingMissile", "size": [0.7, 1.1], "sortingOrder": 8}]}]}),
    ]
    children = []
    for i, (name, hazard) in enumerate(stations):
        hazard = dict(hazard, name="Hazard", active=False)
        children.append({"name": name + "Station", "position": [0, 20 + 36 * i, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "HazardStationMark", "size": [0.4, 0.4], "color": [1, 1, 1, 0.3],
             "sortingOrder": 2}, {"type": "EnemyInstance"}],
            "children": [{"name": "Arm", "components": [{"type": "Animation", "clip": HAZARD_CLIPS + "Arm",
                                                          "playAutomatically": False}], "children": [hazard]}]})
    top = 20 + 36 * len(stations) + 30
    tiles = [{"name": "Tile%d" % (i + 1), "position": [0, -15 + 30 * i, 5], "components": [
        {"type": "SpriteRenderer", "sprite": "TerrainRange" + "AB"[i % 2], "size": [26, 30], "color": [0.75, 0.8, 0.85, 1],
         "sortingOrder": 0}]} for i in range(top // 30 + 2)]
    return {"objects": [
        {"template": "SoundManager"},
        {"template": "TitleGUI"},
        {"template": "Stage/CameraRig"},
        {"template": "Stage/Interface"},
        {"template": "Stage/PlaneReferences"},
        {"template": "Enemies/StageEnemies"},
        {"name": "Hazards", "children": children},
        {"name": "Terrain", "children": tiles},
    ]}


def missile_explosion():
    return {"name": "MissileExplosion", "components": [
        {"type": "SpriteRenderer", "sprite": "ExplosionBlast", "size": [1.8, 1.8], "sortingOrder": 10},
        {"type": "DestroyObject", "time": 0.6}]}


# ---- ground and water groups ----

# group: (template, members as (kind type, kind, sprite, x, y))
GROUPS = {
    "Enemies/GroundGroupLand": [
        ("GroundAndWaterStatic", "TankStatic", "GroundTankStatic"), ("GroundAndWaterStatic", "Turret1", "GroundTurret1"),
        ("GroundAndWaterMobile", "TankMobile", "GroundTankMobile"), ("GroundAndWaterStatic", "Turret2", "GroundTurret2"),
        ("GroundAndWaterStatic", "Catapult", "GroundCatapult"), ("GroundAndWaterStatic", "Turret1", "GroundTurret1"),
        ("GroundAndWaterMobile", "TankMobile", "GroundTankMobile"), ("GroundAndWaterStatic", "TankStatic", "GroundTankStatic"),
        ("GroundAndWaterStatic", "Turret2", "GroundTurret2"), ("GroundAndWaterStatic", "Catapult", "GroundCatapult"),
    ],
    "Enemies/GroundGroupWater": [
        ("GroundAndWaterMobile", "ShipMobile", "WaterShipMobile"), ("GroundAndWaterStatic", "Turret2", "WaterTurret2"),
        ("GroundAndWaterMobile", "ShipMobile", "WaterShipMobile"), ("GroundAndWaterStatic", "Turret1", "WaterTurret1"),
        ("GroundAndWaterMobile", "ShipMobile", "WaterShipMobile"), ("GroundAndWaterStatic", "Turret2", "WaterTurret2"),
        ("GroundAndWaterMobile", "ShipMobile", "WaterShipMobile"), ("GroundAndWaterStatic", "Turret1", "WaterTurret1"),
        ("GroundAndWaterMobile", "ShipMobile", "WaterShipMobile"), ("GroundAndWaterStatic", "Turret2", "WaterTurret2"),
    ],
}
PATROL_CLIP = "Enemies/GroundPatrol"


def ground_member(i, kind_type, kind, sprite):
    # Two rows of five across the piece, the first members (switched on first) spread out.
    col, row = [0, 4, 2, 1, 3][i % 5], i // 5
    x, y = -8 + col * 4 + (1 if row else 0), -row * 3
    enemy = {"TypeOfEnemy": kind_type, kind_type + "Reference": kind, "HasGun": True}
    dying = [{"type": "Animation", "clips": [{"name": "Death", "clip": DEATH_CLIP}], "playAutomatically": False},
             {"type": "EnemyDeleteEvent"}]
    if kind_type == "GroundAndWaterMobile":
        # It patrols only while seen: the slot's own mark is what the view sees.
        mover = {"name": "Mover", "components": [
            {"type": "Animation", "clip": PATROL_CLIP, "clips": [{"name": "Death", "clip": DEATH_CLIP}],
             "playAutomatically": False}, {"type": "EnemyDeleteEvent"}],
            "children": [body(sprite, "GroundEnemyHit", 2.4, enemy)]}
        return {"name": "%s%d" % (kind, i + 1), "active": False, "position": [x, y, 0],
                "components": [{"type": "SpriteRenderer", "sprite": "GroundTrackMark", "size": [0.6, 0.6],
                                "color": [0.2, 0.2, 0.2, 0.4], "sortingOrder": 2}, {"type": "EnemyInstance"}],
                "children": [mover]}
    return {"name": "%s%d" % (kind, i + 1), "active": False, "position": [x, y, 0], "components": dying,
            "children": [body(sprite, "GroundEnemyHit", 2.4, enemy)]}


def ground_group(name, members):
    children = [ground_member(i, *m) for i, m in enumerate(members)]
    # Last, just below the members: the view's spawn trigger (18 above its centre) meets it while
    # every member is still above the view, its kill trigger (20 below) once they are all below it.
    children.append({"name": "GroundEnemiesActivation", "layer": "Spawner", "position": [0, -2.5, 0],
                     "components": [{"type": "GroundEnemiesActivation"}, {"type": "BoxCollider2D", "size": [20, 1]}]})
    return {"name": name.split("/")[-1], "children": children}


# ---- what every stage scene holds ----

PALETTE = ["EnemyBlue1", "EnemyBlue2", "EnemyBlue3", "EnemyYelow1", "EnemyYelow2", "EnemyYelow3",
           "EnemyOrange1", "EnemyOrange2", "EnemyOrange3", "Enemy1Hit", "Enemy2Hit", "Enemy3Hit"]


def stage_enemies():
    bullets = []
    for i in range(BULLETS_IN_POOL):
        bullets.append({"name": "EnemyBullet%d" % (i + 1), "layer": "EnemyBullet", "components": [
            {"type": "SpriteRenderer", "sprite": "EnemyBulletRed", "size": [0.7, 0.7], "sortingOrder": 8},
            {"type": "CircleCollider2D", "radius": 0.3},
            {"type": "EnemyDamage", "damage": 20},
            # Every third bullet is aimed at the plane.
            {"type": "EnemyBullet", "speed": 11, "FireStraight": i % 3 != 2}]})
    palette = [{"name": p, "components": [{"type": "SpriteRenderer", "enabled": False, "sprite": p, "size": [2.2, 2.2]}]}
               for p in PALETTE]
    # Parked far to the left of the play area; a free bullet waits there.
    return {"name": "StageEnemies", "children": [
        {"name": "EnemyBulletPool", "position": [-60, 0, 0], "children": bullets},
        {"name": "EnemyPalette", "position": [-60, 0, 0], "children": palette}]}


def view_triggers():
    return {"name": "ViewTriggers", "children": [
        {"name": "SpawnTrigger", "tag": "Spawn", "layer": "Spawn", "position": [0, SPAWN_Y, 0],
         "components": [{"type": "BoxCollider2D", "size": [40, 0.5]}]},
        {"name": "EnemyKillTrigger", "tag": "EnemyKill", "layer": "EnemyKill", "position": [0, KILL_Y, 0],
         "components": [{"type": "BoxCollider2D", "size": [40, 0.5]}]}]}


def spawner():
    return {"name": "EnemySpawner", "layer": "Spawner",
            "components": [{"type": "SetEnemyWave"}, {"type": "BoxCollider2D", "size": [2, 1]}]}


def death_clip(body_name="Body"):
    """The body swells and fades behind its explosion; at the end the enemy is removed."""
    return {"length": 0.45, "tracks": [
        {"path": body_name, "property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.45, "value": [1.5, 1.5]}]},
        {"path": body_name, "property": "color", "keys": [{"time": 0, "value": [1, 0.6, 0.3, 1]},
                                                          {"time": 0.45, "value": [1, 0.6, 0.3, 0]}]},
        {"path": body_name + "/Explosion", "property": "active", "keys": [{"time": 0, "value": True}]}],
        "events": [{"time": 0.45, "op": "DeleteThisObject"}]}


def patrol_clip():
    return {"length": 4, "wrap": "loop", "tracks": [{"property": "position", "keys": [
        {"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [1.5, 0.5, 0]}, {"time": 2, "value": [0, 1, 0]},
        {"time": 3, "value": [-1.5, 0.5, 0]}, {"time": 4, "value": [0, 0, 0]}]}]}


def main():
    for ci, (folder, prefix, kind_type, kinds, waves, first_count, speed) in enumerate(CATALOGUES):
        for n in range(1, waves + 1):
            wave(ci, folder, prefix, kind_type, kinds, n, first_count, speed)
    for name, members in GROUPS.items():
        write(TEMPLATES, name, ground_group(name, members))
    write(TEMPLATES, "Enemies/StageEnemies", stage_enemies())
    write(TEMPLATES, "Enemies/ViewTriggers", view_triggers())
    write(TEMPLATES, "Enemies/Spawner", spawner())
    write(CLIPS, DEATH_CLIP, death_clip())
    write(CLIPS, HELICOPTER_DEATH_CLIP, death_clip("EnemyHelicopter"))
    write(CLIPS, PATROL_CLIP, patrol_clip())
    for name, clip in hazard_clips().items():
        write(CLIPS, HAZARD_CLIPS + name, clip)
    write(TEMPLATES, "Enemies/MissileExplosion", missile_explosion())
    with open(os.path.join(ROOT, "scenes", "HazardRange.json"), "w") as f:
        f.write(compact_json.dumps(hazard_range(), 0, small=8) + "\n")


if __name__ == "__main__":
    main()
