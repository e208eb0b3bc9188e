/*
 * Turns pointer input into the plane's movement, firing, slow motion and special weapons, and runs
 * its respawn. Each frame Update rereads the bounds, handles the back key, takes at most one of
 * press, steer and release, and then runs the firing step; LateUpdate pans the camera rig from the
 * offsets left behind. The flags gameActive, normalTime and isShooting gate these steps, and
 * dontSlowTime decides whether lifting the finger may start slow motion. Delayed sequences change
 * the same flags after a start, a respawn or a weapon's run, so a change to one flow affects the
 * others.
 */
#include "game/player/PlaneManager.h"

#include "engine/ComponentTypes.h"

#include <algorithm>
#include <cmath>

#include "engine/Inspector.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/camera/BoxCollider.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Picking.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "game/audio_text/SoundManager.h"
#include "game/level/LevelGenerator.h"
#include "game/level/MoveBg.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuManager.h"
#include "game/menus/TitleGUI.h"
#include "game/player/GameManager.h"
#include "game/player/Interface.h"
#include "game/player/PopUpHandler.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {

// Play feel, in world units and seconds.
constexpr float kFingerLead = 4.75f;         // the plane flies this far above the finger
constexpr float kFollowRate = 8;             // finger control: share of the way to the target per second
constexpr float kParallelSpan = 45;          // parallel control: a drag over the screen height moves this far
constexpr float kParallelXGain = 0.97f;
constexpr float kBankPerUnit = -45;          // degrees of bank per unit of sideways movement
constexpr float kMaxBank = 35;               // degrees either way
constexpr float kPlaneMargin = 4;            // times the aspect: how far the plane keeps from the side bounds
constexpr float kCameraLead = 5.2f;          // the camera rig pans this much per unit of movement
constexpr float kCameraReturn = -1.5f;       // finger control: a jump of the finger pans the other way
constexpr float kCameraRate = 3;             // share of the way to the goal per second
constexpr float kSlowTimeScale = 0.1f;
constexpr float kSlowTimeBlock = 0.5f;       // seconds after a start or respawn before slow time may begin
constexpr float kPressToNormalTime = 0.01f;  // scaled seconds a press in slow time waits
constexpr float kStartCircleGone = 1.6f;
constexpr float kShopAndCloudsGone = 2;
constexpr float kPickDistance = 35;
// Respawn.
constexpr float kRespawnBelow = 23, kRespawnRise = 15, kRespawnStep = 0.2f;
constexpr int kBlinkFrames = 5;
constexpr float kBlinkSeconds = 3, kUntouchableAfterBlink = 1;
// Special weapons: run times before the end sequence.
constexpr float kBombRun = 1, kBladesExtraRun = 1.5f;
constexpr float kDirectLaserRun = 2, kDirectTeslaRun = 4;
constexpr float kLaserRetract = 0.6f, kGunsBackBeforeOff = 0.25f;

// Blends the four components linearly and scales the result back to unit length. A quaternion and
// its negative are the same rotation, so b is negated when the dot product is below zero. If the
// blend cancels out to zero length, b is returned, which avoids a division by zero.
Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  float s = dot < 0 ? -1.0f : 1.0f;  // the short way round
  Quaternion q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
               a.w + (s * b.w - a.w) * t};
  float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (len == 0) return b;
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

// The last step returns `to` itself and not a computed point, so MoveAndBlink can test arrival
// with ==. From 0 to 0.5 in steps of 0.2 the results are 0.2, 0.4 and then exactly 0.5.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
  Vector3 d = to - from;
  float len = d.Length();
  if (len <= maxStep || len == 0) return to;
  return from + d * (maxStep / len);
}

// Without a main camera the pointer counts as being at the world origin.
Vector3 PointerWorld() {
  Camera* cam = Camera::Main();
  return cam ? cam->ScreenToWorldPoint(Input::PointerPosition()) : Vector3{};
}

SoundManager* Sound() { return SoundManager::Instance(); }

}  // namespace

