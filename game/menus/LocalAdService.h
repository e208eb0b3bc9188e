#pragma once
// Our own stand-in for an advertising provider. Nothing is fetched: a load makes its placement ready
// after loadSeconds of real time (so it works in slow time and while the game is paused), unless no
// video is available. Playing shows a full-screen card (where cards are drawn) for showSeconds:
//   - a ready placement: started, then finished with the view completed when the card ran its time,
//     not completed when it was closed early;
//   - not ready, with video available: it is loaded and then played;
//   - not ready, with no video: finished at once, with no started before it and the view not
//     completed ("nothing to show"), after a log event saying so;
//   - while another ad is up: the same as no video.
// Every event is delivered from Pump(); nothing is called back from inside the caller's request.
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "game/menus/AdService.h"
#include "game/menus/AdsConfig.h"

class LocalAdService : public AdService {
 public:
  // The desktop front end sets this; headless runs and tests leave it off, and their ads are instant.
  static inline bool showCards = false;

  explicit LocalAdService(AdsConfig::Local options);
  static AdsConfig::Local FromConfig();  // content/data/Ads.json

  void SetConsent(ConsentStatus status, const std::string& messageVersion) override;
  void SetPrivacyOptOut(ConsentStatus status) override;
  ConsentStatus Consent() const override { return consent_; }
  ConsentStatus PrivacyOptOut() const override { return privacyOptOut_; }

  // Also reads the store key "AdsVideoAvailable" when present. Initialising again reports
  // "initialised" again, so every new listener learns it.
  void Initialize(const std::string& appId) override;
  bool Initialized() const override { return initialized_; }
  void Load(const std::string& placementId) override;
  void Play(const std::string& placementId, const AdOptions& options = {}) override;
  void SetPaused(bool paused) override { paused_ = paused; }
  void Pump(float realSeconds) override;

  // No video makes every ready placement not ready (reported) and turns later loads away.
  void SetVideoAvailable(bool available);
  bool VideoAvailable() const { return options_.videoAvailable; }
  void SetShowSeconds(float s) { options_.showSeconds = s; }
  void SetLoadSeconds(float s) { options_.loadSeconds = s; }
  bool Paused() const { return paused_; }

  // The card's close button: ends the ad on screen (before its time: not a completed view).
  void Close();
  bool Showing() const { return !showingId_.empty(); }
  const std::string& ShowingPlacement() const { return showingId_; }
  const AdOptions& ShowingOptions() const { return showingOptions_; }
  const std::string& AppId() const { return appId_; }

 private:
  struct Placement {
    std::string id;
    bool ready = false;
    bool loading = false;
    bool playWhenReady = false;
    float loadLeft = 0;
    AdOptions options;  // of the play waiting for the load
  };
  struct Event {
    enum class Kind { Started, Finished, Playable, Initialized, Log } kind;
    std::string text;  // placement id, or the log text
    bool a = false, b = false;
  };

  Placement& Find(const std::string& id);
  void StartShow(Placement& p, const AdOptions& options);
  void EndShow(bool completed);
  void NothingToShow(const std::string& id, const std::string& why);
  void Queue(Event::Kind kind, const std::string& text, bool a = false, bool b = false);

  AdsConfig::Local options_;
  ConsentStatus consent_ = ConsentStatus::Unknown;
  ConsentStatus privacyOptOut_ = ConsentStatus::Unknown;
  bool initialized_ = false;
  bool paused_ = false;
  std::string appId_;
  std::vector<Placement> placements_;  // in the order first named
  std::string showingId_;
  AdOptions showingOptions_;
  float showLeft_ = 0;
  engine::Ref<engine::SceneObject> card_;
  std::vector<Event> queue_, delivering_;  // swapped each Pump; both keep their capacity
};
