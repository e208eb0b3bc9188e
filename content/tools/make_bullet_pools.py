#!/usr/bin/env python3
"""Writes the player's bullet pool templates (templates/Bullets/*.json) from the rules below.

Each level has its own pattern, and the patterns grow with the level: more streams per half and the
halves further apart. A pool's size is the number of bullets in it. Run from anywhere:
    python3 content/tools/make_bullet_pools.py
"""
import json
import os

import compact_json

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "templates", "Bullets")
PARKED = [-35, 0, 0]  # a parked bullet's place in its pool, out of view
LAUNCH_CLIP = "Bullets/BulletLaunch"



def look(width, length):
    """The picture is drawn a little wider and longer than the collider, as a glowing streak that
    reads against every biome; what it hits is still the collider's box."""
    return [r(width * 1.6), r(length * 1.15)]

def r(x):
    """Rounded for the file: the rules are in hundredths."""
    v = round(x, 3)
    return int(v) if v == int(v) else v


def dumps(node, indent=0):
    return compact_json.dumps(node, indent, small=5)


def picture(name, sprite, tag, marker, streams, spacing, width, length, outwards=1):
    """The first child of a half: the picture with the trigger collider and the tag. Its extra
    streams are pictures only; the collider spans them all."""
    extra = []
    offsets = [0.0]
    for i in range(1, streams):
        # Alternate on either side of the first stream, the outer side first, each a little behind.
        offset = outwards * spacing * ((i + 1) // 2) * (1 if i % 2 else -1)
        offsets.append(offset)
        extra.append({
            "name": "Stream%d" % (i + 1),
            "position": [r(offset), r(-0.15 * ((i + 1) // 2)), 0],
            "components": [{"type": "SpriteRenderer", "sprite": sprite, "size": look(width, length), "sortingOrder": 8}],
        })
    span = max(offsets) - min(offsets) + width
    centre = (max(offsets) + min(offsets)) / 2
    node = {
        "name": name,
        "tag": tag,
        "layer": "PlayerBullet",
        "components": [
            {"type": "SpriteRenderer", "sprite": sprite, "size": look(width, length), "sortingOrder": 8},
            {"type": "BoxCollider2D", "offset": [r(centre), 0], "size": [r(span), length]},
            {"type": marker},
        ],
        "children": extra,
    }
    return node


def bullet_pool(root, count, sprite, tag, marker, half_x, streams, spacing, width, length):
    bullets = []
    for i in range(count):
        halves = []
        for side, sign in (("Left", -1), ("Right", 1)):
            halves.append({
                "name": side,
                "position": [r(sign * half_x), 0, 0],
                "components": [{"type": "Animation", "clip": LAUNCH_CLIP, "playAutomatically": False}],
                "children": [picture("Picture", sprite, tag, marker, streams, spacing, width, length, sign)],
            })
        bullets.append({
            "name": "Bullet%d" % (i + 1),
            "position": PARKED,
            "components": [{"type": "Bullet"}],
            "children": halves,
        })
    return {"name": root, "children": bullets}


def side_pool(root, count, level):
    streams = 1 + (level - 1) // 3      # 1, 1, 1, 2, 2, 2, 3, 3, 3, 4
    angle = 65 - level                  # lower and wider as the level grows
    width = r(0.22 + 0.02 * level)
    pairs = []
    for i in range(count):
        halves = []
        for side, sign, bullet in (("Left", -1, "Bullet_L"), ("Right", 1, "Bullet_R")):
            halves.append({
                "name": side,
                "position": [sign * 0.5, 0, 0],
                "children": [picture(bullet, "SideBullet", "SideBullet", "SideGunDamage", streams, 0.35, width, 0.9, sign)],
            })
        pairs.append({
            "name": "SideBullet%d" % (i + 1),
            "position": PARKED,
            "components": [{"type": "SideBullet", "angle": angle}],
            "children": halves,
        })
    return {"name": root, "children": pairs}


def write(name, node):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write(dumps(node) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for level in range(0, 11):
        # Main gun: 1 stream per half up to level 3, 2 up to 7, then 3.
        streams = 1 + level // 4
        write("BulletPool%d" % level, bullet_pool(
            "BulletPool%d" % level, 8, "Bullet", "PlayerBullet", "MainGunDamage",
            half_x=0.3 + 0.04 * level, streams=streams, spacing=0.4, width=0.25 + 0.015 * level, length=1.2))
    for level in range(1, 11):
        streams = 1 + (level - 1) // 4
        write("WingBulletPool%d" % level, bullet_pool(
            "WingBulletPool%d" % level, 8, "WingBullet", "WingBullet", "WingGunDamage",
            half_x=1.4 + 0.08 * level, streams=streams, spacing=0.35, width=0.22 + 0.015 * level, length=1.0))
        write("SideBulletPool%d" % level, side_pool("SideBulletPool%d" % level, 6, level))


if __name__ == "__main__":
    main()
