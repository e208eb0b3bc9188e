#pragma once
// Puts the app back as a fresh launch finds it: an empty world, every static at its first value,
// settings in memory only, a quiet log. Test fixtures call it first thing in SetUp.
#include "engine/AppStatics.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"

inline void FreshLaunch() {
  engine::Log::Silence();
  engine::World::Reset();
  engine::AppStatics::ResetAll();
  engine::Settings::UseMemoryOnly();
}
