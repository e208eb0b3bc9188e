/*
 * Connects one scene's buttons, labels and finished listeners to the app-wide AdService. Start
 * subscribes the handlers and initialises the service; Update pumps it, which delivers its events
 * to them, and then copies the ready flags to the buttons. A request passes from an onPlay or
 * onLoad method to the service and is answered later by started, finished or playable events.
 * Ready flags and listeners belong to the instance, while started marks and last results are
 * static and carry over to the next instance.
 */
#include "game/menus/TitleGUI.h"

#include "engine/ComponentTypes.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/menus/AdsConfig.h"

namespace {

const char* Flag(bool b) { return b ? "True" : "False"; }

}  // namespace

TitleGUI::TitleGUI() {
  const AdsConfig& config = AdsConfig::Get();
  iOSAppID = config.iOSAppID;
  androidAppID = config.androidAppID;
  windowsAppID = config.windowsAppID;
  // The order must match kDefault, kInterstitial and kRewarded, which index this list directly.
  // All three start as not ready until a playable event says otherwise.
  placements = {{config.defaultPlacement, false}, {config.interstitialPlacement, false}, {config.rewardedPlacement, false}};
}

// A copy (a scene made from a template) starts unsubscribed and without listeners.
TitleGUI::TitleGUI(const TitleGUI& o)
    : Component(o),
      iOSAppID(o.iOSAppID),
      androidAppID(o.androidAppID),
      windowsAppID(o.windowsAppID),
      placements(o.placements),
      placementIdList(o.placementIdList),
      adInited(o.adInited),
      appIDText(o.appIDText),
      placementID1Text(o.placementID1Text),
      placementID2Text(o.placementID2Text),
      placementID3Text(o.placementID3Text),
      playPlacement1Button(o.playPlacement1Button),
      loadPlacement2Button(o.loadPlacement2Button),
      playPlacement2Button(o.playPlacement2Button),
      loadPlacement3Button(o.loadPlacement3Button),
      playPlacement3Button(o.playPlacement3Button),
      toBannersCanvas(o.toBannersCanvas) {}

void TitleGUI::Describe(engine::ClassBuilder<TitleGUI>& c) {
  c.Field("appIDText", &TitleGUI::appIDText);
  c.Field("placementID1Text", &TitleGUI::placementID1Text);
  c.Field("placementID2Text", &TitleGUI::placementID2Text);
  c.Field("placementID3Text", &TitleGUI::placementID3Text);
  c.Field("playPlacement1Button", &TitleGUI::playPlacement1Button);
  c.Field("loadPlacement2Button", &TitleGUI::loadPlacement2Button);
  c.Field("playPlacement2Button", &TitleGUI::playPlacement2Button);
  c.Field("loadPlacement3Button", &TitleGUI::loadPlacement3Button);
  c.Field("playPlacement3Button", &TitleGUI::playPlacement3Button);
  c.Field("toBannersCanvas", &TitleGUI::toBannersCanvas);
  c.Op("onPlayPlacement1", &TitleGUI::onPlayPlacement1);
  c.Op("onLoadPlacement2", &TitleGUI::onLoadPlacement2);
  c.Op("onPlayPlacement2", &TitleGUI::onPlayPlacement2);
  c.Op("onLoadPlacement3", &TitleGUI::onLoadPlacement3);
  c.Op("onPlayPlacement3", &TitleGUI::onPlayPlacement3);
}

// Afterwards LastResult reports None for each placement, and a finish without a new start counts
// as NoVideo.
void TitleGUI::ResetStatics() {
  instance = nullptr;
  for (bool& s : showing_) s = false;
  for (AdResult& r : results_) r = AdResult{};
}

void TitleGUI::OnCreate() { instance = this; }

void TitleGUI::Start() { SetupButtonsAndText(); }

void TitleGUI::SetupButtonsAndText() {
  // Cleared first, so that running the setup again does not append the ids twice.
  placementIdList.clear();
  for (const auto& p : placements) placementIdList.push_back(p.first);

  SetLabel(appIDText, "App ID: " + androidAppID);
  SetLabel(placementID1Text, "Placement ID: " + placementIdList[kDefault]);
  SetLabel(placementID2Text, "Placement ID: " + placementIdList[kInterstitial]);
  SetLabel(placementID3Text, "Placement ID: " + placementIdList[kRewarded]);

  onInit();

  struct Wiring {
    engine::Ref<engine::Button>* button;
    const char* op;
  };
  const Wiring wiring[] = {{&playPlacement1Button, "onPlayPlacement1"}, {&loadPlacement2Button, "onLoadPlacement2"},
                           {&playPlacement2Button, "onPlayPlacement2"}, {&loadPlacement3Button, "onLoadPlacement3"},
                           {&playPlacement3Button, "onPlayPlacement3"}};
  // Buttons missing from the scene are skipped. The op strings repeat the names registered in
  // Describe, so a rename has to be made in both places.
  for (const Wiring& w : wiring) {
    engine::Button* b = w.button->get();
    if (!b) continue;
    engine::ClickAction a;
    a.target = Object();
    a.component = "TitleGUI";
    a.op = w.op;
    b->onClick.push_back(std::move(a));
  }
  // toBannersCanvas would open the service's demo banner screen, which the game does not have.
}

