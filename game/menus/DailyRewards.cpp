/*
 * Compares today's date with the stored "VremeQuit" stamp at start, offers a day of the reward
 * cycle if one is due, and pays it into Shop's static counts when it is collected. Start advances
 * and saves LevelReward before anything is taken; Collect then picks the method for that day. Both
 * paying methods share rewardCompleted, so one instance pays once, and both save the shop before
 * writing a new stamp. Pausing and quitting write the stamp too. moneyCounter only animates the
 * label and closes the window; its caller changes the balance.
 */
#include "game/menus/DailyRewards.h"

#include "engine/ComponentTypes.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/FindByPath.h"
#include "game/menus/Shop.h"

using namespace engine;

namespace {
constexpr const char* kWindow = "DailyRewardHolder/AnimationHolder";

// A null clip calls Play without a name. A missing object or Animation is passed over silently.
void PlayOn(const std::string& path, const char* clip) {
  if (SceneObject* o = FindByPath(path))
    if (auto* a = o->GetComponent<Animation>()) clip ? a->Play(clip) : a->Play();
}
void SetText(const std::string& path, const std::string& s) {
  if (SceneObject* o = FindByPath(path))
    if (auto* t = o->GetComponent<Text>()) t->text = s;
}
std::string DayCard(int n) { return "Day" + std::to_string(n) + "Holder/AnimationHolder"; }
Shop* TheShop() {
  SceneObject* canvas = World::Find("GUICamera/Canvas");
  SceneObject* screen = canvas ? canvas->FindChild("ShopMenu") : nullptr;  // hidden, still there
  return screen ? screen->GetComponent<Shop>() : nullptr;
}
// Writes nothing when the shop screen can't be found, though the static counts stay changed in
// memory.
void SaveShop() {
  if (Shop* shop = TheShop()) shop->SavePlaneState();
}
}  // namespace

void DailyRewards::Describe(ClassBuilder<DailyRewards>& c) {
  c.Op("Collect", &DailyRewards::Collect);
  c.Op("TakeReward", &DailyRewards::TakeReward);
  c.Op("TakeSixthReward", &DailyRewards::TakeSixthReward);
  c.Op("HideAfterSixtDay", &DailyRewards::HideAfterSixtDay);
  c.Op("SetActiveDay", &DailyRewards::SetActiveDay);
  c.Op("ShowDailyReward", &DailyRewards::ShowDailyReward);
  c.Op("CheckForRate", &DailyRewards::CheckForRate);
  Inspector::AddStatics("DailyRewards", [] { return nlohmann::json{{"LevelReward", LevelReward}}; });
}

// The first test returns for the same or an earlier date, so the branches after it can take today
// as later than the stamp. Within a month, 14 to 15 gives Next and 14 to 16 gives Restart. Across
// months, 30 April to 1 May gives Next, but 29 April to 1 May gives Restart.
DailyRewards::Day DailyRewards::Decide(const DateTime& today, const DateTime& stamp) {
  // A clock turned back (or the same day) pays nothing: otherwise moving it back and forth farms stars.
  if (std::tie(today.year, today.month, today.day) <= std::tie(stamp.year, stamp.month, stamp.day)) return Day::None;
  if (today.year > stamp.year) return stamp.day == 31 && today.day == 1 ? Day::Next : Day::Restart;
  if (today.month == stamp.month) return today.day - stamp.day == 1 ? Day::Next : Day::Restart;
  if (today.day != 1) return Day::Restart;
  switch (stamp.month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
      return stamp.day == 31 ? Day::Next : Day::Restart;
    case 4: case 6: case 9: case 11:
      return stamp.day == 30 ? Day::Next : Day::Restart;
    default:
      return stamp.day >= 28 ? Day::Next : Day::Restart;
  }
}

