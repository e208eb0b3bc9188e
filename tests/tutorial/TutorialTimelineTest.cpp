#include <gtest/gtest.h>

#include <cmath>

#include "engine/Settings.h"
#include "engine/animation/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses/DialogRiziv.h"
#include "game/level/LevelGenerator.h"
#include "game/player/PlaneManager.h"
#include "game/player/PopUpHandler.h"
#include "game/player/Zorvik.h"
#include "game/tutorial/Tut_BossPlane.h"
#include "tests/tutorial/TutorialFixture.h"

using engine::Scenes;
using engine::Settings;
using engine::Time;

namespace {
float AboveCamera(const engine::SceneObject& o) { return o.Position().y - engine::Camera::Main()->Object()->Position().y; }
}  // namespace

// The whole lesson with the finger held throughout: every row of the timeline at its second, the
// forced choice, the boss, the secret weapon, and the end in the comic.
TEST_F(TutorialTest, HeldFingerPlaysTheWholeTimelineIntoTheComic) {
  LevelGenerator::currentStage = 6;  // a main game's run in progress must come back untouched
  Zorvik::score = 4321;
  Open();
  EXPECT_FALSE(DialogRiziv::rizivCanSpeak) << "the tutorial's boss speaks alone";
  ASSERT_TRUE(Shows("Arrow"));
  StartFlying();
  EXPECT_FALSE(Shows("Arrow"));
  EXPECT_EQ(LevelGenerator::currentStage, 1) << "the tutorial counts its own stage";
  EXPECT_EQ(Zorvik::score, 0);
  Press(kFinger);

  RunTo(1.9f);
  EXPECT_EQ(TutorialEvents::tutorialNo, 0);
  RunTo(2.5f);
  EXPECT_EQ(TutorialEvents::tutorialNo, 1);
  EXPECT_EQ(TextOf(kName), "Zoduri-Sensei");
  RunTo(5);
  EXPECT_EQ(TextOf(kMessage), "Tap, hold & move your finger to navigate the plane!");
  RunTo(16.5f);
  EXPECT_EQ(TutorialEvents::tutorialNo, 2);
  RunTo(23.5f);
  EXPECT_EQ(TutorialEvents::expectingRelease, TutorialEvents::kAskedToRelease);
  EXPECT_EQ(TutorialEvents::tutorialNo, 3);

  // Never lifted: second 30 forces the choice, the long text, and the world almost stands still.
  RunTo(30.001f);
  ASSERT_EQ(TutorialEvents::expectingRelease, TutorialEvents::kChoiceOnScreen);
  EXPECT_EQ(TutorialEvents::tutorialNo, 5) << "the forced choice's two texts are skipped by index";
  EXPECT_FLOAT_EQ(Time::timeScale, TutorialEvents::kForcedTimeScale);
  EXPECT_EQ(Zorvik::bombWeaponNumber, 1);
  EXPECT_EQ(TextOf("BombNumberText"), "1");
  EXPECT_FALSE(Shows(
      "GUICamera/Canvas/SlowTimeScreen/AnimationHolder/PowerUpsHolder/PowerUpBombHolder/AnimationHolder/ButtonBuy"));
  EXPECT_TRUE(Shows("BossHealthArmorScoreHolderForce"));
  Step(300);  // five seconds of wall clock: the text is typed in full at a hundredth of game speed
  EXPECT_EQ(TextOf("BossMessageTextForce"),
            "You didn't release your finger, I don't have time for this. Now click on weapon to use it!");
  PopUpHandler::Instance()->ResumeGame();
  EXPECT_FLOAT_EQ(Time::timeScale, TutorialEvents::kForcedTimeScale) << "only a weapon ends the choice";

  Release();
  UseBomb();
  EXPECT_EQ(TutorialEvents::expectingRelease, TutorialEvents::kWeaponUsed);
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  EXPECT_EQ(Zorvik::bombWeaponNumber, 0);
  EXPECT_FALSE(Shows("BossHealthArmorScoreHolderForce"));
  Press(kFinger);

  RunTo(38);
  EXPECT_EQ(TutorialEvents::tutorialNo, 6);
  StepSeconds(3);
  EXPECT_EQ(TextOf(kMessage), "Upgrade your weapons in the hangar.");

  // The boss: placed 7 above the camera, then kept 8 above it.
  engine::SceneObject* boss = engine::World::Find("BossPlaneHOLDER_Ultimate");
  EXPECT_EQ(boss, nullptr) << "switched off until second 43";
  RunTo(43.01f);
  boss = engine::World::Find("BossPlaneHOLDER_Ultimate");
  ASSERT_NE(boss, nullptr);
  EXPECT_NEAR(AboveCamera(*boss), 7, 0.1f);
  EXPECT_EQ(PlaneManager::Instance()->dontSlowTime, SlowTimeBlock::UntilNextStage);
  Step();
  EXPECT_NEAR(AboveCamera(*boss), 8, 0.1f);

  RunTo(55.5f);
  EXPECT_EQ(TextOf(kName), "Vazozi");
  EXPECT_TRUE(DialogRiziv::rizivCanSpeak);
  EXPECT_FALSE(DialogRiziv::noTutorial);
  StepSeconds(4);
  EXPECT_EQ(TextOf(kMessage), "Vazozi: Mighty Vazozi crunch you in no time! Foolish little panda!");

  // The fight: the first wave's colliders on, slow time allowed again.
  auto* vehicle = boss->GetComponent<Tut_BossPlane>();
  ASSERT_NE(vehicle, nullptr);
  engine::SceneObject* firstPart = vehicle->Parts().at(0).get();
  ASSERT_NE(firstPart, nullptr);
  EXPECT_FALSE(firstPart->GetComponent<engine::Collider2D>()->Enabled());
  RunTo(68.5f);
  EXPECT_TRUE(DialogRiziv::noTutorial);
  EXPECT_EQ(PlaneManager::Instance()->dontSlowTime, SlowTimeBlock::None);
  EXPECT_TRUE(firstPart->GetComponent<engine::Collider2D>()->Enabled());

  // The secret weapon, 3 s after second 95; it destroys the plane through anything.
  Zorvik::Instance()->invincible = true;  // the boss's guns must not end the flight first
  RunTo(95.5f);
  EXPECT_EQ(TutorialEvents::tutorialNo, 9);
  EXPECT_EQ(TextOf(kName), "Vazozi") << "the name stays the boss's";
  EXPECT_FALSE(Shows("BossPlaneHOLDER_Ultimate/SecretWeapon"));
  StepSeconds(2.4f);
  EXPECT_FALSE(Shows("BossPlaneHOLDER_Ultimate/SecretWeapon"));
  StepSeconds(0.2f);
  EXPECT_TRUE(Shows("BossPlaneHOLDER_Ultimate/SecretWeapon"));
  int frames = 0;
  while (Zorvik::health > 0 && frames++ < 600) Step();
  ASSERT_EQ(Zorvik::health, 0) << "the secret weapon's cloud destroys the plane";
  EXPECT_GT(frames, 100) << "it falls for two seconds first";

  // Five seconds for the explosion, two for the curtain, then the comic, with the lesson stored.
  StepSeconds(6.9f);
  EXPECT_EQ(Scenes::ActiveName(), "TutorialLevel");
  StepSeconds(0.2f);
  ASSERT_EQ(Scenes::ActiveName(), "ComicScene");
  EXPECT_EQ(Settings::GetInt("TutorialCompleted"), 1);
  EXPECT_TRUE(DialogRiziv::rizivCanSpeak);
  EXPECT_TRUE(DialogRiziv::noTutorial);
  EXPECT_EQ(LevelGenerator::currentStage, 6);
  EXPECT_EQ(Zorvik::score, 4321);
}

