#pragma once
// The one door between the game and the advertising service: initialises it, tracks which of the three
// placements (default, interstitial, rewarded) has an ad ready, and offers the load/play operations the
// stages and menus call. The identifiers come from content/data/Ads.json.
//
// Callers learn what became of a play request from the finished listeners (or LastResult): a rewarded
// video was watched when the rewarded placement finishes with AdOutcome::Completed; NoVideo means the
// service finished the request without showing anything.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/AdService.h"

enum class AdOutcome {
  None,       // nothing has finished yet
  Completed,  // shown to the end (for the rewarded placement: give the reward)
  Skipped,    // shown, but closed before the end
  NoVideo,    // finished without being shown: nothing was available
};

struct AdResult {
  std::string placementId;
  int index = -1;  // 0 default, 1 interstitial, 2 rewarded; -1 an id we do not know
  AdOutcome outcome = AdOutcome::None;
  bool callToActionClicked = false;
};

class TitleGUI : public engine::Component {
 public:
  static constexpr int kDefault = 0, kInterstitial = 1, kRewarded = 2;

  // Set when a TitleGUI is created; the latest one wins. No scene search: an absent one stays absent.
  static inline engine::Ref<TitleGUI> instance;
  static TitleGUI* Instance() { return instance.get(); }

  std::string iOSAppID, androidAppID, windowsAppID;  // only androidAppID is used
  // placement id -> an ad is ready, in insertion order: default, interstitial, rewarded.
  std::vector<std::pair<std::string, bool>> placements;
  std::vector<std::string> placementIdList;  // the keys of placements, same order
  bool adInited = false;

  // Diagnostic labels and buttons; empty when the scene has none.
  engine::Ref<engine::Text> appIDText, placementID1Text, placementID2Text, placementID3Text;
  engine::Ref<engine::Button> playPlacement1Button, loadPlacement2Button, playPlacement2Button,
      loadPlacement3Button, playPlacement3Button, toBannersCanvas;

  TitleGUI();  // fills the ids and the three placements from content/data/Ads.json
  TitleGUI(const TitleGUI& o);

  static void Describe(engine::ClassBuilder<TitleGUI>& c);
  static void ResetStatics();

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnAppPause(bool paused) override;
  void OnDestroy() override;

  // The operations the rest of the game calls.
  void onPlayPlacement1();
  void onLoadPlacement2();
  void onPlayPlacement2();
  void onLoadPlacement3();
  void onPlayPlacement3();

  bool IsReady(int index) const;
  // The last finished request of a placement (outcome None before the first).
  const AdResult& LastResult(int index) const;
  // fn runs after each finished event while owner lives; hold nothing of TitleGUI across scenes,
  // subscribe again from the new scene's instance.
  void AddFinishedListener(const engine::Component* owner, std::function<void(const AdResult&)> fn);

  // The service's event handlers (public for tests that drive them directly).
  void onAdStartedEvent(const std::string& placementId);
  void onAdFinishedEvent(const std::string& placementId, bool wasCallToActionClicked, bool isCompletedView);
  void adPlayableEvent(const std::string& placementId, bool playable);
  void onInitializeEvent();
  void onLogEvent(const std::string& text);

 private:
  void SetupButtonsAndText();
  void onInit();
  void updateButtonState();
  int IndexOf(const std::string& placementId) const;
  static void DebugLog(const std::string& message);

  static void SetInteractable(const engine::Ref<engine::Button>& b, bool on);
  static void SetLabel(const engine::Ref<engine::Text>& t, const std::string& text);

  // App-wide like the service: an ad started under one scene's instance may finish under the next.
  static inline bool showing_[3] = {};  // started and not yet finished, per placement
  static inline AdResult results_[3];

  int subscription_ = 0;
  std::vector<std::pair<engine::Ref<engine::Component>, std::function<void(const AdResult&)>>> listeners_;
};