void PlaneManager::Describe(ClassBuilder<PlaneManager>& c) {
  c.Field("isShooting", &PlaneManager::isShooting);
  c.Field("startX", &PlaneManager::startX);
  c.Field("endX", &PlaneManager::endX);
  c.Field("startY", &PlaneManager::startY);
  c.Field("endY", &PlaneManager::endY);
  c.Field("offsetX", &PlaneManager::offsetX);
  c.Field("offsetY", &PlaneManager::offsetY);
  c.Field("gameActive", &PlaneManager::gameActive);
  c.Field("clickedItem", &PlaneManager::clickedItem);
  c.Field("releasedItem", &PlaneManager::releasedItem);
  c.Field("previousEndX", &PlaneManager::previousEndX);
  c.Field("boundLeft", &PlaneManager::boundLeft);
  c.Field("boundRight", &PlaneManager::boundRight);
  c.Field("boundUp", &PlaneManager::boundUp);
  c.Field("boundDown", &PlaneManager::boundDown);
  c.Field("cameraMin", &PlaneManager::cameraMin);
  c.Field("cameraMax", &PlaneManager::cameraMax);
  c.Field("planeChild", &PlaneManager::planeChild);
  c.Field("fireRate", &PlaneManager::fireRate);
  c.Field("fireRateCounter", &PlaneManager::fireRateCounter);
  c.Field("wingFireRate", &PlaneManager::wingFireRate);
  c.Field("wingFireRateCounter", &PlaneManager::wingFireRateCounter);
  c.Field("sideFireRate", &PlaneManager::sideFireRate);
  c.Field("sideFireRateCounter", &PlaneManager::sideFireRateCounter);
  c.Field("firePosition", &PlaneManager::firePosition);
  c.Field("wingFirePosition", &PlaneManager::wingFirePosition);
  c.Field("sideFirePosition", &PlaneManager::sideFirePosition);
  c.Field("normalTime", &PlaneManager::normalTime);
  c.Field("notControlling", &PlaneManager::notControlling);
  c.Field("bulletPool", &PlaneManager::bulletPool);
  c.Field("wingBulletPool", &PlaneManager::wingBulletPool);
  c.Field("sideBulletPool", &PlaneManager::sideBulletPool);
  c.Field("bounds", &PlaneManager::bounds);
  c.Field("bulletIndex", &PlaneManager::bulletIndex);
  c.Field("wingBulletIndex", &PlaneManager::wingBulletIndex);
  c.Field("sideBulletIndex", &PlaneManager::sideBulletIndex);
  c.Field("guiCamera", &PlaneManager::guiCamera);
  c.Field("dontSlowTime", &PlaneManager::dontSlowTime);
  c.Field("activeWeapon", &PlaneManager::activeWeapon);
  c.Field("weaponLaser", &PlaneManager::weaponLaser);
  c.Field("weaponTesla", &PlaneManager::weaponTesla);
  c.Field("weaponBlades", &PlaneManager::weaponBlades);
  c.Field("weaponBomb", &PlaneManager::weaponBomb);
  c.Field("planeBoundsLeft", &PlaneManager::planeBoundsLeft);
  c.Field("planeBoundsRight", &PlaneManager::planeBoundsRight);
  c.Field("cameraParent", &PlaneManager::cameraParent);
  c.Field("menuIsActive", &PlaneManager::menuIsActive);
  c.Field("activeMainGuns", &PlaneManager::activeMainGuns);
  c.Field("activeWingGuns", &PlaneManager::activeWingGuns);
  c.Field("activeSideGuns", &PlaneManager::activeSideGuns);
  c.Field("bossTimePart", &PlaneManager::bossTimePart);

  // Invoke calls in this class pass names such as "CanSlowTime" that are registered here, so a
  // rename has to change both places.
  c.Op("StartPlaying", &PlaneManager::StartPlaying);
  c.Op("CanSlowTime", &PlaneManager::CanSlowTime);
  c.Op("NormalTime", &PlaneManager::NormalTime);
  c.Op("NormalTimeAfterWeaponUse", &PlaneManager::NormalTimeAfterWeaponUse);
  c.Op("ResetCoordinates", &PlaneManager::ResetCoordinates);
  c.Op("DisablePlayer", &PlaneManager::DisablePlayer);
  c.Op("EnablePlayer", &PlaneManager::EnablePlayer);
  c.Op("MoveAndBlink", &PlaneManager::MoveAndBlink);
  c.Op("StartCircleDissapear", &PlaneManager::StartCircleDissapear);
  c.Op("ForceGameActive", &PlaneManager::ForceGameActive);
  c.Op("NormalTime2", &PlaneManager::NormalTime2);
  c.Op("DetermineGunsAndArmorLevel", &PlaneManager::DetermineGunsAndArmorLevel);
  c.Op("FireBullet", &PlaneManager::FireBullet);
  c.Op("FireWingBullet", &PlaneManager::FireWingBullet);
  c.Op("FireSideBullet", &PlaneManager::FireSideBullet);
  c.Op("TurnOffWeapon", &PlaneManager::TurnOffWeapon);
  c.Op("StartLaser", &PlaneManager::StartLaser);
  c.Op("StartTesla", &PlaneManager::StartTesla);
  c.Op("StartBlades", &PlaneManager::StartBlades);
  c.Op("StartBomb", &PlaneManager::StartBomb);

  Inspector::AddStatics("PlaneManager", [] {
    return nlohmann::json{{"controlType", controlType}, {"pressedAndHold", pressedAndHold}};
  });
}