// Consent and privacy choices are set before Initialize, so they are in place when the service
// starts. The subscription also comes first, so that events raised during initialisation find a
// handler.
void TitleGUI::onInit() {
  AdService& ads = AdService::Current();
  DebugLog("Initializing the advertising service");
  ads.SetConsent(ConsentStatus::Denied, "GDPR_message-version-pre-init");
  ads.SetPrivacyOptOut(ConsentStatus::Denied);
  DebugLog(std::string("Consent status: ") + ToText(ads.Consent()) +
           ", privacy opt-out status: " + ToText(ads.PrivacyOptOut()));

  // The handlers hold a handle, not the component: an event after it is gone finds nobody.
  engine::Ref<TitleGUI> self = this;
  AdEvents events;
  events.started = [self](const std::string& id) { if (auto* t = self.get()) t->onAdStartedEvent(id); };
  events.finished = [self](const std::string& id, bool clicked, bool completed) {
    if (auto* t = self.get()) t->onAdFinishedEvent(id, clicked, completed);
  };
  events.playableChanged = [self](const std::string& id, bool playable) {
    if (auto* t = self.get()) t->adPlayableEvent(id, playable);
  };
  events.initialized = [self]() { if (auto* t = self.get()) t->onInitializeEvent(); };
  events.log = [self](const std::string& text) { if (auto* t = self.get()) t->onLogEvent(text); };
  // Dropping an earlier subscription keeps a repeated call from handling each event twice. Zero
  // means not subscribed.
  if (subscription_) ads.Unsubscribe(subscription_);
  subscription_ = ads.Subscribe(std::move(events));

  ads.Initialize(androidAppID);
}

void TitleGUI::Update() {
  // The service's events arrive on the game thread through this pump, in real time so that ads load
  // in slow time and behind the pause screen. One instance pumps, even if two scenes overlap.
  if (instance.get() == this) AdService::Current().Pump(engine::Time::unscaledDeltaTime);
  updateButtonState();
}

// Runs each frame, so the event handlers need only change the ready flags and the buttons follow
// at the next update.
void TitleGUI::updateButtonState() {
  SetInteractable(playPlacement1Button, placements[kDefault].second);
  SetInteractable(loadPlacement2Button, placements[kInterstitial].second);
  SetInteractable(playPlacement2Button, placements[kInterstitial].second);
  SetInteractable(loadPlacement3Button, placements[kRewarded].second);
  SetInteractable(playPlacement3Button, placements[kRewarded].second);
}

void TitleGUI::OnAppPause(bool paused) { AdService::Current().SetPaused(paused); }

void TitleGUI::OnDestroy() {
  // Cleared only if it still points here: a newer TitleGUI may already have taken the place, and
  // it must stay reachable through Instance().
  if (instance.get() == this) instance = nullptr;
  if (subscription_) AdService::Current().Unsubscribe(subscription_);
  subscription_ = 0;
  listeners_.clear();
}

void TitleGUI::onPlayPlacement1() { AdService::Current().Play(placements[kDefault].first); }

void TitleGUI::onLoadPlacement2() { AdService::Current().Load(placements[kInterstitial].first); }

void TitleGUI::onPlayPlacement2() {
  AdService::Current().Play(placements[kInterstitial].first, AdOptions{{"orientation", true}});
}

void TitleGUI::onLoadPlacement3() { AdService::Current().Load(placements[kRewarded].first); }

void TitleGUI::onPlayPlacement3() {
  AdService::Current().Play(placements[kRewarded].first,
                            AdOptions{{"userTag", std::string("test_user_id")},
                                      {"alertTitle", std::string("Title")},
                                      {"alertText", std::string("Alert")},
                                      {"closeText", std::string("Close")},
                                      {"continueText", std::string("Continue")},
                                      {"ordinal", std::string("77777")}});
}

// An index outside the list counts as not ready.
bool TitleGUI::IsReady(int index) const {
  return index >= 0 && index < int(placements.size()) && placements[size_t(index)].second;
}

// An index outside 0 to 2 gets a shared empty result. Otherwise the reference points into the
// static array, so its contents change with that placement's next finish; copy it to keep it.
const AdResult& TitleGUI::LastResult(int index) const {
  static const AdResult none;
  return index >= 0 && index < 3 ? results_[index] : none;
}

