#pragma once
// A tesla pair of two goblin heads with a beam between them. When a head goes, the beam breaks up
// once, toward the side that went: "TeslaDeathRight" when only the right head is gone,
// "TeslaDeathLeft" when the left one is (whatever the right one does).
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class TeslaEnemy : public engine::Component {
 public:
  static constexpr const char* kLeftPath = "EnemyTeslaHeadLeft/AnimationHolder/RocketKamikazeHolder";
  static constexpr const char* kRightPath = "EnemyTeslaHeadRight/AnimationHolder/RocketKamikazeHolder";

  engine::Ref<engine::SceneObject> LeftPlane, RightPlane;
  bool animPlayed = false;  // the break-up animation has played

  static void Describe(engine::ClassBuilder<TeslaEnemy>& c);

  void OnCreate() override;
  void Update() override;

  void TeslaActive();
};
