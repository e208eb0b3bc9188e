/*
 * Checks that each sound operation drives its own audio source and obeys either the effect or the
 * music switch. Tables list the operations by name, and one shared routine calls them through the
 * component and compares the recorded starts and stops. Further tests cover repeated calls, fades,
 * stored switches, surviving a scene load and a manager with no sources. Switches are static and
 * shared by both managers, and they are read from the settings in the first frame, so tests set
 * them only after that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ComponentTypes.h"
#include "engine/Scenes.h"
#include "engine/SceneObject.h"
#include "game/audio_text/SoundManager.h"
#include "game/audio_text/SoundManager_ComicScene.h"
#include "tests/audio_text/AudioTextFixture.h"

using namespace engine;

namespace {

enum class Switch { Effect, Music };
// Play restarts on each call, Once ignores calls while its source is sounding, Stop ends the sound
// at once, and Fade lowers the volume over many frames before stopping.
enum class Action { Play, Once, Stop, Fade };

struct Operation {
  const char* op;
  const char* source;  // the child of the manager's object that holds the source
  Switch sw;
  Action action;
};

// Each name is looked up at run time, so a renamed operation or child object fails in the test and
// not in the build. A source with both a play and a stop operation has one row for each.
const Operation kCatalogue[] = {
    {"Play_ButtonClick", "buttonClick", Switch::Effect, Action::Play},
    {"Play_UpgradePlane", "upgradePlane", Switch::Effect, Action::Play},
    {"Play_DoorClosing", "doorClosing", Switch::Effect, Action::Play},
    {"Play_DoorOpening", "doorOpening", Switch::Effect, Action::Play},
    {"Play_CloudsPassing", "cloudsPassing", Switch::Effect, Action::Play},
    {"Stop_CloudsPassing", "cloudsPassing", Switch::Effect, Action::Stop},
    {"Play_FireBullet", "fireBullet", Switch::Effect, Action::Play},
    {"Play_LaunchBlades", "launchBlades", Switch::Effect, Action::Play},
    {"Play_LaunchBomb", "launchBomb", Switch::Effect, Action::Play},
    {"Play_CollectStar", "collectStar", Switch::Effect, Action::Play},
    {"Play_CollectPowerUp", "collectPowerUp", Switch::Effect, Action::Play},
    {"Play_NoMoreWeapons", "noMoreWeapons", Switch::Effect, Action::Play},
    {"Play_BossPlaneArrival", "bossPlaneArrival", Switch::Effect, Action::Play},
    {"Play_DialogPopupArrival", "dialogPopupArrival", Switch::Effect, Action::Play},
    {"Play_DialogTextTyping", "dialogTextTyping", Switch::Effect, Action::Play},
    {"Play_ShipExplode", "shipExplode", Switch::Effect, Action::Play},
    {"Play_TankExplode", "tankExplode", Switch::Effect, Action::Play},
    {"Play_DialogTextTypingBoss", "dialogTextTypingBoss", Switch::Effect, Action::Play},
    {"Play_BossPlaneMovement", "bossPlaneMovement", Switch::Effect, Action::Play},
    {"Stop_BossPlaneMovement", "bossPlaneMovement", Switch::Effect, Action::Stop},
    {"Play_EnemyPlaneExplode", "enemyPlaneExplode", Switch::Effect, Action::Play},
    {"Play_TurretExplode", "turretExplode", Switch::Effect, Action::Play},
    {"Play_LaunchLaser", "launchLaser", Switch::Effect, Action::Play},
    {"Play_LaunchTesla", "launchTesla", Switch::Effect, Action::Play},
    {"Play_NotEnoughStars", "notEnoughStars", Switch::Effect, Action::Play},
    {"Play_BossUniqueAttack", "bossUniqueAttack", Switch::Effect, Action::Play},
    {"Play_LogoGlow", "logoGlow", Switch::Effect, Action::Play},
    {"Play_PlayerHit", "playerHit", Switch::Effect, Action::Play},
    {"Play_EnemyHit", "enemyHit", Switch::Effect, Action::Play},
    {"Play_BossTankMovement", "bossTankMovement", Switch::Effect, Action::Play},
    {"Stop_BossTankMovement", "bossTankMovement", Switch::Effect, Action::Stop},
    {"Play_MeteorMovement", "meteorMovement", Switch::Effect, Action::Play},
    {"Play_BossShipMovement", "bossShipMovement", Switch::Effect, Action::Play},
    {"Stop_BossShipMovement", "bossShipMovement", Switch::Effect, Action::Stop},
    {"Play_EnemyFire", "enemyFire", Switch::Effect, Action::Play},
    {"Play_BossMainGunFire", "bossMainGunFire", Switch::Effect, Action::Play},
    {"Play_MissileLaunch", "missileLaunch", Switch::Effect, Action::Play},
    {"Play_MenuMusic", "menuMusic", Switch::Music, Action::Play},
    {"Stop_MenuMusic", "menuMusic", Switch::Music, Action::Stop},
    {"Play_GameplayMusic", "gameplayMusic", Switch::Music, Action::Play},
    {"Stop_GameplayMusic", "gameplayMusic", Switch::Music, Action::Fade},
    {"Play_BossMusic", "bossMusic", Switch::Music, Action::Play},
    {"Stop_BossMusic", "bossMusic", Switch::Music, Action::Stop},
    {"Play_StageClear", "stageClear", Switch::Effect, Action::Play},
    {"Play_GameOver", "gameOver", Switch::Effect, Action::Play},
    {"Play_ActivateWeapon", "activateWeapon", Switch::Effect, Action::Play},
    {"Play_BossTime", "bossTime", Switch::Effect, Action::Play},
    {"Play_EnemyLaser", "enemyLaser", Switch::Effect, Action::Play},
    {"Play_PlaneResurrect", "planeResurrect", Switch::Effect, Action::Play},
    {"Play_BossTurretHit", "bossTurretHit", Switch::Effect, Action::Play},
    {"Play_BossTurretExplosion", "bossTurretExplosion", Switch::Effect, Action::Play},
    {"Play_ZorvikExplode", "zorvikExplode", Switch::Effect, Action::Play},
    {"Play_BossExplosion", "bossExplosion", Switch::Effect, Action::Play},
    {"Stop_BossExplosion", "bossExplosion", Switch::Effect, Action::Fade},
    {"Play_GoblinLaugh", "goblinLaugh", Switch::Effect, Action::Once},
    {"Play_BombCountdown", "bombCountdown", Switch::Effect, Action::Once},
    {"Play_BombLaunchMissiles", "bombLaunchMissiles", Switch::Effect, Action::Once},
    {"Play_BombBroken", "bombBroken", Switch::Effect, Action::Once},
    {"Stop_BombBroken", "bombBroken", Switch::Effect, Action::Stop},
    {"Play_GoblinTesla", "goblinTesla", Switch::Effect, Action::Once},
    {"Stop_GoblinTesla", "goblinTesla", Switch::Effect, Action::Stop},
    {"Play_GoblinMaceSwinging", "goblinMaceSwinging", Switch::Effect, Action::Once},
    {"Stop_GoblinMaceSwinging", "goblinMaceSwinging", Switch::Effect, Action::Stop},
    {"Play_GoblinMaceHit", "goblinMaceHit", Switch::Effect, Action::Once},
    {"Play_HelicopterMoving", "helicopterMoving", Switch::Effect, Action::Once},
    {"Stop_HelicopterMoving", "helicopterMoving", Switch::Effect, Action::Stop},
    {"Play_BossUniqueBlades", "BossUniqueBlades", Switch::Effect, Action::Once},
};

const Operation kComicCatalogue[] = {
    {"Play_BeepSound", "beepSound", Switch::Effect, Action::Play},
    {"Play_Swoosh1", "swoosh1", Switch::Effect, Action::Play},
    {"Play_Swoosh2", "swoosh2", Switch::Effect, Action::Play},
    {"Play_Swoosh3", "swoosh3", Switch::Effect, Action::Play},
    {"Play_Swoosh4", "swoosh4", Switch::Effect, Action::Play},
    {"Play_ClickToAnswer", "clickToAnswer", Switch::Effect, Action::Play},
    {"Play_ComicMusic", "comicMusic", Switch::Music, Action::Play},
    {"Stop_ComicMusic", "comicMusic", Switch::Music, Action::Fade},
};

class SoundManagerTest : public AudioTextTest {
 protected:
  // The frame must run before a test sets the switches, since Start loads them from the settings
  // and would overwrite the test's values.
  static SoundManager* MakeManager() {
    World::Instantiate("SoundManager");
    Frames(1);  // Start
    return SoundManager::Instance();
  }
  static SoundManager_ComicScene* MakeComicManager() {
    World::Instantiate("SoundManager_ComicScene");
    Frames(1);
    return SoundManager_ComicScene::Instance();
  }
  // Gives null both for a missing child and for a child without a source, so the caller needs a
  // single check.
  static AudioSource* SourceOf(Component* manager, const char* child) {
    SceneObject* o = manager->Object()->FindChild(child);
    return o ? o->GetComponent<AudioSource>() : nullptr;
  }
  // The comic manager's operations follow these same two statics, so one setter serves both
  // catalogues.
  static void SetSwitch(Switch sw, int on) { (sw == Switch::Effect ? SoundManager::soundOn : SoundManager::musicOn) = on; }

  // With its own switch off, an operation neither starts nor stops its sound, whatever the other
  // switch says; with only its own switch on, it acts on its own source.
  static void CheckCatalogue(Component* manager, const Operation* ops, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      const Operation& o = ops[i];
      SCOPED_TRACE(o.op);
      AudioSource* src = SourceOf(manager, o.source);
      ASSERT_NE(src, nullptr) << "no source " << o.source;
      // Events are counted by clip name, so a source without one could not be told apart.
      ASSERT_FALSE(src->clip.empty());
      Switch other = o.sw == Switch::Effect ? Switch::Music : Switch::Effect;

      src->Play();  // already sounding when the switch is off
      // Drops the start just recorded by the test itself, leaving only what the operation does.
      AudioSource::Events().clear();
      SetSwitch(o.sw, 0);
      SetSwitch(other, 1);
      ASSERT_TRUE(manager->Call(o.op)) << "not callable by name";
      // 300 frames are 5 seconds, longer than the slowest fade tested here, which takes 286
      // frames.
      Frames(300);  // a fade, had it started, would have ended by now
      EXPECT_TRUE(AudioSource::Events().empty()) << "acted with its switch off";
      // The second half must begin in silence, or a once operation would find its source busy and
      // record no start.
      src->Stop();

      SetSwitch(o.sw, 1);
      SetSwitch(other, 0);
      // Stop and fade operations need a sound in progress, otherwise there would be no stop to
      // record.
      if (o.action == Action::Stop || o.action == Action::Fade) src->Play();
      AudioSource::Events().clear();
      bool plays = o.action == Action::Play || o.action == Action::Once;
      (void)manager->Call(o.op);  // callable: asserted above
      if (plays) (void)manager->Call(o.op);  // a once operation ignores the second call
      if (o.action == Action::Fade) Frames(300);
      // Two calls give two starts for Play and one for Once; stopping operations give none.
      int wantPlays = o.action == Action::Play ? 2 : o.action == Action::Once ? 1 : 0;
      EXPECT_EQ(Plays(src->clip), wantPlays);
      EXPECT_EQ(Stops(src->clip), plays ? 0 : 1);
      // The total covers all clips, so a stray event raises it even when the counts above are
      // right. Play expects 2 starts, 0 stops and 2 events; Fade expects 0 starts, 1 stop and 1
      // event.
      EXPECT_EQ(AudioSource::Events().size(), size_t(plays ? wantPlays : 1)) << "touched another source";
      // The next row may use the same source, as the play and stop rows for cloudsPassing do.
      src->Stop();
    }
  }
};

TEST_F(SoundManagerTest, EveryOperationActsOnItsOwnSourceUnderItsOwnSwitch) {
  CheckCatalogue(MakeManager(), kCatalogue, std::size(kCatalogue));
}

TEST_F(SoundManagerTest, ComicSceneOperationsActOnTheirSourcesUnderTheSameSwitches) {
  CheckCatalogue(MakeComicManager(), kComicCatalogue, std::size(kComicCatalogue));
}

TEST_F(SoundManagerTest, OnceOperationsCalledEveryFrameStartOnlyWhenSilent) {
  SoundManager* sm = MakeManager();
  // At 60 frames a second this is 59.4 frames, clear of a frame boundary, so rounding in the
  // summed frame times cannot move the restart.
  sm->goblinLaugh->clipLength = 0.99f;  // ends between frames 59 and 60
  AudioSource::Events().clear();
  // The laugh starts on the first call and again after 60 frames; the second would last until
  // about frame 120, past the end of the loop, which gives two starts.
  for (int frame = 0; frame < 100; ++frame) {
    sm->Play_HelicopterMoving();  // a looping hum
    sm->Play_GoblinLaugh();
    sm->Play_FireBullet();  // not a once operation: every call starts it
    Frames(1);
  }
  EXPECT_EQ(Plays("HelicopterMoving"), 1);
  EXPECT_EQ(Plays("GoblinLaugh"), 2) << "restarts once the laugh has ended, and only then";
  EXPECT_EQ(Plays("FireBullet"), 100);
}

TEST_F(SoundManagerTest, FadeOutsStepOncePerFrameThenStopAndRestoreTheVolume) {
  struct Case {
    bool comic;
    const char* op;
    const char* source;
    float volume;
    // A volume of 0.6 over 120 frames means a step of 0.005. A volume of 1.0 over 286 frames fits
    // a step of 0.0035, as 285.7 steps round up to 286.
    int frames;  // volume / step
  } cases[] = {
      {false, "Stop_GameplayMusic", "gameplayMusic", 0.6f, 120},
      {false, "Stop_BossExplosion", "bossExplosion", 1.0f, 286},
      {true, "Stop_ComicMusic", "comicMusic", 1.0f, 286},
  };
  SoundManager* sm = MakeManager();
  SoundManager_ComicScene* comic = MakeComicManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    // The cast gives both branches the common base type, which the conditional operator needs for
    // two unrelated manager classes.
    Component* manager = c.comic ? static_cast<Component*>(comic) : sm;
    AudioSource* src = SourceOf(manager, c.source);
    src->volume = c.volume;
    src->Play();
    AudioSource::Events().clear();
    (void)manager->Call(c.op);  // every operation is callable: asserted by the catalogue test
    int frames = 0;
    // Starts outside the volume range, so a fade that ends before its midpoint fails the check
    // below.
    float halfway = -1;
    // The limit ends the loop if the fade never stops its source; the frame count then fails
    // instead of the test hanging.
    while (Stops(src->clip) == 0 && frames < 1000) {
      Frames(1);
      // For the 0.6 case this reads the volume after 60 of 120 frames, when it should be near 0.3.
      // A sudden drop or a late one would miss that.
      if (++frames == c.frames / 2) halfway = src->volume;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_NEAR(halfway, c.volume / 2, 0.01f) << "the volume falls evenly";
    // The source is silent but back at its old volume, so the next play does not start inaudible.
    EXPECT_FLOAT_EQ(src->volume, c.volume);
    EXPECT_FALSE(src->IsPlaying());
  }
}

TEST_F(SoundManagerTest, PlayingAfterAFadePutsTheStartingVolumeBack) {
  SoundManager* sm = MakeManager();
  EXPECT_FLOAT_EQ(sm->initialGameplayMusicVolume, 0.6f);
  EXPECT_FLOAT_EQ(sm->initialBossExplosionVolume, 1.0f);
  // Low volumes stand in for fades cut short, without running one.
  sm->gameplayMusic->volume = 0.1f;
  sm->bossExplosion->volume = 0.2f;
  sm->Play_GameplayMusic();
  sm->Play_BossExplosion();
  EXPECT_FLOAT_EQ(sm->gameplayMusic->volume, 0.6f);
  EXPECT_FLOAT_EQ(sm->bossExplosion->volume, 1.0f);
  // The explosion was played last, so this is its start event. Its volume shows that the level was
  // put back before the sound began, not just afterwards.
  EXPECT_EQ(AudioSource::Events().back().volume, 1.0f);
}

// The sound setting decides whether stored values are used at all. Without it both switches are
// on, even if music was stored as 0; with it, a missing music value counts as 0.
TEST_F(SoundManagerTest, StartReadsTheStoredSwitches) {
  struct Case {
    const char* name;
    int soundOn, musicOn;  // -1: not stored
    int wantSound, wantMusic;
  } cases[] = {
      {"first launch", -1, -1, 1, 1},
      {"both stored", 1, 0, 1, 0},
      {"sound stored without music", 1, -1, 1, 0},
      {"sound off without music", 0, -1, 0, 0},
      {"music stored without sound is ignored", -1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is a launch of its own, so the world, the statics and the settings are all reset.
    // A sound value left from the fourth case would spoil the last one, which needs it absent.
    World::Reset();
    AppStatics::ResetAll();
    Settings::UseMemoryOnly();
    if (c.soundOn >= 0) Settings::SetInt("SoundOn", c.soundOn);
    if (c.musicOn >= 0) Settings::SetInt("MusicOn", c.musicOn);
    // Settings must be written before this call, because the switches are read in the frame it
    // runs.
    MakeManager();
    EXPECT_EQ(SoundManager::soundOn, c.wantSound);
    EXPECT_EQ(SoundManager::musicOn, c.wantMusic);
  }
}

// Lives outside the test so that the lambda can count without capturing anything.
int screenWakes = 0;

TEST_F(SoundManagerTest, StartKeepsTheManagerAndTheScreenAwake) {
  screenWakes = 0;
  SoundManager::keepScreenAwake = [] { ++screenWakes; };
  SoundManager* sm = MakeManager();
  // The hook is static and would outlast this test, so it is removed as soon as the first manager
  // has started.
  SoundManager::keepScreenAwake = nullptr;
  EXPECT_EQ(screenWakes, 1);

  Scenes::SetBuildList({"Sample"});
  ASSERT_TRUE(Scenes::LoadImmediately("Sample"));
  Frames(1);
  // Compares the pointer, so a new manager made by the scene would not pass for the old one.
  EXPECT_EQ(SoundManager::Instance(), sm) << "did not survive the scene load";

  // The next scene brings its own copy; the one already playing stays the only manager.
  World::Instantiate("SoundManager");
  // Lets the copy start and be removed before the managers are counted.
  Frames(2);
  std::vector<SoundManager*> managers;
  World::FindObjectsOf(managers);
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers[0], sm);
}

TEST_F(SoundManagerTest, AManagerWithoutSourcesIsSilentAndSaysWhy) {
  SceneObject* o = World::CreateObject("BareSoundManager");
  SoundManager* sm = o->AddComponent<SoundManager>();
  Frames(1);
  EXPECT_TRUE(Log::Contains("no sound source for \"buttonClick\""));
  // A call succeeds when the name is known, even if there is no source to act on, so callers need
  // not check for missing sounds.
  for (const Operation& op : kCatalogue) EXPECT_TRUE(sm->Call(op.op)) << op.op;
  // Allows time for any fade begun by the stop operations to run out, so a late event would still
  // be caught.
  Frames(300);
  EXPECT_TRUE(AudioSource::Events().empty());
}

}  // namespace
