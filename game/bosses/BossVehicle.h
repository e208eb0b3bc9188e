#pragma once
// What the three boss vehicles share. A vehicle is created by the level generator at scene start and
// parked inactive; "GetAvailableTerrainType" tells the generator which terrain kind the fight needs
// under it. When first activated it works out its parts' hit points (stage, variant, the player's
// main-gun level) and the total for the health bar. "AdjustSpeed" (the call) eases the scroll to the
// fight's speed, then asks the generator for its place with "PositionBoss"; "SetCameraOffsetY" (the
// answer) makes it keep its height above the camera, so it stays still on screen. "FireAway" (the
// end of the arrival clip) arms wave 1; the last part of a wave opens the next 0.75 s later; the
// third wave is the main gun, whose death runs the vehicle's destruction and the hand-over to the
// next stage.
//
// The root's first child is the animated holder: its default clip is the arrival, and it holds the
// vehicle's looping movement clip. The variant's part list holds wave 1, then wave 2, then the main gun.
#include <string_view>
#include <vector>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

class PlaneManager;

class BossVehicle : public engine::Component {
 public:
  static constexpr float kSpeedStepPerFrame = 0.2f;  // scroll speed change per frame while easing
  static constexpr float kEaseDelay = 1;             // seconds after the call before the easing starts
  static constexpr float kWaveGap = 0.75f;           // seconds between a wave's last death and the next wave
  static constexpr int kFirstColourStage = 10;       // from this stage on the vehicle is repainted

  using PartList = std::vector<engine::Ref<engine::SceneObject>>;

  int availableTerrainType = -1;  // terrain kind the fight needs under the boss; -1 for none
  float bgMovingSpeed = 4;        // scroll speed of the fight
  int health = 400;               // the boss's total hit points left; the parts lower it
  int bossLevel = 1;              // the variant, 1 to 3
  PartList TurretsLevel1, TurretsLevel2, TurretsLevel3;
  int turretsFirstWave = 0, turretsSecondWave = 0, turretsThirdWave = 1;
  int currentWave = 0;            // parts of the current wave still standing
  int leftWingCount = 0, rightWingCount = 0;  // wave-2 side parts still standing
  int mainGunHealth = 0;          // the main gun's base hit points (every vehicle has one)
  int cameraOffsetY = 0;          // height above the camera centre, copied from the generator
  bool bossCanMove = false;       // true: keeps its height relative to the camera every frame
  engine::Ref<engine::Camera> camera;
  float healthFillRate = 1;
  int healthStart = 0;
  engine::Ref<engine::SceneObject> healthBar;  // "BossHealthBar"
  engine::Ref<engine::Text> healthText;        // "BossHealthBar/HealthBarText"
  int factorX = -20;   // hit points per main-gun upgrade level of the player
  int factorY = 1300;  // hit points added per part
  std::vector<engine::Color> bossColors{{1, 0.89f, 0, 1},      {0.86f, 0.85f, 0.78f, 1}, {0.87f, 0.12f, 0, 1},
                                        {0.9f, 0.71f, 0.4f, 1}, {0.1f, 0.56f, 0.56f, 1},  {0.34f, 0.4f, 0.33f, 1}};

  void OnCreate() override;  // the template's checks
  void Start() override;     // the start computation, on first activation
  // The start computation, once: the parts call it before reading their hit points, whichever
  // component the engine starts first.
  void StartComputation();
  void Update() override;    // following the camera

  void GetAvailableTerrainType();
  void AdjustSpeed();
  void SetCameraOffsetY();
  engine::Task AdjustCameraSpeedForBoss();

  void SetHealthBar();
  virtual void FireAway();
  virtual void EnableSecondWave();
  virtual void EnableThirdWave();
  engine::Task SecondWave();
  engine::Task ThirdWave();

  void DestroyBoss();
  void BossDestroyed();
  void StopBossExplosion();
  void ResetCameraPosition();
  virtual void StartLoadNewStage();

  // The variant's list; empty for a level outside 1 to 3.
  const PartList& Parts() const;

  // A part's hit-point bonus at this stage and main-gun level (the main gun's is half as big again).
  int PartBonus(bool mainGun) const;