// The owner is held by handle, which lets onAdFinishedEvent skip and remove the entry once the
// owner is gone. Adding the same function twice makes it run twice.
void TitleGUI::AddFinishedListener(const engine::Component* owner, std::function<void(const AdResult&)> fn) {
  listeners_.emplace_back(engine::Ref<engine::Component>(owner), std::move(fn));
}

// Returns -1 for an unknown id, which callers must check before indexing. If two placements shared
// an id, the first would take all its events.
int TitleGUI::IndexOf(const std::string& placementId) const {
  for (size_t i = 0; i < placements.size(); ++i)
    if (placements[i].first == placementId) return int(i);
  return -1;
}

void TitleGUI::onAdStartedEvent(const std::string& placementId) {
  DebugLog("onAdStartedEvent " + placementId + " is starting!  Pause your game  animation or sound here.");
  int i = IndexOf(placementId);
  if (i < 0) return;
  // The ad is now used up, so the placement stays not ready until the service reports it playable
  // again.
  placements[size_t(i)].second = false;
  // Remembered until the finish, where it separates an ad that was shown from a request that
  // showed nothing.
  showing_[i] = true;
}

// Turns a finish into an AdResult, stores it and then tells the listeners. After a start, a
// completed view gives Completed and an incomplete one Skipped; with no start the outcome is
// NoVideo, even if isCompletedView is true.
void TitleGUI::onAdFinishedEvent(const std::string& placementId, bool wasCallToActionClicked, bool isCompletedView) {
  DebugLog("onAdFinishedEvent - placementID " + placementId + ", was call to action clicked:" +
           Flag(wasCallToActionClicked) + ", is completed view:" + Flag(isCompletedView));
  updateButtonState();
  // Requested after a finish of any placement, not just the interstitial, to have the next
  // interstitial on its way.
  AdService::Current().Load(placements[kInterstitial].first);

  // What the callers need: a finish with no start before it showed nothing.
  AdResult result;
  result.placementId = placementId;
  result.index = IndexOf(placementId);
  result.callToActionClicked = wasCallToActionClicked;
  if (result.index >= 0) {
    bool shown = showing_[result.index];
    // Cleared once read, so a second finish without a new start is reported as NoVideo.
    showing_[result.index] = false;
    result.outcome = !shown ? AdOutcome::NoVideo : isCompletedView ? AdOutcome::Completed : AdOutcome::Skipped;
    // Stored before the listeners run, so a listener that calls LastResult already sees this
    // finish.
    results_[result.index] = result;
  } else {
    // An unknown id has no started mark, so NoVideo cannot be detected. The result goes to the
    // listeners with index -1 but is not stored.
    result.outcome = isCompletedView ? AdOutcome::Completed : AdOutcome::Skipped;
  }
  // By index: a listener may add another, which hears the next finish.
  auto gone = [](const auto& l) { return !l.first || l.first->Destroyed(); };
  // Fixing the count here keeps listeners added during the loop out of this round.
  const size_t n = listeners_.size();
  for (size_t i = 0; i < n; ++i)
    if (!gone(listeners_[i])) {
      // Called through a copy, because a listener that adds another may make the vector reallocate
      // and destroy the stored function while it runs.
      auto fn = listeners_[i].second;
      fn(result);
    }
  // Removal waits until the loop is over, since erasing earlier would shift the indexes. It also
  // drops owners destroyed by a listener in this round.
  std::erase_if(listeners_, gone);
}

void TitleGUI::adPlayableEvent(const std::string& placementId, bool playable) {
  DebugLog("adPlayableEvent - Ad's playable state has been changed! placementID " + placementId + ". Now: " +
           Flag(playable));
  int i = IndexOf(placementId);
  // Works in both directions, so an ad that stops being playable clears the flag too. An unknown
  // id is only logged.
  if (i >= 0) placements[size_t(i)].second = playable;
}

void TitleGUI::onInitializeEvent() {
  adInited = true;
  SetInteractable(toBannersCanvas, true);
  DebugLog("onInitializeEvent - SDK initialized");
  AdService& ads = AdService::Current();
  // Both choices are sent again now that the service is running, this time with the final message
  // version instead of the pre-init one.
  ads.SetConsent(ConsentStatus::Denied, "GDPR_message-version");
  ads.SetPrivacyOptOut(ConsentStatus::Denied);
}

void TitleGUI::onLogEvent(const std::string& text) { DebugLog("onLogEvent - Log: " + text); }

void TitleGUI::DebugLog(const std::string& message) {
  engine::Log::Line(AdsConfig::Get().logTag + engine::Clock::Now().ToText() + ": " + message);
}

// An empty handle is ignored, so scenes without the diagnostic buttons need no checks of their
// own.
void TitleGUI::SetInteractable(const engine::Ref<engine::Button>& b, bool on) {
  if (engine::Button* button = b.get()) button->interactable = on;
}

void TitleGUI::SetLabel(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (engine::Text* label = t.get()) label->text = text;
}
