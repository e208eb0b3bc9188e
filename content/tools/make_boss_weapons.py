#!/usr/bin/env python3
"""Writes the bosses' seven unique weapons (templates/BossWeapon/PlaneUniqueWeapon<n>_<Kind>.json) and
the clips they play (clips/BossWeapon/). Run from anywhere:
    python3 content/tools/make_boss_weapons.py

The main gun's fire event copies a weapon, writes its stage-scaled damage into the pieces, then
switches the copy on, so every root is stored inactive. Each copy removes itself: its root's
default clip ends with "DeleteThisObject" (EnemyDeleteEvent), shortly before the next attack of its
kind can come.

Paths the code reads below every child of a weapon (the fire event checks them at load):
    Waves    the child's first child (8 children: 0-5 are fanned, 6 and 7 point sideways)
    Rockets  "AnimationHolder/Rocket"; "AnimationHolder" plays "Death"
    Lasers   "LaserHolder/AnimationHolder/LaserOrange"; "LaserHolder/AnimationHolder" plays "LaserLaunch"
    Tesla    the child itself
    Blades   "AnimationHolder/BladeHolderRotation/EnemyBlades"
Every harmful piece is on the layer "EnemyBullet": beams tagged "Laser", blades "Blades", rockets
"LongBullet" (under a parent with "Death" and Homming), everything else "Untagged".
"""
import math
import os

from make_bosses import obj, write  # the boss templates' own node and file writers

FOLDER = "BossWeapon"
HURTS = "EnemyBullet"
SORT = 15  # over the boss and its parts

# Seconds each copy lives: each ends before its next attack (waves come every 1 to 2 s and may overlap).
LIFE = {"Waves": 4.0, "Rockets": 6.8, "FourLasers": 6.3, "Tesla": 3.5, "Bombs": 2.6, "Blades": 6.8,
        "FourLasersReversible": 6.8}

WAVE_FAN = [320, 300, 280, 260, 240, 220, 200, 340]  # the template's own layout, degrees
WAVE_REACH, WAVE_SECONDS = 34, 4.0                     # how far a wave piece travels
ROCKETS_X = [-5, -3, -1, 1, 3, 5]                      # launch places, in launch order
ROCKET_SPEED, ROCKET_TURN = 8, 2.5                     # units per second, degrees per frame
ROCKET_HOMING_FOR = 1.0                                # seconds before the rocket's own countdown starts
LASER_LENGTH = 30
TESLA_BOLTS = [-50, -25, 0, 25, 50]                    # turns of the bolts from straight down
TESLA_LENGTH = 14
BOMBS = [(-4, 9), (-1.5, 12), (1.5, 10.5), (4, 13), (0, 15)]  # x, fall distance
BOMB_DAMAGE, BOMB_BLAST_DAMAGE = 150, 250
BOMB_FALL = 1.4
BLADES_COUNT, BLADE_REACH, BLADE_SECONDS = 5, 40, 4.0

ORANGE = [1, 0.55, 0.1, 1]
PINK = [1, 0.3, 0.75, 1]
VIOLET = [0.7, 0.45, 1, 1]
WAVE_RED = [1, 0.3, 0.35, 1]


def sprite(name, size, color=None, order=SORT):
    s = {"type": "SpriteRenderer", "sprite": name, "size": size, "sortingOrder": order}
    if color:
        s["color"] = color
    return s


def clip_ref(name):
    return "%s/%s" % (FOLDER, name)


def life_clip(kind):
    return {"length": LIFE[kind], "tracks": [], "events": [{"time": LIFE[kind], "op": "DeleteThisObject"}]}


def root(number, kind, children, sound=None, default_clip=None, look=None):
    """The weapon's root: stored inactive, its default clip ends its life."""
    comps = [{"type": "Animation", "clip": clip_ref(default_clip or kind + "Life"), "playAutomatically": True},
             {"type": "EnemyDeleteEvent"}]
    if look:
        comps.append(look)
    if sound:
        comps.append({"type": "AudioSource", "clip": sound, "clipLength": 1})
    return obj("PlaneUniqueWeapon%d_%s" % (number, kind), active=False, components=comps, children=children)


def waves():
    children = []
    for i, angle in enumerate(WAVE_FAN):
        piece = obj("WavePiece", layer=HURTS, components=[
            sprite("BossWaveShot", [1.0, 1.6], WAVE_RED), {"type": "CircleCollider2D", "radius": 0.5},
            {"type": "EnemyDamage"}])
        children.append(obj("Wave%d" % (i + 1), rotation=[0, 0, angle], children=[piece]))
    return root(1, "Waves", children, default_clip="WavesExpand")


