#pragma once
// On a built wave: releases its enemies one after another along their paths, rides up with the view
// while it scrolls, and removes the wave once the first path has run (plus half a second).
// Children are the slots, in release order; a slot's first child is the mover, whose default
// animation is the flight path.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class EnemySpawn : public engine::Component {
 public:
  static constexpr float kLinger = 0.5f;  // seconds after the first path's length
  float timeBetweenSpawn = 0.35f;         // seconds between releases

  static void Describe(engine::ClassBuilder<EnemySpawn>& c);

  void Start() override;  // the slots' animations are set up by then
  void Update() override;
  engine::Task SpawnWave();
};
