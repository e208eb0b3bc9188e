/*
 * Checks TitleGUI against a recording ad service that does nothing by itself: the test reads what
 * TitleGUI asked for from the calls list and raises the service's events by hand. The recorder has
 * to be in place before TitleGUI starts, since Start already sends consent and initialises the
 * service. Readiness, log lines and results change as soon as an event is raised, while the
 * buttons catch up in the next world step. Expected identifiers come from AdsConfig, so changing
 * the settings does not break these tests.
 */
#include <gtest/gtest.h>

#include "engine/ComponentTypes.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/AdsConfig.h"
#include "tests/ads/AdsFixture.h"

using engine::Log;
using engine::World;

namespace {

const AdsConfig& Config() { return AdsConfig::Get(); }
// Builds a whole expected log line: the tag, the time, then the message. The time is the fixture's
// fixed clock, {2024, 3, 9, 14, 5, 7}, written month first with two digits to each part.
std::string Line(const std::string& message) { return Config().logTag + "03/09/2024 14:05:07: " + message; }

}  // namespace

TEST_F(AdsTest, ThreePlacementsInOrderFromTheSettingsAllNotReady) {
  TitleGUI* gui = MakeTitleGUI();
  ASSERT_NE(gui, nullptr);
  const std::vector<std::string> ids = {Config().defaultPlacement, Config().interstitialPlacement,
                                        Config().rewardedPlacement};
  // Stops the test on a wrong count, since the loop below indexes three entries.
  ASSERT_EQ(gui->placements.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(gui->placements[i].first, ids[i]) << "placement " << i;
    EXPECT_FALSE(gui->placements[i].second) << "placement " << i;
  }
  EXPECT_EQ(gui->placementIdList, ids);
  EXPECT_EQ(gui->androidAppID, Config().androidAppID);
}

TEST_F(AdsTest, InstanceIsTheLatestCreatedAndIsNeverSearchedFor) {
  EXPECT_EQ(TitleGUI::Instance(), nullptr);
  // No frame is stepped in this test, so Start never runs and Instance can only have been set by
  // the creation itself.
  engine::SceneObject* first = World::Instantiate("TitleGUI");
  EXPECT_EQ(TitleGUI::Instance(), first->GetComponent<TitleGUI>()) << "set when created, before Start";
  engine::SceneObject* second = World::Instantiate("TitleGUI");
  EXPECT_EQ(TitleGUI::Instance(), second->GetComponent<TitleGUI>());
  World::DestroyNow(second);  // gone from the world now, freed at the frame's end
  EXPECT_EQ(TitleGUI::Instance(), nullptr) << "no fallback to the other live one";
}

TEST_F(AdsTest, StartFillsLabelsInitialisesWithDeniedConsentAndLogsExactly) {
  RecordingAdService* ads = UseRecordingService();
  engine::SceneObject* o = World::CreateObject("Ads");
  auto* appText = World::CreateObject("AppID", o)->AddComponent<engine::Text>();
  auto* rewardedText = World::CreateObject("P3", o)->AddComponent<engine::Text>();
  auto* gui = o->AddComponent<TitleGUI>();
  // The labels have to be assigned before the first step, because that is when Start writes their
  // text.
  gui->appIDText = appText;
  gui->placementID3Text = rewardedText;
  Log::StartCapture();
  World::Step(kFrame);

  EXPECT_EQ(appText->text, "App ID: " + Config().androidAppID);
  EXPECT_EQ(rewardedText->text, "Placement ID: " + Config().rewardedPlacement);
  // Two calls, though three things are set: the recorder keeps the privacy opt-out as a value and
  // adds no call for it, which is why that is checked through PrivacyOptOut below.
  ASSERT_EQ(ads->calls.size(), 2u);
  // For a consent call the recorder puts the message version in placementId, so this compares the
  // version, not a placement.
  EXPECT_EQ(ads->calls[0].placementId, "GDPR_message-version-pre-init");
  EXPECT_EQ(ads->calls[1].what, "init");
  EXPECT_EQ(ads->calls[1].placementId, Config().androidAppID);
  EXPECT_EQ(ads->Consent(), ConsentStatus::Denied);
  EXPECT_EQ(ads->PrivacyOptOut(), ConsentStatus::Denied);
  // Compares the entire capture, so one extra line logged during Start fails the test.
  EXPECT_EQ(Log::Captured(), (std::vector<std::string>{
                                 Line("Initializing the advertising service"),
                                 Line("Consent status: denied, privacy opt-out status: denied"),
                             }));

  ads->calls.clear();
  // The recorder's Initialize only notes the call, so nothing counts as initialised until the test
  // raises the event.
  ads->RaiseInitialized();
  EXPECT_TRUE(gui->adInited);
  ASSERT_EQ(ads->calls.size(), 1u);
  EXPECT_EQ(ads->calls[0].placementId, "GDPR_message-version") << "consent is set again after initialising";
  EXPECT_EQ(Log::Captured().back(), Line("onInitializeEvent - SDK initialized"));
}

