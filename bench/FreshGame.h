#pragma once
// A fresh launch of the game for a benchmark: the tests' fresh launch with the game's classes and the
// shipped content, and without the audio test record (it copies each clip name it plays).
#include "engine/Content.h"
#include "engine/audio/AudioSource.h"
#include "game/GameComponents.h"
#include "tests/support/FreshLaunch.h"

inline void FreshGame() {
  RegisterGameComponents();
  FreshLaunch();
  engine::AudioSource::recordEvents = false;
  engine::Content::SetRoot(engine::Content::DefaultRoot());
}
