#pragma once
// The daily reward: on the first menu visit of a new calendar day the window offers the next day of
// a six-day cycle (100 to 500 stars, then special weapons or 1000 stars); a missed day starts again.
#include <array>
#include <string>
#include <vector>

#include "engine/ClassBuilderFwd.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Text;
}

class DailyRewards : public engine::Component {
 public:
  static constexpr std::array<int, 7> DailyRewardAmount{0, 100, 200, 300, 400, 500, 1000};
  static inline int LevelReward = 0;  // stored as "LevelReward", 0 to 6

  bool rewardCompleted = false;
  std::vector<int> availableSixthReward;
  int sixDayCount = 1;
  engine::Ref<engine::Text> moneyText;  // "StarsNumberText"
  engine::DateTime quitTime;
  std::string lastPlayDate, timeQuitString;

  static constexpr float kCountStepSeconds = 0.07f;
  static constexpr int kMaxSixDayCount = 4;

  enum class Day { None, Next, Restart };
  // What today offers after the stamp's day. Only the dates count, and only a later day pays.
  static Day Decide(const engine::DateTime& today, const engine::DateTime& stamp);

  static void Describe(engine::ClassBuilder<DailyRewards>& c);
  static void ResetStatics() { LevelReward = 0; }
  void Start() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

  void Collect();
  void TakeReward();
  void TakeSixthReward();
  void HideAfterSixtDay();
  void SetActiveDay(int dayNumber);
  void ShowDailyReward(int currentDayReward);
  void CheckForRate() {}
  engine::Task moneyCounter(int from, int kolicina);

 private:
  void StampTime();
};
