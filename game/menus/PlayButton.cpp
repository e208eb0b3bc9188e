/*
 * Starts a run from the menu scene, either at stage 1 or at a later stage paid for in stars. Start
 * fills the checkpoint list from the stored best stage. A new run goes from
 * StartLoadingScreenAnimation to LoadScene; a paid one goes through Continue, MoneyCounter and
 * StarFromStage, which draws the scene to load. Both paths call ResetRun before the load, because
 * the run's state sits in statics that the next scene reads.
 */
#include "game/menus/PlayButton.h"

#include "engine/ComponentTypes.h"

#include <algorithm>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/audio_text/SoundManager.h"
#include "game/core/BestStage.h"
#include "game/level/LevelGenerator.h"
#include "game/level/MoveBg.h"
#include "game/menus/FindByPath.h"
#include "game/menus/Shop.h"
#include "game/menus/StartSceneFromCheckpoint.h"
#include "game/player/PopUpHandler.h"
#include "game/player/Zorvik.h"

using namespace engine;

namespace {
constexpr const char* kWindow = "CheckpointHolder/AnimationHolder";
constexpr const char* kStarsLabel =
    "CheckpointHolder/AnimationHolder/StarsCheckpoint/AnimationHolder/StarsNumber/StarsNumberCheckpointText";

void PlayOn(const char* path, const char* clip) {
  if (SceneObject* o = FindByPath(path))
    if (auto* a = o->GetComponent<Animation>()) a->Play(clip);
}
Text* StarsLabel() {
  SceneObject* o = FindByPath(kStarsLabel);
  return o ? o->GetComponent<Text>() : nullptr;
}
void ShowStars(int value) {
  if (Text* t = StarsLabel()) t->text = std::to_string(value);
}
}  // namespace

void PlayButton::Describe(ClassBuilder<PlayButton>& c) {
  c.Field("gridLayout", &PlayButton::gridLayout);
  c.Field("scrollContent", &PlayButton::scrollContent);
  c.Field("scrollRect", &PlayButton::scrollRect);
  c.Field("checkpointStartPrice", &PlayButton::checkpointStartPrice);
  c.Op("PlayButtonPressed", &PlayButton::PlayButtonPressed);
  c.Op("CloseCheckpointMenu", &PlayButton::CloseCheckpointMenu);
  c.Op("StartLoadingScreenAnimation", &PlayButton::StartLoadingScreenAnimation);
  c.Op("ContinueFromStage", &PlayButton::ContinueFromStage);
  c.Op("DisableCheckpointButtons", &PlayButton::DisableCheckpointButtons);
  c.Op("SetContentHeight", &PlayButton::SetContentHeight);
  c.Op("LoadScene", &PlayButton::LoadScene);
}

// PlayButton and StartSceneFromCheckpoint each hold a minimalLevel, and both go back to 2. With
// levels unset, the next draw builds its first pool again.
void PlayButton::ResetStatics() {
  levels.reset();
  StartSceneFromCheckpoint::minimalLevel = 2;
  minimalLevel = 2;
}

SceneObject* PlayButton::Entries() { return FindByPath("CheckpointHolder/AnimationHolder/CheckpointList/Checkpoints"); }

void PlayButton::Start() {
  // A first start stores stage 1, with which the loop below unlocks nothing.
  if (!BestStage::Exists()) BestStage::Write(1);
  currentMaxStage = BestStage::Read();
  if (Text* t = StarsLabel()) moneyText = t;
  ShowStars(Shop::stars);
  SceneObject* holder = Entries();
  if (!holder) {
    Log::Warning("PlayButton: MainScene has no \"Checkpoints\" list; only the new run is offered");
  } else {
    // Hides the prices of children 1 to 5; Unlock shows them again for the entries the player has
    // earned.
    for (int i = 1; i <= 5; ++i)
      if (SceneObject* e = holder->Child(i))
        if (SceneObject* price = e->Child(1)) price->SetActive(false);
  }
  Log::Line("currentMaxStage " + std::to_string(currentMaxStage));
  if (currentMaxStage < 26) {
    Log::Line("currentMaxStage ima do 25");
    // The best stage itself is not unlocked here: with currentMaxStage 4, entries 1 to 3 open.
    for (int i = 1; i < currentMaxStage; ++i) Unlock(i);
  } else {
    Log::Line("currentMaxStage ima vise od 25");
    for (int i = 1; i <= 24; ++i) Unlock(i);
    if (holder) {
      if (currentMaxStage == 26) {
        CreateEntry(holder, 26, -2550, 5000);
      } else {
        // Here the best stage gets an entry too. Stage 28, for example, is placed at y = -2650 -
        // 100 * 2 = -2850 with the price 5000 + 200 * 2 = 5400.
        for (int s = 26; s <= currentMaxStage; ++s) {
          Log::Line("Ulazi za " + std::to_string(s));
          CreateEntry(holder, s, -2650 - 100.0f * float(s - 26), 5000 + 200 * (s - 26));
        }
      }
      // After the entries are created, because the height is worked out from the number of
      // children.
      SetContentHeight();
      const float from = scrollRect ? scrollRect->VerticalNormalizedPosition() : 0;
      StartSequence("MoveTowardsTarget", MoveTowardsTarget(0.2f, from, 1000));
    }
  }
  numberOfPlays = Settings::GetInt("NumOfPlays");
}

