#!/usr/bin/env python3
"""Writes the tutorial level: the scene "TutorialLevel" (scenes/TutorialLevel.json), its waves
(templates/TutorialEnemyWaves/Basic/EnemyWave1..8), its bullet pools (templates/TutorialBullets/)
and its clips (clips/Tutorial/). Run from anywhere:
    python3 content/tools/make_tutorial.py

The tutorial is a stage built from the stage's own parts with the tutorial's copies of the classes:
each part is read from the committed stage content and its component types are renamed by TWINS,
so a change to a stage part reaches the tutorial the next time this script runs. What only the
tutorial has (the script object, the sensei's boxes, the forced weapon choice, the long terrain with
its spawners, the boss "Vazozi" and its secret weapon) is written here.
"""
import copy
import json
import os

import compact_json

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# Main class -> its tutorial copy.
TWINS = {
    "PlaneManager": "Tut_PlaneManager", "Zorvik": "Tut_Zorvik", "GameManager": "Tut_GameManager",
    "Interface": "Tut_Interface", "PopUpHandler": "Tut_PopUpHandler", "Bullet": "Tut_Bullet",
    "SideBullet": "Tut_SideBullet", "Enemy": "Tut_Enemy", "EnemySpawn": "Tut_EnemySpawn",
    "SetEnemyWave": "Tut_SetEnemyWave", "StarDestroyer": "Tut_StarDestroyer",
    "BossPlane": "Tut_BossPlane", "BossReady": "Tut_BossReady", "MainGun": "Tut_MainGun",
    "SmallWingTurret": "Tut_SmallWingTurret", "SmallWingTurretBullet": "Tut_SmallWingTurretBullet",
    "WingTurret": "Tut_WingTurret", "TailGun": "Tut_TailGun", "WingLaserGun": "Tut_WingLaserGun",
}

WAVES = range(1, 9)          # the tutorial's basic waves, copies of the stage's basic waves 1 to 8
WAVE_ORDER_LENGTH = 8        # Tut_SetEnemyWave's row; one spawner more shows the row is used up
SPAWNER_FIRST_Y, SPAWNER_STEP = 34, 20    # world units along the climb (4 a second)
TERRAIN_PIECES, TERRAIN_LENGTH = 18, 30   # pictures of the one long tutorial terrain
BOSS_VARIANT = 1
BOSS_SCROLL_SPEED = 3


def read(kind, path):
    with open(os.path.join(ROOT, kind, path + ".json")) as f:
        return json.load(f)


def write(kind, path, node):
    file = os.path.join(ROOT, kind, path + ".json")
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w") as f:
        f.write(compact_json.dumps(node) + "\n")


def holds_twin(node):
    """Whether a node (or a template it copies, at any depth) carries a class with a tutorial copy."""
    if "template" in node and holds_twin(read("templates", node["template"])):
        return True
    if any(c.get("type") in TWINS for c in node.get("components", [])):
        return True
    return any(holds_twin(c) for c in node.get("children", []))


def rebase_refs(node, prefix):
    """References of a template taken in at `prefix` (its path in the file that takes it in)."""
    if isinstance(node, dict):
        if set(node) == {"ref"} and isinstance(node["ref"], str):
            rel = node["ref"]
            return {"ref": prefix + ("/" + rel if rel and prefix else rel)}
        return {k: rebase_refs(v, prefix) for k, v in node.items()}
    if isinstance(node, list):
        return [rebase_refs(v, prefix) for v in node]
    return node


def rename_callees(node):
    """Buttons and events name the component they call: the tutorial's copy takes those calls."""
    if isinstance(node, dict):
        if node.get("component") in TWINS:
            node["component"] = TWINS[node["component"]]
        for v in node.values():
            rename_callees(v)
    elif isinstance(node, list):
        for v in node:
            rename_callees(v)


def twin(node, path=None):
    """A copy of a node with the tutorial's classes; copies of templates that hold one are taken in.
    path: the node's path as the references of its file name it ("" for a template's root)."""
    node = copy.deepcopy(node)
    if "template" in node and holds_twin(node):
        base = read("templates", node.pop("template"))
        if node.pop("overrides", None):
            raise SystemExit("make_tutorial: a template with overrides cannot be taken in")
        extra_children = node.pop("children", [])
        extra_components = node.pop("components", [])
        name = node.get("name", base.get("name", ""))
        if path is None:
            path = name
        base = rebase_refs(base, path)
        base.update(node)
        base["children"] = base.get("children", []) + extra_children
        base["components"] = base.get("components", []) + extra_components
        node = base
    if path is None:
        path = node.get("name", "")
    for c in node.get("components", []):
        if c.get("type") in TWINS:
            c["type"] = TWINS[c["type"]]
        rename_callees(c)
    if "children" in node:
        node["children"] = [twin(c, (path + "/" if path else "") + c.get("name", read("templates", c["template"]).get("name", "") if "template" in c else ""))
                            for c in node["children"]]
    return node