def waves_clip():
    # Each piece runs out along its holder's x axis and swells: the ring of shots opens up.
    tracks = []
    for i in range(len(WAVE_FAN)):
        path = "Wave%d/WavePiece" % (i + 1)
        tracks.append({"path": path, "property": "position.x", "keys": [
            {"time": 0, "value": 0}, {"time": WAVE_SECONDS, "value": WAVE_REACH}]})
        tracks.append({"path": path, "property": "scale", "keys": [
            {"time": 0, "value": [0.6, 0.6]}, {"time": WAVE_SECONDS, "value": [1.6, 1.6]}]})
    return {"length": LIFE["Waves"], "tracks": tracks, "events": [{"time": LIFE["Waves"], "op": "DeleteThisObject"}]}


def rockets():
    children = []
    for i, x in enumerate(ROCKETS_X):
        rocket = obj("Rocket", layer=HURTS, tag="LongBullet", components=[
            sprite("BossRocketMissile", [0.5, 1.4], [1, 0.45, 0.2, 1]), {"type": "BoxCollider2D", "size": [0.5, 1.3]},
            {"type": "EnemyDamage"}])
        blast = obj("RocketExplosion", [0, 0, -0.1], active=False, components=[
            sprite("ExplosionBlast", [2, 2], [1, 0.6, 0.2, 0.9], SORT + 1)])
        holder = obj("AnimationHolder", components=[
            {"type": "Animation", "clip": clip_ref("RocketLaunch"),
             "clips": [{"name": "Death", "clip": clip_ref("RocketDeath")}], "playAutomatically": True},
            {"type": "Homming", "speed": ROCKET_SPEED, "speedOfRotation": ROCKET_TURN}],
            children=[rocket, blast])
        children.append(obj("RocketHolder%d" % (i + 1), [x, 0, 0], active=False, children=[holder]))
    return root(2, "Rockets", children, sound="BossRocketLaunch")


def rocket_clips():
    return {
        # The rocket homes for a moment, then its own countdown to the blast starts.
        "RocketLaunch": {"length": ROCKET_HOMING_FOR, "tracks": [],
                         "events": [{"time": ROCKET_HOMING_FOR, "op": "AutoDestruct"}]},
        "RocketDeath": {"length": 0.4, "tracks": [
            {"path": "Rocket", "property": "active", "keys": [{"time": 0, "value": False}]},
            {"path": "RocketExplosion", "property": "active", "keys": [
                {"time": 0, "value": True}, {"time": 0.38, "value": False}]},
            {"path": "RocketExplosion", "property": "scale", "keys": [
                {"time": 0, "value": [0.4, 0.4]}, {"time": 0.38, "value": [1.3, 1.3]}]}]},
    }


def four_lasers(number, kind, color):
    children = []
    for i, angle in enumerate((0, 90, 180, 270)):
        beam = obj("LaserOrange", layer=HURTS, tag="Laser", active=False, scale=[1, 0.05, 1], components=[
            {"type": "BoxCollider2D", "offset": [0, -LASER_LENGTH / 2], "size": [0.7, LASER_LENGTH]},
            {"type": "EnemyDamage"}],
            children=[obj("LaserOrangePicture", [0, -LASER_LENGTH / 2, -0.3], [
                sprite("BossLaserBeam", [0.8, LASER_LENGTH], color)])])
        animated = obj("AnimationHolder", components=[
            {"type": "Animation", "clip": {"name": "LaserLaunch", "clip": clip_ref("UniqueLaserLaunch")},
             "playAutomatically": True}], children=[beam])
        children.append(obj("Laser%d" % (i + 1), rotation=[0, 0, angle], children=[
            obj("LaserHolder", children=[animated])]))
    # Only the four beams are children: the code reads the same path below each of them.
    return root(number, kind, children, sound="BossLaserHum", look=sprite("BossHubRing", [1.6, 1.6], color))


def laser_launch_clip():
    # A thin warning line first, then the full beam; played backwards it pulls the beam in.
    return {"length": 0.5, "tracks": [
        {"path": "LaserOrange", "property": "active", "keys": [{"time": 0, "value": False}, {"time": 0.01, "value": True}]},
        {"path": "LaserOrange", "property": "scale.y", "keys": [
            {"time": 0, "value": 0.05}, {"time": 0.2, "value": 0.05}, {"time": 0.5, "value": 1}]}]}


def tesla():
    children = []
    for i, turn in enumerate(TESLA_BOLTS):
        children.append(obj("TeslaBolt%d" % (i + 1), rotation=[0, 0, turn], layer=HURTS, active=False, components=[
            {"type": "BoxCollider2D", "offset": [0, -TESLA_LENGTH / 2], "size": [0.6, TESLA_LENGTH]},
            {"type": "EnemyDamage"}],
            children=[obj("TeslaBoltPicture", [0, -TESLA_LENGTH / 2, -0.2], [
                sprite("BossTeslaBeam", [0.7, TESLA_LENGTH], VIOLET)])]))
    return root(4, "Tesla", children, sound="BossTeslaZap")


