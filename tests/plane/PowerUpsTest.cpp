// Stars, the magnet's pull, the five power-ups and the end timers of the three timed ones.
#include "PlaneFixture.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class DoubleStars : public PlaneTest, public ::testing::WithParamInterface<bool> {};

// The star is dropped on the plane and has been collected two frames later. It gives 1 star and 5
// points, or 2 and 10 with double stars running.
TEST_P(DoubleStars, AStarIsWorthTwiceWhileDoubleStarsRuns) {
  const bool doubled = GetParam();
  OpenRange();
  if (doubled) Collect("DoubleStars");
  // Held as a Ref because the star is destroyed before the last check, where a plain pointer would
  // dangle.
  Ref<SceneObject> star = Drop("StarHolder");
  Step(2);
  EXPECT_EQ(Zorvik::stars, doubled ? 2 : 1);
  EXPECT_EQ(Zorvik::score, doubled ? 10 : 5);
  EXPECT_EQ(World::Find("ScoreText")->GetComponent<Text>()->text, doubled ? "SCORE: 10" : "SCORE: 5");
  StepSeconds(1.1f);
  EXPECT_EQ(star.get(), nullptr) << "a collected star is removed a second later";
}

INSTANTIATE_TEST_SUITE_P(Plane, DoubleStars, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Doubled" : "Single"); });

struct FillCase {
  const char* kind;
  int start, after;
};

class HealthAndArmorPowerUps : public PlaneTest, public ::testing::WithParamInterface<FillCase> {};

// The quarter is taken from the full value, not from what is left. Of 1000 health it is 250, so
// 500 becomes 750 and 900 stops at 1000. Of 300 armor it is 75, so 100 becomes 175 and 250 stops
// at 300.
TEST_P(HealthAndArmorPowerUps, AddAQuarterOfTheFullValueAndNeverMore) {
  const FillCase& c = GetParam();
  PlaneRecords::Sarma levels = WithArmor(1);  // 300 armor, 1000 health
  OpenRange(&levels);
  const bool health = c.kind == std::string("Health");
  (health ? Zorvik::health : Zorvik::armor) = c.start;
  Collect(c.kind);
  EXPECT_EQ(health ? Zorvik::health : Zorvik::armor, c.after);
}

INSTANTIATE_TEST_SUITE_P(Plane, HealthAndArmorPowerUps,
                         ::testing::Values(FillCase{"Health", 900, 1000}, FillCase{"Health", 500, 750},
                                           FillCase{"Armor", 250, 300}, FillCase{"Armor", 100, 175}),
                         [](const auto& info) {
                           // The start value is part of the name because each kind appears twice
                           // and gtest refuses duplicate names.
                           return std::string(info.param.kind) + "From" + std::to_string(info.param.start);
                         });

struct TimedCase {
  const char* kind;
  // A pointer to a member, so the same test body reads a different flag of the plane for each row
  // through z.*c.flag.
  bool Zorvik::*flag;
  const char* indicator;
  const char* picture;  // shown while it runs; nullptr for none
};

class TimedPowerUps : public PlaneTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedPowerUps, LastTheirDurationAndOneSecondAndTheIndicatorLeavesTwoSecondsBefore) {
  const TimedCase& c = GetParam();
  Zorvik& z = OpenRange();
  // The times below are worked out for 4 seconds, so any other value ends the test here.
  ASSERT_EQ(Zorvik::shieldDuration, 4);  // every duration at level 0
  Collect(c.kind);
  // Looks for the picture among the children of the plane's parent. Without a picture it gives
  // false, which is what the check expects for double stars.
  auto shows = [&] { return c.picture && z.Object()->Parent()->FindChild(c.picture)->ActiveSelf(); };
  EXPECT_TRUE(z.*c.flag);
  EXPECT_EQ(shows(), c.picture != nullptr);
  EXPECT_EQ(StateOf(c.indicator), "IndicatorArrival");

