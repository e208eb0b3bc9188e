#pragma once
// The free-stars screen ("FreeCoinsMenu"): a rewarded video (10 stars at the tap, 500 more when it
// is watched to the end) and visits to the game's and the maker's social pages (500 stars each,
// paid when the app goes to the background with a visit pending). The star counter counts up.
// Page ids, addresses and the connectivity address are in content/data/FreeStars.json.
//
// A visit marks itself pending in the store ("otisaoDaLajkuje", "IDstranice", "stranica"), but the
// reward is always followUsReward: the stored value only says that a visit is pending.
#include <string>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

struct AdResult;

class FreeCoins : public engine::Component {
 public:
  engine::Ref<engine::Text> starsNumberTextFreeCoins;  // "StarsNumberFreeCoinsText" when not set
  int stars = 0;                                       // scene data; not used
  static inline int followUsReward = 500;
  static inline int watchVideoReward = 500;
  static constexpr int kVideoTapReward = 10;
  bool leftApp = false;
  static inline std::string IDstranice;
  static inline bool otisaoDaLajkuje = false;
  std::string stranica;  // "Riziv" or "Morvask"
  engine::Ref<engine::SceneObject> videoNotAvailable, watchVideoText;

  static constexpr float kCountStepSeconds = 0.07f;

  static void Describe(engine::ClassBuilder<FreeCoins>& c);
  static void ResetStatics();

  void OnCreate() override;
  void OnAppPause(bool paused) override;

  void CheckWatchVideo();
  void OpenPageRiziv();
  void OpenPageMorvask();
  void ResetWatchVideoObjects();
  void GiveReward(int reward);
  engine::Task MoneyCounter(int kolicina);
  engine::Task otvaranjeStranice(std::string url, std::string stranicaa);
  bool checkPackageAppIsPresent(const std::string& package);

  // The rewarded video's outcome, called by name from the advertising integration.
  void WatchVideoAvailableCallback(bool available);
  void WatchVideoReward(std::string empty);
  void VideoNotAvailable(std::string empty);

  void DisableFollowButton(std::string /*pageName*/) {}
  void ShowBanner() {}
  void HideBanner() {}

 private:
  void OpenPage(const std::string& name);
  void OnVideoFinished(const AdResult& result);
  void SaveStars();

  bool videoRequested_ = false;  // the rewarded video on screen was asked for here
  bool listening_ = false;
};