TEST_F(TutorialTest, ReleasingWhenAskedGetsTheShortTextAndSecondThirtyStaysQuiet) {
  Open();
  StartFlying();
  Press(kFinger);
  RunTo(25);
  Release();
  EXPECT_TRUE(TutorialEvents::releasedFinger);
  ASSERT_EQ(TutorialEvents::expectingRelease, TutorialEvents::kChoiceOnScreen);
  EXPECT_EQ(TutorialEvents::tutorialNo, 5);
  EXPECT_FLOAT_EQ(Time::timeScale, TutorialEvents::kForcedTimeScale);
  Step(300);
  EXPECT_EQ(TextOf("BossMessageTextForce"), "Click on weapon to use it!");
  Script().ForceClickedYES();  // a second forcing is ignored
  EXPECT_EQ(TutorialEvents::tutorialNo, 5);

  UseBomb();
  Press(kFinger);
  RunTo(31);
  EXPECT_EQ(TutorialEvents::expectingRelease, TutorialEvents::kWeaponUsed) << "the row of second 30 did not fire";
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  RunTo(41);
  EXPECT_EQ(TextOf(kMessage), "Upgrade your weapons in the hangar.");
}

TEST_F(TutorialTest, LiftingTheFingerBeforeTheLessonIsOrdinarySlowTime) {
  Open();
  StartFlying();
  Press(kFinger);
  RunTo(10);
  Release();
  EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
  EXPECT_EQ(TutorialEvents::expectingRelease, TutorialEvents::kNotStarted);
  EXPECT_FALSE(TutorialEvents::releasedFinger);
  Press(kFinger);
  Step(10);
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
}

TEST_F(TutorialTest, APressInTheBossIntroductionHurriesItAndTheBossSetsTheSameRingClipBack) {
  Open();
  StartFlying();
  auto* rig = PlaneManager::Instance();
  rig->bossTimePart = true;
  engine::SceneObject* ring = rig->Object()->Child(0)->FindChild("Elipse");
  engine::AnimationState* clip = ring->GetComponent<engine::Animation>()->State("ZorvikElipseRotationAnimation");
  ASSERT_NE(clip, nullptr);
  Press(kFinger);
  EXPECT_FLOAT_EQ(Time::timeScale, 5);
  EXPECT_FLOAT_EQ(clip->Speed(), 0.2f);
  Release();
  EXPECT_FLOAT_EQ(Time::timeScale, 1);

  engine::SceneObject* boss = engine::World::Roots().back();
  for (engine::SceneObject* r : engine::World::Roots())
    if (r->name == "BossPlaneHOLDER_Ultimate") boss = r;
  boss->SetActive(true);
  boss->SendMessage("AdjustSpeed");
  Press(kFinger);  // hurried again while the scroll eases to the fight's speed
  StepSeconds(3);
  EXPECT_FALSE(rig->bossTimePart);
  EXPECT_FLOAT_EQ(clip->Speed(), 1) << "the ring's clip is set back under the name it was slowed by";
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
}
