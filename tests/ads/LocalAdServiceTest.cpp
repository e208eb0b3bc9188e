#include <gtest/gtest.h>

#include "engine/Content.h"
#include "engine/LoadContext.h"
#include "engine/input/Input.h"
#include "engine/camera/Camera.h"
#include "game/menus/AdCard.h"
#include "game/menus/AdsConfig.h"
#include "tests/ads/AdsFixture.h"

using engine::Log;
using engine::World;

namespace {

// The listener captures this, so a Heard must stay where it is after Listen and live as long as
// finishes can still be raised. The gui is passed as the listener's owner too, so the listener
// goes when the gui does.
struct Heard {
  std::vector<AdResult> results;
  void Listen(TitleGUI* gui) {
    gui->AddFinishedListener(gui, [this](const AdResult& r) { results.push_back(r); });
  }
};

}  // namespace

TEST_F(AdsTest, LocalServiceInitialisesAndLoadsInRealTimeEvenWhilePaused) {
  TitleGUI* gui = MakeTitleGUI();
  Frames(1);
  EXPECT_TRUE(gui->adInited);
  Local().SetLoadSeconds(0.5f);
  engine::Time::timeScale = 0;  // the pause screen: scaled time stands still
  gui->onLoadPlacement3();
  // 29 frames are about 0.483 s, just short of the 0.5 s load; the two after them make 31, about
  // 0.517 s. Stepping past frame 30 keeps rounding of the summed frame times from deciding the
  // test.
  Frames(29);
  EXPECT_FALSE(gui->IsReady(TitleGUI::kRewarded)) << "ready before half a second of real time";
  Frames(2);
  EXPECT_TRUE(gui->IsReady(TitleGUI::kRewarded));
  EXPECT_FALSE(gui->IsReady(TitleGUI::kInterstitial));
}

TEST_F(AdsTest, LocalServiceLoadThenPlayGivesACompletedRewardedViewAndReloadsTheInterstitial) {
  TitleGUI* gui = MakeTitleGUI();
  Heard heard;
  heard.Listen(gui);
  Local().SetLoadSeconds(0);
  Log::StartCapture();
  gui->onLoadPlacement3();
  gui->onPlayPlacement3();  // at once, as every caller does: the service plays it once loaded
  // The fixture leaves showCards false, so there is no card to wait for: loading, starting and
  // finishing all happen within this one frame.
  Frames(1);
  ASSERT_EQ(heard.results.size(), 1u);
  EXPECT_EQ(heard.results[0].index, TitleGUI::kRewarded);
  EXPECT_EQ(heard.results[0].outcome, AdOutcome::Completed);
  EXPECT_TRUE(Log::Contains("is starting!"));
  EXPECT_TRUE(Log::Contains(", is completed view:True"));
  EXPECT_FALSE(gui->IsReady(TitleGUI::kRewarded)) << "a played ad is used up";
  // The reload is only asked for during the finish, so it takes a frame of its own to become
  // ready.
  Frames(1);
  EXPECT_TRUE(gui->IsReady(TitleGUI::kInterstitial)) << "the finish loaded the interstitial again";
}

TEST_F(AdsTest, NoVideoFinishesUnshownSoCallersCanShowTheNoVideoMessage) {
  engine::Settings::SetInt(AdsConfig::kVideoAvailableKey, 0);  // the player's choice, read at start
  TitleGUI* gui = MakeTitleGUI();
  EXPECT_FALSE(Local().VideoAvailable());
  Heard heard;
  heard.Listen(gui);
  Log::StartCapture();
  gui->onLoadPlacement3();
  gui->onPlayPlacement3();
  // A full second of frames, so a finish raised more than once would show up in the count below.
  Frames(60);
  ASSERT_EQ(heard.results.size(), 1u);
  EXPECT_EQ(heard.results[0].outcome, AdOutcome::NoVideo);
  EXPECT_EQ(gui->LastResult(TitleGUI::kRewarded).outcome, AdOutcome::NoVideo);
  EXPECT_FALSE(gui->IsReady(TitleGUI::kRewarded));
  // A finish with no start before it is what TitleGUI reports as NoVideo, so a start logged here
  // would change the outcome.
  EXPECT_FALSE(Log::Contains("onAdStartedEvent"));
  EXPECT_TRUE(Log::Contains("onLogEvent - Log: nothing to show for placement " + AdsConfig::Get().rewardedPlacement +
                            ": no video available"));
}

TEST_F(AdsTest, SwitchingToNoVideoWithdrawsReadyPlacements) {
  TitleGUI* gui = MakeTitleGUI();
  Local().SetLoadSeconds(0);
  gui->onLoadPlacement2();
  Frames(1);
  // Has to hold first: a placement that never became ready would pass the last check without
  // anything being withdrawn.
  ASSERT_TRUE(gui->IsReady(TitleGUI::kInterstitial));
  Local().SetVideoAvailable(false);
  Frames(1);
  EXPECT_FALSE(gui->IsReady(TitleGUI::kInterstitial));
}

