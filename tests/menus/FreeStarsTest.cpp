/*
 * Checks the free-star rewards, the reminders and the rating prompt through recording ad and phone
 * services, which log calls and let a test raise the answers itself. Rewards reach Shop::stars and
 * the saved record at once, while the counter label catches up over later frames. A page visit is
 * split in two: the tap stores pending keys, and the next app pause pays and removes them. Delays
 * are checked by stepping to just before and just after they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PhoneServices.h"
#include "engine/RecordingPhoneServices.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "game/menus/FreeCoins.h"
#include "game/menus/FreeStarsConfig.h"
#include "game/menus/NotificationManager.h"
#include "game/menus/Rate.h"
#include "game/menus/TitleGUI.h"
#include "game/player/PlaneRecords.h"
#include "tests/ads/AdsFixture.h"
#include "tests/menus/MenusFixture.h"

using engine::RecordingPhoneServices;
using engine::Settings;

namespace {
class FreeStarsTest : public MenusTest {
 protected:
  static RecordingPhoneServices& Phone() { return *RecordingPhoneServices::Current(); }
  // If the record cannot be read, value() throws, so the test fails instead of seeing 0 stars.
  static int SavedStars() { return PlaneRecords::ReadUzengije().value().stars; }
  static void OpenFreeStars(int stars = 100) {
    Settings::SetInt("TutorialCompleted", 2);
    PlaneRecords::Uzengije u;
    u.stars = stars;
    PlaneRecords::WriteBoth({}, u);
    Open("MainScene");
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Tap("ButtonFreeCoins"));
  }
  static std::string Counter() { return TextOf("StarsNumberFreeCoinsText"); }
  static void Pause() {
    engine::World::SendAppPause(true);
    Step();
  }
  static void Resume() {
    engine::World::SendAppPause(false);
    Step();
  }
};

TEST_F(FreeStarsTest, TheVideoPaysTenAtTheTapAndFiveHundredOnlyWhenWatchedToTheEnd) {
  struct Case {
    const char* name;
    AdOutcome outcome;
    int paidAfter;
    bool overlay;
  } cases[] = {{"completed", AdOutcome::Completed, 510, false},
               {"skipped", AdOutcome::Skipped, 10, false},
               {"no video", AdOutcome::NoVideo, 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Ownership passes to AdService::Use, and the raw pointer is kept to raise events. It is valid
    // only while this service lives.
    RecordingAdService* ads = new RecordingAdService;
    AdService::Use(std::unique_ptr<AdService>(ads));
    OpenFreeStars(100);
    EXPECT_EQ(TextOf("WatchVideo/StarsValue"), "500");
    ASSERT_TRUE(Tap("WatchVideo"));
    EXPECT_EQ(Shop::stars, 110) << "ten at once, whatever the video does";
    EXPECT_EQ(SavedStars(), 110);
    ASSERT_FALSE(ads->calls.empty());
    EXPECT_EQ(ads->calls.back().what, "play");
    const std::string id = ads->calls.back().placementId;  // a copy: the calls grow

    // A skipped and a missing video both finish as not completed; the start event is what sets
    // them apart.
    if (c.outcome != AdOutcome::NoVideo) ads->RaiseStarted(id);
    ads->RaiseFinished(id, false, c.outcome == AdOutcome::Completed);
    StepSeconds(1.5f);
    // From 100, the 10 at the tap and 500 for a completed video make 610; otherwise the balance
    // stays at 110.
    EXPECT_EQ(Shop::stars, 100 + c.paidAfter);
    EXPECT_EQ(SavedStars(), 100 + c.paidAfter);
    EXPECT_EQ(Counter(), std::to_string(100 + c.paidAfter)) << "the counter ends on the balance";
    EXPECT_EQ(Shows("WatchVideo/TransparentBgNotAvailable"), c.overlay);
    EXPECT_EQ(Shows("WatchVideo/WatchVideoText"), !c.overlay);

    if (c.overlay) {
      // The overlay takes the taps, and showing the screen again clears it.
      ASSERT_TRUE(Tap("WatchVideo/TransparentBgNotAvailable"));
      EXPECT_EQ(Shop::stars, 110);
      Back();
      ASSERT_TRUE(Tap("ButtonFreeCoins"));
      EXPECT_TRUE(Shows("WatchVideo/WatchVideoText"));
      EXPECT_FALSE(Shows("WatchVideo/TransparentBgNotAvailable"));
    }
  }
}

TEST_F(FreeStarsTest, TheCounterCountsUpInTenStepsOfSevenHundredthsOfASecond) {
  OpenFreeStars(100);
  FreeCoins* screen = engine::World::FindObjectOf<FreeCoins>();
  ASSERT_NE(screen, nullptr);
  screen->GiveReward(500);
  EXPECT_EQ(Counter(), "100");
  std::vector<std::string> shown;
  std::vector<double> at;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    // Stores each new text with the time of its frame. The first frame still shows 100, so 500
    // stars in ten steps of 50 give eleven texts.
    if (shown.empty() || shown.back() != Counter()) {
      shown.push_back(Counter());
      at.push_back(engine::Time::time);
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"100", "150", "200", "250", "300", "350", "400", "450", "500", "550", "600"}));
  ASSERT_EQ(at.size(), 11u);
  // Starts at 2 because the gap between first seeing 100 and the change to 150 is not one step to
  // the next. Changes fall on frames, hence the tolerance of one frame.
  for (size_t i = 2; i < at.size(); ++i)
    EXPECT_NEAR(at[i] - at[i - 1], FreeCoins::kCountStepSeconds, kFrame) << "one step every 0.07 s, to the frame";
}

TEST_F(FreeStarsTest, APageVisitIsPaidOnTheNextPauseOnlyAndTheFixedRewardWhateverTheStoreSays) {
  struct Case {
    const char* name;
    int storedPending;  // what the pending key holds at the pause; 0: as the visit left it
  } cases[] = {{"as stored by the visit", 0}, {"edited to a million", 1000000}, {"edited below zero", -5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Makes the network count as reachable; without it the tap opens no link.
    Settings::SetInt(RecordingPhoneServices::kReachableKey, 1);
    OpenFreeStars(100);
    ASSERT_TRUE(Tap("ButtonRiziv"));
    EXPECT_EQ(Settings::GetInt("otisaoDaLajkuje"), 500);
    EXPECT_EQ(Settings::GetString("IDstranice"), FreeStarsConfig::Get().riziv.id);
    EXPECT_EQ(Settings::GetString("stranica"), "Riziv");
    Step(2);
    EXPECT_EQ(Phone().linksOpened, std::vector<std::string>{FreeStarsConfig::Get().riziv.address});
    EXPECT_EQ(Settings::GetInt("LikeRiziv"), 1);
    EXPECT_EQ(Shop::stars, 100) << "nothing until the app leaves";

    // The pending value only marks that a visit is open: a million or -5000 still pays 500.
    if (c.storedPending) Settings::SetInt("otisaoDaLajkuje", c.storedPending);
    Pause();
    EXPECT_EQ(Shop::stars, 600);
    EXPECT_EQ(SavedStars(), 600) << "the record stays readable";
    // With no pending key left, the second pause below finds nothing to pay.
    for (const char* key : {"otisaoDaLajkuje", "IDstranice", "stranica"}) EXPECT_FALSE(Settings::HasKey(key)) << key;
    Resume();
    Pause();
    EXPECT_EQ(Shop::stars, 600) << "one visit, one reward";
    Resume();

    ASSERT_TRUE(Tap("ButtonRiziv"));
    Step(2);
    Pause();
    EXPECT_EQ(Shop::stars, 1100) << "a later visit pays again";
  }
}

TEST_F(FreeStarsTest, WithoutANetworkNothingOpensAndTheNextPausePaysTheVisitOnce) {
  OpenFreeStars(100);
  // The visit is stored at the tap, before the network check has an answer, so the pause pays it
  // even though no page opened.
  ASSERT_TRUE(Tap("ButtonMorvask"));
  StepSeconds(0.5f);
  EXPECT_TRUE(Phone().linksOpened.empty());
  EXPECT_EQ(Phone().connectivityChecks, std::vector<std::string>{FreeStarsConfig::Get().connectivityAddress});
  EXPECT_FALSE(Settings::HasKey("LikeMorvask")) << "not opened";
  Pause();
  EXPECT_EQ(Shop::stars, 600);
  // The mark is normally set when the link opens; here the paying pause sets it.
  EXPECT_EQ(Settings::GetInt("LikeMorvask"), 1);
  Resume();
  Pause();
  EXPECT_EQ(Shop::stars, 600);
}

TEST_F(FreeStarsTest, WithTheSocialAppInstalledThePageOpensByItsAppLink) {
  Settings::SetInt(RecordingPhoneServices::kReachableKey, 1);
  OpenFreeStars();
  const FreeStarsConfig& config = FreeStarsConfig::Get();
  Phone().installedApps.insert(config.socialAppPackage);
  ASSERT_TRUE(Tap("ButtonMorvask"));
  Step(2);
  // Exactly one link: the app link replaces the plain address and is not opened in addition to it.
  ASSERT_EQ(Phone().linksOpened.size(), 1u);
  EXPECT_EQ(Phone().linksOpened[0], config.AppLinkFor(config.morvask.id));
  EXPECT_NE(Phone().linksOpened[0].find(config.morvask.id), std::string::npos);
}

TEST_F(FreeStarsTest, RemindersAreSentOnPauseAndQuitAndCancelledOnResume) {
  struct Case {
    const char* name;
    bool riziv, morvask;
    std::vector<int> sent;
  } cases[] = {{"no page visited", false, false, {11223312, 11223313, 11223311}},
               {"one page visited", true, false, {11223312, 11223313, 11223311}},
               {"both pages visited", true, true, {11223312, 11223313}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.riziv) Settings::SetInt("LikeRiziv", 1);
    if (c.morvask) Settings::SetInt("LikeMorvask", 1);
    Settings::SetInt("TutorialCompleted", 2);
    // Starting at the splash takes the manager through a scene change. A second manager in the
    // menu would send the list twice.
    Open("SplashScene");
    StepSeconds(3.5f);
    ASSERT_EQ(engine::Scenes::ActiveName(), "MainScene");
    Pause();
    std::vector<int> sent;
    for (const auto& n : Phone().sent) sent.push_back(n.id);
    EXPECT_EQ(sent, c.sent) << "one manager, kept from the splash";
    // 86400 seconds are 24 hours, handed over as text.
    EXPECT_EQ(Phone().Scheduled()[0].delaySeconds, "86400");
    EXPECT_EQ(Phone().Scheduled()[0].text, "Collect your daily reward and upgrade your plane!");
    Resume();
    // All three ids are cancelled, even in the case that sent only two.
    EXPECT_EQ(Phone().cancelled, (std::vector<int>{11223312, 11223313, 11223311}));
    EXPECT_TRUE(Phone().Scheduled().empty());
    engine::World::SendAppQuit();
    // The sent list is a log that still holds the pause's entries, so the count is taken from
    // Scheduled(), which the resume emptied.
    EXPECT_EQ(Phone().Scheduled().size(), c.sent.size());
  }
}

class RateTest : public MenusTest {
 protected:
  // One app start as the splash counts it, then the menu.
  static void StartApp() {
    // Clearing the world and the statics acts as a new process, while the settings stay as they
    // would on disk.
    engine::World::Reset();
    engine::AppStatics::ResetAll();
    Settings::SetInt("appStartedNumber", Settings::GetInt("appStartedNumber") + 1);
    Open("MainScene");
  }
  static bool StarLit(int n) {
    return Find("RateStarsHolder/StarsHolder/Star" + std::to_string(n))->GetComponent<engine::Image>()->Enabled();
  }
  static float PromptY() { return Find("RateMenu/AnimationHolder")->LocalPosition().y; }
};

TEST_F(RateTest, ThePromptShowsOnTheSixthAndTwelfthStartsOnly) {
  Settings::SetInt("TutorialCompleted", 2);
  std::vector<int> shownOn;
  for (int start = 1; start <= 12; ++start) {
    StartApp();
    if (Rate::ratePresent) shownOn.push_back(start);
  }
  EXPECT_EQ(shownOn, (std::vector<int>{6, 12}));
  // Showing the prompt puts the counter back to 0, so after start 6 the next one is due six starts
  // later, at 12.
  EXPECT_EQ(Settings::GetInt("appStartedNumber"), 0);
  StepSeconds(0.5f);
  EXPECT_NEAR(PromptY(), 0, 1) << "slid in";
}

TEST_F(RateTest, ThreeStarsCloseThePromptFiveAlsoOpenTheStoreAndOnlyTheFirstTapCounts) {
  struct Case {
    int stars;
    bool opensStore;
  } cases[] = {{3, false}, {5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    SetUp();
    Settings::SetInt("TutorialCompleted", 2);
    // StartApp adds one, so this becomes the sixth start and the prompt is due.
    Settings::SetInt("appStartedNumber", 5);
    StartApp();
    ASSERT_TRUE(Rate::ratePresent);
    StepSeconds(0.5f);
    ASSERT_TRUE(Tap("RateStarButton" + std::to_string(c.stars)));
    EXPECT_EQ(Settings::GetInt("alreadyRated"), 1);
    ASSERT_TRUE(Tap("RateStarButton1"));  // a second tap in the same showing
    // The first choice stays: after 3 and then 1, stars 1 to 3 are lit, not just star 1.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(StarLit(n), n <= c.stars) << "star " << n;
    // The steps add up from the tap: open at 0.45 s, closed at 0.55 s, no link yet at 0.85 s, and
    // with five stars the store page is open by 1.15 s.
    StepSeconds(0.45f);
    EXPECT_TRUE(Rate::ratePresent);
    StepSeconds(0.1f);
    EXPECT_FALSE(Rate::ratePresent) << "closed half a second after the tap";
    StepSeconds(0.3f);
    EXPECT_TRUE(engine::RecordingPhoneServices::Current()->linksOpened.empty());
    StepSeconds(0.3f);
    const std::vector<std::string> store{FreeStarsConfig::Get().storePage};
    EXPECT_EQ(engine::RecordingPhoneServices::Current()->linksOpened,
              c.opensStore ? store : std::vector<std::string>{});
  }
}

TEST_F(RateTest, NoThanksClosesThePromptForGood) {
  Settings::SetInt("TutorialCompleted", 2);
  Settings::SetInt("appStartedNumber", 5);
  StartApp();
  StepSeconds(0.5f);
  ASSERT_TRUE(Tap("ButtonNoThanks"));
  // No time is stepped in between: unlike a star, this button closes the prompt at once.
  EXPECT_FALSE(Rate::ratePresent);
  EXPECT_EQ(Settings::GetInt("alreadyRated"), 1);
  // Six more starts reach the count at which the prompt would be due again, so only the stored
  // refusal can keep it away.
  for (int start = 1; start <= 6; ++start) {
    StartApp();
    EXPECT_FALSE(Rate::ratePresent) << "start " << start;
  }
}
}  // namespace