def tesla_clip():
    # The bolts crackle on one after another, flicker, and go out before the copy is removed.
    tracks = []
    for i in range(len(TESLA_BOLTS)):
        start = 0.15 * i
        keys = [{"time": 0, "value": False}]
        t = start + 0.2
        while t + 0.5 < LIFE["Tesla"] - 0.2:
            keys += [{"time": round(t, 3), "value": True}, {"time": round(t + 0.5, 3), "value": False}]
            t += 0.65
        tracks.append({"path": "TeslaBolt%d" % (i + 1), "property": "active", "keys": keys})
    return {"length": LIFE["Tesla"], "tracks": tracks, "events": [{"time": LIFE["Tesla"], "op": "DeleteThisObject"}]}


def bombs():
    children = []
    for i, (x, _) in enumerate(BOMBS):
        shell = obj("BombShell", layer=HURTS, components=[
            sprite("BombGlowDot", [1.0, 1.0], [0.2, 0.2, 0.25, 1]), {"type": "CircleCollider2D", "radius": 0.45},
            {"type": "EnemyDamage", "damage": BOMB_DAMAGE}])
        blast = obj("BombBlast", [0, 0, -0.1], layer=HURTS, active=False, components=[
            sprite("ExplosionBlast", [3.2, 3.2], [1, 0.5, 0.15, 0.9], SORT + 1), {"type": "CircleCollider2D", "radius": 1.5},
            {"type": "EnemyDamage", "damage": BOMB_BLAST_DAMAGE}])
        children.append(obj("Bomb%d" % (i + 1), [x, 0, 0], children=[shell, blast]))
    return root(5, "Bombs", children)


def bombs_clip():
    # Each bomb drops from the gun and bursts where it lands.
    tracks = []
    for i, (_, fall) in enumerate(BOMBS):
        path = "Bomb%d" % (i + 1)
        land = BOMB_FALL + 0.08 * i
        tracks.append({"path": path, "property": "position.y", "keys": [
            {"time": 0, "value": 0}, {"time": land, "value": -fall}]})
        tracks.append({"path": path + "/BombShell", "property": "active", "keys": [
            {"time": 0, "value": True}, {"time": land, "value": False}]})
        tracks.append({"path": path + "/BombBlast", "property": "active", "keys": [
            {"time": 0, "value": False}, {"time": land, "value": True}, {"time": land + 0.5, "value": False}]})
    return {"length": LIFE["Bombs"], "tracks": tracks, "events": [{"time": LIFE["Bombs"], "op": "DeleteThisObject"}]}


def blades():
    children = []
    for i in range(BLADES_COUNT):
        blade = obj("EnemyBlades", layer=HURTS, tag="Blades", components=[
            sprite("BossBladeRing", [1.8, 1.8], [0.85, 0.9, 0.95, 1]), {"type": "CircleCollider2D", "radius": 0.8},
            {"type": "EnemyDamage"}])
        spin = obj("BladeHolderRotation", components=[
            {"type": "Animation", "clip": clip_ref("BladeSpin"), "playAutomatically": True}], children=[blade])
        fly = obj("AnimationHolder", components=[
            {"type": "Animation", "clip": clip_ref("BladeFlight"), "playAutomatically": True}], children=[spin])
        children.append(obj("BladeHolder%d" % (i + 1), active=False, children=[fly]))
    return root(6, "Blades", children, sound="BossBladesThrow")


def blade_clips():
    return {
        "BladeSpin": {"length": 0.4, "wrap": "loop", "tracks": [{"property": "rotation.z", "keys": [
            {"time": 0, "value": 0}, {"time": 0.4, "value": 360}]}]},
        # Along the holder's down direction, which the fire event turns at random for each blade.
        "BladeFlight": {"length": BLADE_SECONDS, "wrap": "clampForever", "tracks": [{"property": "position.y", "keys": [
            {"time": 0, "value": 0}, {"time": BLADE_SECONDS, "value": -BLADE_REACH}]}]},
    }


def main():
    templates = [waves(), rockets(), four_lasers(3, "FourLasers", ORANGE), tesla(), bombs(), blades(),
                 four_lasers(7, "FourLasersReversible", PINK)]
    for t in templates:
        write(os.path.join("templates", FOLDER, t["name"] + ".json"), t)
    clips = {"WavesExpand": waves_clip(), "TeslaLife": tesla_clip(), "BombsLife": bombs_clip(),
             "UniqueLaserLaunch": laser_launch_clip()}
    for kind in ("Rockets", "FourLasers", "Blades", "FourLasersReversible"):
        clips[kind + "Life"] = life_clip(kind)
    clips.update(rocket_clips())
    clips.update(blade_clips())
    for name, clip in clips.items():
        write(os.path.join("clips", FOLDER, name + ".json"), clip)


if __name__ == "__main__":
    main()
