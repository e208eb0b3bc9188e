/*
 * Builds a stage's terrain as a chain: each piece is set at the snap point of the one before it
 * and then becomes the far end itself. OnCreate lays the first chain and parks the boss;
 * SummonBoss, CallBoss and PositionBoss bring the boss on, and StageClear and DestroyTerrains
 * close the stage. The chain's state is activeTerrain, activeTerrainProperties and snapObject,
 * which Lay changes together. The stage counter, boss variants and scene bag are static, so they
 * outlive each scene load.
 */
#include "game/level/LevelGenerator.h"

#include <algorithm>
#include <string>

#include "engine/ComponentTypes.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/audio_text/SoundManager.h"
#include "game/core/BestStage.h"
#include "game/level/GroundEnemiesActivation.h"
#include "game/menus/TitleGUI.h"
#include "game/player/Interface.h"
#include "game/player/PlaneManager.h"
#include "game/player/PlaneRecords.h"
#include "game/player/PopUpHandler.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {
constexpr Vector3 kBossParking{0, -50, -30};
constexpr float kCurtainSeconds = 2;     // before the curtain closes, and again before the load
constexpr float kNormalTimeDelay = 0.02f;  // slow time ends this soon after the boss is summoned

// The boss of a stage follows its number: 1 plane, 2 ship, 0 tank (mod 3).
struct BossKind {
  const char* templateBase;
  // Points at the run's static counter, so SummoningBoss can raise the right one without a second
  // switch.
  int* variant;
  int cameraOffsetY;
  float z;
};
BossKind BossOfStage(int stage) {
  // The second modulo keeps a negative stage within 0 to 2: -1 gives 2. Stages 1, 2, 3 and 4 give
  // plane, ship, tank and plane.
  switch (((stage % 3) + 3) % 3) {
    case 1: return {"Boss/BossPlaneHOLDER", &LevelGenerator::currentBossPlaneLevel, 7, -19.5f};
    case 2: return {"Boss/BossShipHOLDER", &LevelGenerator::currentBossShipLevel, 7, -21};
    default: return {"Boss/BossTankHOLDER", &LevelGenerator::currentBossTankLevel, 3, -30};
  }
}

// Accepts null, so callers can pass the result of a lookup straight in.
void PlayDefault(SceneObject* o) {
  if (!o) return;
  if (auto* a = o->GetComponent<Animation>()) a->Play();
}
}  // namespace

void LevelGenerator::Describe(ClassBuilder<LevelGenerator>& c) {
  c.Field("stageCleared", &LevelGenerator::stageCleared);
  c.Field("activeTerrain", &LevelGenerator::activeTerrain);
  c.Field("snapObject", &LevelGenerator::snapObject);
  c.Field("terenaUPocetku", &LevelGenerator::terenaUPocetku);
  c.Field("currentBoss", &LevelGenerator::currentBoss);
  c.Field("currentBossAvailableTerrainType", &LevelGenerator::currentBossAvailableTerrainType);
  c.Field("currentBossCameraOffsetY", &LevelGenerator::currentBossCameraOffsetY);
  c.Field("warpZonePrefab", &LevelGenerator::warpZonePrefab);
  c.Field("bossSummoned", &LevelGenerator::bossSummoned);
  c.Op("SummoningBoss", &LevelGenerator::SummoningBoss);
  c.Op("RepositionSingleTerrainForBoss", &LevelGenerator::RepositionSingleTerrainForBoss);
  c.Op("RepositionTerrainForBoss", &LevelGenerator::RepositionTerrainForBoss);
  c.Op("SummonBoss", &LevelGenerator::SummonBoss);
  c.Op("CallBoss", &LevelGenerator::CallBoss);
  c.Op("PositionBoss", &LevelGenerator::PositionBoss);
  c.Op("HideBossText", &LevelGenerator::HideBossText);
  c.Op("StageClear", &LevelGenerator::StageClear);
  c.Op("DestroyTerrains", &LevelGenerator::DestroyTerrains);
  c.Op("DestroyTerrainCoroutine", &LevelGenerator::DestroyTerrainCoroutine);
  Inspector::AddFigure("stage", [] { return currentStage; });
  // The bag shows as null until it is first filled, which keeps "absent" apart from "empty";
  // DrawNextStageScene treats the two differently.
  Inspector::AddStatics("LevelGenerator", [] {
    return nlohmann::json{{"currentStage", currentStage},
                          {"terrainsPassed", terrainsPassed},
                          {"checkpoint", checkpoint},
                          {"currentBossPlaneLevel", currentBossPlaneLevel},
                          {"currentBossShipLevel", currentBossShipLevel},
                          {"currentBossTankLevel", currentBossTankLevel},
                          {"levels", levels ? nlohmann::json(*levels) : nlohmann::json(nullptr)},
                          {"minimalLevel", minimalLevel}};
  });
}

