#pragma once
// The size of the screen (window) in pixels. The front end sets it when the window opens or resizes;
// tests and the headless runner keep the phone-like default.
namespace engine {

struct Screen {
  static inline int width = 540;
  static inline int height = 960;

  static void Reset() {
    width = 540;
    height = 960;
  }
};

}  // namespace engine
