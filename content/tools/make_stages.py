#!/usr/bin/env python3
"""Writes the seven stage scenes (scenes/<Biome>.json) from the tables below (the boss templates and
the boss interface come from make_bosses.py).

Every stage scene is the same stage template (the shared roots: sound, adverts, camera rig with the
plane, interface with the boss banner, the boss dialogs and health bar, the reward-star shower, the
stage-clear screen) plus a level generator whose children
are the terrain pieces of one biome. Each piece is 30 units long (the height of the view); its origin
is its near edge, "SnapObject" and "EndPos" sit at its far edge. Free pieces wait out of view to the
left until the generator lays them.

Terrain kinds (the same in every biome) and the kinds that may follow each:
    0 ground, 3 trees, 5 rocks -> 0, 3, 5 or 1
    1 coast (land into water)  -> 2
    2 water                    -> 2 or 4
    4 shore (water into land)  -> 0, 3 or 5
The plane boss needs no kind, the ship water (2), the tank ground (0); every biome keeps enough free
pieces of both that the boss-time stream always finds one. Run from anywhere:
    python3 content/tools/make_stages.py
"""
import json
import os

import compact_json

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

PIECE_LENGTH = 30
PIECE_WIDTH = 26          # wider than the view, for the camera's side pan
PICTURE_Z = 5             # terrain lies behind everything that flies
PARKED = [-300, 0, 0]     # where free pieces wait at scene start
START_PIECE = "TerrainPreset3"
CHAIN_LENGTH = 8

# What each terrain kind holds for the enemies (templates from make_enemy_waves.py), at positions
# from the piece's near edge: a wave spawner on every piece but the start, a ground group on land and
# a water group on open water. A group's guns stand in two rows from its position down 3 units.
ENEMIES = {
    0: [("Enemies/Spawner", [0, 10, 0]), ("Enemies/GroundGroupLand", [0, 24, 0])],
    3: [("Enemies/Spawner", [0, 10, 0]), ("Enemies/GroundGroupLand", [0, 24, 0])],
    5: [("Enemies/Spawner", [0, 10, 0]), ("Enemies/GroundGroupLand", [0, 24, 0])],
    1: [("Enemies/Spawner", [0, 15, 0])],
    2: [("Enemies/Spawner", [0, 10, 0]), ("Enemies/GroundGroupWater", [0, 24, 0])],
    4: [("Enemies/Spawner", [0, 15, 0])],
}

FOLLOWERS = {0: [0, 3, 5, 1], 1: [2], 2: [2, 4], 3: [0, 3, 5, 1], 4: [0, 3, 5], 5: [0, 3, 5, 1]}

# The pieces of a biome: (name, kind, picture feature, how many, minimum stage, boss time only).
# The feature word picks what the placeholder art draws on the biome's ground.
PIECES = [
    ("Ground", 0, "Ground", 5, 1, False),
    ("GroundLate", 0, "Ground", 1, 4, False),
    ("Coast", 1, "Coast", 3, 1, False),
    ("Water", 2, "Water", 5, 1, False),
    ("WaterBoss", 2, "Water", 1, 1, True),
    ("Trees", 3, "Trees", 3, 1, False),
    ("Shore", 4, "Shore", 3, 1, False),
    ("Rocks", 5, "Rocks", 3, 1, False),
]

# Bridges lead onto the boss's terrain: "TerrainBossBridge" from land onto water (for the ship),
# "TerrainBossBridge2" from water onto land (for the tank). Only woods and dark woods use them.
BRIDGES = [("TerrainBossBridge", 1, "Bridge", [2]), ("TerrainBossBridge2", 4, "BridgeLand", [0, 3, 5])]

# The seven stage scenes in build order (index 1 to 7): scene name, biome (MoveBg.stage), the word
# the art reads, features renamed for the biome (the sea's land is islands), whether it has bridges, and how fast its water
# scrolls (texture heights per second; 0 for still water).
STAGES = [
    ("Woods", 0, "Woods", {}, True, 0.03),
    ("Ice", 1, "Ice", {}, False, 0.015),
    ("Lava", 2, "Lava", {}, False, 0.05),
    ("Sea", 3, "Sea", {"Ground": "Island", "Trees": "IslandTrees", "Rocks": "IslandRocks"}, False, 0.03),
    ("Tropic", 4, "Tropic", {}, False, 0.03),
    ("Wasteland", 6, "Wasteland", {}, False, 0.01),
    ("DarkWoods", 7, "DarkWoods", {}, True, 0.02),
]

