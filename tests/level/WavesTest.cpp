// Enemy waves: which wave comes, the goblins' look, releasing a wave, ground groups, and the wave
// content itself.
#include "EnemyFixture.h"

#include <map>
#include <set>

#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/EnemyBullet.h"
#include "game/level/EnemySpawn.h"
#include "game/core/Damageable.h"
#include "game/level/GroundEnemiesActivation.h"
#include "game/level/LongBullets.h"
#include "game/level/SetEnemyWave.h"
#include "game/player/GameManager.h"

using namespace engine;

namespace {

// The default place is far up the range, so a test can call the spawner's methods itself before
// the view comes near.
SetEnemyWave* MakeSpawner(Vector3 at = {0, 500, 0}) {
  SceneObject* o = World::Instantiate("Enemies/Spawner", at, Quaternion::Identity());
  return o->GetComponent<SetEnemyWave>();
}

// Catalogue 1 is basic, 2 intermediate and 3 advanced; 0 marks a name that could not be read.
struct Choice {
  int catalogue = 0;
  int number = 0;
};
// Splits a wave name into its catalogue and number: "Intermediate/EnemyWaveIntermediate12" gives
// {2, 12}. The name has to start at the folder, without "EnemyWaves/" in front.
Choice Parse(const std::string& name) {
  static const std::pair<const char*, int> folders[] = {
      {"Basic/EnemyWaveBasic", 1}, {"Intermediate/EnemyWaveIntermediate", 2}, {"Advanced/EnemyWaveAdvanced", 3}};
  for (auto [prefix, catalogue] : folders)
    if (name.rfind(prefix, 0) == 0) return {catalogue, std::stoi(name.substr(std::string(prefix).size()))};
  ADD_FAILURE() << "not a wave path: " << name;
  return {};
}

// Both ends are included: {10, 15} allows six numbers.
struct Band {
  int from = 0, to = 0;  // 0, 0: this catalogue never comes
};
// The stage and the pieces passed are the input; the three bands are the numbers each catalogue
// may then give.
struct ChoiceCase {
  const char* name;
  int stage, terrains;
  Band basic, intermediate, advanced;
};

class WaveChoice : public EnemyTest, public ::testing::WithParamInterface<ChoiceCase> {};

// The 400 draws check both directions: no draw may fall outside its band, and each catalogue that
// has a band must come up at least once.
TEST_P(WaveChoice, ComesFromTheBandsOfTheStageAndTheDistanceAndNeverRepeatsANumber) {
  const ChoiceCase& c = GetParam();
  OpenRange();
  LevelGenerator::currentStage = c.stage;
  LevelGenerator::terrainsPassed = c.terrains;
  SetEnemyWave* spawner = MakeSpawner();
  std::map<int, int> seen;
  int last = -1;
  for (int i = 0; i < 400; ++i) {
    const Choice ch = Parse(spawner->SetNameOfEnemy());
    const Band& b = ch.catalogue == 1 ? c.basic : ch.catalogue == 2 ? c.intermediate : c.advanced;
    // The test on b.from is needed because an unused band is {0, 0}, which a number 0 would
    // otherwise satisfy.
    EXPECT_TRUE(b.from > 0 && ch.number >= b.from && ch.number <= b.to)
        << "catalogue " << ch.catalogue << " number " << ch.number;
    // Only the number is compared, whatever the catalogue: basic 5 followed by advanced 5 would
    // count as a repeat.
    EXPECT_NE(ch.number, last) << "the same number twice in a row";
    last = ch.number;
    ++seen[ch.catalogue];
    // Choosing a name also copies the stage and the distance into the spawner.
    EXPECT_EQ(spawner->currentStage, c.stage);
    EXPECT_EQ(spawner->currentTerrainInStage, c.terrains);
  }
  for (int catalogue = 1; catalogue <= 3; ++catalogue) {
    const Band& b = catalogue == 1 ? c.basic : catalogue == 2 ? c.intermediate : c.advanced;
    // Reading a catalogue that was never drawn adds it to the map with a count of 0, so the
    // comparison works for it too.
    EXPECT_EQ(seen[catalogue] > 0, b.from > 0) << "catalogue " << catalogue;
  }
}

// The distances cover three parts of a stage: 0 and 2 pieces for the opening, 3 and 5 for the
// middle, 7 and 8 for the end. The opening gives basic waves only, even at stage 13, and the later
// parts mix in harder catalogues.
INSTANTIATE_TEST_SUITE_P(
    Waves, WaveChoice,
    ::testing::Values(ChoiceCase{"Stage1Opening", 1, 0, {1, 5}, {}, {}},
                      ChoiceCase{"Stage13Opening", 13, 2, {1, 24}, {}, {}},
                      ChoiceCase{"Stage2MidStage", 2, 5, {10, 15}, {1, 5}, {}},
                      ChoiceCase{"Stage9MidStage", 9, 3, {6, 21}, {1, 13}, {1, 2}},
                      ChoiceCase{"Stage5EndOfStage", 5, 8, {17, 24}, {1, 11}, {1, 5}},
                      ChoiceCase{"Stage11EndOfStage", 11, 7, {18, 24}, {4, 19}, {5, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyTest, FromNineTerrainPiecesOnASpawnerRepeatsItsCatalogueWithTheSharedNumber) {
  OpenRange();
  LevelGenerator::currentStage = 1;
  SetEnemyWave* spawner = MakeSpawner();
  // This first choice is a real draw. It sets the spawner's own catalogue and the static number
  // that all spawners share.
  const std::string first = spawner->SetNameOfEnemy();
  LevelGenerator::terrainsPassed = 9;
  EXPECT_EQ(spawner->SetNameOfEnemy(), first);
  // The new spawner has no catalogue of its own but finds the shared number: if the first one drew
  // basic 4, this one answers with advanced 4.
  SetEnemyWave* fresh = MakeSpawner({0, 600, 0});
  EXPECT_EQ(fresh->SetNameOfEnemy(), "Advanced/EnemyWaveAdvanced" + std::to_string(SetEnemyWave::randomNumber))
      << "a spawner that never chose counts as advanced";
}

TEST_F(EnemyTest, AWavePathWithNoTemplateMakesNoWaveAndTheRunGoesOn) {
  OpenRange();
  LevelGenerator::terrainsPassed = 9;
  // With nine pieces passed and no earlier choice, the spawner builds the name from the advanced
  // catalogue and this number, so the lookup is bound to miss.
  SetEnemyWave::randomNumber = 17;  // advanced waves go up to 10
  SetEnemyWave* fresh = MakeSpawner();
  Log::StartCapture();
  fresh->SetEnemyFromPrefab();
  EXPECT_TRUE(Log::Contains("no enemy wave EnemyWaves/Advanced/EnemyWaveAdvanced17"));
  Log::StopCapture();
  EXPECT_EQ(fresh->EnemyWave.get(), nullptr);
  // The list takes only waves that were really built, so a failed lookup leaves no entry.
  EXPECT_TRUE(SetEnemyWave::wavesMade.empty());
  Step(2);
}

// The allowed looks are an exact set: each one has to turn up, and no other may.
struct LookCase {
  const char* name;
  int enemyLevelIndex, stage;
  std::set<std::string> allowed;
};
class WaveLook : public EnemyTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(WaveLook, FollowsTheStageAndHowFarThePlaneIsUpgraded) {
  const LookCase& c = GetParam();
  OpenRange();
  Zorvik::enemyLevelIndex = c.enemyLevelIndex;
  LevelGenerator::currentStage = c.stage;
  SetEnemyWave* spawner = MakeSpawner();
  // A name is chosen first because that is what fills in the spawner's copy of the stage.
  spawner->SetNameOfEnemy();
  std::set<std::string> seen;
  // One draw shows a single look, so many are gathered; 300 make it all but sure that both looks
  // of a two-colour row appear.
  for (int i = 0; i < 300; ++i) seen.insert(spawner->SetTypeAndColor());
  EXPECT_EQ(seen, c.allowed);
}

// The digit follows the stage (1, 3 and 7 give 1, 2 and 3) and the colour follows enemyLevelIndex:
// 12 gives blue or yellow, 20 yellow or orange, 36 orange alone.
INSTANTIATE_TEST_SUITE_P(
    Waves, WaveLook,
    ::testing::Values(LookCase{"NoUpgradesStage1", 12, 1, {"EnemyBlue1", "EnemyYelow1"}},
                      LookCase{"NoUpgradesStage3", 12, 3, {"EnemyBlue2", "EnemyYelow2"}},
                      LookCase{"FullyUpgradedStage1", 36, 1, {"EnemyOrange1"}},
                      LookCase{"HalfUpgradedStage7", 20, 7, {"EnemyYelow3", "EnemyOrange3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds a chosen wave at a spawner: a spawner far into a stage repeats the shared choice.
SceneObject* Build(SetEnemyWave* spawner, int catalogue, int number) {
  // Nine pieces passed put the spawner in its repeating state, so SetEnemyFromPrefab uses the
  // catalogue and number set here instead of drawing. The statics keep these values afterwards,
  // and the result is null if the wave has no template.
  LevelGenerator::terrainsPassed = 9;
  spawner->randomLevelOfEnemy = catalogue;
  SetEnemyWave::randomNumber = number;
  spawner->SetEnemyFromPrefab();
  return spawner->EnemyWave.get();
}

// Gathers "body/overlay" picture pairs, going from slot to mover to goblin and then to the
// goblin's second child, the hit overlay. A wave in one look gives a single entry. It suits only
// waves whose movers carry the goblin directly.
std::set<std::string> BodyLooks(SceneObject* wave) {
  std::set<std::string> looks;
  for (SceneObject* slot : wave->Children())
    looks.insert(slot->Child(0)->Child(0)->GetComponent<SpriteRenderer>()->sprite + "/" +
                 slot->Child(0)->Child(0)->Child(1)->GetComponent<SpriteRenderer>()->sprite);
  return looks;
}

TEST_F(EnemyTest, OnlySomeWavesTakeTheDrawnLookEveryGoblinWithItsVariantsHitOverlay) {
  // Stage 5 gives the third variant and the index below leaves one colour, so the drawn look is
  // sure to be EnemyOrange3 with Enemy3Hit.
  LevelGenerator::currentStage = 5;
  OpenRange();
  Zorvik::enemyLevelIndex = 36;  // orange only
  SetEnemyWave* spawner = MakeSpawner();
  Step();  // its start copies the palette
  // The catalogue and the number together decide: basic 16 and 24 are recoloured but 17 is not,
  // intermediate 10 but not 9, advanced 2 but not 3.
  struct Case {
    int catalogue, number;
    bool recoloured;
  } cases[] = {{1, 16, true}, {1, 24, true}, {1, 17, false}, {2, 9, false}, {2, 10, true}, {3, 2, true}, {3, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "catalogue " << c.catalogue << " wave " << c.number);
    SceneObject* wave = Build(spawner, c.catalogue, c.number);
    ASSERT_NE(wave, nullptr);
    const std::set<std::string> looks = BodyLooks(wave);
    // A recoloured wave must show this one pair on every goblin. For the others only its absence
    // is checked, as their own looks are their content's business.
    if (c.recoloured) EXPECT_EQ(looks, std::set<std::string>{"EnemyOrange3/Enemy3Hit"});
    else EXPECT_EQ(looks.count("EnemyOrange3/Enemy3Hit"), 0u);
    World::DestroyNow(wave);
  }
}

TEST_F(EnemyTest, AWaveReleasesAnEnemyEveryIntervalRidesWithTheViewAndGoesWhenTheFirstPathHasRun) {
  OpenRange();
  SetEnemyWave* spawner = MakeSpawner({0, 40, 0});
  // The wave removes itself during the test, and a Ref turns null then, where a plain pointer
  // would dangle.
  Ref<SceneObject> wave = Build(spawner, 1, 1);
  ASSERT_TRUE(wave);
  ASSERT_EQ(SetEnemyWave::wavesMade.size(), 1u);
  EXPECT_EQ(SetEnemyWave::wavesMade[0].path, "EnemyWaves/Basic/EnemyWaveBasic1");
  EXPECT_EQ(wave->Position(), spawner->Object()->Position());
  const int n = wave->ChildCount();
  // A slot counts as released once the Animation on its mover plays.
  auto playing = [&](int i) { return wave->Child(i)->Child(0)->GetComponent<Animation>()->IsPlaying(); };
  Step();
  EXPECT_TRUE(playing(0));
  EXPECT_FALSE(playing(1));
  // Enemies leave 0.35 s apart, so 0.36 s is past the second release and well short of the third
  // at 0.7 s.
  StepSeconds(0.36f);
  EXPECT_TRUE(playing(1));
  EXPECT_FALSE(playing(2));

  GameManager::canMove = true;
  // Only the distances moved are compared, since the wave and the camera start at different
  // heights.
  const float waveY = wave->Position().y, cameraY = CameraPosition().y;
  StepSeconds(1);
  EXPECT_NEAR(wave->Position().y - waveY, CameraPosition().y - cameraY, 0.01f) << "it rides with the view";
  GameManager::canMove = false;

  const float firstPath = wave->Child(0)->Child(0)->GetComponent<Animation>()->ClipLength();
  // The wave ends after one interval per slot, the first path's length and half a second. With 5
  // slots and a 4 s path, for instance, that is 1.75 + 4 + 0.5 = 6.25 s.
  const float end = 0.35f * float(n) + firstPath + 0.5f;
  // The 0.36 s and 1 s already run are taken off, and stopping 0.1 s early leaves room for the
  // uncounted single frame. The 0.2 s further on then end about 0.1 s past the due time.
  StepSeconds(end - 1.36f - 0.1f);
  EXPECT_TRUE(wave) << "still there just before its end";
  StepSeconds(0.2f);
  EXPECT_FALSE(wave) << "gone after its first path's length and half a second";
}

TEST_F(EnemyTest, AWaveWithoutSlotsRemovesItself) {
  OpenRange();
  Ref<SceneObject> empty = World::CreateObject("EmptyWave");
  empty->AddComponent<EnemySpawn>();
  // Without slots there is no first path whose length could time the end, so the wave has to go on
  // its own within these frames.
  Step(2);
  EXPECT_FALSE(empty);
}

TEST_F(EnemyTest, TheViewsSpawnTriggerBuildsTheWaveOfASpawnerItReaches) {
  LevelGenerator::currentStage = 2;
  LevelGenerator::terrainsPassed = 1;
  OpenRange();
  GameManager::canMove = true;
  StepSeconds(8);
  EXPECT_TRUE(SetEnemyWave::wavesMade.empty()) << "the first spawner is still out of reach";
  StepSeconds(5);  // the view's top has passed the test range's first spawner
  ASSERT_EQ(SetEnemyWave::wavesMade.size(), 1u);
  // The recorded path begins with "EnemyWaves/", which is 11 characters long, and Parse wants what
  // follows. One piece passed is still the opening, so the wave must be basic.
  EXPECT_EQ(Parse(SetEnemyWave::wavesMade[0].path.substr(11)).catalogue, 1);
  EXPECT_EQ(SetEnemyWave::wavesMade[0].stage, 2);
  EXPECT_EQ(SetEnemyWave::wavesMade[0].terrainsPassed, 1);
}

TEST_F(EnemyTest, FlyingTheRangeMeetsWavesAndGroundGunsThatFightBack) {
  OpenRange();
  Tap(ScreenOf("StartCircleHolder"));
  Press(ScreenOf("StartCircleHolder"));  // the finger stays down: normal time, the guns fire
  int mostBulletsLive = 0;
  for (int f = 0; f < 60 * 40; ++f) {
    Step();
    // The peak is kept because the bullets may all be gone again by the last frame.
    mostBulletsLive = std::max(mostBulletsLive, EnemyBullet::liveCount);
    if (Zorvik::health < 300) Zorvik::Instance()->AddHealth(Zorvik::healthStart);  // stays in the air
  }
  EXPECT_GE(SetEnemyWave::wavesMade.size(), 2u);
  EXPECT_GT(Enemy::enemiesKilled, 0) << "the plane's guns kill goblins";
  EXPECT_GT(mostBulletsLive, 0) << "the goblins shoot back";
  EXPECT_GT(Zorvik::score, 0);
}

// The least and the most members that may switch on, both included.
struct GroupCase {
  const char* name;
  int terrains;
  int from, to;  // members switched on
};
class GroundGroup : public EnemyTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroundGroup, ARandomNumberOfMembersSwitchOnWhenTheViewReachesIt) {
  const GroupCase& c = GetParam();
  OpenRange();
  LevelGenerator::terrainsPassed = c.terrains;
  std::set<int> counts;
  for (int i = 0; i < 40; ++i) {
    // The group stands far to the side of the range, so that the trigger made below is the one
    // that reaches it.
    SceneObject* group = World::Instantiate("Enemies/GroundGroupLand", {100, 0, 0}, Quaternion::Identity());
    SceneObject* activation = group->FindChild("GroundEnemiesActivation");
    ASSERT_EQ(group->ChildCount(), 11) << "ten members and the activation";
    SceneObject* spawn = Source("Spawn", activation->Position(), "Spawn");
    Step(2);
    int on = 0;
    for (SceneObject* member : group->Children()) on += member != activation && member->ActiveSelf();
    // Counting alone would accept gaps; this makes sure that with 3 switched on they are children
    // 0, 1 and 2.
    for (int k = 0; k < on; ++k) EXPECT_TRUE(group->Child(k)->ActiveSelf()) << "the first members switch on";
    counts.insert(on);
    // Both go before the next round, because the next group is made at the same place and a
    // trigger left there would reach it too.
    World::DestroyNow(group);
    World::DestroyNow(spawn);
  }
  // The set is ordered, so its ends are the smallest and largest counts seen. Equality requires
  // both limits to have come up in the 40 rounds.
  EXPECT_EQ(*counts.begin(), c.from);
  EXPECT_EQ(*counts.rbegin(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Waves, GroundGroup,
                         ::testing::Values(GroupCase{"StageOpening", 1, 2, 4}, GroupCase{"MidStage", 4, 3, 4},
                                           GroupCase{"EndOfStage", 7, 2, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyTest, AGroupRepeatsItsCountFarIntoAStageAndTheKillTriggerSwitchesItOff) {
  OpenRange();
  LevelGenerator::terrainsPassed = 9;
  SceneObject* group = World::Instantiate("Enemies/GroundGroupLand", {100, 0, 0}, Quaternion::Identity());
  SceneObject* activation = group->FindChild("GroundEnemiesActivation");
  // With nine pieces passed the group repeats its stored count instead of drawing one, so setting
  // it here fixes the outcome.
  activation->GetComponent<GroundEnemiesActivation>()->randomNumber = 5;
  Source("Spawn", activation->Position(), "Spawn");
  Step(2);
  int on = 0;
  // The activation object is a child too and is active, hence the one added to the five below.
  for (SceneObject* member : group->Children()) on += member->ActiveSelf();
  EXPECT_EQ(on, 5 + 1) << "five members and the activation";
  Source("EnemyKill", activation->Position(), "EnemyKill");
  Step(2);
  EXPECT_FALSE(group->ActiveSelf());
}

// A pooled piece laid again (the boss stream draws pieces that already passed): its group, switched
// off by the kill trigger, is back with its members waiting; a member that died stays gone.
TEST_F(EnemyTest, APieceLaidAgainBringsItsGroupBackForTheNextSpawn) {
  OpenRange();
  LevelGenerator::terrainsPassed = 9;
  SceneObject* piece = World::CreateObject("TerrainPiece");
  piece->SetPosition({100, 0, 0});
  // The group hangs under a piece because Rearm is given the piece and has to find the group
  // beneath it.
  SceneObject* group = World::Instantiate("Enemies/GroundGroupLand", piece);
  SceneObject* activation = group->FindChild("GroundEnemiesActivation");
  activation->GetComponent<GroundEnemiesActivation>()->randomNumber = 5;
  SceneObject* spawn = Source("Spawn", activation->Position(), "Spawn");
  Step(2);
  // Child 0 is among the five switched on, so it can be hit. The Ref shows later whether it is
  // really gone.
  Ref<SceneObject> killed = group->Child(0);
  killed->GetComponentInChildren<Damageable>()->TakeDamage(1 << 20);
  SceneObject* kill = Source("EnemyKill", activation->Position(), "EnemyKill");
  Step(2);
  ASSERT_FALSE(group->ActiveSelf());
  World::DestroyNow(spawn);
  World::DestroyNow(kill);  // the piece goes to the far end of the chain, away from both triggers

  GroundEnemiesActivation::Rearm(*piece);
  Step();
  EXPECT_TRUE(group->ActiveSelf());
  EXPECT_FALSE(killed) << "the dead member is not brought back";
  int on = 0;
  for (SceneObject* member : group->Children()) on += member != activation && member->ActiveSelf();
  // The group is active again but its members are not: bringing it back and switching members on
  // are separate steps, and the second needs the trigger.
  EXPECT_EQ(on, 0) << "the members wait for the spawn trigger";
  Source("Spawn", activation->Position(), "Spawn");
  Step(2);
  on = 0;
  for (SceneObject* member : group->Children()) on += member != activation && member->ActiveSelf();
  // The stored count still holds with a member dead: five of the nine left switch on, and the next
  // in line takes the dead one's place.
  EXPECT_EQ(on, 5);
}

TEST_F(EnemyTest, GroundGunsSwitchOnOutOfSightAndTheGroupGoesOffOnlyOnceTheyAreAllBelowTheView) {
  OpenRange();
  LevelGenerator::terrainsPassed = 7;  // up to every member
  const Camera* cam = Camera::Main();
  const float top = CameraPosition().y + cam->HalfHeight(), bottom = CameraPosition().y - cam->HalfHeight();
  // Moves the whole group up or down until its activation is level with the given trigger, the
  // height at which the two meet.
  auto place = [](SceneObject* group, SceneObject* at) {
    SceneObject* activation = group->FindChild("GroundEnemiesActivation");
    group->Translate({0, at->Position().y - activation->Position().y, 0});
  };
  // Gives the top edge of the highest member's picture or the bottom edge of the lowest one's, in
  // world units. Members without a measurable picture are passed over.
  auto extent = [](SceneObject* group, bool highest) {
    // The start values lie far outside any real height, so a result still near 1e9 means that no
    // picture was measured; the assertion after the first placing relies on this.
    float y = highest ? -1e9f : 1e9f;
    for (SceneObject* member : group->Children()) {
      // The members are still switched off when they are measured, so the search has to take in
      // inactive objects.
      auto* look = member->GetComponentInChildren<SpriteRenderer>(true);
      Vector2 lo, hi;
      if (member->name == "GroundEnemiesActivation" || !look || !look->WorldBounds(lo, hi)) continue;
      y = highest ? std::max(y, hi.y) : std::min(y, lo.y);
    }
    return y;
  };
  SceneObject* group = World::Instantiate("Enemies/GroundGroupLand", {0, 0, 0}, Quaternion::Identity());
  place(group, World::Find("SpawnTrigger"));
  ASSERT_LT(std::abs(extent(group, false)), 1e6f) << "the members' pictures were measured";
  // If even the lowest bottom edge is above the view, so is every other member. The check at the
  // kill trigger mirrors this with the highest top edge.
  EXPECT_GT(extent(group, false), top) << "every member is still above the view when the group is reached";
  place(group, World::Find("EnemyKillTrigger"));
  EXPECT_LT(extent(group, true), bottom) << "every member has left the view when the group is switched off";
}

TEST_F(EnemyTest, AVolleyReleasesOnlyWhileItsGunStandsAndThenStaysBehind) {
  OpenRange();
  // gun / its first child (the gate) ... gun / holder / mount / volley: the gun is the great-grandparent
  SceneObject* gun = World::CreateObject("Gun");
  // The gate has to be created before the holder, since the volley looks at the gun's first child
  // to tell whether the gun still stands.
  SceneObject* gate = World::CreateObject("Gate", gun);
  SceneObject* mount = World::CreateObject("Mount", World::CreateObject("Holder", gun));
  SceneObject* volley = World::CreateObject("Volley", mount);
  // The volley stays off while its slots are built, so LongBullets starts only once all three
  // paths are in place.
  volley->SetActive(false);
  for (int i = 0; i < 3; ++i) {
    SceneObject* slot = World::CreateObject("LongBullet", volley);
    auto* a = World::CreateObject("Path", slot)->AddComponent<Animation>();
    a->AddClip(AnimationClip::Get("Enemies/GroundPatrol"), "Path", true);
    // With automatic play off, a path that plays can only have been started by the volley.
    a->playAutomatically = false;
  }
  volley->AddComponent<LongBullets>();
  Ref<SceneObject> v = volley;
  volley->SetActive(true);
  Step(2);
  auto playing = [&](int i) { return v->Child(i)->Child(0)->GetComponent<Animation>()->IsPlaying(); };
  EXPECT_TRUE(playing(0));
  gate->SetActive(false);  // the gun is destroyed
  StepSeconds(0.8f);
  EXPECT_FALSE(playing(1));
  EXPECT_FALSE(playing(2));
  StepSeconds(0.3f);
  // The volley has left the gun's tree, so what happens to the gun no longer moves it or takes it
  // away.
  EXPECT_EQ(v->Parent(), nullptr) << "after the last slot it stays where it is in the world";
  StepSeconds(4.6f);
  EXPECT_FALSE(v) << "gone the first path's length and half a second later";
}

// ---- the content ----

TEST_F(EnemyTest, EveryWaveHasSlotsWithTheirOwnFlightPathAndEnemiesOfItsCatalogue) {
  OpenRange();
  // Waves are numbered from 1 to `waves` in each folder: 24 basic, 22 intermediate and 10
  // advanced, 56 in all.
  struct Catalogue {
    const char* folder;
    int waves;
    Enemy::EnemyType type;
  } catalogues[] = {{"Basic/EnemyWaveBasic", 24, Enemy::EnemyType::AirBasic},
                    {"Intermediate/EnemyWaveIntermediate", 22, Enemy::EnemyType::AirIntermediate},
                    {"Advanced/EnemyWaveAdvanced", 10, Enemy::EnemyType::AirAdvanced}};
  std::set<std::vector<float>> paths;
  int waves = 0;
  for (const Catalogue& c : catalogues)
    for (int n = 1; n <= c.waves; ++n, ++waves) {
      const std::string path = std::string("EnemyWaves/") + c.folder + std::to_string(n);
      SCOPED_TRACE(path);
      ASSERT_TRUE(Content::HasTemplate(path));
      // The template itself is inspected and no wave is made, so nothing here flies or has to be
      // destroyed.
      const SceneObject& wave = Content::Template(path);
      ASSERT_NE(wave.GetComponent<EnemySpawn>(), nullptr);
      ASSERT_GE(wave.ChildCount(), 1);
      for (SceneObject* slot : wave.Children()) {
        SceneObject* mover = slot->Child(0);
        ASSERT_NE(mover, nullptr);
        auto* flight = mover->GetComponent<Animation>();
        ASSERT_NE(flight, nullptr);
        EXPECT_FALSE(flight->playAutomatically) << "a goblin waits for its release";
        SceneObject* carried = mover->Child(0);
        ASSERT_NE(carried, nullptr);
        // A labyrinth or a thunder line leads its wave on its own; a tesla pair carries its goblins.
        if (carried->name == "Labyrinth" || carried->name == "Thunder") continue;
        Enemy* e = carried->GetComponentInChildren<Enemy>(true);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->TypeOfEnemy, c.type);
        // The second child's place matters as well as its name, because BodyLooks above finds the
        // overlay by that position.
        EXPECT_EQ(e->Object()->Child(1)->name, "EnemyHIT");
      }
      // Only the first slot's path stands for the wave; its length is also the one that times the
      // wave's end.
      auto* flight = wave.Child(0)->Child(0)->GetComponent<Animation>();
      const AnimationClip& clip = AnimationClip::Get(flight->clip.path);
      EXPECT_GT(clip.Length(), 3) << "a path crosses the view";
      paths.insert(clip.Tracks().at(0).values);
    }
  // A set drops equal entries, so two waves whose first paths share the same first track would
  // leave it smaller than the number of waves.
  EXPECT_EQ(int(paths.size()), waves) << "every wave flies its own path";
}

}  // namespace
