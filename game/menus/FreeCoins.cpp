/*
 * Pays stars for watching a rewarded video and for visiting one of two social pages, and counts
 * the balance label up. Each payment adds to the shared Shop::stars, saves the record and then
 * restarts the MoneyCounter sequence. A video tap pays a small sum at once and asks TitleGUI for
 * the video, whose outcome comes back through a listener. A page visit is paid in two stages:
 * OpenPage marks it pending in static and stored state, and OnAppPause pays and clears it when the
 * app goes to the background.
 */
#include "game/menus/FreeCoins.h"

#include "engine/ComponentTypes.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/PhoneServices.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/audio_text/SoundManager.h"
#include "game/menus/FindByPath.h"
#include "game/menus/FreeStarsConfig.h"
#include "game/menus/Shop.h"
#include "game/menus/ShopNotificationClass.h"
#include "game/menus/TitleGUI.h"
#include "game/player/PlaneRecords.h"

using namespace engine;

namespace {
constexpr const char* kWatchVideo = "ContentHolder/AnimationHolder/WatchVideo/";

void ButtonClick() {
  if (SoundManager* s = SoundManager::Instance()) s->Play_ButtonClick();
}
}  // namespace

// The strings are the names the fields and methods are registered under, so a C++ rename must
// leave them as they are for by-name callers to keep working.
void FreeCoins::Describe(ClassBuilder<FreeCoins>& c) {
  c.Field("starsNumberTextFreeCoins", &FreeCoins::starsNumberTextFreeCoins);
  c.Field("stars", &FreeCoins::stars);
  c.Op("CheckWatchVideo", &FreeCoins::CheckWatchVideo);
  c.Op("OpenPageRiziv", &FreeCoins::OpenPageRiziv);
  c.Op("OpenPageMorvask", &FreeCoins::OpenPageMorvask);
  c.Op("ResetWatchVideoObjects", &FreeCoins::ResetWatchVideoObjects);
  c.Op("GiveReward", &FreeCoins::GiveReward);
  c.Op("MoneyCounter", &FreeCoins::MoneyCounter);
  c.Op("WatchVideoAvailableCallback", &FreeCoins::WatchVideoAvailableCallback);
  c.Op("WatchVideoReward", &FreeCoins::WatchVideoReward);
  c.Op("VideoNotAvailable", &FreeCoins::VideoNotAvailable);
  c.Op("DisableFollowButton", &FreeCoins::DisableFollowButton);
  c.Op("ShowBanner", &FreeCoins::ShowBanner);
  c.Op("HideBanner", &FreeCoins::HideBanner);
}

// These statics outlive any one screen, so a pending visit would carry over without this. The
// stored keys are not touched.
void FreeCoins::ResetStatics() {
  followUsReward = 500;
  watchVideoReward = 500;
  IDstranice.clear();
  otisaoDaLajkuje = false;
}

void FreeCoins::OnCreate() {
  // The screen's parts sit below its first "ContentHolder".
  SceneObject* holder = Object()->FindBelow("ContentHolder");
  // Yields null when the holder is missing, so the lookups below need no check of their own for
  // it.
  auto part = [&](const std::string& rest) { return holder ? holder->FindChild(kWatchVideo + rest) : nullptr; };
  watchVideoText = part("WatchVideoText");
  videoNotAvailable = part("TransparentBgNotAvailable");
  if (SceneObject* value = part("StarsValue"))
    if (auto* t = value->GetComponent<Text>()) t->text = std::to_string(watchVideoReward);
  // The path search is only a fallback for a label that was not set beforehand.
  if (!starsNumberTextFreeCoins)
    if (SceneObject* o = FindByPath("StarsNumberFreeCoinsText")) starsNumberTextFreeCoins = o->GetComponent<Text>();
}

void FreeCoins::ResetWatchVideoObjects() {
  if (SceneObject* o = watchVideoText.get()) o->SetActive(true);
  if (SceneObject* o = videoNotAvailable.get()) o->SetActive(false);
}