def dumps(node, indent=0):
    return compact_json.dumps(node, indent, small=8)


def piece(name, kind, followers, biome, sprite, position, laid=False, minimum=1, boss_only=False, ripples=None,
          scroll=0):
    picture = [{"type": "SpriteRenderer", "sprite": sprite, "size": [PIECE_WIDTH, PIECE_LENGTH], "sortingOrder": 0}]
    move = {"type": "MoveBg", "TerrainType": kind, "availableTerrainTypes": followers, "stageSelected": biome}
    if laid:
        move["isAvailable"] = False
    if minimum != 1:
        move["minimumStage"] = minimum
    if boss_only:
        move["notAvailableUntilBoss"] = True
    node = {
        "name": name,
        "position": position,
        "components": [move],
        "children": [
            {"name": "Picture", "position": [0, PIECE_LENGTH // 2, PICTURE_Z], "components": picture},
            {"name": "SnapObject", "position": [0, PIECE_LENGTH, 0]},
            {"name": "EndPos", "position": [0, PIECE_LENGTH, 0]},
        ],
    }
    if not laid:  # the start piece, under the plane at the start, stays clear
        node["children"] += [{"template": t, "position": at} for t, at in ENEMIES.get(kind, [])]
    if ripples:
        # Wave crests drift over open water; the water itself stays still, so it meets the coasts cleanly.
        node["children"].insert(1, {
            "name": "Ripples", "position": [0, PIECE_LENGTH // 2, PICTURE_Z - 0.1],
            "components": [{"type": "SpriteRenderer", "sprite": ripples, "size": [PIECE_WIDTH, PIECE_LENGTH],
                            "color": [1, 1, 1, 0.55], "sortingOrder": 1,
                            "material": {"textureOffsets": {"_MainTex": [0, 0]}}},
                           {"type": "AnimatedTexture", "scrollSpeed": scroll}]})
    return node


def stage_scene(name, biome, word, renamed, bridges, scroll):
    letters = "ABCDEF"
    children = [piece(START_PIECE, 0, FOLLOWERS[0], biome, "Terrain%sGroundHome" % word,
                      [0, -PIECE_LENGTH // 2, 0], laid=True)]
    for base, kind, feature, count, minimum, boss_only in PIECES:
        feature = renamed.get(feature, feature)
        for i in range(count):
            # Boss-only and late pieces share the first pictures of their kind.
            variant = letters[i] if base in ("Ground", "Coast", "Water", "Trees", "Shore", "Rocks") else "A"
            sprite = "Terrain%s%s%s" % (word, feature, variant)
            water = kind == 2 and feature == "Water"
            children.append(piece("%s%d" % (base, i + 1), kind, FOLLOWERS[kind], biome, sprite, PARKED,
                                  minimum=minimum, boss_only=boss_only,
                                  ripples="Terrain%sRipples" % word if water else None, scroll=scroll))
    if bridges:
        for bridge, kind, feature, followers in BRIDGES:
            children.append(piece(bridge, kind, followers, biome, "Terrain%s%s" % (word, feature), PARKED,
                                  boss_only=True))
    return {"objects": [
        {"template": "SoundManager"},
        {"template": "TitleGUI"},
        # Homing rockets look for the plane's gameplay holder by this name: the rig the plane steers.
        {"template": "Stage/CameraRig", "overrides": [{"path": "PlaneRig", "name": "ZorvikGameplayHOLDER"}]},
        {"template": "Stage/Interface", "children": [{"template": "Stage/BossTime"}, {"template": "Stage/BossDialogs"},
                                                      {"template": "Stage/BossHud"}]},
        {"name": "BossStars", "components": [{"type": "BossStars"}]},
        {"template": "Stage/PlaneReferences"},
        {"template": "Stage/ShopAndClouds"},
        {"template": "Stage/StageClear"},
        {"template": "Enemies/StageEnemies"},
        {
            "name": "LevelGenerator",
            "components": [{"type": "LevelGenerator", "terenaUPocetku": CHAIN_LENGTH, "warpZonePrefab": "Stage/WarpZone"}],
            "children": children,
        },
    ]}


def write(path, node):
    with open(os.path.join(ROOT, path), "w") as f:
        f.write(dumps(node) + "\n")


def main():
    for name, biome, word, renamed, bridges, scroll in STAGES:
        write(os.path.join("scenes", name + ".json"), stage_scene(name, biome, word, renamed, bridges, scroll))


if __name__ == "__main__":
    main()
