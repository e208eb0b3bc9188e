// The ship's and the tank's parts on template copies of their own: shot and beam damage by kind,
// the main guns' attacks by variant, the waves with their sides and the cannon, the cannon's sweep
// and its beam clock, a laser gun killed with its beam out, the repaint, and the wreck.
#include "engine/animation/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossStars.h"
#include "game/bosses/BossTank.h"
#include "game/bosses/BossTurret.h"
#include "game/bosses/BottomTurret.h"
#include "game/bosses/BottomTurretTank.h"
#include "game/bosses/MiddleTurret.h"
#include "game/bosses/MiddleTurretTank.h"
#include "game/bosses/TopTurret.h"
#include "game/bosses/TopTurretTank.h"
#include "game/bosses/SideLaserGun.h"
#include "game/bosses/CannonTank.h"
#include "game/bosses/FireLaserEvent.h"
#include "game/bosses/MainGun.h"
#include "game/bosses/MainGunFireEvent.h"
#include "game/bosses/ShipTurretBullet.h"
#include "game/level/EnemyDamage.h"
#include "tests/bosses/BossFixture.h"

using namespace engine;

namespace {

class ShipTankPartsTest : public BossFightTest {
 protected:
  // The ship ("Ship") or tank ("Tank") of that variant at `stage`, copied and activated. With
  // `inStage` it sits in a loaded stage scene (the player, the scroll and the level generator).
  BossVehicle& Make(const char* kind, int variant, int stage, bool inStage = false) {
    LevelGenerator::currentStage = stage;
    Zorvik::mainGunLvl = 0;
    Zorvik::health = 100;  // the main gun cannot die while the plane is down
    if (inStage) {
      EXPECT_TRUE(Scenes::LoadImmediately("Woods"));
      Step();
    } else {
      World::CreateObject("BossStars")->AddComponent<BossStars>();
    }
    SceneObject* o = World::Instantiate(std::string("Boss/Boss") + kind + "HOLDER" + std::to_string(variant),
                                        {0, 0, -20}, Quaternion::Identity());
    Step();
    return *o->GetComponent<BossVehicle>();
  }
  static BossPart& Part(const BossVehicle& boss, int entry) {
    return *boss.Parts()[size_t(entry)]->GetComponent<BossPart>();
  }
  template <class T>
  static T* Find(const BossVehicle& boss) {
    for (const auto& p : boss.Parts())
      if (auto* t = p->GetComponent<T>()) return t;
    return nullptr;
  }
  static int Count(const char* name) {
    int n = 0;
    for (SceneObject* r : World::Roots())
      if (r->name == name && !r->Destroyed()) ++n;
    return n;
  }
  static int BeamDamage(const BossLaserGun& gun) {
    return gun.laserEvent->Laser->Child(0)->GetComponent<EnemyDamage>()->damage;
  }
};

// Stage 3: the bottom, middle and top turrets' shots deal 40, 50, 60 on both vehicles, and every
// beam deals 100. A fired shot carries its turret's damage.
TEST_F(ShipTankPartsTest, StageThreeShotsDealTheirKindsDamageAndEveryBeamAHundred) {
  auto shot = [](const BossTurret* t) {
    if (dynamic_cast<const BottomTurret*>(t) || dynamic_cast<const BottomTurretTank*>(t)) return 40;
    if (dynamic_cast<const MiddleTurret*>(t) || dynamic_cast<const MiddleTurretTank*>(t)) return 50;
    if (dynamic_cast<const TopTurret*>(t) || dynamic_cast<const TopTurretTank*>(t)) return 60;
    return -1;
  };
  for (const char* kind : {"Ship", "Tank"}) {
    SCOPED_TRACE(kind);
    FreshLaunch();
    BossVehicle& boss = Make(kind, 3, 3);
    int turrets = 0, lasers = 0;
    for (const auto& entry : boss.Parts()) {
      if (auto* t = entry->GetComponent<BossTurret>()) {
        EXPECT_EQ(t->damage, shot(t)) << entry->name;
        ++turrets;
      } else if (auto* l = entry->GetComponent<BossLaserGun>()) {
        EXPECT_EQ(l->damage, 100) << entry->name;
        EXPECT_EQ(BeamDamage(*l), 100) << entry->name;
        ++lasers;
      }
    }
    EXPECT_EQ(turrets, 6) << "two of each kind";
    EXPECT_EQ(lasers, 3);
    BossTurret* top = Find<TopTurret>(boss);
    if (!top) top = Find<TopTurretTank>(boss);
    ASSERT_NE(top, nullptr);
    top->FireBullet();
    SceneObject* copy = nullptr;
    for (SceneObject* r : World::Roots())
      if (r->GetComponent<SmallWingTurretBullet>() && !r->Destroyed()) copy = r;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<EnemyDamage>()->damage, 60) << "the copy carries the top turret's damage";
  }
}