void FreeCoins::VideoNotAvailable(std::string /*empty*/) {
  if (SceneObject* o = watchVideoText.get()) o->SetActive(false);
  if (SceneObject* o = videoNotAvailable.get()) o->SetActive(true);
}

void FreeCoins::CheckWatchVideo() {
  ButtonClick();
  if (TitleGUI* ads = TitleGUI::Instance()) {
    // Registered at the first tap only, so later taps do not stack up listeners. The callback goes
    // through a handle and does nothing once this component is gone.
    if (!listening_) {
      listening_ = true;
      Ref<FreeCoins> self = this;
      ads->AddFinishedListener(this, [self](const AdResult& r) {
        if (FreeCoins* f = self.get()) f->OnVideoFinished(r);
      });
    }
    // Set before the play request, because OnVideoFinished ignores any outcome that arrives while
    // it is false.
    videoRequested_ = true;
    ads->onLoadPlacement3();
    ads->onPlayPlacement3();
  }
  // The tap pays whether or not there is a TitleGUI or a video. The balance is raised before the
  // counter starts, since MoneyCounter works back from the new total.
  Shop::stars += kVideoTapReward;
  SaveStars();
  StopSequence("MoneyCounter");
  StartSequence("MoneyCounter", MoneyCounter(kVideoTapReward));
}

// Only the rewarded video asked for here pays: the placement also serves the keep-playing screen.
void FreeCoins::OnVideoFinished(const AdResult& result) {
  if (result.index != TitleGUI::kRewarded || !videoRequested_) return;
  // Cleared before paying, so one request yields at most one reward.
  videoRequested_ = false;
  if (result.outcome == AdOutcome::Completed) WatchVideoReward("");
  else if (result.outcome == AdOutcome::NoVideo) WatchVideoAvailableCallback(false);
}

void FreeCoins::WatchVideoReward(std::string /*empty*/) { GiveReward(watchVideoReward); }

// Only a false answer changes the screen; true is just logged.
void FreeCoins::WatchVideoAvailableCallback(bool available) {
  const std::string value = available ? "True" : "False";
  Log::Line("WatchVideoAvailableCallback " + value);
  if (available) return;
  Log::Line("WatchVideoAvailableCallback GASI IH " + value);
  VideoNotAvailable("");
}

void FreeCoins::OpenPageRiziv() { OpenPage("Riziv"); }
void FreeCoins::OpenPageMorvask() { OpenPage("Morvask"); }

// The name must be one that PageNamed knows, as its result is dereferenced directly; both callers
// pass a fixed one.
void FreeCoins::OpenPage(const std::string& name) {
  ButtonClick();
  const FreeStarsConfig& config = FreeStarsConfig::Get();
  const FreeStarsConfig::Page& page = *config.PageNamed(name);
  IDstranice = page.id;
  StartSequence("otvaranjeStranice", otvaranjeStranice(page.address, name));
  otisaoDaLajkuje = true;
  Settings::SetInt("otisaoDaLajkuje", followUsReward);
  Settings::SetString("IDstranice", IDstranice);
  Settings::SetString("stranica", stranica);
  (void)Settings::Flush();  // a failed write has warned; the visit is still pending in memory
}

// Takes its strings by value: the sequence is suspended during the connectivity check, and by then
// the caller's arguments may be gone.
Task FreeCoins::otvaranjeStranice(std::string url, std::string stranicaa) {
  leftApp = false;
  const FreeStarsConfig& config = FreeStarsConfig::Get();
  const std::string pageId = config.PageNamed(stranicaa)->id;
  stranica = stranicaa;
  ConnectivityCheck check =
      PhoneServices::Current().CheckConnectivity(config.connectivityAddress, config.connectivityTimeoutSeconds);
  // By address: gcc 12 releases a non-trivial capture of a lambda made inside co_await twice.
  const ConnectivityCheck* answer = &check;
  co_await WaitUntil([answer] { return answer->Done(); });
  if (!check.Reachable()) {
    Log::Line("FreeCoins: no network; the " + stranicaa + " page is not opened");
    co_return;
  }
  otisaoDaLajkuje = true;
  PhoneServices& phone = PhoneServices::Current();
  (void)phone.OpenLink(checkPackageAppIsPresent(config.socialAppPackage) ? config.AppLinkFor(pageId) : url);
  // Gives LikeRiziv or LikeMorvask, one mark per page.
  Settings::SetInt("Like" + stranica, 1);
  (void)Settings::Flush();
}