void PlaneManager::ResetStatics() {
  controlType = 1;
  pressedAndHold = false;
}

// ---- setup ----

void PlaneManager::OnCreate() {
  // Steering banks this object, and a respawn switches its renderer and collider. While it is
  // null, those steps are skipped.
  if (SceneObject* first = Object()->Child(0)) planeChild = first->FindChild("Zorvik");
  CheckGunContent();
}

void PlaneManager::Start() {
  Camera* main = Camera::Main();
  cameraParent = main ? main->Object()->Parent() : nullptr;
  if (SceneObject* g = World::Find("GUICamera")) guiCamera = g->GetComponent<Camera>();
  bounds = World::Find("Bounds");
  // The limits below are worked out from the bounds, so these have to be read first.
  ReadBounds();

  float h = main ? main->orthographicSize : 0, a = main ? main->aspect : 0;
  // h is taken as half the view height, so h * a is half its width, and the view's edge stops at
  // the bound. With a left bound of -30, a size of 20 and an aspect of 0.6, cameraMin is -30 + 12
  // = -18 and planeBoundsLeft is -30 + 2.4 = -27.6. Unlike the bounds, these limits are not worked
  // out again each frame.
  cameraMin = boundLeft + h * a;
  cameraMax = boundRight - h * a;
  planeBoundsLeft = boundLeft + kPlaneMargin * a;
  planeBoundsRight = boundRight - kPlaneMargin * a;

  fireRateCounter = fireRate;  // the main gun fires on the first firing frame
  if (SceneObject* first = Object()->Child(0)) {
    firePosition = first->FindChild("FirePosition");
    wingFirePosition = first->FindChild("WingFirePosition");
    sideFirePosition = first->FindChild("SideFirePosition");
  }
  gameActive = false;
  // Slow motion stays blocked until CanSlowTime runs, half a second after play starts.
  dontSlowTime = SlowTimeBlock::ForNow;
  if (Settings::HasKey("ControlType")) controlType = Settings::GetInt("ControlType");
}

// Two corner markers give all four limits: the upper left one sets left and up, the lower right
// one right and down. If a marker is missing, its pair keeps the last values.
void PlaneManager::ReadBounds() {
  SceneObject* b = bounds.get();
  if (!b) return;
  if (SceneObject* ul = b->FindChild("BoundUpLeft")) {
    Vector3 p = ul->Position();
    boundLeft = p.x;
    boundUp = p.y;
  }
  if (SceneObject* dr = b->FindChild("BoundDownRight")) {
    Vector3 p = dr->Position();
    boundRight = p.x;
    boundDown = p.y;
  }
}

// ---- every frame ----

void PlaneManager::Update() {
  ReadBounds();  // the bounds travel with the view
  BackKey();
  // The press is tested before the hold because it sets startX and startY, from which Steer takes
  // its differences. A hold that may not steer falls through to the release test.
  if (Input::PointerDown()) Press();
  else if (Input::PointerHeld() && gameActive && normalTime) Steer();
  else if (Input::PointerUp()) Release();
  FiringStep();
}

