/*
 * Fits the plane out with one fixed set of guns and changes what a press and a release do during
 * the lesson. Press and Release test their special cases first, from bossTimePart and
 * TutorialEvents::expectingRelease, and otherwise rely on PlaneManager. A tap on the start circle
 * also sets the flag that lets the TutorialEvents clock run.
 */
#include "game/tutorial/Tut_PlaneManager.h"

#include "engine/ComponentTypes.h"

#include "engine/ContentCheck.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/GameManager.h"
#include "game/player/PopUpHandler.h"
#include "game/tutorial/TutorialEvents.h"

using namespace engine;

namespace {
constexpr const char* kMainPool = "TutorialBullets/TutorialBulletPool10";
constexpr const char* kWingPool = "TutorialBullets/TutorialWingBulletPool10";
constexpr const char* kSidePool = "TutorialBullets/TutorialSideBulletPool10";
constexpr const char* kModels[] = {"GunsHolder/MainGuns/Level4", "GunsHolder/WingGuns/Level3", "GunsHolder/SideGuns"};
constexpr const char* kLook = "PlaneReferences/ZorvikArmor3Gameplay";
}  // namespace

void Tut_PlaneManager::Describe(ClassBuilder<Tut_PlaneManager>& c) { c.Inherit<PlaneManager>(); }

// Checks the same constants that DetermineGunsAndArmorLevel loads from, so a pool or model path
// has to be changed in one place only.
void Tut_PlaneManager::CheckGunContent() const {
  for (const char* pool : {kMainPool, kWingPool, kSidePool}) ContentCheck::RequireTemplate("Tut_PlaneManager", pool);
  if (const SceneObject* first = Object()->Child(0))
    for (const char* model : kModels) ContentCheck::RequireChild("Tut_PlaneManager", *first, model);
}

void Tut_PlaneManager::DetermineGunsAndArmorLevel() {
  SceneObject* first = Object()->Child(0);
  auto show = [first](const char* path) -> SceneObject* {
    SceneObject* model = first ? first->FindChild(path) : nullptr;
    if (model) model->SetActive(true);
    return model;
  };
  bulletPool = World::Instantiate(kMainPool);
  wingBulletPool = World::Instantiate(kWingPool);
  sideBulletPool = World::Instantiate(kSidePool);
  activeMainGuns = show(kModels[0]);
  activeWingGuns = show(kModels[1]);
  activeSideGuns = show(kModels[2]);
  // The rates are seconds between shots, so a rate of 0.6 becomes 0.35. Another call would take
  // off a further 0.25.
  fireRate -= kFireRateBonus;
  wingFireRate -= kFireRateBonus;
  // Only the plane's picture: the hit flash keeps its own.
  SceneObject* look = World::Find(kLook);
  auto* from = look ? look->GetComponent<SpriteRenderer>() : nullptr;
  auto* to = planeChild ? planeChild->GetComponent<SpriteRenderer>() : nullptr;
  if (from && to) to->sprite = from->sprite;
}

void Tut_PlaneManager::Press() {
  if (bossTimePart) {
    gameActive = false;
    isShooting = false;
    pressedAndHold = true;
    Time::timeScale = kBossTimeScale;
    // Moves against the time scale: from scale 1, a speed of 10 becomes 2 at scale 5, and the
    // product stays 10.
    if (GameManager* game = GameManager::Instance()) game->speed /= kBossTimeScale;
    SetRingSpeed(kHurriedRingSpeed);
    return;
  }
  // Taken before the base Press, because the test needs gameActive as it was when the finger
  // landed.
  const bool startTap = !gameActive && RaycastFunction(Input::PointerPosition()) == "StartCircleHolder";
  PlaneManager::Press();
  if (!startTap) return;
  if (SceneObject* arrow = World::Find("Arrow")) arrow->SetActive(false);
  TutorialEvents::timeCountStarted = true;  // the gameplay music came with StartPlaying
}

void Tut_PlaneManager::SetRingSpeed(float speed) {
  if (SceneObject* first = Object()->Child(0))
    if (SceneObject* elipse = first->FindChild("Elipse"))
      if (auto* a = elipse->GetComponent<Animation>())
        if (AnimationState* s = a->State(kRingClip)) s->SetSpeed(speed);
}

void Tut_PlaneManager::Release() {
  if (bossTimePart) {
    Time::timeScale = 1;
    return;
  }
  if (TutorialEvents::expectingRelease == TutorialEvents::kAskedToRelease) {
    if (PopUpHandler* popups = PopUpHandler::Instance()) popups->ShowSlowTimeScreen();
    // Keeps the event at second 30 from opening the screen again; ForceClickedYES then lays the
    // forced choice over the screen just opened.
    TutorialEvents::releasedFinger = true;
    if (SceneObject* script = World::Find("Tutorial")) script->SendMessage("ForceClickedYES");
    return;
  }
  PlaneManager::Release();
}
