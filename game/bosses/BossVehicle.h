#pragma once
// What the three boss vehicles share: the answers to the level generator's messages and the arrival.
// A vehicle is created by the generator at scene start and parked inactive; "GetAvailableTerrainType"
// tells the generator which terrain kind the fight needs under it; "AdjustSpeed" (when the boss is
// called) eases the scroll to the fight's speed, then asks the generator for its place with
// "PositionBoss"; "SetCameraOffsetY" (the generator's answer) makes it keep its height above the
// camera from then on, so it stays still on screen while the world scrolls.
//
// The root's first child is the animated holder: its default clip is the arrival, and it holds the
// vehicle's looping movement clip.
#include <string_view>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Camera;
}  // namespace engine

class BossVehicle : public engine::Component {
 public:
  static constexpr float kSpeedStepPerFrame = 0.2f;  // scroll speed change per frame while easing
  static constexpr float kEaseDelay = 1;             // seconds after the call before the easing starts

  int availableTerrainType = -1;  // terrain kind the fight needs under the boss; -1 for none
  float bgMovingSpeed = 4;        // scroll speed of the fight
  int health = 400;
  int bossLevel = 1;              // the variant, 1 to 3
  int cameraOffsetY = 0;          // height above the camera centre, copied from the generator
  bool bossCanMove = false;       // true: keeps its height relative to the camera every frame
  engine::Ref<engine::Camera> camera;

  void Start() override;
  void Update() override;  // following the camera

  void GetAvailableTerrainType();
  void AdjustSpeed();
  void SetCameraOffsetY();
  engine::Task AdjustCameraSpeedForBoss();

 protected:
  BossVehicle() = default;
  BossVehicle(const BossVehicle&) = default;

  virtual std::string_view MovementAnimation() const = 0;
  virtual void StartMovementSound() {}  // at arrival; the plane's comes from its animation instead

  template <class T>
  static void DescribeVehicle(engine::ClassBuilder<T>& c) {
    c.template Field<int>("availableTerrainType", &T::availableTerrainType);
    c.template Field<float>("bgMovingSpeed", &T::bgMovingSpeed);
    c.template Field<int>("health", &T::health);
    c.template Field<int>("bossLevel", &T::bossLevel);
    c.template Field<int>("cameraOffsetY", &T::cameraOffsetY);
    c.template Field<bool>("bossCanMove", &T::bossCanMove);
    c.Op("GetAvailableTerrainType", static_cast<void (T::*)()>(&T::GetAvailableTerrainType));
    c.Op("AdjustSpeed", static_cast<void (T::*)()>(&T::AdjustSpeed));
    c.Op("SetCameraOffsetY", static_cast<void (T::*)()>(&T::SetCameraOffsetY));
    c.Op("AdjustCameraSpeedForBoss", static_cast<engine::Task (T::*)()>(&T::AdjustCameraSpeedForBoss));
  }
};