// Sends the back key to whichever popup is showing. Popup types without a case ignore it, and it
// has no effect in boss time or once the boss is destroyed.
void PlaneManager::BackKey() {
  if (!Input::BackReleased() || bossTimePart) return;
  PopUpHandler* popups = PopUpHandler::Instance();
  if (!popups || popups->bossDestroyed) return;
  switch (PopUpHandler::popupType) {
    case PopupType::Playing:
      // A temporary block also stops pausing by this key: just after a start, during a respawn and
      // during a weapon's run.
      if (dontSlowTime != SlowTimeBlock::None) return;
      Time::timeScale = 0;
      menuIsActive = true;
      popups->ShowPauseScreen();
      return;
    case PopupType::SlowTime:
      menuIsActive = true;
      popups->ShowPauseScreen();
      return;
    case PopupType::Pause: popups->ResumeGameFromPause(); return;
    case PopupType::KeepPlaying: popups->ShowGameOverScreen(); return;
    case PopupType::GameOver:
      if (TitleGUI* ads = TitleGUI::Instance()) {
        ads->onLoadPlacement2();
        ads->onPlayPlacement2();
      }
      popups->LoadMainScene();
      return;
    case PopupType::ConfirmationMessage: popups->CloseConfirmationMessagePopup(); return;
    case PopupType::NoVideo: popups->CloseNoVideoAvailablePopUp(); return;
    default: return;
  }
}

// Takes the pointer in screen pixels as both start and end, so the next drag begins with an offset
// of zero. It suits parallel control; finger control keeps the same four fields in world units, so
// the two must not be mixed.
void PlaneManager::PointerToCoordinates() {
  Vector3 p = Input::PointerPosition();
  startX = endX = p.x;
  startY = endY = p.y;
}

void PlaneManager::Press() {
  PopUpHandler* popups = PopUpHandler::Instance();
  // In boss time a press goes to the dialogue and not to the plane. The early return also keeps it
  // from reaching the weapon buttons.
  if (bossTimePart) {
    gameActive = false;
    isShooting = false;
    pressedAndHold = true;
    if (popups) popups->SpeedUpDialog();
    if (controlType != 1) PointerToCoordinates();
    return;
  }

  clickedItem = RaycastFunction(Input::PointerPosition());
  if (gameActive) {
    // During a weapon's run the guns stay as StartWeapon left them; TurnOffWeapon brings them
    // back.
    if (!activeWeapon) isShooting = true;
    notControlling = false;
    Interface* ui = Interface::Instance();
    if (ui && !ui->normalTime) {
      if (!menuIsActive) ui->normalTime = true;
      pressedAndHold = true;
      // At a time scale of 0.1, the wait of 0.01 scaled seconds lasts 0.1 real seconds, so a
      // shorter tap does not end slow motion.
      if (!normalTime && !menuIsActive) StartSequence("NormalTime", NormalTime(kPressToNormalTime));
    }
    if (controlType == 1) {
      Vector3 w = PointerWorld();
      startX = endX = w.x;
      startY = endY = w.y;
    } else {
      PointerToCoordinates();
    }
  }

  // These names are matched outside the gameActive block because the start circle is pressed
  // before play is active. Weapons started here pass false for the launch sound.
  if (clickedItem == "WeaponLaser") {
    StartWeapon(weaponLaser.get(), kDirectLaserRun, true, false);
  } else if (clickedItem == "WeaponTesla") {
    StartWeapon(weaponTesla.get(), kDirectTeslaRun, true, false);
  } else if (clickedItem == "WeaponBlades") {
    StartWeapon(weaponBlades.get(), Zorvik::bladesDuration + kBladesExtraRun, false, false);
  } else if (clickedItem == "WeaponBomb") {
    StartWeapon(weaponBomb.get(), kBombRun, true, false);
  } else if (clickedItem == "StartCircleHolder") {
    if (SoundManager* s = Sound()) s->Stop_CloudsPassing();
    LevelGenerator::checkpoint = false;
    if (SceneObject* circle = World::Find("StartCircleHolder")) {
      // The collider goes at once, while the circle itself stays for 1.6 s so that its animation
      // can play.
      if (auto* box = circle->GetComponent<BoxCollider>()) box->SetEnabled(false);
      if (auto* anim = circle->GetComponent<Animation>()) anim->Play("StartCircleDisappear_Animation");
    }
    if (popups) popups->StartSequence("Resume", popups->Resume());
    Invoke("StartCircleDissapear", kStartCircleGone);
    StartPlaying();
  }
}

