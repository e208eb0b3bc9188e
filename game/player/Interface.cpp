/*
 * Starts later stages of a run without a tap and switches the game between paused and running.
 * Starting play is passed on to PlaneManager. The pause toggle takes a time scale of 0 as paused,
 * and keeps PlaneManager's gameActive and the menu animation in step with it.
 */
#include "game/player/Interface.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelGenerator.h"
#include "game/player/PlaneManager.h"

using namespace engine;

void Interface::Describe(ClassBuilder<Interface>& c) {
  c.Field("slowTimeScreen", &Interface::slowTimeScreen);
  c.Field("normalTime", &Interface::normalTime);
  c.Op("StartPlaying", &Interface::StartPlaying);
  c.Op("NormalTime", &Interface::NormalTime);
  c.Op("PauseGame", &Interface::PauseGame);
}

void Interface::Start() {
  // A following stage of a run: no start circle, play begins by itself.
  if (LevelGenerator::currentStage > 1 && !LevelGenerator::checkpoint) {
    if (SceneObject* circle = Object()->FindChild("StartCircleHolder")) circle->SetActive(false);
    Invoke("StartPlaying", 1.5f);
  }
}

void Interface::StartPlaying() {
  if (PlaneManager* pm = PlaneManager::Instance()) pm->StartPlaying();
}

Task Interface::NormalTime() {
  if (normalTime) Time::timeScale = 1;
  co_await NextFrame();
}

void Interface::PauseGame() {
  PlaneManager* pm = PlaneManager::Instance();
  Animation* menu = nullptr;
  if (SceneObject* m = Object()->FindChild("MenuHolder/Menu")) menu = m->GetComponent<Animation>();
  if (Time::timeScale == 0) {
    bool slowTimeShowing = false;
    if (SceneObject* s = slowTimeScreen.get())
      if (auto* sprite = s->GetComponent<SpriteRenderer>()) slowTimeShowing = sprite->color.a != 0;
    // A pause made during slow motion returns to slow motion, told by its screen still being
    // visible; otherwise play goes on at full speed.
    Time::timeScale = slowTimeShowing ? 0.1f : 1;
    if (pm) pm->gameActive = true;
    if (menu) menu->Play("UnPauseGame");
  } else {
    Time::timeScale = 0;
    if (pm) pm->gameActive = false;
    // The control type can change between pauses, so the marker is placed on each one.
    PlaceControlsSelection(PlaneManager::controlType);
    if (menu) menu->Play("PauseGame");
  }
}

void Interface::PlaceControlsSelection(int controlType) {
  SceneObject* marker = Object()->FindChild("MenuHolder/Menu/ControlsSelection");
  if (!marker) return;
  // For other values the marker stays where it was.
  if (controlType == 1) marker->SetLocalPosition({-0.25f, 0, -0.1f});
  else if (controlType == 2) marker->SetLocalPosition({0.25f, 0, -0.1f});
}
