#pragma once
// Climbs the camera rig at the scroll speed, late in every frame, while canMove is set.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Singleton.h"

class GameManager : public engine::Component, public engine::Singleton<GameManager> {
 public:
  static inline bool canMove = false;  // the rig climbs only while set
  float speed = 4;                     // scroll speed, world units per second
  bool bossTime = false;               // boss time has begun in this stage

  static void Describe(engine::ClassBuilder<GameManager>& c);
  static void ResetStatics();

  void OnCreate() override;
  void LateUpdate() override;
};
