// The encounter around the fight in the real stage scene: the dialog's lines and typing, the call
// and arrival (also with the plane down), the app sent away during the introduction, and the
// hand-over after the destruction.
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bosses/DialogBoss.h"
#include "game/bosses/DialogRiziv.h"
#include "tests/bosses/BossFixture.h"

using namespace engine;

namespace {

using BossEncounterTest = BossFightTest;

TEST_F(BossEncounterTest, EachStageTypesItsOwnTauntAndTheAnswerOfTheSameVersion) {
  for (int stage : {1, 2, 4, 5, 6, 9, 10, 13}) {
    SCOPED_TRACE(stage);
    FreshLaunch();
    LevelGenerator::SetUpContinuedRun(stage);
    ASSERT_TRUE(Scenes::LoadImmediately("Woods"));
    Step();
    auto* boss = World::FindObjectOf<DialogBoss>();
    auto* riziv = World::FindObjectOf<DialogRiziv>();
    ASSERT_TRUE(boss && riziv);
    const int v = DialogBoss::versionDialog;
    const std::string name = World::Find("BossNameText")->GetComponent<Text>()->text;
    const std::string face = World::Find("BossFace")->GetComponent<Image>()->sprite;
    if (stage <= 9) {
      EXPECT_EQ(name, boss->bossName[size_t(stage - 1)]);
      EXPECT_EQ(face, "GoblinFace" + std::to_string(stage));
    } else {
      EXPECT_EQ(name, boss->bossName[size_t(DialogBoss::randomNumber - 1)]);
      EXPECT_EQ(face, "GoblinFace" + std::to_string(DialogBoss::randomNumber));
    }
    EXPECT_EQ(boss->message.rfind(name + ": ", 0), 0u) << boss->message;
    EXPECT_EQ(riziv->message.rfind("Veduvaz: ", 0), 0u) << riziv->message;
    if (stage == 1) {
      EXPECT_EQ(boss->message, boss->bossDialogStage1[size_t(v)]);
      EXPECT_EQ(riziv->message, riziv->rizivDialogStage1[size_t(v)]) << "the same version";
      EXPECT_EQ(boss->bossDialogStage1[0], "Rovode: How dare you come to Rovode?! Squash panda! Waaargh!");
      EXPECT_EQ(riziv->rizivDialogStage1[0], "Veduvaz: One does not simply threathen a panda.");
    }
    if (stage == 4) {
      EXPECT_EQ(riziv->message, riziv->rizivDialogStage4[size_t(v)]);
      EXPECT_EQ(boss->bossDialogStage4[2], "Dezizeru: Dezizeru hurt panda! Prepare for pain! Waaargh!");
      EXPECT_EQ(riziv->rizivDialogStage4[2], "Veduvaz: Hohoho, Dezizeru...You have a...beautiful name, man.");
    }
    if (stage == 6) {
      EXPECT_EQ(riziv->message, riziv->rizivDialogStage6);
    }
    if (stage >= 10) {
      EXPECT_EQ(boss->message, name + ": Do you know who is I? " + name + " smash you in pieces!!! Waaargh!");
      EXPECT_EQ(riziv->message, "Veduvaz: Less talking, more fighting! I'll show you my strength on the battlefield!");
    }
    EXPECT_EQ(World::Find("BossMessageText")->GetComponent<Text>()->text, "");
  }
}

// From the first letter to the box leaving: n x 0.05 s + 1 s; with the finger held each letter
// takes a single frame.
TEST_F(BossEncounterTest, TheTauntTypesAtItsPaceOrFastUnderAHeldTouch) {
  for (bool held : {false, true}) {
    SCOPED_TRACE(held);
    FreshLaunch();
    LevelGenerator& level = FlyToBanner("Woods", 1);
    (void)level;
    Text* label = World::Find("BossMessageText")->GetComponent<Text>();
    const size_t n = World::FindObjectOf<DialogBoss>()->message.size();
    ASSERT_TRUE(StepUntil([&] { return !label->text.empty(); }, 60 * 6));
    if (held) Press({270, 300});
    const double start = Time::time;
    Animation* box = World::Find("BossDialogHolder")->FindChild("AnimationHolder")->GetComponent<Animation>();
    ASSERT_TRUE(StepUntil([&] { return box->IsPlaying("DialogDepartingBoss"); }, 60 * 10));
    const double took = Time::time - start;
    EXPECT_EQ(label->text.size(), n);
    // The first letter's own pause was already running at its normal pace when the finger went down.
    const double expected = held ? 0.05 + double(n - 1) / 60 + 1 : double(n) * 0.05 + 1;
    EXPECT_NEAR(took, expected, 3.0 / 60);
    EXPECT_EQ(DialogRiziv::dialogPressed, held);
    if (held) Release();
    EXPECT_FALSE(DialogRiziv::dialogPressed);
  }
}

TEST_F(BossEncounterTest, ThePlaneDownDuringTheIntroductionGetsNoPlayBackAndTheBossIsStillPlaced) {
  LevelGenerator& level = FlyToBanner("Woods", 1);
  BossPlane* boss = Plane(level);
  ASSERT_TRUE(StepUntil([&] { return level.currentBoss->ActiveSelf(); }, 60 * 20)) << "called";
  // Down while the boss eases the scroll: the plane's slow stop pulls the same speed to 0.
  // A real death, not only the hit points: the test must not wait on a stray bullet to end the plane.
  Zorvik* zorvik = Zorvik::Instance();
  Zorvik::armor = 0;
  zorvik->TakeDamage(1 << 30);
  ASSERT_EQ(Zorvik::health, 0);
  ASSERT_TRUE(StepUntil([&] { return boss->bossCanMove; }, 60 * 5)) << "the easing ends";
  PlaneManager* plane = PlaneManager::Instance();
  EXPECT_FALSE(plane->gameActive);
  EXPECT_FALSE(plane->isShooting) << "no guns behind the keep-playing screen";
  EXPECT_FALSE(plane->bossTimePart);
}

TEST_F(BossEncounterTest, TheAppSentAwayDuringTheIntroductionOpensNoPauseThatTouchCannotLeave) {
  FlyToBanner("Woods", 1);
  ASSERT_TRUE(PlaneManager::Instance()->bossTimePart);
  World::SendAppPause(true);
  World::SendAppPause(false);
  EXPECT_NE(PopUpHandler::popupType, PopupType::Pause);
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
}

TEST_F(BossEncounterTest, AStageSceneLetsTheRegularBossTalkAndBeCalledWhateverATutorialLeft) {
  DialogRiziv::noTutorial = false;
  DialogRiziv::rizivCanSpeak = false;
  LevelGenerator::SetUpContinuedRun(1);
  ASSERT_TRUE(Scenes::LoadImmediately("Woods"));
  Step();
  EXPECT_TRUE(DialogRiziv::noTutorial);
  EXPECT_TRUE(DialogRiziv::rizivCanSpeak);
}

// After the destruction: 9 s to the warp zone under the camera, 0.5 s more to the camera rig back at
// the origin (both of its moving objects) with the scroll stopped and the stage cleared, 1.5 s after
// the warp zone the boss gone, and the next scene about 4 s later.
TEST_F(BossEncounterTest, TheHandOverOpensTheWarpZoneResetsTheRigClearsTheStageAndLoadsTheNext) {
  LevelGenerator& level = FlyToBanner("Woods", 1);
  BossPlane* boss = Plane(level);
  ASSERT_TRUE(StepUntil([&] { return boss->bossCanMove; }, kMinute));
  Move({400, 250}, 30);  // the side pan moves off the middle
  Camera* main = Camera::Main();
  SceneObject* pan = main->Object()->Parent();
  SceneObject* climb = pan->Parent();
  boss->DestroyBoss();
  EXPECT_TRUE(PopUpHandler::Instance()->bossDestroyed);
  EXPECT_EQ(PopUpHandler::popupType, PopupType::ConfirmationMessage);
  EXPECT_EQ(PlaneManager::Instance()->dontSlowTime, SlowTimeBlock::UntilNextStage);
  Step(60 * 9 - 2);
  EXPECT_EQ(main->Object()->FindChild("WarpZone"), nullptr);
  Step(2);
  SceneObject* warp = main->Object()->FindChild("WarpZone");
  ASSERT_NE(warp, nullptr);
  EXPECT_EQ(warp->LocalPosition(), (Vector3{0, 3.75f, 27}));
  EXPECT_FALSE(GameManager::Instance()->bossTime);
  EXPECT_FALSE(level.stageCleared);
  Step(31);
  EXPECT_TRUE(level.stageCleared);
  EXPECT_FLOAT_EQ(GameManager::Instance()->speed, 0);
  for (SceneObject* o : {pan, climb}) {
    SCOPED_TRACE(o->name);
    EXPECT_FLOAT_EQ(o->Position().x, 0);
    EXPECT_FLOAT_EQ(o->Position().y, 0);
  }
  Step(60);
  EXPECT_EQ(level.currentBoss.get(), nullptr) << "removed";
  EXPECT_EQ(LevelGenerator::currentStage, 1);
  ASSERT_TRUE(StepUntil([&] { return LevelGenerator::currentStage == 2; }, 60 * 5));
}

}  // namespace