 protected:
  BossVehicle() = default;
  BossVehicle(const BossVehicle&) = default;

  struct PartField {
    int* value;
    int weight;  // counted once per side: paired parts weigh 2
    bool mainGun;
  };
  struct WaveSizes {
    int first, second, side;
  };
  virtual std::string_view MovementAnimation() const = 0;
  virtual void StartMovementSound() {}  // at arrival; the plane's comes from its animation instead
  virtual void StopMovementSound() {}
  virtual int PartFields(PartField* out) = 0;  // at most kMaxPartFields
  virtual WaveSizes WaveSizesOf(int level) const = 0;
  virtual bool IsPlane() const { return false; }
  // The scroll has reached the fight's speed: the dialog's hurry ends and steering starts afresh.
  virtual void BackToPlay(PlaneManager& plane);
  virtual void Recolour(engine::Color) {}
  static constexpr int kMaxPartFields = 8;

  // Tints the sprites at these paths (under the root) with c.
  void Tint(const char* const* paths, int count, engine::Color c);

  template <class T>
  static void DescribeVehicle(engine::ClassBuilder<T>& c) {
    c.template Field<int>("availableTerrainType", &T::availableTerrainType);
    c.template Field<float>("bgMovingSpeed", &T::bgMovingSpeed);
    c.template Field<int>("health", &T::health);
    c.template Field<int>("bossLevel", &T::bossLevel);
    c.template Field<PartList>("TurretsLevel1", &T::TurretsLevel1);
    c.template Field<PartList>("TurretsLevel2", &T::TurretsLevel2);
    c.template Field<PartList>("TurretsLevel3", &T::TurretsLevel3);
    c.template Field<int>("turretsFirstWave", &T::turretsFirstWave);
    c.template Field<int>("turretsSecondWave", &T::turretsSecondWave);
    c.template Field<int>("turretsThirdWave", &T::turretsThirdWave);
    c.template Field<int>("currentWave", &T::currentWave);
    c.template Field<int>("leftWingCount", &T::leftWingCount);
    c.template Field<int>("rightWingCount", &T::rightWingCount);
    c.template Field<int>("mainGunHealth", &T::mainGunHealth);
    c.template Field<int>("cameraOffsetY", &T::cameraOffsetY);
    c.template Field<bool>("bossCanMove", &T::bossCanMove);
    c.template Field<float>("healthFillRate", &T::healthFillRate);
    c.template Field<int>("healthStart", &T::healthStart);
    c.template Field<int>("factorX", &T::factorX);
    c.template Field<int>("factorY", &T::factorY);
    c.template Field<std::vector<engine::Color>>("bossColors", &T::bossColors);
    c.Op("GetAvailableTerrainType", static_cast<void (T::*)()>(&T::GetAvailableTerrainType));
    c.Op("AdjustSpeed", static_cast<void (T::*)()>(&T::AdjustSpeed));
    c.Op("SetCameraOffsetY", static_cast<void (T::*)()>(&T::SetCameraOffsetY));
    c.Op("AdjustCameraSpeedForBoss", static_cast<engine::Task (T::*)()>(&T::AdjustCameraSpeedForBoss));
    c.Op("SetHealthBar", static_cast<void (T::*)()>(&T::SetHealthBar));
    c.Op("FireAway", static_cast<void (T::*)()>(&T::FireAway));
    c.Op("EnableSecondWave", static_cast<void (T::*)()>(&T::EnableSecondWave));
    c.Op("EnableThirdWave", static_cast<void (T::*)()>(&T::EnableThirdWave));
    c.Op("DestroyBoss", static_cast<void (T::*)()>(&T::DestroyBoss));
    c.Op("BossDestroyed", static_cast<void (T::*)()>(&T::BossDestroyed));
    c.Op("StopBossExplosion", static_cast<void (T::*)()>(&T::StopBossExplosion));
    c.Op("ResetCameraPosition", static_cast<void (T::*)()>(&T::ResetCameraPosition));
    c.Op("StartLoadNewStage", static_cast<void (T::*)()>(&T::StartLoadNewStage));
  }

  void Arm(int from, int count);  // colliders on and "FireAway" for parts from..from+count-1

 private:
  bool started_ = false;
};
