// How long each special weapon runs, what it does to the guns and to slow time.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "game/player/PopUpHandler.h"
#include "game/player/Zorvik.h"
#include "tests/weapons/WeaponsFixture.h"

using engine::SceneObject;
using engine::Time;

namespace {

// One row of the timing table. Both times count from the start of the weapon, not from each other:
// the laser's guns return at 5.6 s and its object goes off at 5.85 s, 0.25 s later.
struct WeaponRun {
  const char* what;
  void (PlaneManager::*start)();
  const char* object;
  const char* launchClip;
  float gunsBack;  // scaled seconds after the start; 0: the guns never stop
  float off;       // the weapon object is switched off and slow time allowed again
};

// Finds one of the plane's four weapon objects by name, skipping references that are empty. An
// unknown name gives null, which the callers assert against before going on.
SceneObject* WeaponOf(PlaneManager& pm, const char* object) {
  for (const auto* r : {&pm.weaponLaser, &pm.weaponTesla, &pm.weaponBlades, &pm.weaponBomb})
    if (r->get() && r->get()->name == object) return r->get();
  return nullptr;
}

// Laser: 5 s, then 0.6 s drawing the beam back before the guns return, then 0.25 s.
// Tesla: 3 s, guns back, 0.25 s. Blades: 7 s + 1.5 s with the guns on, then 0.25 s. Bomb: 1 s + 0.25 s.
const WeaponRun kRuns[] = {
    {"laser", &PlaneManager::StartLaser, "LaserWeapon", "LaunchLaser", 5.6f, 5.85f},
    {"tesla", &PlaneManager::StartTesla, "TeslaWeapon", "LaunchTesla", 3.0f, 3.25f},
    {"blades", &PlaneManager::StartBlades, "BladesWeapon", "LaunchBlades", 0, 8.75f},
    {"bomb", &PlaneManager::StartBomb, "BombWeapon", "LaunchBomb", 1.0f, 1.25f},
};

TEST_F(WeaponsTest, EachWeaponRunsItsTimeStopsAndResumesTheGunsAndBlocksSlowTimeMeanwhile) {
  constexpr double kMargin = 0.04;  // a couple of frames either side of each moment
  for (const WeaponRun& r : kRuns) {
    SCOPED_TRACE(r.what);
    // Every row gets a fresh stage, so a weapon, a block or a sound left over from the row before
    // cannot affect its checks. For the first row this repeats the set-up that gtest has already
    // done.
    SetUp();
    PlaneManager& pm = StartRun();
    SceneObject* weapon = WeaponOf(pm, r.object);
    ASSERT_NE(weapon, nullptr);
    ASSERT_FALSE(weapon->ActiveSelf());

    const double t0 = Time::time;
    (pm.*r.start)();
    EXPECT_TRUE(weapon->ActiveSelf());
    EXPECT_EQ(pm.activeWeapon.get(), weapon);
    EXPECT_EQ(pm.dontSlowTime, SlowTimeBlock::ForNow);
    EXPECT_EQ(Played(r.launchClip), 1) << "the launch sound";
    // A zero in gunsBack means that the guns keep firing, so the blades expect true here and the
    // other three weapons false.
    EXPECT_EQ(pm.isShooting, r.gunsBack == 0);

    if (r.gunsBack > 0) {
      // The checks bracket each moment. For the laser the guns must be silent at 5.56 s and firing
      // at 5.64 s, and the object on at 5.81 s and off at 5.89 s.
      StepUntil(t0, r.gunsBack - kMargin);
      EXPECT_FALSE(pm.isShooting) << "guns still stopped just before " << r.gunsBack << " s";
      StepUntil(t0, r.gunsBack + kMargin);
      EXPECT_TRUE(pm.isShooting) << "guns back just after " << r.gunsBack << " s";
    }
    StepUntil(t0, r.off - kMargin);
    EXPECT_TRUE(weapon->ActiveSelf());
    EXPECT_EQ(pm.dontSlowTime, SlowTimeBlock::ForNow);
    if (r.gunsBack == 0) {
      EXPECT_TRUE(pm.isShooting) << "the blades leave the guns firing throughout";
    }
    StepUntil(t0, r.off + kMargin);
    EXPECT_FALSE(weapon->ActiveSelf()) << "off just after " << r.off << " s";
    EXPECT_FALSE(pm.activeWeapon);
    EXPECT_EQ(pm.dontSlowTime, SlowTimeBlock::None);
    EXPECT_TRUE(pm.isShooting);
  }
}

// The same press and release is made twice, during the tesla's run of 3.25 s and just after it at
// 3.3 s. The second one shows that the gesture itself works, so the first had no effect because of
// the block.
TEST_F(WeaponsTest, WhileAWeaponRunsLiftingTheFingerAndTheBackKeyDoNothingAndAfterwardsTheyWork) {
  PlaneManager& pm = StartRun();
  const double t0 = Time::time;
  pm.StartTesla();
  Press({270, 300});
  Release();
  EXPECT_FLOAT_EQ(Time::timeScale, 1) << "no slow time during the run";
  Back();
  EXPECT_FLOAT_EQ(Time::timeScale, 1) << "no pause during the run";
  EXPECT_EQ(PopUpHandler::popupType, PopupType::Playing);

  StepUntil(t0, 3.3);
  Press({270, 300});
  Release();
  EXPECT_FLOAT_EQ(Time::timeScale, 0.1f) << "slow time once the weapon is over";
}

// By 3.3 s both the moment for the guns (3 s) and the end of the weapon (3.25 s) have passed. With
// health at 0 the guns stay silent, yet the weapon object must still be switched off.
TEST_F(WeaponsTest, TheGunsComeBackAfterAWeaponOnlyIfThePlaneIsAlive) {
  PlaneManager& pm = StartRun();
  const double t0 = Time::time;
  pm.StartTesla();
  Zorvik::health = 0;
  StepUntil(t0, 3.3);
  EXPECT_FALSE(pm.isShooting);
  EXPECT_FALSE(pm.weaponTesla->ActiveSelf());
}

// UntilNextStage outranks ForNow: starting a weapon must not lower it, and the weapon's end must
// not clear it to None. The two cases set it before and after StartBomb, to cover both steps.
TEST_F(WeaponsTest, AfterABossDiedTheBlockOfTwoOutlastsAWeaponStartedBeforeOrAfter) {
  struct Case {
    const char* what;
    bool setBeforeTheStart;
  } cases[] = {{"boss destroyed during the run", false}, {"weapon started after the boss died", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    PlaneManager& pm = StartRun();
    const double t0 = Time::time;
    if (c.setBeforeTheStart) pm.dontSlowTime = SlowTimeBlock::UntilNextStage;
    pm.StartBomb();
    if (!c.setBeforeTheStart) pm.dontSlowTime = SlowTimeBlock::UntilNextStage;
    EXPECT_EQ(pm.dontSlowTime, SlowTimeBlock::UntilNextStage);
    StepUntil(t0, 1.3);
    EXPECT_FALSE(pm.activeWeapon);
    EXPECT_EQ(pm.dontSlowTime, SlowTimeBlock::UntilNextStage);
    Press({270, 300});
    Release();
    EXPECT_FLOAT_EQ(Time::timeScale, 1) << "still no slow time";
  }
}

TEST_F(WeaponsTest, TappingAWeaponButtonStartsItWithoutSoundOrChargeAndOwnRunTimes) {
  struct Case {
    const char* button;
    const char* object;
    float off;  // direct laser 2 s + 0.6 + 0.25; tesla 4 s + 0.25; the others as when used
  } cases[] = {{"WeaponLaser", "LaserWeapon", 2.85f},
               {"WeaponTesla", "TeslaWeapon", 4.25f},
               {"WeaponBlades", "BladesWeapon", 8.75f},
               {"WeaponBomb", "BombWeapon", 1.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    SetUp();
    PlaneManager& pm = StartRun();
    // Two charges of each weapon make 8 in total, so the sum at the end shows a charge taken from
    // whichever weapon was tapped.
    Zorvik::laserWeaponNumber = Zorvik::teslaWeaponNumber = Zorvik::bladesWeaponNumber = Zorvik::bombWeaponNumber = 2;
    SceneObject* weapon = WeaponOf(pm, c.object);
    ASSERT_NE(weapon, nullptr);
    // The button's screen position is looked up afresh for each case, because SetUp and StartRun
    // have just loaded the stage again.
    const engine::Vector2 at = ScreenOf(c.button);
    const double t0 = Time::time + kFrame;  // the press is the next frame
    Press(at);
    EXPECT_TRUE(weapon->ActiveSelf()) << "the press starts it";
    Release();
    // All four launch sounds are summed, so a button that played another weapon's sound would fail
    // as well.
    EXPECT_EQ(Played("LaunchLaser") + Played("LaunchTesla") + Played("LaunchBlades") + Played("LaunchBomb"), 0)
        << "no launch sound";
    StepUntil(t0, c.off - 0.04);
    EXPECT_TRUE(weapon->ActiveSelf());
    StepUntil(t0, c.off + 0.04);
    EXPECT_FALSE(weapon->ActiveSelf());
    EXPECT_EQ(Zorvik::laserWeaponNumber + Zorvik::teslaWeaponNumber + Zorvik::bladesWeaponNumber +
                  Zorvik::bombWeaponNumber, 8)
        << "no charge used";
  }
}

TEST_F(WeaponsTest, TheLaserDrawsItsBeamBackBeforeTheGunsReturnAndLaunchesItAgainNextTime) {
  PlaneManager& pm = StartRun();
  SceneObject* beam = pm.weaponLaser->Child(0);
  ASSERT_NE(beam, nullptr);
  const double t0 = Time::time;
  pm.StartLaser();
  StepUntil(t0, 1);
  EXPECT_FLOAT_EQ(beam->LocalScale().y, 1) << "the beam is out";
  // The beam draws back between 5 s and 5.6 s, so 5.3 s is the middle of it and the scale must lie
  // strictly between its two ends, 1 and 0.02.
  StepUntil(t0, 5.3);
  const float halfway = beam->LocalScale().y;
  EXPECT_LT(halfway, 1) << "drawing back";
  EXPECT_GT(halfway, 0.02f);
  StepUntil(t0, 5.6);
  EXPECT_NEAR(beam->LocalScale().y, 0.02f, 1e-3) << "drawn back when the guns return";
  // At 6 s the first run is over, as it ends at 5.85 s, so the second launch does not overlap it.
  StepUntil(t0, 6);

  const double t1 = Time::time;
  pm.StartLaser();
  StepUntil(t1, 0.2);
  // The first run ended with the beam shrinking to 0.02. If the second launch still played that
  // movement backwards, the beam would not have grown past 0.1 after 0.2 s.
  EXPECT_GT(beam->LocalScale().y, 0.1f) << "the second launch grows the beam forwards again";
  StepUntil(t1, 1);
  EXPECT_FLOAT_EQ(beam->LocalScale().y, 1);
}

// The end sequence acts on whatever activeWeapon holds when its time comes, not on the weapon that
// began it. The bomb starts at 0 s and the tesla at 0.5 s, so the bomb's end at 1.25 s switches
// the tesla off after 0.75 s instead of 3.25 s, and allows slow time again.
TEST_F(WeaponsTest, ASecondWeaponReplacesTheFirstWhoseEndSequenceThenEndsTheNewOne) {
  PlaneManager& pm = StartRun();
  const double t0 = Time::time;
  pm.StartBomb();
  StepUntil(t0, 0.5);
  pm.StartTesla();
  EXPECT_EQ(pm.activeWeapon.get(), pm.weaponTesla.get());
  StepUntil(t0, 1.3);
  EXPECT_FALSE(pm.weaponTesla->ActiveSelf()) << "the bomb's end ended the tesla";
  EXPECT_TRUE(pm.weaponBomb->ActiveSelf()) << "and left the bomb as it was";
  EXPECT_EQ(pm.dontSlowTime, SlowTimeBlock::None);
}

}  // namespace