TEST_F(AdsTest, EventLogLinesAreExact) {
  RecordingAdService* ads = UseRecordingService();
  MakeTitleGUI();
  const std::string id = Config().rewardedPlacement;
  struct Case {
    std::function<void()> raise;
    std::string line;
  };
  const Case cases[] = {
      {[&] { ads->RaisePlayableChanged(id, true); },
       "adPlayableEvent - Ad's playable state has been changed! placementID " + id + ". Now: True"},
      {[&] { ads->RaiseStarted(id); },
       "onAdStartedEvent " + id + " is starting!  Pause your game  animation or sound here."},
      {[&] { ads->RaiseFinished(id, false, true); },
       "onAdFinishedEvent - placementID " + id + ", was call to action clicked:False, is completed view:True"},
      {[&] { ads->RaiseLog("no fill"); }, "onLogEvent - Log: no fill"},
  };
  for (const Case& c : cases) {
    // The capture is restarted for each case, so that the front line belongs to the event just
    // raised and not to an earlier one.
    Log::StopCapture();
    Log::StartCapture();
    c.raise();
    ASSERT_FALSE(Log::Captured().empty()) << c.line;
    // Only the first line is compared; whatever the handling of the event logs after it does not
    // matter here.
    EXPECT_EQ(Log::Captured().front(), Line(c.line));
  }
}

TEST_F(AdsTest, OperationsAskForTheirPlacementsWithTheirOptions) {
  RecordingAdService* ads = UseRecordingService();
  TitleGUI* gui = MakeTitleGUI();
  // Drops the consent and init calls made by Start, so that index 0 is the first operation below.
  ads->calls.clear();
  gui->onPlayPlacement1();
  gui->onLoadPlacement2();
  gui->onPlayPlacement2();
  gui->onLoadPlacement3();
  gui->onPlayPlacement3();
  ASSERT_EQ(ads->calls.size(), 5u);
  const std::string d = Config().defaultPlacement, i = Config().interstitialPlacement, r = Config().rewardedPlacement;
  // The order matches the five operations above. The default placement has a play and no load; the
  // other two are loaded and then played.
  const std::pair<std::string, std::string> expected[] = {{"play", d}, {"load", i}, {"play", i}, {"load", r}, {"play", r}};
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(ads->calls[k].what, expected[k].first) << k;
    EXPECT_EQ(ads->calls[k].placementId, expected[k].second) << k;
  }
  // Calls 2 and 4 are the interstitial and rewarded plays. The value types count as well:
  // orientation is a bool, while ordinal is the string "77777" and not a number.
  EXPECT_EQ(ads->calls[2].options, (AdOptions{{"orientation", true}}));
  EXPECT_EQ(ads->calls[4].options, (AdOptions{{"userTag", std::string("test_user_id")},
                                              {"alertTitle", std::string("Title")},
                                              {"alertText", std::string("Alert")},
                                              {"closeText", std::string("Close")},
                                              {"continueText", std::string("Continue")},
                                              {"ordinal", std::string("77777")}}));
}

