#pragma once
// The "TestRange" stage opened (the real rig, camera, enemy bullet pool and palette) without starting
// the run, and helpers that put enemies, player damage sources and wave spawners where a test wants.
#include <string>

#include "engine/ComponentTypes.h"
#include "engine/Layers.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/Enemy.h"
#include "game/level/LevelGenerator.h"
#include "game/player/Zorvik.h"
#include "tests/support/StageTest.h"

class EnemyTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    engine::Random::Seed(11);
  }

  static void OpenRange() {
    ASSERT_TRUE(engine::Scenes::LoadImmediately("TestRange"));
    Step();
  }
  static void StepSeconds(float scaled) { Step(int(scaled / kFrame + 0.999f)); }

  static engine::Vector3 CameraPosition() { return engine::Camera::Main()->Object()->Position(); }
  // A point in the view, dx, dy from its centre (in the camera's plane, z 0).
  static engine::Vector3 InView(float dx = 0, float dy = 5) {
    engine::Vector3 c = CameraPosition();
    return {c.x + dx, c.y + dy, 0};
  }

  // A bare enemy under a holder, as in a wave: a round trigger on "EnemyPlane", the children
  // "BulletPool", "EnemyHIT" (the hit overlay) and "Explosion".
  static Enemy* MakeEnemy(engine::Vector3 at, Enemy::EnemyType type = Enemy::EnemyType::AirBasic, int kind = 0,
                          bool hasGun = false) {
    engine::SceneObject* holder = engine::World::CreateObject("Mover");
    holder->SetPosition(at);
    engine::SceneObject* o = engine::World::CreateObject("Body", holder);
    o->SetActive(false);  // fields first, then the set-up runs as it switches on
    o->layer = engine::Layers::Index("EnemyPlane");
    o->tag = "Enemy";
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.8f;
    Enemy* e = o->AddComponent<Enemy>();
    e->TypeOfEnemy = type;
    e->AirBasicReference = Enemy::AirBasic(kind);
    e->AirIntermediateReference = Enemy::AirIntermediate(kind);
    e->AirAdvancedReference = Enemy::AirAdvanced(kind);
    e->GroundAndWaterStaticReference = Enemy::GroundAndWaterStatic(kind);
    e->GroundAndWaterMobileReference = Enemy::GroundAndWaterMobile(kind);
    e->HasGun = hasGun;
    engine::World::CreateObject("BulletPool", o);
    engine::SceneObject* hit = engine::World::CreateObject("EnemyHIT", o);
    auto* overlay = hit->AddComponent<engine::SpriteRenderer>();
    overlay->sprite = "Enemy1Hit";
    overlay->SetEnabled(false);
    engine::World::CreateObject("Explosion", o)->SetActive(false);
    o->AddComponent<engine::SpriteRenderer>()->sprite = "EnemyBlue1";
    o->SetActive(true);
    return e;
  }

  // A player damage source with that tag touching the point at the next physics step.
  static engine::SceneObject* Source(const char* tag, engine::Vector3 at, const char* layer = "PlayerBullet") {
    engine::SceneObject* o = engine::World::CreateObject(std::string(tag) + "Source");
    o->layer = engine::Layers::Index(layer);
    o->tag = tag;
    o->SetPosition(at);
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
    return o;
  }

  static int Count(const char* name) {
    int n = 0;
    for (engine::SceneObject* r : engine::World::Roots()) n += r->name == name && !r->Destroyed();
    return n;
  }
};