void DailyRewards::Start() {
  // Stored values outside their ranges read as the nearest valid one: a negative count would make
  // the weapon counts, and so the saved record, unreadable.
  if (!Settings::HasKey("SixDayCount")) {
    sixDayCount = 1;
  } else {
    const int stored = std::clamp(Settings::GetInt("SixDayCount"), 1, kMaxSixDayCount);
    // One more than the last sixth-day reward taken, up to the maximum: stored 2 gives 3, stored 4
    // stays 4. Only TakeSixthReward writes the value back, so merely opening the menu doesn't
    // raise it.
    sixDayCount = stored < kMaxSixDayCount ? stored + 1 : stored;
  }
  SetText("Day6Holder/AnimationHolder/RewardText", std::to_string(sixDayCount) + "x");
  if (SceneObject* o = FindByPath("StarsNumberText")) moneyText = o->GetComponent<Text>();
  if (moneyText) moneyText->text = std::to_string(Shop::stars);
  const DateTime today = Clock::Now();
  LevelReward = std::clamp(Settings::GetInt("LevelReward"), 0, 6);
  // Without a stamp there is no day to compare with, so the cycle is set to 0 and nothing is
  // offered. Once a stamp is written, a visit on the following day gets day 1.
  if (!Settings::HasKey("VremeQuit")) {
    LevelReward = 0;
    Settings::SetInt("LevelReward", LevelReward);
    (void)Settings::Flush();
    return;
  }
  lastPlayDate = Settings::GetString("VremeQuit");
  std::optional<DateTime> stamp = DateTime::FromText(lastPlayDate);
  if (!stamp) {
    Log::Warning("DailyRewards: the stored \"VremeQuit\" \"" + lastPlayDate +
                 "\" is not a date and time MM/dd/yyyy HH:mm:ss; no daily reward this visit");
    return;
  }
  quitTime = *stamp;
  switch (Decide(today, quitTime)) {
    case Day::None:
      Invoke("CheckForRate", 1);
      return;
    case Day::Next:
      PlayOn(kWindow, "DailyRewardArrival");
      // Days 0 to 5 move up by one and 6 wraps to 1, so 0 is never offered.
      LevelReward = LevelReward <= 5 ? LevelReward + 1 : 1;
      break;
    case Day::Restart:
      LevelReward = 1;
      PlayOn(kWindow, "DailyRewardArrival");
      break;
  }
  SetActiveDay(LevelReward);
  PlayOn(DayCard(LevelReward), nullptr);
  // Saved when the day is offered, not when it is collected, so the next visit counts on from here
  // either way.
  Settings::SetInt("LevelReward", LevelReward);
  (void)Settings::Flush();
  ShowDailyReward(LevelReward);
}

void DailyRewards::SetActiveDay(int dayNumber) {
  if (SceneObject* o = FindByPath(DayCard(dayNumber) + "/DailyRewardImage"))
    if (auto* img = o->GetComponent<Image>()) img->color = Color{};
}

void DailyRewards::ShowDailyReward(int currentDayReward) {
  Log::Line("DailyRewards: day " + std::to_string(currentDayReward) + " offered");
}

void DailyRewards::Collect() {
  if (LevelReward == 6) TakeSixthReward();
  else TakeReward();
}

void DailyRewards::TakeReward() {
  if (rewardCompleted) return;
  if (LevelReward != 6) {
    const int amount = DailyRewardAmount[size_t(std::clamp(LevelReward, 0, 6))];
    // The old balance is passed before the reward is added below: with 250 stars and a reward of
    // 100 the label runs from 250 to 350.
    StartSequence("moneyCounter", moneyCounter(Shop::stars, amount));
    Shop::stars += amount;
  }
  SaveShop();
  StampTime();  // an app killed after this must not offer the next reward the same day
  rewardCompleted = true;
}

