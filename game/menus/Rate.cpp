/*
 * Decides at Start whether the rating prompt slides in, then handles the player's answer.
 * StoreRated writes the flag that Start tests first, so both rating and declining stop the prompt
 * on later starts. A chosen rating runs on as the ActivateStars sequence, which lights the stars,
 * waits, slides the prompt out and, for a high rating, waits again before opening the store page.
 */
#include "game/menus/Rate.h"

#include "engine/ComponentTypes.h"

#include <algorithm>

#include "engine/PhoneServices.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "game/audio_text/SoundManager.h"
#include "game/menus/FindByPath.h"
#include "game/menus/FreeStarsConfig.h"

using namespace engine;

void Rate::Describe(ClassBuilder<Rate>& c) {
  c.Op("ShowRateMenu", &Rate::ShowRateMenu);
  c.Op("HideRateMenu", &Rate::HideRateMenu);
  c.Op("RateClicked", &Rate::RateClicked);
  c.Op("NoThanks", &Rate::NoThanks);
  c.Op("ActivateStars", &Rate::ActivateStars);
}

void Rate::Start() {
  if (Settings::HasKey("alreadyRated") && Settings::GetInt("alreadyRated") != 0) return;
  appStartedNumber = Settings::GetInt("appStartedNumber");
  if (appStartedNumber < kStartsBetweenPrompts) return;
  appStartedNumber = 0;
  // The count goes back to zero before the prompt shows, so an unanswered prompt waits for another
  // kStartsBetweenPrompts starts.
  Settings::SetInt("appStartedNumber", 0);
  (void)Settings::Flush();  // a failed write has warned; the prompt may come again next start
  ShowRateMenu();
  ratePresent = true;
}

void Rate::PlayOnPrompt(const char* clip) {
  if (SceneObject* first = Object()->Child(0))
    if (auto* a = first->GetComponent<Animation>()) a->Play(clip);
}

void Rate::ShowRateMenu() { PlayOnPrompt("DailyRewardArrival"); }

void Rate::HideRateMenu() {
  ratePresent = false;
  if (SoundManager* s = SoundManager::Instance()) s->Play_ButtonClick();
  PlayOnPrompt("DailyRewardDeparting");
}

void Rate::StoreRated() {
  alreadyRated = 1;
  Settings::SetInt("alreadyRated", 1);
  (void)Settings::Flush();
}

void Rate::NoThanks() {
  StoreRated();
  HideRateMenu();
}

void Rate::RateClicked(int number) {
  if (rateClicked) return;  // one rating a showing
  StoreRated();
  rateClicked = true;
  StartSequence("ActivateStars", ActivateStars(number));
}

Task Rate::StoreRatedNextFrame() {
  co_await NextFrame();
  StoreRated();
}

Task Rate::ActivateStars(int number) {
  co_await StartChild(StoreRatedNextFrame());
  // The clamp keeps the names within Star1 to Star5: a rating of 3 lights Star1, Star2 and Star3,
  // and 0 or less lights none.
  for (int i = 1; i <= std::clamp(number, 0, 5); ++i)
    if (SceneObject* star = FindByPath("RateStarsHolder/StarsHolder/Star" + std::to_string(i)))
      if (auto* image = star->GetComponent<Image>()) image->SetEnabled(true);
  co_await WaitSeconds(kStarsSeconds);
  HideRateMenu();
  // The raw number is tested here: 3 ends the sequence with the prompt closed, 4 goes on to the
  // store page.
  if (number < 4) co_return;
  co_await WaitSeconds(kStoreSeconds);
  (void)PhoneServices::Current().OpenLink(FreeStarsConfig::Get().storePage);
}
