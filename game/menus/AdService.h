#pragma once
// The rewarded-video and interstitial advertising service, as the game sees it: consent, initialise,
// load, play with options, pause and resume, and five events (started, finished, playable changed,
// initialised, log). One service serves the app; the local one (LocalAdService) stands in until a real
// provider is plugged in with Use() behind the same calls.
//
// Events are delivered on the game thread from Pump(), which the owner calls once a frame; a real
// provider hands over there what its own threads queued. Subscribers hold no pointers into the
// service, and the service holds none into them beyond the callbacks they gave.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

enum class ConsentStatus { Unknown, Accepted, Denied };
const char* ToText(ConsentStatus s);  // "unknown", "accepted", "denied"

// Play options, in the order given: "orientation" = true, "userTag" = "test_user_id".
using AdOptionValue = std::variant<bool, std::string>;
using AdOptions = std::vector<std::pair<std::string, AdOptionValue>>;

struct AdEvents {
  std::function<void(const std::string& placementId)> started;
  std::function<void(const std::string& placementId, bool callToActionClicked, bool completedView)> finished;
  std::function<void(const std::string& placementId, bool playable)> playableChanged;
  std::function<void()> initialized;
  std::function<void(const std::string& text)> log;
};

class AdService {
 public:
  virtual ~AdService() = default;

  virtual void SetConsent(ConsentStatus status, const std::string& messageVersion) = 0;
  virtual void SetPrivacyOptOut(ConsentStatus status) = 0;
  virtual ConsentStatus Consent() const = 0;
  virtual ConsentStatus PrivacyOptOut() const = 0;

  virtual void Initialize(const std::string& appId) = 0;
  virtual bool Initialized() const = 0;
  virtual void Load(const std::string& placementId) = 0;
  // Asking to play a placement that is not ready is allowed: the service decides what happens.
  virtual void Play(const std::string& placementId, const AdOptions& options = {}) = 0;
  virtual void SetPaused(bool paused) = 0;  // the app went to the background / came back
  virtual void Pump(float realSeconds) = 0;  // once a frame: due work and events

  // Returns an id for Unsubscribe. Callbacks may subscribe or unsubscribe while being called.
  int Subscribe(AdEvents events);
  void Unsubscribe(int id);

  // The app's service: the local one unless Use() put another in place.
  static AdService& Current();
  static void Use(std::unique_ptr<AdService> service);  // null: back to a fresh local service
  static void ResetCurrent();                            // a fresh local service (AppStatics)

 protected:
  void RaiseStarted(const std::string& id);
  void RaiseFinished(const std::string& id, bool clicked, bool completed);
  void RaisePlayableChanged(const std::string& id, bool playable);
  void RaiseInitialized();
  void RaiseLog(const std::string& text);

 private:
  template <class F> void Each(F&& f);
  std::vector<std::pair<int, AdEvents>> subscribers_;
  int nextId_ = 1;
  int dispatching_ = 0;
};