void PlaneManager::Steer() {
  SceneObject* rig = Object();
  SceneObject* picture = planeChild.get();
  if (controlType == 1 || controlType == 2) {
    if (controlType == 1) {
      Vector3 w = PointerWorld();
      endX = w.x;
      endY = w.y;
      offsetX = endX - startX;
      offsetY = endY - startY;
      Vector3 target{std::clamp(endX, planeBoundsLeft, planeBoundsRight),
                     std::clamp(endY + kFingerLead, boundDown, boundUp), 0};
      Vector3 p = rig->Position();
      // Moves a share of the remaining distance: a 0.02 s frame covers 8 * 0.02 = 0.16 of it. The
      // cap of 1 takes effect on frames longer than 0.125 s and keeps the plane from overshooting
      // the target.
      rig->SetPosition(p + (target - p) * std::min(1.0f, kFollowRate * Time::deltaTime));
    } else {
      Vector3 s = Input::PointerPosition();
      endX = s.x;
      endY = s.y;
      float screenHeight = float(Screen::height);
      // Dividing by the screen height makes a drag independent of resolution. On a screen 1920
      // pixels high, 192 pixels give 0.1 * 45 = 4.5 units. Both axes use the height, so a sideways
      // drag is not stretched on a narrow screen.
      offsetX = (endX - startX) / screenHeight * kParallelSpan;
      offsetY = (endY - startY) / screenHeight * kParallelSpan;
      Vector3 p = rig->Position();
      rig->SetPosition({std::clamp(p.x + kParallelXGain * offsetX, planeBoundsLeft, planeBoundsRight),
                        std::clamp(p.y + offsetY, boundDown, boundUp), 0});
    }
    if (picture) {
      // A sideways move of 0.5 units asks for -22.5 degrees, and the picture turns half of the way
      // there each frame. With the finger held still the offset is 0, so the same line levels the
      // plane again.
      Quaternion bank = Quaternion::AngleAxis(kBankPerUnit * offsetX, {0, 1, 0});
      picture->SetLocalRotation(Nlerp(picture->LocalRotation(), bank, 0.5f));
      // The angle is taken as 0 to 360, so a bank of -35 degrees reads as 325. Values between 35
      // and 180 are cut to 35, and values between 180 and 325 are raised to 325.
      float e = picture->LocalEulerAngles().y;
      if (e > kMaxBank && e < 180) picture->SetLocalEulerAngles({0, kMaxBank, 0});
      else if (e > 180 && e < 360 - kMaxBank) picture->SetLocalEulerAngles({0, 360 - kMaxBank, 0});
    }
  }
  // This frame's end becomes the next frame's start, so the offsets measure movement per frame and
  // not the distance from the press.
  startX = endX;
  startY = endY;
  previousEndX = endX;
}

void PlaneManager::Release() {
  PopUpHandler* popups = PopUpHandler::Instance();
  if (bossTimePart) {
    if (popups) popups->NormalDialog();
    return;
  }
  releasedItem = RaycastFunction(Input::PointerPosition());
  pressedAndHold = false;
  // While slow motion is blocked, normalTime stays set and lifting the finger leaves time alone.
  // Otherwise the waiting sequence is stopped too, so a wait left from this press cannot act
  // during a later one.
  if (dontSlowTime == SlowTimeBlock::None) {
    normalTime = false;
    StopSequence("NormalTime");
  }
  // A control button counts only if press and release hit the same object. Two misses both give an
  // empty name and so match as well, which lets the picture turn half of the way back to level.
  if (clickedItem == releasedItem) {
    Interface* ui = Interface::Instance();
    if (releasedItem == "ControlsType1") {
      controlType = 1;
      if (ui) ui->PlaceControlsSelection(1);
    } else if (releasedItem == "ControlsType2") {
      controlType = 2;
      if (ui) ui->PlaceControlsSelection(2);
    }
    if (SceneObject* picture = planeChild.get(); picture && picture->LocalEulerAngles().y != 0)
      picture->SetLocalRotation(Nlerp(picture->LocalRotation(), Quaternion::Identity(), 0.5f));
  }
  if (gameActive) {
    previousEndX = startX = endX = startY = endY = 0;
    // Slow motion begins only if the guns are firing, so not when a weapon has stopped them.
    // Clearing the interface's flag lets the next press ask for normal time again, since Press
    // does so only while it is unset.
    if (isShooting && dontSlowTime == SlowTimeBlock::None && !menuIsActive) {
      if (Interface* ui = Interface::Instance()) ui->normalTime = false;
      menuIsActive = false;
      Time::timeScale = kSlowTimeScale;
      if (popups) popups->ShowSlowTimeScreen();
    }
  }
}

