#pragma once
// A fresh launch that opens the "TestRange" stage (the real stage rig, interface and pop-ups) without
// starting the run, so nothing scrolls into the plane by itself; hazards, stars and power-ups are put
// onto the plane by the tests.
#include <string>

#include "engine/ComponentTypes.h"
#include "engine/Layers.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Image.h"
#include "game/level/Enemy.h"
#include "game/level/EnemyDamage.h"
#include "game/player/PlaneRecords.h"
#include "game/player/Zorvik.h"
#include "tests/support/StageTest.h"

// Stands in for a pooled enemy bullet: counts the "ResetBullet" messages that send it back.
class ResetProbe : public engine::Component {
 public:
  int resets = 0;
  static void Describe(engine::ClassBuilder<ResetProbe>& c) { c.Op("ResetBullet", &ResetProbe::ResetBullet); }
  void ResetBullet() { ++resets; }
};

class PlaneTest : public StageTest {
 protected:

  // Opens the range with these upgrade levels saved (a first launch when none are given) and runs its
  // first frame.
  static Zorvik& OpenRange(const PlaneRecords::Sarma* levels = nullptr) {
    if (levels) {
      PlaneRecords::WriteSarma(*levels);
      PlaneRecords::WriteUzengije({});
    }
    EXPECT_TRUE(engine::Scenes::LoadImmediately("TestRange"));
    Step();
    Zorvik* z = Zorvik::Instance();
    EXPECT_NE(z, nullptr);
    return *z;
  }
  static PlaneRecords::Sarma WithArmor(int armorLvl) {
    PlaneRecords::Sarma s;
    s.armorLvl = armorLvl;
    return s;
  }

  static void StepSeconds(float scaled) { Step(int(scaled / kFrame + 0.999f)); }

  static engine::Vector3 PlanePosition() { return Zorvik::Instance()->Object()->Position(); }

  // A round trigger on a layer, with a tag, offset from the plane; it touches at the next physics step.
  static engine::SceneObject* Spawn(const char* name, const char* layer, const char* tag,
                                    engine::Vector3 offset = {}, float radius = 0.4f) {
    engine::SceneObject* o = engine::World::CreateObject(name);
    o->layer = engine::Layers::Index(layer);
    o->tag = tag;
    o->SetPosition(PlanePosition() + offset);
    o->AddComponent<engine::CircleCollider2D>()->radius = radius;
    return o;
  }
  static engine::SceneObject* Projectile(const char* name, const char* tag, int damage) {
    engine::SceneObject* o = Spawn(name, "EnemyBullet", tag);
    o->AddComponent<EnemyDamage>()->damage = damage;
    return o;
  }
  static engine::SceneObject* EnemyPlane(int hitPoints) {
    engine::SceneObject* o = Spawn("GoblinPlane", "EnemyPlane", "Untagged");
    o->AddComponent<Enemy>()->health = hitPoints;
    return o;
  }
  // A copy of a stored template on the plane ("Collectables/PowerUp_Shield", "StarHolder").
  static engine::SceneObject* Drop(const char* templatePath, engine::Vector3 offset = {}) {
    return engine::World::Instantiate(templatePath, PlanePosition() + offset, engine::Quaternion::Identity());
  }
  // Collects a power-up: it is dropped on the plane and picked up in the next frame.
  static void Collect(const char* kind) {
    Drop((std::string("Collectables/PowerUp_") + kind).c_str());
    Step(2);
  }

  static float Fill(const char* bar) {
    engine::SceneObject* o = engine::World::Find(bar);
    auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
    return image ? image->fillAmount : -1;
  }
  static std::string StateOf(const char* name) {
    engine::SceneObject* o = engine::World::Find(name);
    auto* a = o ? o->GetComponent<engine::Animator>() : nullptr;
    return a ? a->CurrentStateName() : "(none)";
  }
  // The wear pictures that show, as a string of nine 0/1 flags ("110000000").
  static std::string Wear(const Zorvik& z) {
    std::string flags;
    engine::SceneObject* holder = z.damagedPlaneHolder.get();
    for (int i = 0; holder && i < holder->ChildCount(); ++i) flags += holder->Child(i)->ActiveSelf() ? '1' : '0';
    return flags;
  }
};