TEST_F(AdsTest, ReadinessFollowsTheEventsAndTheButtonsFollowEveryFrame) {
  RecordingAdService* ads = UseRecordingService();
  engine::SceneObject* o = World::CreateObject("Ads");
  auto button = [&](const char* name) { return World::CreateObject(name, o)->AddComponent<engine::Button>(); };
  auto* play1 = button("Play1");
  auto* load2 = button("Load2");
  auto* play2 = button("Play2");
  auto* load3 = button("Load3");
  auto* play3 = button("Play3");
  auto* gui = o->AddComponent<TitleGUI>();
  // Assigned before the first step, so that Start finds the buttons when it runs.
  gui->playPlacement1Button = play1;
  gui->loadPlacement2Button = load2;
  gui->playPlacement2Button = play2;
  gui->loadPlacement3Button = load3;
  gui->playPlacement3Button = play3;
  World::Step(kFrame);
  // No placement has been reported playable yet, so the first update leaves all five switched off,
  // load buttons included.
  for (auto* b : {play1, load2, play2, load3, play3}) EXPECT_FALSE(b->interactable);

  ads->RaisePlayableChanged(Config().rewardedPlacement, true);
  EXPECT_TRUE(gui->IsReady(TitleGUI::kRewarded));
  EXPECT_FALSE(play3->interactable) << "buttons follow in the next frame's update";
  World::Step(kFrame);
  EXPECT_TRUE(play3->interactable);
  // The load button follows its placement's readiness just as the play button does.
  EXPECT_TRUE(load3->interactable);
  EXPECT_FALSE(play2->interactable);

  ads->RaiseStarted(Config().rewardedPlacement);
  EXPECT_FALSE(gui->IsReady(TitleGUI::kRewarded)) << "a started ad is no longer ready";
  ads->RaisePlayableChanged("SOME-OTHER-ID", true);  // an id we do not know changes nothing
  World::Step(kFrame);
  EXPECT_FALSE(play3->interactable);
  // Neither the started rewarded ad nor the unknown identifier may leave a placement marked ready.
  for (const auto& p : gui->placements) EXPECT_FALSE(p.second) << p.first;

  // The wiring: a diagnostic button calls its operation.
  ads->calls.clear();
  // Switched on by hand because the last update turned it off; no frame is stepped before the
  // click, so it stays on.
  play3->interactable = true;
  play3->Click();
  ASSERT_EQ(ads->calls.size(), 1u);
  EXPECT_EQ(ads->calls[0].what, "play");
  EXPECT_EQ(ads->calls[0].placementId, Config().rewardedPlacement);
}

TEST_F(AdsTest, EveryFinishReloadsTheInterstitialAndReportsTheOutcome) {
  RecordingAdService* ads = UseRecordingService();
  TitleGUI* gui = MakeTitleGUI();
  std::vector<AdResult> heard;
  gui->AddFinishedListener(gui, [&](const AdResult& r) { heard.push_back(r); });
  const std::string r = Config().rewardedPlacement, i = Config().interstitialPlacement;

  struct Case {
    const char* what;
    bool started;
    bool completed;
    AdOutcome outcome;
  };
  // The outcome rests on two facts: whether a start came before the finish, and whether the view
  // was completed. The case without a start runs last on purpose of order: the two before it did
  // start, so a start remembered from an earlier play would turn its NoVideo into Skipped.
  const Case cases[] = {{"watched to the end", true, true, AdOutcome::Completed},
                        {"closed early", true, false, AdOutcome::Skipped},
                        {"finished without starting", false, false, AdOutcome::NoVideo}};
  for (const Case& c : cases) {
    ads->calls.clear();
    heard.clear();
    if (c.started) ads->RaiseStarted(r);
    ads->RaiseFinished(r, false, c.completed);
    // Exactly one call: the finish asks for the interstitial load and nothing else, even though
    // the ad that finished was the rewarded one.
    ASSERT_EQ(ads->calls.size(), 1u) << c.what;
    EXPECT_EQ(ads->calls[0].what, "load") << c.what;
    EXPECT_EQ(ads->calls[0].placementId, i) << c.what;
    ASSERT_EQ(heard.size(), 1u) << c.what;
    EXPECT_EQ(heard[0].index, TitleGUI::kRewarded) << c.what;
    EXPECT_EQ(heard[0].outcome, c.outcome) << c.what;
    EXPECT_EQ(gui->LastResult(TitleGUI::kRewarded).outcome, c.outcome) << c.what;
  }
}

TEST_F(AdsTest, AppPauseAndResumeReachTheService) {
  RecordingAdService* ads = UseRecordingService();
  MakeTitleGUI();
  // The pause reaches the service within SendAppPause itself; no frame is stepped before the
  // check.
  World::SendAppPause(true);
  EXPECT_TRUE(ads->paused);
  World::SendAppPause(false);
  EXPECT_FALSE(ads->paused);
}

TEST_F(AdsTest, ListenersGoWithTheirOwner) {
  RecordingAdService* ads = UseRecordingService();
  TitleGUI* gui = MakeTitleGUI();
  engine::SceneObject* popup = World::CreateObject("PopUp");
  // Text serves here only as some component on another object, so that the listener's owner can be
  // destroyed while the gui lives on.
  auto* owner = popup->AddComponent<engine::Text>();
  int calls = 0;
  gui->AddFinishedListener(owner, [&](const AdResult&) { ++calls; });
  ads->RaiseFinished(Config().rewardedPlacement, false, true);
  World::DestroyNow(popup);
  // The same finish again, now without the owner: the count must stay at 1, and the gui must cope
  // with the listener being gone.
  ads->RaiseFinished(Config().rewardedPlacement, false, true);
  EXPECT_EQ(calls, 1);
}