TEST_F(AdsTest, NothingLoadsOrReportsWhileTheAppIsInTheBackground) {
  TitleGUI* gui = MakeTitleGUI();
  Local().SetLoadSeconds(0.1f);
  gui->onLoadPlacement3();
  World::SendAppPause(true);
  EXPECT_TRUE(Local().Paused());
  // 30 frames are 0.5 s, five times the load time, so only the pause can be holding the load back.
  Frames(30);
  EXPECT_FALSE(gui->IsReady(TitleGUI::kRewarded));
  World::SendAppPause(false);
  // 0.1 s is 6 frames; 8 leave room for rounding, and are enough whether the load goes on or
  // starts over after the pause.
  Frames(8);
  EXPECT_TRUE(gui->IsReady(TitleGUI::kRewarded));
}

TEST_F(AdsTest, TheCardStaysItsTimeAndClosingEarlyIsNotACompletedView) {
  LocalAdService::showCards = true;
  TitleGUI* gui = MakeTitleGUI();
  Heard heard;
  heard.Listen(gui);
  Local().SetLoadSeconds(0);
  Local().SetShowSeconds(1);

  gui->onLoadPlacement3();
  gui->onPlayPlacement3();
  Frames(1);
  engine::SceneObject* card = World::Find("AdCard");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->Persistent()) << "an ad between stages outlives the scene load";
  EXPECT_EQ(card->GetComponent<AdCard>()->placementText->text, AdsConfig::Get().rewardedPlacement);
  // The card went up in the frame before. 58 more frames are about 0.97 s of its 1 s, so nothing
  // may be reported yet; the next two reach the full second.
  Frames(58);
  EXPECT_TRUE(heard.results.empty());
  Frames(2);
  ASSERT_EQ(heard.results.size(), 1u);
  EXPECT_EQ(heard.results[0].outcome, AdOutcome::Completed);
  EXPECT_EQ(World::Find("AdCard"), nullptr);

  // Emptied so that the count after the tap covers the second play alone.
  heard.results.clear();
  gui->onLoadPlacement3();
  gui->onPlayPlacement3();
  Frames(2);
  ASSERT_NE(World::Find("AdCard"), nullptr);
  // A tap on the close button, through the card's own camera.
  card = World::Find("AdCard");
  // The first card is gone by now, so its pointer is no use; card was looked up afresh for this
  // second play.
  auto* camera = card->GetComponent<engine::Camera>();
  engine::Vector3 px = camera->WorldToScreenPoint(card->FindChild("CloseButton")->Position());
  // Press and release each get their own input frame and world step, so the card sees the pointer
  // down in one frame and up in the next.
  engine::Input::BeginFrame();
  engine::Input::SetPointerDown({px.x, px.y});
  Frames(1);
  engine::Input::BeginFrame();
  engine::Input::SetPointerUp();
  Frames(1);
  ASSERT_EQ(heard.results.size(), 1u);
  // Only a few frames of the 1 s show time have passed, so the tap ended the view, not the timer.
  EXPECT_EQ(heard.results[0].outcome, AdOutcome::Skipped);
  EXPECT_EQ(World::Find("AdCard"), nullptr);
}

TEST_F(AdsTest, BadAdSettingsNameTheFileAndField) {
  // Every case starts from the shipped settings, so the one changed field is the only thing that
  // can be refused.
  const nlohmann::json good = engine::Content::ReadJsonFile(engine::Content::Root() + "/" + AdsConfig::kResource);
  EXPECT_NO_THROW(AdsConfig::FromJson(good, "Ads.json"));
  struct Case {
    const char* pointer;
    nlohmann::json value;
    const char* expected;
  };
  // The third case gives the rewarded placement the default placement's identifier: each is a
  // valid string alone, but no two placements may share one.
  const Case cases[] = {
      {"/appIds/android", "", "Ads.json at /appIds/android: must not be empty"},
      {"/placements/rewarded", 7, "Ads.json at /placements/rewarded: expected a string"},
      {"/placements/rewarded", good["placements"]["default"], "Ads.json at /placements/rewarded: the same identifier"},
      {"/localService/loadSeconds", -1, "Ads.json at /localService/loadSeconds: expected a number of seconds"},
      {"/localService/videoAvailable", "yes", "Ads.json at /localService/videoAvailable: expected true or false"},
      {"/localService/cardTemplate", "Ads/NoSuchCard", "Ads.json at /localService/cardTemplate: no template"},
  };
  for (const Case& c : cases) {
    nlohmann::json doc = good;
    doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
    try {
      AdsConfig::FromJson(doc, "Ads.json");
      ADD_FAILURE() << c.pointer << " accepted";
    } catch (const engine::ContentError& e) {
      // Looks for the expected text anywhere in the message, so wording after it may change
      // freely, but file, field and problem must stay together in this order.
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
  nlohmann::json missing = good;
  missing["placements"].erase("interstitial");
  EXPECT_THROW(AdsConfig::FromJson(missing, "Ads.json"), engine::ContentError);
}
