#pragma once
// The first scene: counts app starts, fills its progress bar for about three seconds and loads the
// tutorial on a first launch, the menu scene afterwards.
#include <string>

#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Image;
}

class SplashScene : public engine::Component {
 public:
  int appStartedNumber = 0;  // including this start; stored as "appStartedNumber"
  float progress = 0;
  engine::Ref<engine::Image> progressBar;  // "ProgressBar"
  std::string sceneToLoad;                 // "TutorialLevel" or "MainScene"

  static constexpr float kFirstWait = 2;      // seconds before the bar starts
  static constexpr float kStep = 0.05f;       // of the bar, and seconds between steps
  static constexpr const char* kTutorialScene = "TutorialLevel";

  static void Describe(engine::ClassBuilder<SplashScene>& c);
  void OnCreate() override;

  engine::Task LoadScene();
  void LoadFirstScene();
};