// The ship fires one regular shot an attack per level before wave 3 (0.5 s apart), one once armed,
// on a slower wave-3 rhythm than the plane; the tank's gun keeps one shot and the plane's rhythm.
// Both hit for 10 per stage plus 70.
TEST_F(ShipTankPartsTest, MainGunsFireTheirShotsPerAttackByVariantBeforeAndAfterTheThirdWave) {
  struct Case {
    const char* kind;
    int variant, before;
    float interval;
  } cases[] = {{"Ship", 1, 1, 4}, {"Ship", 2, 2, 3.5f}, {"Ship", 3, 3, 3},
               {"Tank", 1, 1, 5}, {"Tank", 2, 1, 3.5f}, {"Tank", 3, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + std::to_string(c.variant));
    FreshLaunch();
    BossVehicle& boss = Make(c.kind, c.variant, 5);
    auto* gun = boss.Parts().back()->GetComponent<MainGun>();
    ASSERT_NE(gun, nullptr);
    MainGunFireEvent* e = gun->fireEvent.get();
    EXPECT_EQ(gun->regularDamage, 120);
    EXPECT_EQ(e->numberOfAttacks, c.before);
    // One attack asked for at a moment when the gun's own timers fire nothing.
    auto shotsOfOneAttack = [&] {
      int shots = 0;
      const SceneObject* last = e->gunRegular.get();
      e->dontFire = false;
      e->Fire();
      for (int f = 0; f < 72; ++f) {
        if (e->gunRegular.get() != last) ++shots, last = e->gunRegular.get();
        Step();
      }
      return shots;
    };
    EXPECT_EQ(shotsOfOneAttack(), c.before) << "before wave 3";
    gun->FireAway();
    EXPECT_FLOAT_EQ(gun->fireInterval, c.interval);
    EXPECT_EQ(e->numberOfAttacks, 1);
    Step(60 * 2.1);  // the gun comes out (its clip fires once) and its first wave-3 call only clears the way
    EXPECT_EQ(shotsOfOneAttack(), 1) << "in wave 3";
  }
}

