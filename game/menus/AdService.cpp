#include "game/menus/AdService.h"

#include <algorithm>

#include "engine/AppStatics.h"
#include "game/menus/LocalAdService.h"

namespace {

std::unique_ptr<AdService>& Slot() {
  static std::unique_ptr<AdService> service;
  return service;
}

}  // namespace

const char* ToText(ConsentStatus s) {
  switch (s) {
    case ConsentStatus::Accepted: return "accepted";
    case ConsentStatus::Denied: return "denied";
    case ConsentStatus::Unknown: break;
  }
  return "unknown";
}

int AdService::Subscribe(AdEvents events) {
  subscribers_.emplace_back(nextId_, std::move(events));
  return nextId_++;
}

void AdService::Unsubscribe(int id) {
  for (auto& s : subscribers_)
    if (s.first == id) s.first = 0;  // swept once no event is being delivered
  if (dispatching_ == 0) std::erase_if(subscribers_, [](const auto& s) { return s.first == 0; });
}

// Only to those present when the event began and not gone since: a callback may subscribe or unsubscribe.
template <class F>
void AdService::Each(F&& f) {
  ++dispatching_;
  const size_t n = subscribers_.size();
  for (size_t i = 0; i < n; ++i)
    if (subscribers_[i].first != 0) {
      AdEvents events = subscribers_[i].second;  // the vector may grow while it runs
      f(events);
    }
  if (--dispatching_ == 0) std::erase_if(subscribers_, [](const auto& s) { return s.first == 0; });
}

void AdService::RaiseStarted(const std::string& id) {
  Each([&](AdEvents& e) { if (e.started) e.started(id); });
}
void AdService::RaiseFinished(const std::string& id, bool clicked, bool completed) {
  Each([&](AdEvents& e) { if (e.finished) e.finished(id, clicked, completed); });
}
void AdService::RaisePlayableChanged(const std::string& id, bool playable) {
  Each([&](AdEvents& e) { if (e.playableChanged) e.playableChanged(id, playable); });
}
void AdService::RaiseInitialized() {
  Each([&](AdEvents& e) { if (e.initialized) e.initialized(); });
}
void AdService::RaiseLog(const std::string& text) {
  Each([&](AdEvents& e) { if (e.log) e.log(text); });
}

AdService& AdService::Current() {
  auto& s = Slot();
  if (!s) {
    s = std::make_unique<LocalAdService>(LocalAdService::FromConfig());
    engine::AppStatics::Add(&AdService::ResetCurrent);
  }
  return *s;
}

void AdService::Use(std::unique_ptr<AdService> service) {
  Slot() = std::move(service);
  if (!Slot()) Slot() = std::make_unique<LocalAdService>(LocalAdService::FromConfig());
  engine::AppStatics::Add(&AdService::ResetCurrent);
}

// Dropped, and made again from the current content on next use: a fresh launch sees fresh settings.
void AdService::ResetCurrent() { Slot().reset(); }
