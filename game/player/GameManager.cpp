#include "game/player/GameManager.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"

using namespace engine;

void GameManager::Describe(ClassBuilder<GameManager>& c) {
  c.Field("speed", &GameManager::speed);
  c.Field("bossTime", &GameManager::bossTime);
}

void GameManager::ResetStatics() { canMove = false; }

void GameManager::OnCreate() {
  // The flag is left over from the last stage scene; play starts it again.
  canMove = false;
  Input::multiTouchEnabled = false;
}

void GameManager::LateUpdate() {
  if (!canMove) return;
  SceneObject* o = Object();
  o->Translate(o->Rotation() * Vector3{0, speed * Time::deltaTime, 0});
}
