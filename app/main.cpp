// zorvik: the desktop game, or with --headless the runner for tests and benchmarks.
#include <cstdio>
#include <exception>
#include <string>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "engine/Content.h"
#include "engine/LoadContext.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "game/GameComponents.h"

using namespace engine;

int main(int argc, char** argv) {
  std::string error;
  auto options = Options::Parse(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "zorvik: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(Options::Usage(), stdout);
    return 0;
  }
  try {
    RegisterGameComponents();
    Content::SetRoot(options->contentDir.empty() ? Content::DefaultRoot() : options->contentDir);
    Settings::Open(options->dataDir);
    if (options->seed) Random::Seed(*options->seed);
    std::string scene = options->scene.empty() ? Scenes::NameOf(0) : options->scene;
    if (Scenes::IndexOf(scene) < 0) {
      std::fprintf(stderr, "zorvik: no scene \"%s\" in the build list (%s/build.json)\n", scene.c_str(),
                   Content::Root().c_str());
      return 2;
    }
    Scenes::LoadImmediately(scene);
    return HeadlessRunner(*options).Run();
  } catch (const ContentError& e) {
    std::fprintf(stderr, "zorvik: bad content: %s\n", e.what());
    return 3;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zorvik: %s\n", e.what());
    return 1;
  }
}