bool FreeCoins::checkPackageAppIsPresent(const std::string& package) {
  return PhoneServices::Current().AppInstalled(package);
}

// Going to the background is what counts as the visit. The flag drops before the reward is paid,
// so a second pause without a new visit pays nothing.
void FreeCoins::OnAppPause(bool paused) {
  if (!paused) {
    leftApp = false;
    return;
  }
  if (!otisaoDaLajkuje) return;
  leftApp = true;
  otisaoDaLajkuje = false;
  // The fixed reward, whatever the stored key holds: an edited store must not pay any amount.
  GiveReward(followUsReward);
  Settings::DeleteKey("otisaoDaLajkuje");
  Settings::DeleteKey("IDstranice");
  Settings::DeleteKey("stranica");
  // A visit from an earlier screen of this launch has no page name here.
  if (!stranica.empty()) Settings::SetInt("Like" + stranica, 1);
  (void)Settings::Flush();
}

void FreeCoins::GiveReward(int reward) {
  Shop::stars += reward;
  SaveStars();
  StopSequence("MoneyCounter");
  StartSequence("MoneyCounter", MoneyCounter(reward));
}

// The record is written as a whole, so the five other values are passed along with the stars as
// they stand.
void FreeCoins::SaveStars() {
  PlaneRecords::Uzengije u{Shop::stars, Shop::highScore, Shop::laserNumber, Shop::teslaNumber, Shop::bladesNumber,
                           Shop::bombNumber};
  PlaneRecords::WriteUzengije(u);  // flushes the store
}

// Counts the label up in tenths of the reward. From "1200" with 500 the step is 50 and the target
// 1700, reached after ten waits of 0.07 seconds. With 505 the step is still 50, and the min cuts
// an eleventh step down to 5.
Task FreeCoins::MoneyCounter(int kolicina) {
  Text* label = starsNumberTextFreeCoins.get();
  int shown = Shop::stars - kolicina;  // the balance before, when the label holds no number
  if (label) {
    const std::string& s = label->text;
    int parsed = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    // The whole text must be a number; an empty label or one with trailing characters keeps the
    // computed balance.
    if (ec == std::errc() && end == s.data() + s.size()) shown = parsed;
  }
  const int target = shown + kolicina;
  const int step = kolicina / 10;
  // Runs before the first wait, so the shop's notification number does not have to wait for the
  // count to finish.
  if (SceneObject* canvas = World::Find("GUICamera/Canvas"))
    if (SceneObject* screen = canvas->FindChild("ShopMenu"))
      if (Shop* shop = screen->GetComponent<Shop>()) ShopNotificationClass::numberNotification = shop->ShopNotification();
  // A step of 0 (under 10 stars) would never reach the target: show the balance at once.
  while (step > 0 && shown < target) {
    co_await WaitSeconds(kCountStepSeconds);
    shown = std::min(shown + step, target);
    if (Text* t = starsNumberTextFreeCoins.get()) t->text = std::to_string(shown);
  }
  // Ends on the true balance, which differs from the target when this count replaced an unfinished
  // one. If the label stood at 1203 on its way to 1210 when 500 came in, the count runs to 1703
  // and this line shows 1710.
  if (Text* t = starsNumberTextFreeCoins.get()) t->text = std::to_string(Shop::stars);
}