void LevelGenerator::ResetStatics() {
  terrainsPassed = 0;
  currentStage = 1;
  currentBossPlaneLevel = currentBossShipLevel = currentBossTankLevel = 1;
  // Made absent, not empty: the next draw then fills the bag from index 2, whereas an empty bag is
  // refilled from index 1.
  levels.reset();
  minimalLevel = 2;
  checkpoint = false;
}

// ---- scene start ----

void LevelGenerator::OnCreate() {
  instance = this;  // the boss answers "GetAvailableTerrainType" through Instance() before any frame
  availableTerrainIndexes.clear();
  availableTerrainIndexes.reserve(size_t(Object()->ChildCount()));  // the stream then never allocates
  if (SceneObject* start = Object()->FindChild("TerrainPreset3")) {
    activeTerrain = start;
    activeTerrainProperties = start->GetComponent<MoveBg>();
    snapObject = start->FindChild("SnapObject");
    // Counts from 1 because the start piece is already in place: with 8 pieces to a chain, 7 are
    // laid here.
    for (int i = 1; i < terenaUPocetku; ++i) LayNextTerrain();
  } else {
    Log::Warning("LevelGenerator in scene " + Scenes::ActiveName() + ": no start piece \"TerrainPreset3\"; no terrain laid");
  }
  SummoningBoss();
}

// Dereferences activeTerrainProperties without a test, so the caller must have checked it, as
// LayNextTerrain does on entry.
bool LevelGenerator::QualifiesAtStart(const MoveBg& piece, bool mustBeFree) const {
  return piece.minimumStage <= currentStage && (!mustBeFree || piece.isAvailable) && !piece.notAvailableUntilBoss &&
         !piece.IsBridge() && activeTerrainProperties->MayBeFollowedBy(piece.TerrainType);
}

void LevelGenerator::LayNextTerrain() {
  if (!activeTerrainProperties || !snapObject) return;
  SceneObject* self = Object();
  availableTerrainIndexes.clear();
  for (int i = 0; i < self->ChildCount(); ++i) {
    newTerrainProperties = self->Child(i)->GetComponent<MoveBg>();
    if (newTerrainProperties && QualifiesAtStart(*newTerrainProperties, true)) availableTerrainIndexes.push_back(i);
  }
  if (!availableTerrainIndexes.empty()) {
    const int r = Random::Range(0, int(availableTerrainIndexes.size()) - 1);
    Lay(self->Child(availableTerrainIndexes[size_t(r)]));
    availableTerrainIndexes.erase(availableTerrainIndexes.begin() + r);
    return;
  }
  // Every piece that may follow is in the chain already: lay a copy of one, outside the pool.
  for (int i = 0; i < self->ChildCount(); ++i) {
    // The list is known to be empty here, so this second pass needs no clear before it collects.
    newTerrainProperties = self->Child(i)->GetComponent<MoveBg>();
    if (newTerrainProperties && QualifiesAtStart(*newTerrainProperties, false)) availableTerrainIndexes.push_back(i);
  }
  if (availableTerrainIndexes.empty()) {
    ReportNoPiece(reportedEmptyChain_, "may follow kind " + std::to_string(activeTerrainProperties->TerrainType));
    return;
  }
  const int r = Random::Range(0, int(availableTerrainIndexes.size()) - 1);
  const SceneObject& original = *self->Child(availableTerrainIndexes[size_t(r)]);
  // Lay marks the copy as taken; the original's own flag is not touched.
  Lay(World::Instantiate(original, snapObject->Position(), original.Rotation()));
  availableTerrainIndexes.erase(availableTerrainIndexes.begin() + r);
}