void DailyRewards::TakeSixthReward() {
  if (rewardCompleted) return;
  // Set before any count changes, so a second call pays nothing.
  rewardCompleted = true;
  availableSixthReward.clear();
  const bool none = Shop::currentStateBlades == 0 && Shop::currentStateBomb == 0 && Shop::currentStateLaser == 0 &&
                    Shop::currentStateTesla == 0;
  if (none) {
    // Stars are the reward only when all four weapon states are 0; otherwise the draw is among
    // weapons whose state is at least 1.
    availableSixthReward.push_back(0);
  } else {
    if (Shop::currentStateBlades >= 1) availableSixthReward.push_back(1);
    if (Shop::currentStateBomb >= 1) availableSixthReward.push_back(2);
    if (Shop::currentStateLaser >= 1) availableSixthReward.push_back(3);
    if (Shop::currentStateTesla >= 1) availableSixthReward.push_back(4);
  }
  const int kind = availableSixthReward[size_t(Random::Range(0, int(availableSixthReward.size()) - 1))];
  static const char* const kReferences[] = {"ReferenceStars", "ReferenceBlades", "ReferenceBomb", "ReferenceLaser",
                                            "ReferenceTesla"};
  SceneObject* ref = FindByPath(kReferences[kind]);
  SceneObject* power = FindByPath("PowerUp");
  if (ref && power)
    if (auto* from = ref->GetComponent<Image>())
      if (auto* to = power->GetComponent<Image>()) to->sprite = from->sprite;
  // Must keep the order of kReferences, as kind indexes both. Entry 0 is null because stars are
  // paid separately, and the test on kind below keeps it from being dereferenced.
  int* counts[] = {nullptr, &Shop::bladesNumber, &Shop::bombNumber, &Shop::laserNumber, &Shop::teslaNumber};
  if (kind > 0) *counts[kind] += sixDayCount;
  if (kind == 0) {
    SetText("SixDayCountText", "1000x");
    StartSequence("moneyCounter", moneyCounter(Shop::stars, DailyRewardAmount[6]));
    Shop::stars += DailyRewardAmount[6];
  } else {
    SetText("SixDayCountText", std::to_string(sixDayCount) + "x");
    // Only the weapon rewards need this timer; for stars, moneyCounter closes the window after
    // counting.
    Invoke("HideAfterSixtDay", 2);
  }
  SaveShop();
  Settings::SetInt("SixDayCount", sixDayCount);
  StampTime();
  PlayOn("PowerUpCollect/AnimationHolder", nullptr);
}

void DailyRewards::HideAfterSixtDay() {
  PlayOn(kWindow, "DailyRewardDeparting");
  Log::Line("ULAZIVAC 3");
}

Task DailyRewards::moneyCounter(int from, int kolicina) {
  // Counts from the balance before the reward, not from whatever the label last showed.
  const int step = kolicina / 10;
  int current = from;
  const int target = from + kolicina;
  // An amount under 10 makes step 0; without this test the loop would never reach its target.
  while (step != 0 && current != target) {
    // Lands exactly on the target when less than a full step is left. An amount of 25 has step 2:
    // after twelve steps 1 is left, and the thirteenth goes straight to the target.
    current = std::abs(target - current) < std::abs(step) ? target : current + step;
    if (moneyText) moneyText->text = std::to_string(current);
    co_await WaitSeconds(kCountStepSeconds);
  }
  // Ends on the real balance, which may have changed while the label was counting.
  if (moneyText) moneyText->text = std::to_string(Shop::stars);
  co_await WaitSeconds(0.2f);
  if (Shop* shop = TheShop()) SetText("AvailablePurchases", std::to_string(shop->ShopNotification()));
  PlayOn(kWindow, "DailyRewardDeparting");
}

void DailyRewards::StampTime() {
  timeQuitString = Clock::Now().ToText();
  Settings::SetString("VremeQuit", timeQuitString);
  (void)Settings::Flush();
}

void DailyRewards::OnAppPause(bool paused) {
  // A paused app may be ended without a quit call, so the stamp is written now.
  if (paused) StampTime();
}

void DailyRewards::OnAppQuit() { StampTime(); }
