/*
 * Drives the flight scene through its public state: a test opens the Woods stage, feeds in
 * presses, moves, lifts or the back key, steps time by frames, then reads what has changed. Most
 * of that state sits in statics and singletons such as PopUpHandler, LevelGenerator, Zorvik and
 * Time::timeScale, so values that steer the opening are set before OpenWoods and values that steer
 * a key or touch are set after it. Tables of cases run SetUp again for each row. Waits are chosen
 * to fall just before and just after a timed change, which pins down its moment.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelGenerator.h"
#include "game/level/MoveBg.h"
#include "game/menus/MenuManager.h"
#include "game/player/GameManager.h"
#include "game/player/Interface.h"
#include "game/player/PlaneRecords.h"
#include "game/player/PopUpHandler.h"
#include "game/player/Zorvik.h"
#include "tests/flight/FlightFixture.h"

using engine::Time;
using engine::Vector2;
using engine::World;

namespace {

constexpr Vector2 kMiddle{270, 300};

TEST_F(FlightTest, TappingTheStartCircleStartsTheRunAndTheHangarLeaves) {
  PlaneManager& pm = OpenWoods();
  LevelGenerator::checkpoint = true;
  ASSERT_FALSE(pm.gameActive);
  ASSERT_EQ(PopUpHandler::popupType, PopupType::ConfirmationMessage);
  // Read before the tap, so the later difference covers the whole 1.7 + 0.4 = 2.1 s of stepping,
  // about 8.4 units.
  const float climbStart = GameManager::Instance()->Object()->Position().y;

  TapStartCircle();
  EXPECT_TRUE(pm.gameActive);
  EXPECT_TRUE(pm.isShooting);
  EXPECT_EQ(PopUpHandler::popupType, PopupType::Playing);
  EXPECT_TRUE(GameManager::canMove);
  EXPECT_TRUE(MoveBg::canMove);
  EXPECT_FALSE(LevelGenerator::checkpoint);
  EXPECT_TRUE(PopUpHandler::gameStarted);

  // 1.7 s lies between the two removals at 1.6 s and 2 s: the circle must be gone while the hangar
  // is still there. A longer first wait could no longer tell the two apart.
  StepSeconds(1.7f);
  EXPECT_EQ(World::Find("StartCircleHolder"), nullptr) << "the start circle goes 1.6 s after the tap";
  EXPECT_NE(World::Find("ShopAndClouds"), nullptr);
  StepSeconds(0.4f);
  EXPECT_EQ(World::Find("ShopAndClouds"), nullptr) << "the hangar and clouds go 2 s after the tap";
  // The rig climbs at the scroll speed (4 units a second) once play starts.
  EXPECT_NEAR(GameManager::Instance()->Object()->Position().y - climbStart, 4 * 2.1f, 0.2f);
}

TEST_F(FlightTest, ALiftedFingerDropsIntoSlowTimeOnlyAfterTheFirstHalfSecond) {
  struct Case {
    float liftAfter;  // seconds after the start tap
    // The rows 0.45 and 0.55 stand on either side of the half-second limit. An expected scale of 1
    // also means no slow-time screen and normalTime still true.
    float expectedScale;
  } cases[] = {{0.1f, 1}, {0.45f, 1}, {0.55f, 0.1f}, {2, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.liftAfter);
    // The fixture has already been set up once for the test. Running it again keeps the slow time
    // reached in one row from leaking into the next.
    SetUp();
    PlaneManager& pm = OpenWoods();
    Vector2 circle = ScreenOf("StartCircleHolder");
    Press(circle);  // the finger stays down after the tap and is lifted later
    // The press is counted as one frame, so that frame comes off the wait. For 0.55 the lift then
    // falls 0.55 s after the finger went down.
    StepSeconds(c.liftAfter - kFrame);
    Release();
    EXPECT_FLOAT_EQ(Time::timeScale, c.expectedScale);
    EXPECT_TRUE(pm.isShooting) << "the guns go on firing either way";
    bool slow = c.expectedScale < 1;
    EXPECT_EQ(World::Find("GUICamera/Canvas/SlowTimeScreen") != nullptr, slow) << "the slow-time screen shows in slow time";
    EXPECT_EQ(pm.normalTime, !slow);
  }
}

TEST_F(FlightTest, APressInSlowTimeGivesBackNormalSpeedAfterTheShortWaitAndOnlyThenSteers) {
  PlaneManager& pm = OpenWoods();
  StartRunAndWaitOutTheBlock();
  // With the first half second over, a press and a lift are enough to enter slow time. The two
  // assertions below make sure of it, since the rest of the test means nothing at normal speed.
  Press(kMiddle);
  Release();
  ASSERT_FLOAT_EQ(Time::timeScale, 0.1f);
  ASSERT_FALSE(Interface::Instance()->normalTime);

  const engine::Vector3 before = pm.Object()->Position();
  Press({400, 200});
  // 0.01 s of scaled time at 0.1 is 0.1 s of real time: six frames at 60 a second.
  for (int frame = 1; frame <= 5; ++frame) {
    Move({400, 200});
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f) << "frame " << frame;
    EXPECT_FLOAT_EQ(pm.Object()->Position().x, before.x) << "the plane waits, frame " << frame;
  }
  // The sixth move completes the wait: 6 frames × 1/60 s × 0.1 = 0.01 s of scaled time. Speed,
  // popup state and screen must all change in this same frame.
  Move({400, 200});
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  EXPECT_TRUE(pm.normalTime);
  EXPECT_EQ(PopUpHandler::popupType, PopupType::Playing);
  EXPECT_EQ(World::Find("GUICamera/Canvas/SlowTimeScreen"), nullptr);
  Move({400, 200}, 30);
  EXPECT_GT(pm.Object()->Position().x, before.x + 1) << "and then it follows the finger";
}

TEST_F(FlightTest, ALiftBeforeTheWaitEndsKeepsSlowTime) {
  PlaneManager& pm = OpenWoods();
  StartRunAndWaitOutTheBlock();
  Press(kMiddle);
  Release();
  Press(kMiddle);
  // Two frames are well short of the six that the wait takes at a scale of 0.1, so the lift finds
  // it still running. The 20 frames that follow would be ample for it to finish had the lift not
  // stopped it.
  Step(2);
  Release();  // stops the wait by name
  Step(20);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
  EXPECT_FALSE(pm.normalTime);
}

TEST_F(FlightTest, TheBackKeyActsOnTheScreenThatIsUp) {
  using P = PopupType;
  using B = SlowTimeBlock;
  struct Case {
    const char* what;
    PopupType popupType;
    SlowTimeBlock dontSlowTime;
    bool bossTimePart, bossDestroyed;
    // The rows write the popup state directly and leave the time scale at 1. An expected 1
    // therefore means the key did not touch the speed, while 0 is a pause and 0.1 is slow time
    // resumed.
    float expectedScale;
    PopupType expectedPopup;
    bool expectedMenuIsActive;
  } cases[] = {
      {"playing: pause", P::Playing, B::None, false, false, 0, P::Pause, true},
      {"playing in the first half second: nothing", P::Playing, B::ForNow, false, false, 1, P::Playing, false},
      {"playing after a boss died: nothing", P::Playing, B::UntilNextStage, false, false, 1, P::Playing, false},
      {"slow-time screen: pause", P::SlowTime, B::None, false, false, 0, P::Pause, true},
      {"pause: back to slow time", P::Pause, B::None, false, false, 0.1f, P::SlowTime, false},
      {"keep playing: game over", P::KeepPlaying, B::None, false, false, 1, P::GameOver, false},
      {"confirmation message: closed", P::ConfirmationMessage, B::None, false, false, 1, P::Pause, false},
      {"no-video message: closed", P::NoVideo, B::None, false, false, 1, P::KeepPlaying, false},
      {"boss introduction: ignored", P::Playing, B::None, true, false, 1, P::Playing, false},
      {"boss destroyed: ignored", P::Playing, B::None, false, true, 1, P::Playing, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    PlaneManager& pm = OpenWoods();
    StartRunAndWaitOutTheBlock();
    PopUpHandler::popupType = c.popupType;
    // Set only after the opening block has run out. Set earlier, a ForNow or UntilNextStage from
    // the table would be mixed up with the block that the start tap brings.
    pm.dontSlowTime = c.dontSlowTime;
    pm.bossTimePart = c.bossTimePart;
    PopUpHandler::Instance()->bossDestroyed = c.bossDestroyed;
    Back();
    EXPECT_FLOAT_EQ(Time::timeScale, c.expectedScale);
    EXPECT_EQ(PopUpHandler::popupType, c.expectedPopup);
    EXPECT_EQ(pm.menuIsActive, c.expectedMenuIsActive);
  }
}

TEST_F(FlightTest, TheBackKeyOnTheGameOverScreenLeavesForTheMainMenu) {
  OpenWoods();
  StartRunAndWaitOutTheBlock();
  PopUpHandler::popupType = PopupType::GameOver;
  Back();
  // The key only starts a timed sequence, so straight after it the test can ask just whether
  // LoadMain is running. The main scene must be active by the end of the 2.1 s stepped next.
  EXPECT_TRUE(PopUpHandler::Instance()->IsRunningSequence("LoadMain"));
  StepSeconds(2.1f);
  EXPECT_EQ(engine::Scenes::ActiveName(), "MainScene");
}

// ForNow is a block that a timed end may lift; UntilNextStage must outlast such an end. Both ways
// of lifting it are tried: the tesla running out, and a direct call of CanSlowTime.
TEST_F(FlightTest, AfterABossDiesTheEndOfAWeaponAndCanSlowTimeKeepTheBlock) {
  struct Case {
    SlowTimeBlock blockWhenTheWeaponEnds;
    SlowTimeBlock expectedAfter;
  } cases[] = {{SlowTimeBlock::ForNow, SlowTimeBlock::None},
               {SlowTimeBlock::UntilNextStage, SlowTimeBlock::UntilNextStage}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blockWhenTheWeaponEnds);
    SetUp();
    PlaneManager& pm = OpenWoods();
    StartRunAndWaitOutTheBlock();
    pm.StartTesla();
    EXPECT_EQ(pm.dontSlowTime, SlowTimeBlock::ForNow);
    EXPECT_FALSE(pm.isShooting) << "the tesla stops the guns";
    StepSeconds(1);
    pm.dontSlowTime = c.blockWhenTheWeaponEnds;  // a boss destroyed meanwhile sets UntilNextStage
    // Together with the second already stepped this makes 3.5 s, past the 3.25 s at which the
    // weapon has ended. The block was swapped while the weapon was still active, so its end meets
    // the row's value and not the ForNow set by StartTesla.
    StepSeconds(2.5f);
    EXPECT_FALSE(pm.activeWeapon) << "3 s of tesla and a quarter second more";
    EXPECT_TRUE(pm.isShooting);
    EXPECT_EQ(pm.dontSlowTime, c.expectedAfter);
    pm.CanSlowTime();
    EXPECT_EQ(pm.dontSlowTime, c.expectedAfter);
  }
}

TEST_F(FlightTest, DuringABossIntroductionTouchesOnlySpeedUpTheDialog) {
  PlaneManager& pm = OpenWoods();
  StartRunAndWaitOutTheBlock();
  // Set once the opening block is over, when a lift would normally bring the scale down to 0.1.
  // The unchanged scale at the end is thus due to the introduction and not to the block.
  pm.bossTimePart = true;
  const engine::Vector3 before = pm.Object()->Position();
  Press({100, 100});
  EXPECT_FALSE(pm.gameActive);
  EXPECT_FALSE(pm.isShooting);
  EXPECT_TRUE(PlaneManager::pressedAndHold);
  Move({150, 150}, 20);
  EXPECT_EQ(pm.Object()->Position().x, before.x) << "the plane does not move";
  Release();
  EXPECT_TRUE(pm.gameActive);
  EXPECT_FLOAT_EQ(Time::timeScale, 1) << "no slow time from the release";
}

TEST_F(FlightTest, AFollowingStageStartsByItselfAndKeepsThePlaneStateInMemory) {
  // The first stage wrote the records; stage 2 flies on with what is in memory.
  Zorvik::LoadOrCreatePlaneState();
  // These values are changed in memory after the records were written, so the two now differ.
  // Finding 321, 77 and gun level 4 after the stage opens shows that the records were not read
  // over them.
  Zorvik::health = 321;  // damage taken in stage 1
  Zorvik::stars = 77;
  Zorvik::mainGunLvl = 4;
  LevelGenerator::currentStage = 2;
  LevelGenerator::checkpoint = false;

  PlaneManager& pm = OpenWoods();
  EXPECT_EQ(Zorvik::health, 321) << "health is not refilled between stages";
  EXPECT_EQ(Zorvik::stars, 77);
  EXPECT_EQ(pm.bulletPool->name, "BulletPool4") << "the levels in memory choose the guns";
  EXPECT_EQ(World::Find("StartCircleHolder"), nullptr) << "no start circle in a following stage";
  EXPECT_FALSE(pm.gameActive);
  StepSeconds(1.4f);
  EXPECT_FALSE(pm.gameActive);
  // 1.4 s and then 1.55 s in total enclose the start of play at 1.5 s, with no tap given.
  StepSeconds(0.15f);
  EXPECT_TRUE(pm.gameActive) << "play starts 1.5 s after the scene opens";
}

TEST_F(FlightTest, AFirstLaunchFliesWithTheMenusNewPlayerDefaultsAndSavesThem) {
  // The defaults must be in place before the scene opens, because opening it without records
  // creates the plane state from them. They are checked in memory first and then in the records
  // read back, which shows they were also saved.
  MenuManager::defaultStarsNumber = 250;
  MenuManager::defaultMainGunLvl = 2;
  MenuManager::defaultSideGunLvl = 1;
  MenuManager::defaultBombWeaponNumber = 3;
  PlaneManager& pm = OpenWoods();
  EXPECT_EQ(Zorvik::stars, 250);
  EXPECT_EQ(Zorvik::bombWeaponNumber, 3);
  EXPECT_EQ(pm.bulletPool->name, "BulletPool2");
  EXPECT_TRUE(pm.sideBulletPool);
  auto sarma = PlaneRecords::ReadSarma();
  auto uzengije = PlaneRecords::ReadUzengije();
  ASSERT_TRUE(sarma && uzengije);
  EXPECT_EQ(sarma->mainGunLvl, 2);
  EXPECT_EQ(uzengije->stars, 250);
  EXPECT_EQ(uzengije->highScore, 0);
}

TEST_F(FlightTest, ACheckpointStageReadsTheRecordsAgain) {
  Zorvik::LoadOrCreatePlaneState();
  Zorvik::health = 321;
  LevelGenerator::currentStage = 3;
  // The flag makes the difference from a following stage: health is again 321 in memory, but with
  // checkpoint true it comes back as healthStart.
  LevelGenerator::checkpoint = true;
  OpenWoods();
  EXPECT_EQ(Zorvik::health, Zorvik::healthStart) << "a run that starts at a checkpoint has full health";
  EXPECT_NE(World::Find("StartCircleHolder"), nullptr) << "and waits for the start tap";
}

TEST_F(FlightTest, AfterAContinueThePlaneRisesBlinkingAndCannotBeHitForAnotherSecond) {
  PlaneManager& pm = OpenWoods();
  StartRunAndWaitOutTheBlock();
  auto* collider = pm.planeChild->GetComponent<engine::Collider2D>();
  auto* picture = pm.planeChild->GetComponent<engine::SpriteRenderer>();
  auto* shadow = pm.Object()->FindChild("PlaneHolder/PlaneShadow")->GetComponent<engine::SpriteRenderer>();
  pm.DisablePlayer();
  EXPECT_FALSE(pm.gameActive);
  EXPECT_FALSE(pm.isShooting);
  EXPECT_FALSE(collider->Enabled());
  EXPECT_FALSE(shadow->Enabled());

  // With the camera fixed, the plane rises from 23 units below it to 8 units below it. That is 15
  // units, or 75 frames at 0.2 a frame, so the rise is over well before the blinking.
  GameManager::canMove = false;  // the view stands still, so the rise is easy to measure
  pm.EnablePlayer();
  EXPECT_TRUE(shadow->Enabled());
  EXPECT_TRUE(pm.notControlling);
  EXPECT_EQ(pm.dontSlowTime, SlowTimeBlock::ForNow);
  const float camY = pm.cameraParent->Position().y;
  EXPECT_NEAR(pm.Object()->Position().y, camY - 23 + 0.2f, 1e-4f) << "from below the view, 0.2 a frame";
  int changes = 0;
  bool shown = picture->Enabled();
  // 170 frames at one change every 5 give about 34 changes, so the bound of 30 leaves some room.
  // At 60 frames a second this is about 2.8 s, just short of the end of the blinking; the 0.2 s
  // stepped afterwards carries the test past it.
  for (int f = 0; f < 170; ++f) {
    Step();
    if (picture->Enabled() != shown) ++changes, shown = !shown;
  }
  EXPECT_GE(changes, 30) << "the picture blinks every 5 frames";
  EXPECT_FALSE(pm.gameActive) << "still blinking";
  StepSeconds(0.2f);
  EXPECT_TRUE(picture->Enabled());
  EXPECT_TRUE(pm.gameActive);
  EXPECT_TRUE(pm.isShooting);
  EXPECT_FALSE(pm.notControlling);
  EXPECT_NEAR(pm.Object()->Position().y, camY - 8, 1e-4f) << "15 units up from where it appeared";
  EXPECT_FALSE(collider->Enabled()) << "not yet hittable";
  // Control and guns return with the end of the blinking, but the collider stays off longer. This
  // second covers both later changes, the collider and the end of the slow-time block.
  StepSeconds(1);
  EXPECT_TRUE(collider->Enabled());
  EXPECT_EQ(pm.dontSlowTime, SlowTimeBlock::None) << "slow time is allowed half a second after the blink";
}

TEST_F(FlightTest, AMisspeltSequenceNameFailsTheTestUnlessItsWarningIsExpected) {
  PlaneManager& pm = OpenWoods();
  EXPECT_FALSE(pm.StartSequence("NormalTme"));
  // EXPECT_NONFATAL_FAILURE catches the failure that CheckWarnings reports, so this test passes
  // only if the check fails with that text. The warning stays recorded after the failed check,
  // which lets the expectation added next match it.
  EXPECT_NONFATAL_FAILURE(CheckWarnings(), "unexpected warning: PlaneManager has no timed sequence NormalTme");
  ExpectWarning("has no timed sequence NormalTme");
  CheckWarnings();  // expected now: no failure
  ExpectWarning("a warning that never comes");
  EXPECT_NONFATAL_FAILURE(CheckWarnings(), "expected a warning containing \"a warning that never comes\"");
  engine::Log::Warning("a warning that never comes, after all");  // the teardown's own check passes
}

// Needs no scene, hence a plain TEST. The printed names matter for the failure messages of
// comparisons between these enums, and the numeric values are pinned because a reordered enum
// would change them silently.
TEST(PlayStates, FailuresNameTheStates) {
  EXPECT_EQ(testing::PrintToString(PopupType::Pause), "Pause");
  EXPECT_EQ(testing::PrintToString(PopupType::ConfirmationMessage), "ConfirmationMessage");
  EXPECT_EQ(testing::PrintToString(SlowTimeBlock::UntilNextStage), "UntilNextStage");
  EXPECT_EQ(testing::PrintToString(PopupType(9)), "PopupType(9)") << "a value without a name shows its number";
  EXPECT_EQ(int(PopupType::NoVideo), 6) << "the stored values stay";
  EXPECT_EQ(int(SlowTimeBlock::UntilNextStage), 2);
}

}  // namespace