// ---- late in the frame: the camera rig follows sideways ----

void PlaneManager::LateUpdate() {
  SceneObject* rig = cameraParent.get();
  if (!rig) return;
  Vector3 p = rig->Position();
  float goal;
  if (offsetX != 0) goal = p.x + kCameraLead * offsetX;
  else if (controlType == 1 && endX - previousEndX != 0) goal = p.x + (endX - previousEndX) / kCameraReturn;
  else return;
  // The goal is relative to the rig, so it moves on with it. An offset of 0.5 puts it 2.6 units
  // away, and a 0.02 s frame covers 0.06 of that, about 0.16 units. The clamp keeps the view
  // inside the side bounds.
  float x = std::clamp(p.x + (goal - p.x) * std::min(1.0f, kCameraRate * Time::deltaTime), cameraMin, cameraMax);
  rig->SetPosition({x, p.y, 0});
}

// ---- play flow ----

void PlaneManager::StartPlaying() {
  if (controlType != 1) PointerToCoordinates();
  if (SoundManager* s = Sound()) s->Play_GameplayMusic();
  gameActive = true;
  MoveBg::canMove = true;
  GameManager::canMove = true;
  if (SceneObject* hangar = World::Find("ShopAndClouds")) {
    if (SceneObject* first = hangar->Child(0))
      if (auto* anim = first->GetComponent<Animation>()) anim->Play();
    World::Destroy(hangar, kShopAndCloudsGone);
  }
  isShooting = true;
  PopUpHandler::popupType = PopupType::Playing;
  Invoke("CanSlowTime", kSlowTimeBlock);
}

// Lifts only the temporary block. UntilNextStage has to outlast the timers that end here.
void PlaneManager::CanSlowTime() {
  if (dontSlowTime == SlowTimeBlock::ForNow) dontSlowTime = SlowTimeBlock::None;
}

Task PlaneManager::NormalTime(float time) {
  co_await WaitSeconds(time);
  // Release clears this flag, so a press that ended during the wait does not bring full speed
  // back.
  if (!pressedAndHold) co_return;
  normalTime = true;
  Time::timeScale = 1;
  if (PopUpHandler* popups = PopUpHandler::Instance()) popups->ShowMenu();
}

// Returns to full speed at once, whether or not the finger is down, unlike NormalTime, which waits
// and then checks.
void PlaneManager::NormalTimeAfterWeaponUse() {
  normalTime = true;
  if (Interface* ui = Interface::Instance()) ui->StartSequence("NormalTime", ui->NormalTime());
  Time::timeScale = 1;
  menuIsActive = false;
  if (PopUpHandler* popups = PopUpHandler::Instance())
    if (MenuManager* menus = popups->menuMngr.get()) menus->ShowMenu(popups->resume.get());
  PopUpHandler::popupType = PopupType::Playing;
}

void PlaneManager::ResetCoordinates() {
  if (controlType != 1) PointerToCoordinates();
}

// Takes the plane out of play: no firing, no steering, no collisions. EnablePlayer brings the
// shadow back at once, but the collider returns only at the end of MoveAndBlink.
void PlaneManager::DisablePlayer() {
  isShooting = false;
  gameActive = false;
  SetPlaneColliderEnabled(false);
  if (SceneObject* first = Object()->Child(0))
    if (SceneObject* shadow = first->FindChild("PlaneShadow"))
      if (auto* r = shadow->GetComponent<Renderer>()) r->SetEnabled(false);
}