// The piece must carry a MoveBg, which is dereferenced here; callers pass only pieces on which
// they have found one, or a copy of such a piece.
void LevelGenerator::Lay(SceneObject* piece) {
  activeTerrain = piece;
  activeTerrainProperties = piece->GetComponent<MoveBg>();
  // Has to come before the next line, while snapObject still belongs to the previous piece.
  // Swapped, the piece would be placed at its own snap point.
  piece->SetPosition(snapObject->Position());
  // A piece without a "SnapObject" leaves this null, and later attempts to lay terrain then return
  // at their first check.
  snapObject = piece->FindChild("SnapObject");
  activeTerrainProperties->isAvailable = false;
  GroundEnemiesActivation::Rearm(*piece);
}

// The caller passes its own flag, so the start chain and the boss stream each warn once per
// generator, not on every failed attempt.
void LevelGenerator::ReportNoPiece(bool& reported, const std::string& what) const {
  if (reported) return;
  reported = true;
  Log::Warning("LevelGenerator in scene " + Scenes::ActiveName() + " (stage " + std::to_string(currentStage) +
               "): no terrain piece " + what + "; nothing laid");
}

void LevelGenerator::SummoningBoss() {
  const BossKind kind = BossOfStage(currentStage);
  const std::string path = kind.templateBase + std::to_string(*kind.variant);
  SceneObject* boss = World::Instantiate(path, kBossParking, Quaternion::Identity());
  currentBoss = boss;
  // The boss is asked for its terrain before it is switched off, so the answer is stored long
  // before boss time needs it.
  boss->SendMessage("GetAvailableTerrainType");
  boss->SetActive(false);
  // Raised after the path was built, so it applies to the next boss of this kind. In a run from
  // stage 1, the plane comes as variant 1 in stage 1, 2 in stage 4, and 3 in stage 7 and after.
  if (*kind.variant < kTopBossVariant) *kind.variant += 1;
}

// ---- boss time ----

void LevelGenerator::RepositionSingleTerrainForBoss() {
  if (!activeTerrainProperties || !snapObject) return;
  SceneObject* self = Object();
  const int need = currentBossAvailableTerrainType;
  availableTerrainIndexes.clear();
  for (int i = 0; i < self->ChildCount(); ++i) {
    newTerrainProperties = self->Child(i)->GetComponent<MoveBg>();
    const MoveBg* p = newTerrainProperties.get();
    // Unlike the filter at scene start, this one does not test notAvailableUntilBoss, so pieces
    // held back until now can be drawn.
    if (!p || p->minimumStage > currentStage || !p->isAvailable || p->IsBridge()) continue;
    // With no kind needed, the usual rule on neighbours decides. Otherwise only an equal kind
    // counts, whatever the far end is; joining unlike kinds is the task of
    // RepositionTerrainForBoss.
    if (need == -1 ? activeTerrainProperties->MayBeFollowedBy(p->TerrainType) : p->TerrainType == need)
      availableTerrainIndexes.push_back(i);
  }
  if (availableTerrainIndexes.empty()) {
    if (need == -1)
      ReportNoPiece(reportedEmptyStream_, "is free to follow kind " + std::to_string(activeTerrainProperties->TerrainType) + " in boss time");
    else
      ReportNoPiece(reportedEmptyStream_, "of kind " + std::to_string(need) + " is free for the boss");
    // No copy is made in boss time: without a free piece the chain stays as it is, and a later
    // call may try again.
    return;
  }
  const int r = Random::Range(0, int(availableTerrainIndexes.size()) - 1);
  Lay(self->Child(availableTerrainIndexes[size_t(r)]));
  availableTerrainIndexes.erase(availableTerrainIndexes.begin() + r);
}