def obj(name, position=None, components=None, children=None, **keys):
    node = {"name": name}
    if position is not None:
        node["position"] = position
    node.update(keys)
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node


def find(node, name):
    if node.get("name") == name:
        return node
    for c in node.get("children", []):
        found = find(c, name)
        if found:
            return found
    return None


# ---- waves and pools ----
def waves():
    for n in WAVES:
        wave = twin(read("templates", "EnemyWaves/Basic/EnemyWaveBasic%d" % n), "")
        wave["name"] = "EnemyWave%d" % n
        write("templates", "TutorialEnemyWaves/Basic/EnemyWave%d" % n, wave)


def pools():
    for main, tutorial in [("BulletPool10", "TutorialBulletPool10"), ("WingBulletPool10", "TutorialWingBulletPool10"),
                           ("SideBulletPool10", "TutorialSideBulletPool10")]:
        pool = twin(read("templates", "Bullets/" + main), "")
        pool["name"] = tutorial
        write("templates", "TutorialBullets/" + tutorial, pool)


# ---- clips ----
def clips():
    # The boss drops in from above the view, waits halfway until the script lets it on, then settles.
    write("clips", "Tutorial/Tut_BossPlaneArrival", {
        "length": 4,
        "tracks": [{"property": "position.y", "keys": [
            {"time": 0, "value": 14}, {"time": 1.5, "value": 7}, {"time": 3.6, "value": -0.5}, {"time": 4, "value": 0}]}],
        "events": [{"time": 0, "op": "BossPlaneArrival"}, {"time": 1.5, "op": "TemporarilyStop"},
                   {"time": 3.9, "op": "BossPlaneMovement"}]})
    # The secret weapon falls onto the plane's height and bursts into a cloud that fills the view.
    write("clips", "Tutorial/SecretWeaponLaunch", {
        "length": 2.2,
        "tracks": [{"property": "position.y", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": -14}]},
                   {"property": "scale", "keys": [{"time": 0, "value": [0.6, 0.6]}, {"time": 2, "value": [1.2, 1.2]}]}],
        "events": [{"time": 0, "op": "LaunchingBomb"}, {"time": 2, "op": "BombExplode"}]})
    # The plane's ring turns; a press during a boss introduction slows it and the boss sets it back.
    write("clips", "Tutorial/ZorvikElipseRotationAnimation", {
        "length": 4, "wrap": "loop",
        "tracks": [{"property": "rotation.z", "keys": [{"time": 0, "value": 0}, {"time": 4, "value": 360}]}]})
    # The stage's departure hands over to the panda's answer; the tutorial's box just leaves.
    departing = read("clips", "Boss/DialogDepartingBoss")
    departing.pop("events", None)
    write("clips", "Tutorial/DialogDepartingBoss", departing)
    write("clips", "Tutorial/ArrowPulse", {
        "length": 1, "wrap": "loop",
        "tracks": [{"property": "scale", "keys": [
            {"time": 0, "value": [1, 1]}, {"time": 0.5, "value": [1.2, 1.2]}, {"time": 1, "value": [1, 1]}]}]})


# ---- the scene ----
def sensei_boxes(dialogs):
    """The sensei's interface with its text box, and the forced choice's box and dimmer."""
    box = copy.deepcopy(find(dialogs, "BossDialogHolder"))
    holder = box["children"][0]
    holder["components"] = [
        {"type": "Animation", "clip": "Boss/DialogArrivalBoss", "clips": ["Tutorial/DialogDepartingBoss"],
         "playAutomatically": False},
        {"type": "Tut_DialogBossAndSensei"}]
    sensei_face = find(holder, "BossFace")
    for c in sensei_face.get("components", []):
        if c["type"] == "Image":
            c["sprite"] = "SenseiFace"
    # The boss's face is the first reference picture.
    for c in find(holder, "BossReference1").get("components", []):
        if c["type"] == "Image":
            c["sprite"] = "TutorialBossFace"
    # Found by the script when the scene opens, so it is there from the start, too small to see.
    interface = obj("BossHealthArmorScoreHolder", [0, 0, 0], layer="UI", children=[obj(
        "AnimationHolder", layer="UI", scale=[0.001, 0.001, 1],
        components=[{"type": "Animation", "clip": "Menu/SenseiInterfaceArrival", "clips": ["Menu/BossInterfaceDeparting"],
                     "playAutomatically": False}],
        children=[box])])

    forced = copy.deepcopy(box)
    forced["name"] = "BossDialogHolderForce"
    forced["position"] = [0, -4, -2]
    find(forced, "BossMessageText")["name"] = "BossMessageTextForce"
    forced_holder = forced["children"][0]
    # It comes and goes while the world runs at a hundredth of its speed: on the wall clock.
    forced_holder["components"][0] = {"type": "Animation", "clip": "Boss/DialogArrivalBoss",
                                      "clips": ["Tutorial/DialogDepartingBoss"], "playAutomatically": False,
                                      "unscaledTime": True}
    dimmer = obj("BossHealthArmorScoreHolderForce", [0, 0, 1], layer="UI", active=False, components=[
        {"type": "SpriteRenderer", "sprite": "TutorialForcePanel", "size": [30, 54], "color": [0, 0, 0, 0.55],
         "sortingOrder": 0}])
    return [interface, obj("ForcedChoice", layer="UI", children=[dimmer, forced])]


def terrain():
    pictures = [obj("Picture%d" % k, [0, 15 + TERRAIN_LENGTH * k, 5], components=[
        {"type": "SpriteRenderer", "sprite": "TerrainWoodsTutorialGround", "size": [26, TERRAIN_LENGTH], "sortingOrder": 0}])
        for k in range(TERRAIN_PIECES)]
    spawner = read("templates", "Enemies/Spawner")
    spawners = []
    for k in range(WAVE_ORDER_LENGTH + 1):
        s = twin(spawner)
        s["name"] = "EnemySpawner%d" % (k + 1)
        s["position"] = [0, SPAWNER_FIRST_Y + SPAWNER_STEP * k, 0]
        spawners.append(s)
    end = TERRAIN_LENGTH * TERRAIN_PIECES
    return obj("LevelGenerator", components=[{"type": "Tut_LevelGenerator"}], children=[
        obj("TerrainPreset3", [0, -15, 0], components=[{"type": "Tut_MoveBg"}], children=pictures + spawners + [
            obj("SnapObject", [0, end, 0]), obj("EndPos", [0, end, 0])])])


def boss():
    node = twin({"template": "Boss/BossPlaneHOLDER%d" % BOSS_VARIANT, "name": "BossPlaneHOLDER_Ultimate"})
    node["position"] = [0, 60, -19.5]
    root = node["components"][0]
    root["bgMovingSpeed"] = BOSS_SCROLL_SPEED
    root["bossSecretWeapon"] = {"ref": "BossPlaneHOLDER_Ultimate/SecretWeapon"}
    holder = node["children"][0]
    for c in holder["components"]:
        if c["type"] == "Animation":
            c["clip"] = "Tutorial/Tut_BossPlaneArrival"
            c["clips"] = ["Tutorial/Tut_BossPlaneArrival"] + [x for x in c.get("clips", [])]
            c["playAutomatically"] = False
    node["children"].append(obj("SecretWeapon", [0, 0, -0.5], active=False, layer="EnemyBullet", components=[
        {"type": "Animation", "clip": "Tutorial/SecretWeaponLaunch"}, {"type": "Tut_BossReady"}], children=[
        obj("Weapon", components=[{"type": "SpriteRenderer", "sprite": "SecretWeapon", "size": [3, 5], "sortingOrder": 60}]),
        obj("BombCloud", active=False, layer="EnemyBullet", tag="SecretWeapon", components=[
            {"type": "SpriteRenderer", "sprite": "SecretWeaponCloud", "size": [40, 40], "sortingOrder": 61},
            {"type": "CircleCollider2D", "radius": 20}])]))
    return node


def scene():
    woods = read("scenes", "Woods")
    dialogs = read("templates", "Stage/BossDialogs")
    objects = []
    for node in woods["objects"]:
        name = node.get("template") or node.get("name")
        if name == "LevelGenerator":
            objects.append(terrain())
        elif name == "Stage/Interface":
            gui = twin({"template": "Stage/Interface"})
            gui["children"] += sensei_boxes(dialogs)
            find(gui, "Interface")["children"].append(obj("Arrow", [0, -6.5, -1], layer="UI", components=[
                {"type": "SpriteRenderer", "sprite": "TutorialArrow", "size": [1.6, 2.4], "sortingOrder": 200},
                {"type": "Animation", "clip": "Tutorial/ArrowPulse"}]))
            objects.append(gui)
        elif name == "Stage/ShopAndClouds":
            objects.append(node)
        else:
            objects.append(twin(node))
    for node in objects:
        ring = find(node, "Elipse")
        if ring:
            ring.setdefault("components", []).append({"type": "Animation", "clip": "Tutorial/ZorvikElipseRotationAnimation"})
    objects.append(boss())
    objects.append(obj("Tutorial", components=[{"type": "TutorialEvents"}]))
    write("scenes", "TutorialLevel", {"objects": objects})


if __name__ == "__main__":
    waves()
    pools()
    clips()
    scene()
