// Homing rockets and turning guns: the turn limit per frame, flying along their own down
// direction, the self-destruct and how a hit on the plane stops it.
#include "HazardFixture.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "game/level/Homming.h"
#include "game/level/TargetPlane.h"
#include "game/player/PlaneManager.h"

using namespace engine;

namespace {

// Lets single rockets and a gun fly or turn for a counted number of frames and compares rotation
// and position before and after. Rocket sets the target before switching the object on, because
// with a null target Homming looks for an object named kTargetName itself as it starts. Down gives
// the nose direction, the object's local -y, which is what the rocket flies along and what is held
// against the direction to the target.
class HommingTest : public HazardTest {
 protected:
  Homming* Rocket(Vector3 at, SceneObject* target) {
    SceneObject* o = Make("HommingRocket", at);
    auto* h = o->AddComponent<Homming>();
    h->Target = target;
    o->SetActive(true);
    return h;
  }
  static Vector3 Down(const SceneObject* o) { return o->Rotation() * Vector3{0, -1, 0}; }
};

TEST_F(HommingTest, ARocketTurnsAtMostItsRotationSpeedAFrameUntilItFlysAtTheTarget) {
  const Vector3 c = InView(0, 0);
  SceneObject* target = Make("Target", c + Vector3{8, 8, 0});
  target->SetActive(true);
  // 12 units to the right of a nose that points down, so it has 90 degrees to turn, enough for the
  // limit to bite.
  Homming* h = Rocket(c + Vector3{-4, 8, 0}, target);  // the target lies square to its nose
  SceneObject* o = h->Object();
  Quaternion last = o->Rotation();
  float largest = 0;
  for (int i = 0; i < 40; ++i) {
    Step();
    largest = std::max(largest, Quaternion::Angle(last, o->Rotation()));
    last = o->Rotation();
  }
  EXPECT_LE(largest, h->speedOfRotation + 1e-3f);
  EXPECT_GT(largest, h->speedOfRotation - 0.1f) << "it turns as fast as it may";
  const Vector3 toTarget = (target->Position() - o->Position()).Normalized();
  EXPECT_GT(Vector3::Dot(Down(o), toTarget), 0.99f) << "after 40 frames its nose points at the target";
  const Vector3 before = o->Position();
  Step();
  EXPECT_NEAR((o->Position() - before).Length(), h->speed * kFrame, 1e-4f);
}

TEST_F(HommingTest, ARocketWithoutTargetFliesStraightAlongItsDownAndFindsTheGameplayHolder) {
  Homming* lost = Rocket(InView(0, 0), nullptr);
  const Vector3 p0 = lost->Object()->Position();
  Step(30);
  const Vector3 moved = lost->Object()->Position() - p0;
  EXPECT_NEAR(moved.x, 0, 1e-4f);
  EXPECT_NEAR(moved.y, -lost->speed * 30 * kFrame, 1e-3f);

  // Made only after the first rocket, which had to find nothing; the second finds it on starting.
  SceneObject* holder = Make(Homming::kTargetName);
  holder->SetActive(true);
  EXPECT_EQ(Rocket(InView(0, 0), nullptr)->Target.get(), holder);
}

TEST_F(HommingTest, APausedGameTurnsNothing) {
  SceneObject* target = Make("Target", InView(8, 0));
  target->SetActive(true);
  Homming* h = Rocket(InView(0, 0), target);
  Time::timeScale = 0;
  Step(10);
  EXPECT_EQ(h->Object()->Rotation(), Quaternion::Identity());
  // The scale is global, so it must be put back for the tests that follow.
  Time::timeScale = 1;
}

TEST_F(HommingTest, AutoDestructPlaysDeathAndStopsTheRocketUnlessAvoided) {
  for (bool avoided : {false, true}) {
    SCOPED_TRACE(avoided ? "avoided" : "left alone");
    Homming* h = Rocket(InView(0, 0), nullptr);
    auto* anim = h->Object()->AddComponent<Animation>();
    anim->AddClip(AnimationClip::Add("Test/RocketDeath", AnimationClip::FromJson({{"length", 1}}, "RocketDeath")),
                  "Death");
    // Started by hand, as no launch clip runs here. The checks bracket its timing: Death is
    // playing at 2.55 s and the rocket is disabled by 2.8 s, while a call to AvoidAutoDestruction
    // at 1 s keeps both from happening.
    h->StartSequence("AutoDestruct", h->AutoDestruct());
    StepSeconds(1);
    if (avoided) h->AvoidAutoDestruction();
    StepSeconds(1.55f);
    EXPECT_EQ(anim->IsPlaying("Death"), !avoided);
    StepSeconds(0.25f);
    EXPECT_EQ(h->Enabled(), avoided);
  }
}

TEST_F(HommingTest, HelicopterPositionPutsTheRackBackOnlyWhenTheDrawnSlotIsThere) {
  // heli -> slots 0..3 (only slot 2 present and active) and rack -> rocket
  SceneObject* heli = Make("Helicopter", InView(0, 0));
  SceneObject* rack = Make("Rack", InView(1, 1), heli);
  SceneObject* rocket = Make("HommingMissile", InView(0, 0), rack);
  rocket->AddComponent<Homming>()->speed = 0;
  heli->SetActive(true);
  rack->SetActive(true);
  rocket->SetActive(true);
  // The rack is child 0 of the helicopter: only a draw of 0 finds an active slot.
  int back = 0;
  for (int i = 0; i < 40; ++i) {
    rack->SetLocalPosition({1, 1, 0});
    rocket->GetComponent<Homming>()->HommingRocketHelicopterPosition();
    back += rack->LocalPosition() == Vector3{};
  }
  // If the four draws are equally likely, 40 misses in a row have a chance of about 1 in 100,000.
  EXPECT_GT(back, 0);
  EXPECT_LT(back, 40) << "draws of 1 to 3 find no slot and change nothing";
  // A rocket let go (no rack above it) is left alone.
  rocket->SetParent(nullptr);
  // Nothing is checked after this; the test is that the call returns with no parent to work on.
  rocket->GetComponent<Homming>()->HommingRocketHelicopterPosition();
}

TEST_F(HommingTest, ATurningGunFollowsThePlaneWithoutMoving) {
  SceneObject* gun = Make("Gun", InView(0, 8));
  auto* t = gun->AddComponent<TargetPlane>();
  gun->SetActive(true);
  EXPECT_EQ(t->thisGun.get(), gun);
  const Vector3 at = gun->Position();
  // Gives the gun time to come round before its aim is checked; 0.999 leaves under 3 degrees of
  // error.
  Step(90);
  EXPECT_EQ(gun->Position(), at);
  const Vector3 toPlane = (PlaneManager::Instance()->Object()->Position() - at).Normalized();
  EXPECT_GT(Vector3::Dot(Down(gun), toPlane), 0.999f);
}

}  // namespace
