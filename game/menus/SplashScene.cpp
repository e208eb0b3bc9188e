/*
 * Counts the launch, picks the next scene and loads it after a timed progress bar. The tutorial is
 * chosen when the "TutorialCompleted" key is absent; the stored value is never read. The bar
 * follows a timer and does not measure any loading.
 */
#include "game/menus/SplashScene.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

using namespace engine;

void SplashScene::Describe(ClassBuilder<SplashScene>& c) {
  c.Field("progressBar", &SplashScene::progressBar);
  c.Field("sceneToLoad", &SplashScene::sceneToLoad);
  c.Op("LoadScene", &SplashScene::LoadScene);
  c.Op("LoadFirstScene", &SplashScene::LoadFirstScene);
}

void SplashScene::OnCreate() {
  sceneToLoad = Settings::HasKey("TutorialCompleted") ? "MainScene" : kTutorialScene;
  appStartedNumber = Settings::HasKey("appStartedNumber") ? Settings::GetInt("appStartedNumber") + 1 : 1;
  Settings::SetInt("appStartedNumber", appStartedNumber);
  (void)Settings::Flush();  // a failed write has warned; the count is still in memory
  if (!progressBar)
    if (SceneObject* bar = World::Find("ProgressBar")) progressBar = bar->GetComponent<Image>();
  StartSequence("LoadScene", LoadScene());
}

Task SplashScene::LoadScene() {
  co_await WaitSeconds(kFirstWait);
  while (true) {
    // Tested before the step, so the full bar stays visible for one more wait. At 0.05 a step the
    // bar takes about twenty steps of 0.05 s, roughly one second after the first wait.
    if (progress >= 1) {
      LoadFirstScene();
      co_return;
    }
    progress += kStep;
    if (Image* bar = progressBar.get()) bar->SetFillAmount(progress);
    co_await WaitSeconds(kStep);
  }
}

void SplashScene::LoadFirstScene() { Scenes::Load(sceneToLoad); }