void LevelGenerator::RepositionTerrainForBoss(int stage) {
  if (!activeTerrainProperties || !snapObject) return;
  // A bridge is chosen from the stage's biome, the far end's kind k and the boss's kind b. In the
  // woods, k = 3 with b = 2 takes "TerrainBossBridge" and k = 4 with b = 0 takes
  // "TerrainBossBridge2". Pairs not listed, among them every one with b = -1, lay nothing.
  const int k = activeTerrainProperties->TerrainType, b = currentBossAvailableTerrainType;
  const char* bridge = nullptr;
  if (stage == MoveBg::woods && (k == 0 || k == 3 || k == 5) && b == 2) bridge = "TerrainBossBridge";
  else if (stage == MoveBg::woods && (k == 1 || k == 2 || k == 4) && b == 0) bridge = "TerrainBossBridge2";
  else if (stage == MoveBg::darkWoods && (k == 0 || k == 3) && b == 2) bridge = "TerrainBossBridge";
  if (!bridge) return;
  SceneObject* piece = Object()->FindChild(bridge);
  if (!piece || !piece->GetComponent<MoveBg>()) {
    Log::Warning("LevelGenerator in scene " + Scenes::ActiveName() + ": no bridge piece \"" + bridge + "\"");
    return;
  }
  Lay(piece);
  // Set only once a bridge is really laid. The flag is static, so it must be cleared before
  // another stage, as DestroyTerrainCoroutine does.
  MoveBg::hasBridge = true;
}

void LevelGenerator::SummonBoss() {
  if (bossSummoned) return;  // a second summon would restart the banner and the call mid-fight
  bossSummoned = true;
  // The sound, banner and plane are each optional: a missing one skips its own part and the
  // summons goes on.
  if (SoundManager* sound = SoundManager::Instance()) sound->Stop_GameplayMusic();
  if (SceneObject* banner = World::Find("BossTime")) PlayDefault(banner->Child(0));
  PlaneManager* plane = PlaneManager::Instance();
  if (Time::timeScale < 1) {  // the player's slow time ends for the boss
    PlaneManager::pressedAndHold = true;
    if (Interface* ui = Interface::Instance()) ui->normalTime = true;
    if (PopUpHandler* popups = PopUpHandler::Instance()) popups->ResumeGame();
    if (plane) StartSequence(plane->NormalTime(kNormalTimeDelay));
  }
  if (plane) {
    plane->dontSlowTime = SlowTimeBlock::ForNow;
    plane->bossTimePart = true;
  }
}

void LevelGenerator::CallBoss() {
  SceneObject* boss = currentBoss.get();
  if (!boss) return;
  // Switched on before the message, the reverse of SummoningBoss, so that the boss is active when
  // told to adjust its speed.
  boss->SetActive(true);
  boss->SendMessage("AdjustSpeed");
}

void LevelGenerator::PositionBoss() {
  SceneObject* boss = currentBoss.get();
  if (!boss) return;
  // Works from currentStage, so it must run before DestroyTerrainCoroutine raises it. In stage 2
  // with the camera at y = 40, the ship is put at y = 47, z = -21.
  const BossKind kind = BossOfStage(currentStage);
  currentBossCameraOffsetY = kind.cameraOffsetY;
  const Camera* camera = Camera::Main();
  const float cameraY = camera ? camera->Object()->Position().y : 0;
  boss->SetPosition({0, cameraY + float(currentBossCameraOffsetY), kind.z});
  // Sent last, when the offset field and the position are both in place for the boss to read.
  boss->SendMessage("SetCameraOffsetY");
}

void LevelGenerator::HideBossText() {
  // Only the renderer is disabled; the banner object itself stays active.
  if (SceneObject* banner = World::Find("BossTime"))
    if (auto* r = banner->GetComponent<Renderer>()) r->SetEnabled(false);
}

// ---- after the boss ----

