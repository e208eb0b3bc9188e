#pragma once
// A fresh launch for every ad test: statics reset (a fresh local ad service), memory-only settings,
// the real content, a fixed clock for the log lines, and a recording service to drive by hand.
#include <gtest/gtest.h>

#include "tests/support/FreshLaunch.h"

#include <string>
#include <vector>

#include "engine/AppStatics.h"
#include "engine/Clock.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/GameComponents.h"
#include "game/menus/AdService.h"
#include "game/menus/LocalAdService.h"
#include "game/menus/TitleGUI.h"

// Records what TitleGUI asks for; the test raises the events.
class RecordingAdService : public AdService {
 public:
  struct Call {
    std::string what, placementId;
    AdOptions options;
  };
  std::vector<Call> calls;
  bool paused = false;
  ConsentStatus consent = ConsentStatus::Unknown, optOut = ConsentStatus::Unknown;

  void SetConsent(ConsentStatus s, const std::string& version) override {
    consent = s;
    calls.push_back({"consent", version, {}});
  }
  void SetPrivacyOptOut(ConsentStatus s) override { optOut = s; }
  ConsentStatus Consent() const override { return consent; }
  ConsentStatus PrivacyOptOut() const override { return optOut; }
  void Initialize(const std::string& appId) override { calls.push_back({"init", appId, {}}); }
  bool Initialized() const override { return true; }
  void Load(const std::string& id) override { calls.push_back({"load", id, {}}); }
  void Play(const std::string& id, const AdOptions& o) override { calls.push_back({"play", id, o}); }
  void SetPaused(bool p) override { paused = p; }
  void Pump(float) override {}

  using AdService::RaiseFinished;
  using AdService::RaiseInitialized;
  using AdService::RaiseLog;
  using AdService::RaisePlayableChanged;
  using AdService::RaiseStarted;
};

class AdsTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    RegisterGameComponents();
    FreshLaunch();
    engine::Content::SetRoot(ZORVIK_CONTENT_DIR);
    engine::Clock::Set({2024, 3, 9, 14, 5, 7});
    LocalAdService::showCards = false;
  }
  void TearDown() override {
    engine::World::Reset();
    engine::AppStatics::ResetAll();
    engine::Log::StopCapture();
    engine::Clock::Reset();
    LocalAdService::showCards = false;
  }

  // The shipped TitleGUI template in the world, started (one frame).
  TitleGUI* MakeTitleGUI() {
    engine::World::Instantiate("TitleGUI");
    engine::World::Step(kFrame);
    return TitleGUI::Instance();
  }
  RecordingAdService* UseRecordingService() {
    auto s = std::make_unique<RecordingAdService>();
    RecordingAdService* raw = s.get();
    AdService::Use(std::move(s));
    return raw;
  }
  LocalAdService& Local() { return dynamic_cast<LocalAdService&>(AdService::Current()); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::Step(kFrame);
  }
};