void PlaneManager::EnablePlayer() {
  if (SceneObject* first = Object()->Child(0))
    if (SceneObject* shadow = first->FindChild("PlaneShadow"))
      if (auto* r = shadow->GetComponent<Renderer>()) r->SetEnabled(true);
  notControlling = true;
  dontSlowTime = SlowTimeBlock::ForNow;
  StartSequence("MoveAndBlink", MoveAndBlink());
  if (SoundManager* s = Sound()) s->Play_PlaneResurrect();
}

// Brings the plane back in stages: it climbs and blinks for 3 s, then control and guns return, and
// a second later the collider. Without a camera rig or a picture it ends at once, and none of the
// later steps run.
Task PlaneManager::MoveAndBlink() {
  SceneObject* rig = Object();
  SceneObject* camera = cameraParent.get();
  SceneObject* picture = planeChild.get();
  if (!camera || !picture) co_return;
  Vector3 c = camera->Position();
  // The plane starts 23 units below the rig and climbs 15, ending 8 below the rig's position at
  // the start. At 0.2 units a frame this takes about 75 frames.
  rig->SetPosition({c.x, c.y - kRespawnBelow, 0});
  const Vector3 target{rig->Position().x, rig->Position().y + kRespawnRise, 0};

  picture->SetActive(true);
  SceneObject* holder = picture->Parent();
  Ref<SceneObject> elipse = holder ? holder->FindChild("Elipse") : nullptr;
  if (elipse) elipse->SetActive(true);
  if (SceneObject* guns = holder ? holder->FindChild("GunsHolder") : nullptr) guns->SetActive(true);

  Ref<Renderer> planeRenderer = picture->GetComponent<Renderer>();
  // The blink runs over many frames, in which these objects may go away, so it holds references
  // and looks each one up before use.
  const Ref<SceneObject> blinking[] = {elipse, activeMainGuns, activeWingGuns, activeSideGuns};
  auto show = [&](bool on) {
    if (Renderer* r = planeRenderer.get()) r->SetEnabled(on);
    for (const Ref<SceneObject>& o : blinking)
      if (SceneObject* obj = o.get()) obj->SetActive(on);
  };

  int i = 0;
  bool visible = false, arrived = false;
  co_await ForSeconds(kBlinkSeconds, [&](float) {
    Vector3 p = rig->Position();
    // Once `arrived` is set, the climb does not pull the rig back if something else moves it.
    if (!(p == target) && !arrived) {
      p = MoveTowards(p, target, kRespawnStep);  // per frame: the climb back is not slowed by slow time
      rig->SetPosition(p);
      if (p == target) arrived = true;
    }
    show(visible);
    // The count starts at 0, so the first change comes on the sixth frame. After it the count goes
    // on from 1, so later changes come every five frames.
    if (i == kBlinkFrames) {
      i = 0;
      visible = !visible;
    }
    ++i;
  });

  // The blink can end in a hidden phase, so everything is shown once more before control returns.
  show(true);
  notControlling = false;
  menuIsActive = false;
  isShooting = true;
  gameActive = true;
  Invoke("CanSlowTime", kSlowTimeBlock);
  normalTime = true;
  if (controlType != 1) PointerToCoordinates();
  co_await WaitSeconds(kUntouchableAfterBlink);
  SetPlaneColliderEnabled(true);
}

// Gives the name of the GUI object under a screen position. A miss and a missing GUI camera both
// give an empty string, which matches none of the button names.
std::string PlaneManager::RaycastFunction(Vector3 pos) const {
  Camera* cam = guiCamera.get();
  if (!cam) return {};
  SceneObject* hit = Picking::ObjectAt(*cam, pos, kPickDistance);
  return hit ? hit->name : std::string();
}

void PlaneManager::StartCircleDissapear() {
  if (SceneObject* circle = World::Find("StartCircleHolder")) circle->SetActive(false);
}

// Sets the flags that Steer needs but leaves the time scale and the popups as they are.
void PlaneManager::ForceGameActive() {
  gameActive = true;
  normalTime = true;
  menuIsActive = false;
}

void PlaneManager::NormalTime2() { normalTime = true; }

void PlaneManager::SetPlaneColliderEnabled(bool on) {
  if (SceneObject* picture = planeChild.get())
    if (auto* collider = picture->GetComponent<Collider2D>()) collider->SetEnabled(on);
}