  StepSeconds(2.9f);
  EXPECT_EQ(StateOf(c.indicator), "IndicatorArrival");
  StepSeconds(0.2f);
  EXPECT_EQ(StateOf(c.indicator), "IndicatorDeparting");
  StepSeconds(1.8f);  // 4.9 s
  EXPECT_TRUE(z.*c.flag);
  StepSeconds(0.2f);
  EXPECT_FALSE(z.*c.flag);
  EXPECT_FALSE(shows());
}

INSTANTIATE_TEST_SUITE_P(Plane, TimedPowerUps,
                         ::testing::Values(TimedCase{"Shield", &Zorvik::shieldActive, "IndicatorShield", "Shield"},
                                           TimedCase{"Magnet", &Zorvik::magnetActive, "IndicatorMagnet", "Magnet"},
                                           TimedCase{"DoubleStars", &Zorvik::doubleStarsActive,
                                                     "IndicatorDoubleStars", nullptr}),
                         [](const auto& info) { return std::string(info.param.kind); });

// Counted from the hit, the collider is still off after 0.9 s and on again after 1.1 s.
TEST_F(PlaneTest, AMaceThatHitsTheShieldIsSwitchedOffForOneSecond) {
  OpenRange();
  Collect("Shield");
  // Inside the shield's ring but clear of the plane itself.
  SceneObject* mace = Spawn("Mace", "EnemyBullet", "Mace", {0, 2.6f, 0});
  Collider2D* collider = mace->GetComponent<Collider2D>();
  Step();
  EXPECT_FALSE(collider->Enabled());
  StepSeconds(0.5f);
  mace->SetPosition(PlanePosition() + Vector3{0, 20, 0});  // away, so it does not touch again
  StepSeconds(0.4f);
  EXPECT_FALSE(collider->Enabled());
  StepSeconds(0.2f);
  EXPECT_TRUE(collider->Enabled());
  EXPECT_EQ(Zorvik::health, Zorvik::healthStart);
}

class MagnetPull : public PlaneTest, public ::testing::WithParamInterface<bool> {};

// The star starts 4 units to the side. The wait of 2.5 s ends within the magnet's 5 seconds, and
// without the magnet the star is not picked up in that time.
TEST_P(MagnetPull, DrawsAStarBesideThePlaneIn) {
  const bool magnet = GetParam();
  OpenRange();
  if (magnet) Collect("Magnet");
  Drop("StarHolder", {4, 0, -45});  // stars lie at z -45
  StepSeconds(2.5f);
  EXPECT_EQ(Zorvik::stars, magnet ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Plane, MagnetPull, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Magnet" : "NoMagnet"); });

struct BehindCase {
  const char* name;
  float starBelowCamera;
  Vector3 cameraMove;
  bool removed;
};

class StarsLeftBehind : public PlaneTest, public ::testing::WithParamInterface<BehindCase> {};

// Being out of view is not enough; the star must also be far below the camera. It starts 10 below:
// moving the camera 20 up leaves it 30 below and it goes, while 40 to the side leaves it at 10 and
// 0.5 up at 10.5, and it stays.
TEST_P(StarsLeftBehind, AreRemovedOnlyWhenFarBelowTheView) {
  const BehindCase& c = GetParam();
  OpenRange();
  // The camera is moved through its parent, which carries it along.
  SceneObject* rig = Camera::Main()->Object()->Parent();
  Vector3 cam = rig->Position();
  Ref<SceneObject> star = World::Instantiate("StarHolder", {cam.x + 6, cam.y - c.starBelowCamera, -45},
                                             Quaternion::Identity());
  Step(3);  // seen
  rig->SetPosition(cam + c.cameraMove);
  Step(3);
  EXPECT_EQ(star.get() == nullptr, c.removed);
}

INSTANTIATE_TEST_SUITE_P(
    Plane, StarsLeftBehind,
    ::testing::Values(BehindCase{"OutOfViewBelow", 10, {0, 20, 0}, true},
                      BehindCase{"OutOfViewToTheSide", 10, {40, 0, 0}, false},
                      BehindCase{"OutOfViewButNotTwelveBelow", 10, {0, 0.5f, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