// Ship variant 2 and tank variant 3: wave 1 in list order, wave 2 0.75 s after its last death (the ship's
// laser gun behind its door only once the door opens 2 s after arming), the sides counted down to
// 0 with their wings turned to the damaged look, and the total paid down to the main gun's share.
TEST_F(ShipTankPartsTest, WavesOpenInTurnTheSidesFallAndTheBarEmptiesWithTheMainGun) {
  struct Case {
    const char* kind;
    int variant, first, second, side;
  } cases[] = {{"Ship", 2, 3, 4, 2}, {"Tank", 3, 2, 7, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    FreshLaunch();
    BossVehicle& boss = Make(c.kind, c.variant, 6);
    ASSERT_EQ(boss.turretsFirstWave, c.first);
    ASSERT_EQ(boss.turretsSecondWave, c.second);
    EXPECT_EQ(boss.leftWingCount, c.side);
    EXPECT_EQ(boss.rightWingCount, c.side);
    boss.FireAway();
    EXPECT_EQ(ArmedParts(boss).size(), size_t(c.first - (std::string(c.kind) == "Ship" ? 1 : 0)))
        << "the ship's laser gun waits for its door";
    Step(121);
    EXPECT_EQ(ArmedParts(boss).size(), size_t(c.first));
    for (int i = 0; i < c.first; ++i) Part(boss, i).TakeDamage(1 << 20);
    Step(46);
    EXPECT_EQ(ArmedParts(boss).size(), size_t(c.second));
    std::vector<const Renderer*> wings;
    for (int i = c.first; i < c.first + c.second; ++i)
      if (auto* t = dynamic_cast<BossTurret*>(&Part(boss, i)); t && t->normalWing) wings.push_back(t->normalWing.get());
    EXPECT_EQ(wings.size(), 2u);
    for (int i = c.first; i < c.first + c.second; ++i) Part(boss, i).TakeDamage(1 << 20);
    EXPECT_EQ(boss.leftWingCount, 0);
    EXPECT_EQ(boss.rightWingCount, 0);
    for (const Renderer* w : wings) EXPECT_FALSE(w->Enabled()) << "the wing shows its damage";
    Step(46);
    ASSERT_EQ(ArmedParts(boss).size(), 1u);
    EXPECT_NE(dynamic_cast<MainGun*>(ArmedParts(boss)[0]), nullptr);
    EXPECT_EQ(boss.health, Part(boss, c.first + c.second).health)
        << "the weighted total holds exactly the parts present: only the main gun's share is left";
    Part(boss, c.first + c.second).TakeDamage(1 << 20);
    EXPECT_EQ(boss.health, 0);
    EXPECT_TRUE(Part(boss, c.first + c.second).explosion->ActiveSelf()) << "the ship's and tank's guns explode";
  }
}

// The cannon turns towards the player at 24 degrees a second and never past 60 either way; its
// door opens 11.5 s after the boss's activation, armed or not, and the first beam leaves 2 s later.
TEST_F(ShipTankPartsTest, TheCannonSweepsSlowlyWithinSixtyDegreesAndFiresOnItsOwnClock) {
  BossVehicle& boss = Make("Tank", 1, 3, true);
  auto* cannon = Find<CannonTank>(boss);
  ASSERT_NE(cannon, nullptr);
  SceneObject* player = PlaneManager::Instance()->Object();
  const Vector3 c = cannon->Object()->Position();
  auto angle = [&] { return std::remainder(cannon->Object()->EulerAngles().z, 360.0f); };
  player->SetPosition({c.x + 100, c.y - 1, player->Position().z});  // far to one side
  const float start = angle();
  Step(60);
  EXPECT_NEAR(std::fabs(angle() - start), 24, 0.5f) << "one second's turn";
  Step(60 * 4);
  EXPECT_NEAR(std::fabs(angle()), 60, 0.01f) << "held at the limit";
  const float side = angle();
  player->SetPosition({c.x - 100, c.y - 1, player->Position().z});
  Step(60 * 6);
  EXPECT_NEAR(angle(), -side, 0.01f) << "the other limit";

  FireLaserEvent* beam = cannon->laserEvent.get();
  const Collider2D* col = cannon->Object()->GetComponent<Collider2D>();
  bool fired = false;
  double firstBeam = 0;
  while (Time::time < 16 && !fired) {
    Step();
    fired = beam->laserShooting;
    firstBeam = Time::time;
  }
  ASSERT_TRUE(fired);
  EXPECT_FALSE(col->Enabled()) << "not armed, yet firing";
  EXPECT_NEAR(firstBeam, 11.5 + 2 + 0.3, 0.1) << "the door, the initial time, the clip's moment";
}

// A laser gun killed with its beam out pulls it back at once and switches it off 0.75 s later; the
// pull-back that was pending plays nothing more.
TEST_F(ShipTankPartsTest, ALaserGunKilledMidBeamPullsItBackOnce) {
  BossVehicle& boss = Make("Tank", 2, 3);
  auto* gun = Find<SideLaserGun>(boss);
  ASSERT_NE(gun, nullptr);
  gun->FireAway();
  FireLaserEvent* e = gun->laserEvent.get();
  ASSERT_TRUE(StepUntil([&] { return e->laserShooting; }, 60 * 4));
  Step(30);
  auto* a = e->Laser->GetComponent<Animation>();
  AnimationState* launch = a->State(FireLaserEvent::kLaunch);
  gun->TakeDamage(1 << 20);
  EXPECT_TRUE(a->IsPlaying(FireLaserEvent::kLaunch));
  EXPECT_FLOAT_EQ(launch->Speed(), -1) << "going back in";
  Step(44);
  EXPECT_TRUE(e->Laser->ActiveSelf());
  Step(2);
  EXPECT_FALSE(e->Laser->ActiveSelf()) << "switched off 0.75 s after the death";
  Step(60 * 2);
  EXPECT_FALSE(e->laserShooting);
  EXPECT_FALSE(e->dontInvertLaser);
  EXPECT_FALSE(a->IsPlaying()) << "the pending pull-back did not play it again";
  Step(60 * 8);
  EXPECT_FALSE(e->laserShooting) << "a dead gun fires no more";
}

// From stage 10 every painted sprite of the ship (36) and the tank (84) takes the palette colour.
TEST_F(ShipTankPartsTest, TheRepaintReachesEveryPaintedSpriteOfShipAndTank) {
  const std::pair<const char*, int> cases[] = {{"Ship", BossShip::kPaintedSprites}, {"Tank", BossTank::kPaintedSprites}};
  for (auto [kind, painted] : cases) {
    SCOPED_TRACE(kind);
    FreshLaunch();
    BossVehicle& boss = Make(kind, 3, 1);
    const Color mark{0.123f, 0.456f, 0.789f, 1};
    if (auto* ship = boss.Object()->GetComponent<BossShip>()) ship->ColorTheShip(mark);
    if (auto* tank = boss.Object()->GetComponent<BossTank>()) tank->ColorTheTank(mark);
    std::vector<SpriteRenderer*> sprites;
    boss.Object()->GetComponentsInChildren(sprites, true);
    int n = 0;
    for (const SpriteRenderer* s : sprites) n += s->color == mark;
    EXPECT_EQ(n, painted) << "each listed path names one sprite of the template";
  }
}

// The wreck: pushed 5 away from the camera, it no longer follows it while the scroll eases back to
// 4.5 (23 steps from a standstill); the warp zone opens 11 s after the destruction.
TEST_F(ShipTankPartsTest, TheWreckDriftsOffWhileTheScrollPicksUpAgain) {
  for (const char* kind : {"Ship", "Tank"}) {
    SCOPED_TRACE(kind);
    FreshLaunch();
    BossVehicle& boss = Make(kind, 1, 2, true);
    GameManager* game = GameManager::Instance();
    game->bossTime = true;
    boss.SetCameraOffsetY();
    Step();
    game->speed = 0;
    const Vector3 before = boss.Object()->Position();
    boss.DestroyBoss();
    EXPECT_FLOAT_EQ(boss.Object()->Position().z, before.z + 5);
    EXPECT_FALSE(boss.bossCanMove);
    Step(21);
    EXPECT_LT(game->speed, 4.5f);
    Step();
    EXPECT_FLOAT_EQ(game->speed, 4.5f);
    EXPECT_FLOAT_EQ(boss.Object()->Position().y, before.y) << "the world carries it off";
    Step(60 * 11 - 24);
    EXPECT_TRUE(game->bossTime);
    Step(2);
    EXPECT_FALSE(game->bossTime) << "the hand-over";
    EXPECT_NE(Camera::Main()->Object()->FindChild("WarpZone"), nullptr);
  }
}

TEST_F(ShipTankPartsTest, TheShipTurretBulletFliesAtItsStaticSpeedEvenUpwards) {
  Ref<SceneObject> shot = World::CreateObject("Shot");
  auto* bullet = shot->AddComponent<ShipTurretBullet>();
  Step();
  bullet->available = false;
  bullet->direction = {0, 2, 0};
  const float y = shot->Position().y;
  Step(60);
  EXPECT_NEAR(shot->Position().y - y, ShipTurretBullet::speed, 0.01f);
}

}  // namespace
