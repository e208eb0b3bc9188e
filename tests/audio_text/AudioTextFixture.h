/*
 * Gives each audio and text test a clean start: the event list is emptied and log capture begins
 * only after launch and registration, so a test sees just what it caused. Tests then advance the
 * world by hand and count a clip's recorded starts and stops.
 */
#pragma once
// A fresh launch with the real content, and helpers to read what the headless audio recorded.
#include <gtest/gtest.h>

#include "tests/support/FreshLaunch.h"

#include <string>

#include "engine/AppStatics.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "game/GameComponents.h"

class AudioTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshLaunch();
    engine::Content::SetRoot(ZORVIK_CONTENT_DIR);
    RegisterGameComponents();
    engine::AudioSource::Events().clear();
    engine::Log::StartCapture();
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Log::StopCapture();
    // A test may have pointed the root at its own data, so the real content is put back for
    // whatever runs next.
    engine::Content::SetRoot(ZORVIK_CONTENT_DIR);
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::Step(1.0f / 60.0f);
  }
  static int Count(engine::AudioSource::Event::Kind kind, const std::string& clip) {
    int n = 0;
    for (const auto& e : engine::AudioSource::Events()) n += e.kind == kind && e.clip == clip;
    return n;
  }
  static int Plays(const std::string& clip) { return Count(engine::AudioSource::Event::Played, clip); }
  static int Stops(const std::string& clip) { return Count(engine::AudioSource::Event::Stopped, clip); }
};
