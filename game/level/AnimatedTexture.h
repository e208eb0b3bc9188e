#pragma once
// Scrolls the texture "_MainTex" of its object's renderer upwards with the game time since start.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"

class AnimatedTexture : public engine::Component {
 public:
  float scrollSpeed = 0.5f;  // texture heights per second of game time

  static void Describe(engine::ClassBuilder<AnimatedTexture>& c);

  void OnCreate() override;
  void Update() override;
};