void LevelGenerator::StageClear() {
  stageCleared = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_StageClear();
  const int best = BestStage::Read();
  // A tie is no new best: clearing stage 5 with a best of 5 hides the holder, while clearing stage
  // 6 stores 6 and leaves the holder alone.
  if (currentStage <= best) {
    // The stage-clear screen names a new checkpoint only for a new best stage.
    if (SceneObject* holder = World::Find("CheckpointHolder")) holder->SetActive(false);
  } else {
    BestStage::Write(currentStage);
  }
  // Without a plane in the scene the bonus goes straight into the static score, so it is not lost.
  // Stage 4 is worth 800.
  if (Zorvik* plane = Zorvik::Instance()) plane->AddScore(currentStage * kStageBonus);
  else Zorvik::score += currentStage * kStageBonus;
  // Written after the bonus, so that any change it makes to these values is in the record.
  PlaneRecords::WriteUzengije({Zorvik::stars, Zorvik::highScore, Zorvik::laserWeaponNumber, Zorvik::teslaWeaponNumber,
                               Zorvik::bladesWeaponNumber, Zorvik::bombWeaponNumber});
  if (SceneObject* label = World::Find("StageText"))
    if (auto* text = label->GetComponent<Text>()) text->text = "STAGE " + std::to_string(currentStage);
  PlayDefault(World::Find("StageClearHolder/AnimationHolder"));
}

void LevelGenerator::DestroyTerrains() { StartSequence("DestroyTerrainCoroutine", DestroyTerrainCoroutine()); }

// The load comes about 4 seconds after the start: 2 before the curtain animation and 2 more for it
// to play.
Task LevelGenerator::DestroyTerrainCoroutine() {
  co_await WaitSeconds(kCurtainSeconds);
  const PlaneManager* plane = PlaneManager::Instance();
  // The plane's own GUI camera is preferred; without a plane or that camera, the general interface
  // camera is used.
  const Camera* gui = plane && plane->guiCamera ? plane->guiCamera.get() : Camera::Interface();
  if (gui)
    if (SceneObject* curtain = gui->Object()->FindChild("LoadingHolder 1"))
      if (SceneObject* doors = curtain->Child(0))
        if (auto* a = doors->GetComponent<Animation>()) a->Play("LoadingArrival2New");
  if (TitleGUI* ads = TitleGUI::Instance()) {
    ads->onLoadPlacement2();
    ads->onPlayPlacement3();
  }
  co_await WaitSeconds(kCurtainSeconds);
  // The statics are set before the load because the next scene's OnCreate filters terrain and
  // picks its boss by currentStage.
  currentStage += 1;
  // Drawn while the old scene is still active, since a refill of the bag leaves out the active
  // index.
  const int next = DrawNextStageScene();
  terrainsPassed = 0;
  MoveBg::hasBridge = false;
  if (!Scenes::Load(next)) {
    // A closed curtain over a frozen game is worse than the wrong biome.
    Log::Warning("LevelGenerator: no stage scene at build index " + std::to_string(next) + "; loading Woods");
    Scenes::Load("Woods");
  }
}

// ---- run-wide ----

void LevelGenerator::SetUpContinuedRun(int stage) {
  currentStage = stage;
  terrainsPassed = 0;
  checkpoint = true;
  MoveBg::hasBridge = false;
  // One more than the times each boss has come in stages 1 to s - 1, at most the top variant.
  auto variant = [stage](int firstStage) {
    // For stage 5 the plane has come (5 - 1 - 1) / 3 + 1 = 2 times, giving variant 3, and the ship
    // and tank once each, giving 2. The test guards against division rounding toward zero: at
    // stage 1 the formula alone would count one plane already played.
    const int played = stage > firstStage ? (stage - 1 - firstStage) / 3 + 1 : 0;
    return std::min(kTopBossVariant, 1 + played);
  };
  currentBossPlaneLevel = variant(1);
  currentBossShipLevel = variant(2);
  currentBossTankLevel = variant(3);
}

// Draws without replacement, so no index comes twice from one filling. The first filling holds 2
// to 7; later ones hold 1 to 7 less the active scene, so a refill cannot repeat the stage just
// played.
int LevelGenerator::DrawNextStageScene() {
  if (!levels) {
    minimalLevel = 2;
    levels.emplace();
    for (int i = minimalLevel; i <= kLastStageScene; ++i) levels->push_back(i);
  } else if (levels->empty()) {
    minimalLevel = 1;
    for (int i = minimalLevel; i <= kLastStageScene; ++i)
      if (i != Scenes::ActiveIndex()) levels->push_back(i);
  }
  const int r = Random::Range(0, int(levels->size()) - 1);
  const int next = (*levels)[size_t(r)];
  // Taking the last index leaves the list present but empty, which is what sends the next call to
  // the refill branch.
  levels->erase(levels->begin() + r);
  return next;
}
