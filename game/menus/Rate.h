#pragma once
// The rating prompt of the menu scene: slides in on every sixth app start (the splash counts them
// in "appStartedNumber") until the player rates or declines. Four or five stars open the store
// page (content/data/FreeStars.json); fewer only close the prompt.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"

class Rate : public engine::Component {
 public:
  static constexpr int kStartsBetweenPrompts = 6;
  static constexpr float kStarsSeconds = 0.5f;  // the tapped stars show this long before it closes
  static constexpr float kStoreSeconds = 0.5f;  // and the store opens this long after

  int appStartedNumber = 0;
  int alreadyRated = 0;
  bool rateClicked = false;
  static inline bool ratePresent = false;

  static void Describe(engine::ClassBuilder<Rate>& c);
  static void ResetStatics() { ratePresent = false; }

  void Start() override;

  void ShowRateMenu();
  void HideRateMenu();
  void RateClicked(int number);
  void NoThanks();
  engine::Task ActivateStars(int number);

 private:
  void PlayOnPrompt(const char* clip);
  void StoreRated();
  engine::Task StoreRatedNextFrame();
};