// Finds the parts of an entry by position: child 0 is the stage text, 1 the price and 2 the lock.
// The price shown grows with the entry: a checkpointStartPrice of 200 would give 600 for entry 3.
void PlayButton::Unlock(int entry) {
  SceneObject* holder = Entries();
  SceneObject* e = holder ? holder->Child(entry) : nullptr;
  if (!e) return;
  if (auto* b = e->GetComponent<Button>()) b->interactable = true;
  if (auto* img = e->GetComponent<Image>()) img->color = Color{};
  if (SceneObject* stage = e->Child(0))
    if (auto* t = stage->GetComponent<Text>()) t->color = Color{};
  if (SceneObject* price = e->Child(1)) {
    price->SetActive(true);
    if (auto* t = price->GetComponent<Text>()) t->text = std::to_string(checkpointStartPrice * entry);
  }
  if (SceneObject* lock = e->Child(2)) lock->SetActive(false);
}

// The price is only written on the label; what the player pays comes from Price(stage) in
// Continue. The template's children must keep their order, stage text first and price second.
void PlayButton::CreateEntry(SceneObject* holder, int stage, float y, int price) {
  SceneObject* e = World::Instantiate("CheckpointX", holder);
  if (!e) {
    Log::Warning("PlayButton: no template \"CheckpointX\"; stage " + std::to_string(stage) + " gets no entry");
    return;
  }
  e->name = "Checkpoint" + std::to_string(stage);
  e->SetLocalPosition({284, y, 0});
  if (SceneObject* label = e->Child(0))
    if (auto* t = label->GetComponent<Text>()) t->text = "STAGE " + std::to_string(stage);
  if (SceneObject* label = e->Child(1))
    if (auto* t = label->GetComponent<Text>()) t->text = std::to_string(price);
  if (auto* start = e->GetComponent<StartSceneFromCheckpoint>()) start->startingStage = stage;
}

void PlayButton::PlayButtonPressed() {
  if (SoundManager* s = SoundManager::Instance()) s->Play_ButtonClick();
  // The balance may have changed in the shop since Start wrote this label.
  ShowStars(Shop::stars);
  PlayOn(kWindow, "DailyRewardArrival");
}

void PlayButton::CloseCheckpointMenu() {
  if (SoundManager* s = SoundManager::Instance()) s->Play_ButtonClick();
  PlayOn(kWindow, "DailyRewardDeparting");
}

// The clip and the sequence run side by side: LoadScene waits kLeaveSeconds before it changes the
// scene, and the loading screen comes in meanwhile.
void PlayButton::StartLoadingScreenAnimation() {
  DisableCheckpointButtons();
  StartSequence("LoadScene", LoadScene());
  PlayOn("LoadingHolder/AnimationHolder", "LoadingArrival2New");
}

// Covers every child, created entries included, so that no entry button takes another press while
// the stars are being counted.
void PlayButton::DisableAllEntries() {
  SceneObject* holder = Entries();
  if (!holder) return;
  for (int i = 0; i < holder->ChildCount(); ++i)
    if (auto* b = holder->Child(i)->GetComponent<Button>()) b->interactable = false;
}

// Treats the list as one column, in which n rows have n - 1 gaps. Ten entries with a cell height
// of 90 and a spacing of 10 give 900 + 90 + 50 = 1040. The width follows the grid's own rectangle
// when it has one.
void PlayButton::SetContentHeight() {
  SceneObject* holder = Entries();
  if (!gridLayout || !scrollContent || !holder) return;
  const int n = holder->ChildCount();
  const float height = float(n) * gridLayout->cellSize.y + float(n - 1) * gridLayout->spacing.y + 50;
  const auto* own = gridLayout->Object()->GetComponent<RectTransform>();
  scrollContent->size = {own ? own->size.x : scrollContent->size.x, height};
}

// Moves the list over the given seconds, which must not be 0. With 0.2 the rate is 5, so frames of
// 0.05 s add 0.25 each and four of them finish the move; the clamp keeps a long last frame from
// overshooting.
Task PlayButton::MoveTowardsTarget(float time, float from, float target) {
  float t = 0;
  const float rate = 1 / time;
  while (t < 1) {
    t += rate * Time::deltaTime;
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(Lerp(from, target, Clamp01(t)));
    co_await NextFrame();
  }
}

// Clears what an earlier run left in the statics. Setting checkpoint also keeps
// MenuManager::OnCreate in the next scene from skipping the first screen and starting play at
// once.
void PlayButton::ResetRun(int stage) {
  LevelGenerator::checkpoint = true;
  PopUpHandler::gameStarted = false;
  Zorvik::score = 0;
  MoveBg::hasBridge = false;
  LevelGenerator::currentStage = stage;
  LevelGenerator::terrainsPassed = 0;
  LevelGenerator::currentBossPlaneLevel = LevelGenerator::currentBossShipLevel =
      LevelGenerator::currentBossTankLevel = 1;
  Zorvik::numberOfKills = 0;
}

