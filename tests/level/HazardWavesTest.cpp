// The hazards in play: the waves whose kind names a hazard carry it, a rocket is let go by its
// carrier and hurts the plane, a turning gun's shot hurts it, and on the HazardRange stage each
// hazard, met alone, costs the plane health.
#include "HazardFixture.h"

#include <map>

#include "engine/Content.h"
#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "game/level/AirLavirint.h"
#include "game/level/EnemyBullet.h"
#include "game/level/EnemySpawn.h"
#include "game/level/FireBallPosition.h"
#include "game/level/FireEvent.h"
#include "game/level/Homming.h"
#include "game/level/ParticleFollow.h"
#include "game/level/TargetPlane.h"
#include "game/level/TeslaEnemy.h"
#include "game/level/TeslaEnemy1.h"

using namespace engine;

namespace {

class HazardWavesTest : public HazardTest {};

template <class T>
bool Carries(const char* path) {
  return Content::Template(path).GetComponentInChildren<T>(true) != nullptr;
}

TEST_F(HazardWavesTest, TheWavesWhoseKindNamesAHazardCarryIt) {
  struct Case {
    const char* wave;
    bool (*carries)(const char*);
    const char* what;
  } cases[] = {
      {"EnemyWaves/Basic/EnemyWaveBasic17", &Carries<FireBallPosition>, "fireball lanes"},
      {"EnemyWaves/Intermediate/EnemyWaveIntermediate1", &Carries<FireBallPosition>, "fireball lanes"},
      {"EnemyWaves/Basic/EnemyWaveBasic19", &Carries<Homming>, "homing rockets"},
      {"EnemyWaves/Basic/EnemyWaveBasic23", &Carries<Homming>, "jet pack rockets"},
      {"EnemyWaves/Intermediate/EnemyWaveIntermediate11", &Carries<Homming>, "homing rockets"},
      {"EnemyWaves/Intermediate/EnemyWaveIntermediate13", &Carries<Homming>, "the helicopter's rockets"},
      {"EnemyWaves/Intermediate/EnemyWaveIntermediate21", &Carries<Homming>, "jet pack rockets"},
      {"EnemyWaves/Advanced/EnemyWaveAdvanced5", &Carries<TargetPlane>, "turning guns"},
      {"EnemyWaves/Advanced/EnemyWaveAdvanced5", &Carries<FireEvent>, "guns firing their own pool"},
      {"EnemyWaves/Intermediate/EnemyWaveIntermediate6", &Carries<TargetPlane>, "turning guns"},
      {"EnemyWaves/Basic/EnemyWaveBasic22", &Carries<TeslaEnemy>, "tesla heads"},
      {"EnemyWaves/Intermediate/EnemyWaveIntermediate19", &Carries<TeslaEnemy>, "tesla heads"},
      {"EnemyWaves/Advanced/EnemyWaveAdvanced1", &Carries<TeslaEnemy1>, "tesla planes"},
      {"EnemyWaves/Intermediate/EnemyWaveIntermediate3", &Carries<AirLavirint>, "the labyrinth"},
      {"EnemyWaves/Intermediate/EnemyWaveIntermediate4", &Carries<ParticleFollow>, "thunder streams"},
      {"EnemyWaves/Intermediate/EnemyWaveIntermediate4", &Carries<ParticleFollowPublicTarget>, "the closing stream"},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.carries(c.wave)) << c.wave << " should carry " << c.what;
  EXPECT_FALSE(Carries<Homming>("EnemyWaves/Basic/EnemyWaveBasic1")) << "a plain wave carries no hazard";
}

TEST_F(HazardWavesTest, ACarrierLetsItsRocketGoWhichHomesOnThePlaneAndHurtsIt) {
  Zorvik::health = Zorvik::healthStart = 100000;
  SceneObject* wave = World::Instantiate("EnemyWaves/Basic/EnemyWaveBasic19", InView(0, 18), Quaternion::Identity());
  SceneObject* mover = wave->Child(0)->Child(0);
  SceneObject* rocket = mover->FindBelow("HommingMissile");
  ASSERT_NE(rocket, nullptr);
  EXPECT_FALSE(rocket->ActiveSelf()) << "carried until its goblin lets it go";
  const float release = mover->GetComponent<Animation>()->ClipLength() * 0.35f;
  StepSeconds(release + 0.1f);
  ASSERT_TRUE(rocket->ActiveSelf());
  EXPECT_EQ(rocket->Parent(), nullptr) << "let go: it flies on by itself";
  auto* homing = rocket->GetComponent<Homming>();
  EXPECT_EQ(homing->Target.get(), World::Find(Homming::kTargetName)) << "it steers for the plane's gameplay holder";
  EXPECT_TRUE(homing->IsRunningSequence("AutoDestruct")) << "its launch clip started the self-destruct";
  // Put it just above the plane, nose down: it hits.
  rocket->SetPosition(PlanePosition() + Vector3{0, 1.5f, 0});
  const int before = Zorvik::health;
  for (int f = 0; f < 20 && Zorvik::health == before; ++f) Step();  // its death clip removes it after 0.45 s
  EXPECT_LT(Zorvik::health, before) << "the rocket hurt the plane";
  ASSERT_TRUE(Ref<Homming>(homing)) << "still exploding";
  EXPECT_FALSE(homing->Enabled()) << "it stopped steering on the plane";
  EXPECT_FALSE(homing->IsRunningSequence("AutoDestruct")) << "and will not blow up a second time";
}

TEST_F(HazardWavesTest, ATurningGunsShotHurtsThePlaneAndGoesBackToItsPool) {
  Zorvik::health = Zorvik::healthStart = 100000;
  SceneObject* wave = World::Instantiate("EnemyWaves/Advanced/EnemyWaveAdvanced5", InView(0, 18), Quaternion::Identity());
  SceneObject* body = wave->Child(0)->Child(0)->Child(0);
  SceneObject* gun = body->FindChild("Gun");
  ASSERT_NE(gun, nullptr);
  // The goblin waits above the plane; its gun fires by its clip's event.
  wave->GetComponent<EnemySpawn>()->SetEnabled(false);  // the wave does not ride or release
  body->Parent()->GetComponent<Animation>()->Stop();
  body->SetPosition(PlanePosition() + Vector3{0, 6, 0});
  const int before = Zorvik::health;
  bool hit = false;
  for (int f = 0; f < 60 * 4 && !hit; ++f) {
    Step();
    hit = Zorvik::health < before;
  }
  EXPECT_TRUE(hit) << "an aimed shot from straight above reaches the plane";
  int free = 0;
  for (SceneObject* b : body->FindChild("BulletPool")->Children()) free += b->GetComponent<EnemyBullet>()->available;
  EXPECT_EQ(free, body->FindChild("BulletPool")->ChildCount()) << "the shot that hit is back in its pool";
}

// The real game on the range: tap to start, hold the finger in the middle, fly on. Every hazard is
// met alone, as the view reaches its station; those in the plane's way must cost it health.
TEST_F(HazardWavesTest, OnTheRangeEachHazardInThePlanesWayCostsItHealth) {
  ASSERT_TRUE(Scenes::LoadImmediately("HazardRange"));
  Step();
  Tap(ScreenOf("StartCircleHolder"));
  Press({270, 300});
  Zorvik::health = Zorvik::healthStart = 100000;
  SceneObject* hazards = World::Find("Hazards");
  ASSERT_NE(hazards, nullptr);
  std::map<std::string, int> cost;
  for (int f = 0; f < 60 * 90; ++f) {
    const int before = Zorvik::health;
    Input::BeginFrame();
    Input::SetPointerPosition({270, 300});
    World::Step(kFrame);
    if (Zorvik::health >= before) continue;
    // Charged to the station whose hazard is on.
    for (SceneObject* station : hazards->Children())
      if (SceneObject* h = station->FindChild("Arm/Hazard"); h && h->ActiveInHierarchy())
        cost[station->name] += before - Zorvik::health;
  }
  for (const char* station : {"RocketsStation", "TeslaHeadsStation", "TeslaPlanesStation", "LabyrinthStation",
                              "ThunderStation", "MissileStation", "OPStation"})
    EXPECT_GT(cost[station], 0) << station;
  EXPECT_EQ(Zorvik::numberOfKills, 0) << "the plane flew the whole range";
}

}  // namespace
