/*
 * Steps particle systems at 60 frames a second and checks counts, positions and remaining life,
 * both for a manual burst and for steady emission.
 */
#include "engine/ComponentTypes.h"
#include "engine/render/ParticleSystem.h"
#include "tests/records/RecordsFixture.h"

using namespace engine;

using ParticleSystemTest = RecordsTest;

TEST_F(ParticleSystemTest, ParticlesFlyForTheirLifetimeOfScaledTime) {
  SceneObject* o = World::CreateObject("ArmorParticles");
  auto* ps = o->AddComponent<ParticleSystem>();  // plays on creation
  // Automatic emission would add to the four particles counted below; Emit still works on a
  // stopped system.
  ps->Stop();
  ps->startLifetime = 0.5f;
  ps->startSpeed = 6;
  ps->Emit(4);
  Frames(15);  // 0.25 s: half their life, 1.5 units up
  ASSERT_EQ(ps->ParticleCount(), 4);
  EXPECT_NEAR(ps->Particles()[0].position.y, 1.5f, 1e-3f);
  EXPECT_NEAR(ps->Particles()[0].remainingLifetime, 0.25f, 1e-3f);
  Time::timeScale = 0;
  Frames(60);
  EXPECT_EQ(ps->ParticleCount(), 4);  // paused: nothing ages
  Time::timeScale = 1;
  // With the 15 earlier frames this makes 31, or about 0.517 s, just past the 0.5 s lifetime.
  Frames(16);
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, EmissionFollowsTheRateUntilStoppedAndNeverPassesTheCap) {
  auto* ps = World::CreateObject("Stream")->AddComponent<ParticleSystem>();
  ps->emissionRate = 30;
  ps->startLifetime = 10;
  ps->maxParticles = 20;
  Frames(30);  // half a second: 15 particles
  EXPECT_EQ(ps->ParticleCount(), 15);
  // The rate alone would give 45 particles by now, and none has reached its 10 s lifetime, so the
  // cap is what holds the count at 20.
  Frames(60);
  EXPECT_EQ(ps->ParticleCount(), 20);
  ps->Stop();
  ps->Clear();
  Frames(10);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}
