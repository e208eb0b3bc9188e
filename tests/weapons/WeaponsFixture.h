#pragma once
// A fresh launch in the real "Woods" stage with the run started and slow time allowed, plus small
// helpers: frames of 1/60 s, taps through the engine's input, and test objects with colliders.
#include <string>

#include "engine/ComponentTypes.h"
#include "engine/Layers.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/player/PlaneManager.h"
#include "tests/support/StageTest.h"

// Stands in for an enemy or an enemy bullet: counts what it is told.
class WeaponsProbe : public engine::Component {
 public:
  int damageTaken = 0, hits = 0, resets = 0;
  static void Describe(engine::ClassBuilder<WeaponsProbe>& c) {
    c.Op("TakeDamage", &WeaponsProbe::TakeDamage);
    c.Op("ResetBullet", &WeaponsProbe::ResetBullet);
  }
  void TakeDamage(int damage) { damageTaken += damage, ++hits; }
  void ResetBullet() { ++resets; }
};

class WeaponsTest : public StageTest {
 protected:
  void SetUp() override {
    engine::ComponentTypes::Register<WeaponsProbe>("WeaponsProbe");
    StageTest::SetUp();
  }

  // Opens the stage, taps the start circle and waits out the half second without slow time.
  PlaneManager& StartRun() {
    EXPECT_TRUE(engine::Scenes::LoadImmediately("Woods"));
    Step();
    PlaneManager* pm = PlaneManager::Instance();
    EXPECT_NE(pm, nullptr);
    Tap(ScreenOf("StartCircleHolder"));
    StepFor(0.6f);
    EXPECT_EQ(pm->dontSlowTime, SlowTimeBlock::None);
    engine::AudioSource::Events().clear();
    return *pm;
  }

  // Frames until this much more scaled time has passed.
  static void StepFor(double scaledSeconds) {
    const double until = engine::Time::time + scaledSeconds - 1e-6;
    while (engine::Time::time < until) Step();
  }
  // Frames until the scaled clock reads `since + seconds`.
  static void StepUntil(double since, double seconds) {
    while (engine::Time::time < since + seconds - 1e-6) Step();
  }

  static int Played(const std::string& clip) {
    int n = 0;
    for (const auto& e : engine::AudioSource::Events())
      if (e.kind == engine::AudioSource::Event::Played && e.clip == clip) ++n;
    return n;
  }

  // A round trigger at a world position, on a layer, with a probe.
  static engine::SceneObject* MakeTarget(const char* name, const char* layer, const char* tag, engine::Vector3 at,
                                         float radius = 0.5f) {
    engine::SceneObject* o = engine::World::CreateObject(name);
    o->layer = engine::Layers::Index(layer);
    o->tag = tag;
    o->SetPosition(at);
    o->AddComponent<WeaponsProbe>();
    o->AddComponent<engine::CircleCollider2D>()->radius = radius;
    return o;
  }
};
