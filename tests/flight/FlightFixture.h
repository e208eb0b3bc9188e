#pragma once
// The real "Woods" stage scene, opened and played through the pointer.
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "game/player/PlaneManager.h"
#include "tests/support/StageTest.h"

class FlightTest : public StageTest {
 protected:
  // Opens the stage and runs its first frame (every Start).
  PlaneManager& OpenWoods() {
    EXPECT_TRUE(engine::Scenes::LoadImmediately("Woods"));
    Step();
    PlaneManager* pm = PlaneManager::Instance();
    EXPECT_NE(pm, nullptr);
    return *pm;
  }

  static void StepSeconds(float scaledSeconds) {
    // Whole frames of the current time scale; rounding up so a wait of exactly that long is over.
    int frames = int(scaledSeconds / (kFrame * engine::Time::timeScale) + 0.999f);
    Step(frames);
  }
  static engine::Vector2 ScreenOfWorld(engine::Vector3 world) {
    return engine::Camera::Main()->WorldToScreenPoint(world).xy();
  }

  // A tap on the start circle: the run starts. The finger is lifted again one frame later.
  static void TapStartCircle() {
    Tap(ScreenOf("StartCircleHolder"));
  }
  // Past the half second in which slow time is blocked.
  static void StartRunAndWaitOutTheBlock() {
    TapStartCircle();
    StepSeconds(0.6f);
  }
};
