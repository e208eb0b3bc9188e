/*
 * Plays the part of an ad provider on local timers. Load and Play change the state of a placement
 * and queue events; Pump counts down the loads and the ad on screen and then hands the queue to
 * the listeners. At most one ad shows at a time, and a non-empty showingId_ is what marks it. A
 * Play that is turned away still gets a Finished event, so a caller waiting for an outcome
 * receives one.
 */
#include "game/menus/LocalAdService.h"

#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/menus/AdCard.h"

LocalAdService::LocalAdService(AdsConfig::Local options) : options_(std::move(options)) {}

AdsConfig::Local LocalAdService::FromConfig() { return AdsConfig::Get().local; }

// The consent answers are only kept for the getters; no load or play here depends on them.
void LocalAdService::SetConsent(ConsentStatus status, const std::string& /*messageVersion*/) { consent_ = status; }
void LocalAdService::SetPrivacyOptOut(ConsentStatus status) { privacyOptOut_ = status; }

void LocalAdService::Initialize(const std::string& appId) {
  appId_ = appId;
  // A stored value overrides the configured one, any number but 0 counting as available. It is
  // applied before Initialized is queued, so events it causes come first.
  if (engine::Settings::HasKey(AdsConfig::kVideoAvailableKey))
    SetVideoAvailable(engine::Settings::GetInt(AdsConfig::kVideoAvailableKey) != 0);
  initialized_ = true;
  Queue(Event::Kind::Initialized, "");
}

// Adds the placement on first mention. The reference points into a vector and can dangle after a
// later Find that adds another.
LocalAdService::Placement& LocalAdService::Find(const std::string& id) {
  for (Placement& p : placements_)
    if (p.id == id) return p;
  placements_.emplace_back();
  placements_.back().id = id;
  return placements_.back();
}

void LocalAdService::Load(const std::string& placementId) {
  if (!options_.videoAvailable) {
    Queue(Event::Kind::Log, "no video available for placement " + placementId);
    return;
  }
  Placement& p = Find(placementId);
  if (p.ready) {
    Queue(Event::Kind::Playable, placementId, true);  // already there: say so again
  } else if (!p.loading) {
    // Reached only when no load is under way, so a repeated request does not restart the timer.
    p.loading = true;
    p.loadLeft = options_.loadSeconds;
  }
}

void LocalAdService::Play(const std::string& placementId, const AdOptions& options) {
  if (Showing()) {
    NothingToShow(placementId, "another ad is on screen");
    return;
  }
  if (!options_.videoAvailable) {
    NothingToShow(placementId, "no video available");
    return;
  }
  Placement& p = Find(placementId);
  if (p.ready) {
    StartShow(p, options);
    return;
  }
  if (!p.loading) {
    p.loading = true;
    p.loadLeft = options_.loadSeconds;
  }
  // Pump starts the ad once the load is done. A second Play before then only replaces the options.
  p.playWhenReady = true;
  p.options = options;
}

void LocalAdService::NothingToShow(const std::string& id, const std::string& why) {
  Queue(Event::Kind::Log, "nothing to show for placement " + id + ": " + why);
  Queue(Event::Kind::Finished, id, false, false);
}

void LocalAdService::StartShow(Placement& p, const AdOptions& options) {
  // A load is good for one showing; the next Play has to load again.
  p.ready = false;
  p.playWhenReady = false;
  showingId_ = p.id;
  showingOptions_ = options;
  // Queued before EndShow can run, so Started is ahead of Finished even for an instant ad.
  Queue(Event::Kind::Started, p.id);
  if (!showCards || options_.cardTemplate.empty()) {
    EndShow(true);  // headless and tests: watched to the end at once
    return;
  }
  showLeft_ = options_.showSeconds;
  engine::SceneObject* card = engine::World::Instantiate(options_.cardTemplate);
  engine::World::KeepOnLoad(card);  // ads between stages outlive the scene that asked for them
  card_ = card;
  if (auto* c = card->GetComponent<AdCard>())
    if (auto* label = c->placementText.get()) label->text = p.id;
}

void LocalAdService::EndShow(bool completed) {
  // Ending twice reports only one Finished. The id is cleared after the event has copied it.
  if (!Showing()) return;
  if (auto* card = card_.get()) engine::World::Destroy(card);
  card_ = nullptr;
  Queue(Event::Kind::Finished, showingId_, false, completed);
  showingId_.clear();
  showingOptions_.clear();
}

void LocalAdService::Close() { EndShow(showLeft_ <= engine::kTimeEpsilon); }

void LocalAdService::SetVideoAvailable(bool available) {
  options_.videoAvailable = available;
  if (available) return;
  // A play still waiting for its load is answered here, because the load that would have started
  // it is dropped below. An ad already on screen runs on.
  for (Placement& p : placements_) {
    if (p.ready) Queue(Event::Kind::Playable, p.id, false);
    if (p.playWhenReady) NothingToShow(p.id, "no video available");
    p.ready = p.loading = p.playWhenReady = false;
  }
}

// For Playable, a tells whether the placement is ready; for Finished, b tells whether the view was
// completed.
void LocalAdService::Queue(Event::Kind kind, const std::string& text, bool a, bool b) {
  queue_.push_back(Event{kind, text, a, b});
}

void LocalAdService::Pump(float realSeconds) {
  if (paused_) return;  // the app is in the background: nothing loads, plays or reports
  for (Placement& p : placements_) {
    if (!p.loading) continue;
    // With 1 second to load and frames of 0.25, the placement becomes ready in the fourth Pump.
    p.loadLeft -= realSeconds;
    if (p.loadLeft > engine::kTimeEpsilon) continue;
    p.loading = false;
    p.ready = true;
    Queue(Event::Kind::Playable, p.id, true);
    if (p.playWhenReady && !Showing()) StartShow(p, p.options);
  }
  // A card that went early (a world reset) does not end the ad: its time does.
  if (Showing()) {
    showLeft_ -= realSeconds;
    if (showLeft_ <= engine::kTimeEpsilon) EndShow(true);
  }

  // Handlers may ask for more; that goes in the fresh queue and is delivered next frame.
  delivering_.swap(queue_);
  // A handler must not call Pump itself: the swap would change the vector being walked here.
  for (const Event& e : delivering_) {
    switch (e.kind) {
      case Event::Kind::Started: RaiseStarted(e.text); break;
      case Event::Kind::Finished: RaiseFinished(e.text, e.a, e.b); break;
      case Event::Kind::Playable: RaisePlayableChanged(e.text, e.a); break;
      case Event::Kind::Initialized: RaiseInitialized(); break;
      case Event::Kind::Log: RaiseLog(e.text); break;
    }
  }
  delivering_.clear();
}