// Unlike the weapon buttons in Press, these four starts play the launch sound. The laser and the
// tesla also take their run time from Zorvik here, in place of the fixed 2 and 4 seconds.
void PlaneManager::StartLaser() {
  StartWeapon(weaponLaser.get(), Zorvik::laserDuration, true, true);
}
void PlaneManager::StartTesla() {
  StartWeapon(weaponTesla.get(), Zorvik::teslaDuration, true, true);
}
// The blades leave the guns firing, and their run lasts 1.5 s longer than the duration held by
// Zorvik.
void PlaneManager::StartBlades() {
  StartWeapon(weaponBlades.get(), Zorvik::bladesDuration + kBladesExtraRun, false, true);
}
void PlaneManager::StartBomb() { StartWeapon(weaponBomb.get(), kBombRun, true, true); }

// Common path for all weapon starts: it blocks slow motion, makes the weapon the active one,
// switches it on and schedules its end. A null weapon changes nothing.
void PlaneManager::StartWeapon(SceneObject* weapon, float runTime, bool stopsGuns, bool playLaunchSound) {
  if (!weapon) return;
  const bool isBomb = weapon == weaponBomb.get(), isBlades = weapon == weaponBlades.get();
  // After a boss died the block stays until the next stage.
  if (dontSlowTime != SlowTimeBlock::UntilNextStage) dontSlowTime = SlowTimeBlock::ForNow;
  activeWeapon = weapon;
  if (stopsGuns) isShooting = false;
  // The bomb is moved before it is switched on, so it does not show up at its former place.
  if (isBomb) weapon->SetPosition(Object()->Position());
  weapon->SetActive(true);
  if (isBlades) weapon->SendMessage("Activate");
  if (SoundManager* s = Sound(); s && playLaunchSound) {
    if (weapon == weaponLaser.get()) s->Play_LaunchLaser();
    else if (weapon == weaponTesla.get()) s->Play_LaunchTesla();
    else if (isBlades) s->Play_LaunchBlades();
    else if (isBomb) s->Play_LaunchBomb();
  }
  // activeWeapon has to be set by now, because TurnOffWeapon reads it after its wait to learn what
  // to end.
  StartSequence("TurnOffWeapon", TurnOffWeapon(runTime));
  if (isBomb)
    if (Camera* main = Camera::Main())
      if (auto* shake = main->Object()->GetComponent<Animation>()) shake->Play();
}

// Ends the active weapon once its run time is over. The guns come back a quarter of a second
// before the weapon goes off, and a laser first draws back for 0.6 s. A laser started by its
// button thus lasts 2 + 0.6 + 0.25 = 2.85 s.
Task PlaneManager::TurnOffWeapon(float time) {
  co_await WaitSeconds(time);
  SceneObject* weapon = activeWeapon.get();
  if (!weapon) co_return;
  if (weapon->name.find("Laser") != std::string::npos) {
    // The beam draws back: its launch clip played backwards from the end.
    Ref<Animation> beam = weapon->Child(0) ? weapon->Child(0)->GetComponent<Animation>() : nullptr;
    if (AnimationState* s = beam ? beam->State("LaserLaunch") : nullptr) {
      s->SetNormalizedTime(1);
      s->SetSpeed(-1);
      beam->Play("LaserLaunch");
    }
    co_await WaitSeconds(kLaserRetract);
    // The state is looked up again because the beam may have gone during the wait. Time and speed
    // are put back so that the next launch plays forwards from the start.
    if (AnimationState* s = beam ? beam->State("LaserLaunch") : nullptr) {
      s->SetNormalizedTime(0);
      s->SetSpeed(1);
    }
  }
  // If health fell below 1 during the run, the guns stay off.
  if (Zorvik::health >= 1) isShooting = true;
  co_await WaitSeconds(kGunsBackBeforeOff);
  // A weapon started meanwhile replaced the running one; this end ends the newer one.
  if (SceneObject* running = activeWeapon.get(); running && running->ActiveSelf()) running->SetActive(false);
  activeWeapon = nullptr;
  // A block that holds until the next stage is left in place, as in CanSlowTime.
  if (dontSlowTime == SlowTimeBlock::ForNow) dontSlowTime = SlowTimeBlock::None;
}
