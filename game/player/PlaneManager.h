#pragma once
// The plane rig of a stage scene. Every frame it reads the pointer and steers the plane inside the
// play area, banks its picture, switches between normal time, slow time (0.1) and pause, handles the
// back key, and runs the three gun timers; late in the frame it drives the camera rig sideways. It
// also starts the run, respawns the plane after a continue, sets up the guns from the upgrade
// levels and starts the special weapons.
//
// The rig's first child holds the plane picture "Zorvik", the muzzles "FirePosition",
// "WingFirePosition" and "SideFirePosition", "PlaneShadow", "Elipse" and "GunsHolder".
#include <string>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Singleton.h"
#include "game/player/PlayStates.h"

namespace engine {
class Camera;
}

class PlaneManager : public engine::Component, public engine::Singleton<PlaneManager> {
 public:
  bool isShooting = false;             // the guns fire while set
  static inline int controlType = 1;   // 1 finger control, 2 parallel control; lasts for the app
  float startX = 0, endX = 0;          // pointer x at the previous and this frame: world units under
  float startY = 0, endY = 0;          // finger control, screen pixels under parallel control
  float offsetX = 0, offsetY = 0;      // this frame's pointer movement; offsetX also banks and pans
  bool gameActive = false;             // the run is going and the pointer steers the plane
  std::string clickedItem;             // interface object under the pointer at the press, "" if none
  std::string releasedItem;            // the same at the release
  float previousEndX = 0;              // endX at the end of the last steering frame; 0 after a release
  float boundLeft = 0, boundRight = 0, boundUp = 0, boundDown = 0;  // play area, re-read every frame
  float cameraMin = 0, cameraMax = 0;  // range of the camera rig's x
  engine::Ref<engine::SceneObject> planeChild;  // the plane picture "Zorvik": banked, blinked, hidden
  float fireRate = 0.425f, fireRateCounter = 0;          // seconds between main-gun shots; since the last
  float wingFireRate = 0.425f, wingFireRateCounter = 0;
  float sideFireRate = 0.425f, sideFireRateCounter = 0;  // not changed by levels
  engine::Ref<engine::SceneObject> firePosition, wingFirePosition, sideFirePosition;  // muzzles
  bool normalTime = true;              // the game runs at normal speed for the player; steering needs it
  bool notControlling = false;         // the plane is respawning
  engine::Ref<engine::SceneObject> bulletPool, wingBulletPool, sideBulletPool;  // absent when not bought
  engine::Ref<engine::SceneObject> bounds;  // "Bounds"
  int bulletIndex = 0, wingBulletIndex = 0, sideBulletIndex = 0;  // pool cursors
  engine::Ref<engine::Camera> guiCamera;    // draws the interface
  SlowTimeBlock dontSlowTime = SlowTimeBlock::None;  // also blocks the back-key pause in play
  engine::Ref<engine::SceneObject> activeWeapon;  // the running special weapon, empty when none runs
  engine::Ref<engine::SceneObject> weaponLaser, weaponTesla, weaponBlades, weaponBomb;  // set in the scene
  float planeBoundsLeft = 0, planeBoundsRight = 0;  // x range of the plane
  engine::Ref<engine::SceneObject> cameraParent;    // the camera rig
  bool menuIsActive = false;                         // the pause screen lies over the game
  static inline bool pressedAndHold = false;         // the pointer is down
  engine::Ref<engine::SceneObject> activeMainGuns, activeWingGuns, activeSideGuns;  // shown gun models
  bool bossTimePart = false;  // a boss introduction runs: touches only speed up its dialog

  static void Describe(engine::ClassBuilder<PlaneManager>& c);
  static void ResetStatics();

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void StartPlaying();
  void CanSlowTime();
  engine::Task NormalTime(float time);
  void NormalTimeAfterWeaponUse();
  void ResetCoordinates();
  void DisablePlayer();
  void EnablePlayer();
  engine::Task MoveAndBlink();
  std::string RaycastFunction(engine::Vector3 pos) const;
  void StartCircleDissapear();
  void ForceGameActive();
  void NormalTime2();
  bool ReturnGameActive() const { return gameActive; }
  bool ReturnNormalTime() const { return normalTime; }
  bool ReturnMenuIsActive() const { return menuIsActive; }
  int ReturnDontSlowTime() const { return int(dontSlowTime); }

  // Guns.
  virtual void DetermineGunsAndArmorLevel();
  void FireBullet();
  void FireWingBullet();
  void FireSideBullet();

  // Special weapons.
  engine::Task TurnOffWeapon(float time);
  void StartLaser();
  void StartTesla();
  void StartBlades();
  void StartBomb();

 protected:
  // The tutorial's rig varies these; the rest of the control is shared.
  virtual void BackKey();
  virtual void Press();
  virtual void Release();
  // Every level's pool and model, so content missing one fails when the stage opens, not at that level.
  virtual void CheckGunContent() const;

 private:
  void ReadBounds();
  void Steer();
  void FiringStep();
  void PointerToCoordinates();  // the pointer's screen position into start/end under parallel control
  void SetPlaneColliderEnabled(bool on);  // the plane's 2D trigger collider
  void StartWeapon(engine::SceneObject* weapon, float runTime, bool stopsGuns, bool playLaunchSound);
};
