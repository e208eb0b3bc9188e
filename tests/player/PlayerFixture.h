#pragma once
// A fresh app launch for every player test: empty memory-only settings, statics reset, real content.
#include <gtest/gtest.h>

#include "tests/support/FreshLaunch.h"

#include "engine/AppStatics.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "game/GameComponents.h"

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameComponents();
    FreshLaunch();
    engine::Content::SetRoot(ZORVIK_CONTENT_DIR);
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Log::StopCapture();
    engine::Settings::UseMemoryOnly();
  }
};