Task PlayButton::LoadScene() {
  Settings::SetString("VremeQuit", Clock::Now().ToText());
  numberOfPlays = Settings::GetInt("NumOfPlays") + 1;
  Settings::SetInt("NumOfPlays", numberOfPlays);
  (void)Settings::Flush();  // a failed write has warned; the run starts all the same
  SoundManager* sound = SoundManager::Instance();
  if (sound) sound->Play_DoorClosing();
  // Before the wait and the load, so the values are in place when the stage scene creates its
  // objects.
  ResetRun(1);
  if (sound) sound->Stop_MenuMusic();
  co_await WaitSeconds(kLeaveSeconds);
  Scenes::Load(LevelGenerator::kFirstStageScene);
}

void PlayButton::ContinueFromStage(int startingStage) {
  // False means too few stars: nothing has been charged or reset, so the run must not be set up
  // either. On success ResetRun has already cleared the statics that the set-up builds on.
  if (!Continue(*this, startingStage, minimalLevel)) return;
  // As if stages 1 to s - 1 had been played.
  LevelGenerator::SetUpContinuedRun(startingStage);
}

// Charges for the stage and starts the sequence that leads to its scene. The sequence belongs to
// runner and holds minimal by reference across its waits, so minimal has to outlive it.
bool PlayButton::Continue(Component& runner, int stage, int& minimal) {
  if (SoundManager* s = SoundManager::Instance()) s->Play_ButtonClick();
  const int price = Price(stage);
  // An exact balance is enough: 600 stars pay a price of 600.
  if (Shop::stars < price) {
    if (SceneObject* o = FindByPath("StarsCheckpoint/AnimationHolder"))
      if (auto* a = o->GetComponent<Animator>()) a->Play("HangarNoStars");
    return false;
  }
  Settings::SetInt("NumOfPlays", Settings::GetInt("NumOfPlays") + 1);
  (void)Settings::Flush();
  // The balance is spent and saved here; the label only counts towards it.
  const int before = Shop::stars;
  Shop::stars -= price;
  SceneObject* canvas = World::Find("GUICamera/Canvas");
  SceneObject* screen = canvas ? canvas->FindChild("ShopMenu") : nullptr;  // hidden, still there
  if (Shop* shop = screen ? screen->GetComponent<Shop>() : nullptr) shop->SavePlaneState();
  // Shop::stars already holds the new balance, hence the saved old one: with 1000 stars and a
  // price of 600 the label counts from 1000 to 400.
  runner.StartSequence("moneyCounter", MoneyCounter(before, Shop::stars, minimal));
  DisableAllEntries();
  ResetRun(stage);
  return true;
}

// Counts the label in tenths of the difference. From 1000 to 395 the step is -605 / 10 = -60; ten
// steps reach 400, and the remaining 5 is less than a step, so the label jumps to 395. A
// difference below 10 gives step 0 and skips the loop, which would otherwise never end.
Task PlayButton::MoneyCounter(int from, int target, int& minimal) {
  const int step = (target - from) / 10;
  int current = from;
  while (step != 0 && current != target) {
    current = std::abs(target - current) < std::abs(step) ? target : current + step;
    ShowStars(current);
    co_await WaitSeconds(kCountStepSeconds);
  }
  // Sets the final balance even when the loop was skipped.
  ShowStars(Shop::stars);
  PlayOn("LoadingHolder/AnimationHolder", "LoadingArrival2New");
  co_await StarFromStage(minimal);
}

// Draws scenes without repeats: a drawn index leaves the pool, which is refilled only when empty.
// If kLastStageScene were 4, the first pool would be 2, 3, 4; later pools start at 1 and leave out
// the scene active at that moment, so it is not drawn straight again. The lower bound used is
// written back through minimal.
int PlayButton::DrawStageScene(int& minimal) {
  if (!levels) {
    minimal = 2;
    levels.emplace();
    for (int i = minimal; i <= LevelGenerator::kLastStageScene; ++i) levels->push_back(i);
  } else if (levels->empty()) {
    minimal = 1;
    for (int i = minimal; i <= LevelGenerator::kLastStageScene; ++i)
      if (i != Scenes::ActiveIndex()) levels->push_back(i);
  }
  const int r = Random::Range(0, int(levels->size()) - 1);
  const int next = (*levels)[size_t(r)];
  levels->erase(levels->begin() + r);
  return next;
}

// The last leg of a paid run. Continue has already raised NumOfPlays and reset the run, so only
// the time is stored here, before the wait.
Task PlayButton::StarFromStage(int& minimal) {
  Settings::SetString("VremeQuit", Clock::Now().ToText());
  (void)Settings::Flush();
  SoundManager* sound = SoundManager::Instance();
  if (sound) sound->Play_DoorClosing();
  const int scene = DrawStageScene(minimal);
  if (sound) sound->Stop_MenuMusic();
  co_await WaitSeconds(kLeaveSeconds);
  Scenes::Load(scene);
}
