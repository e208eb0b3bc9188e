// zorvik: the game in a window, or with --headless the runner for tests and benchmarks.
#include <cstdio>
#include <exception>
#include <string>

#include "app/DesktopApp.h"
#include "app/HeadlessRunner.h"
#include "app/Launcher.h"
#include "app/Options.h"
#include "app/Recording.h"
#include "engine/Clock.h"
#include "engine/LoadContext.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = Options::Parse(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "zorvik: %s\n", error.c_str());
    return Launcher::kBadUsage;
  }
  if (options->help) {
    std::fputs(Options::Usage(), stdout);
    return Launcher::kOk;
  }
  try {
    if (options->headless && !options->input.empty()) {
      Recording::ApplyHeader(*options);
      if (!options->CheckDumpFrames(error)) {
        std::fprintf(stderr, "zorvik: %s\n", error.c_str());
        return Launcher::kBadUsage;
      }
    }
    // A recorded run reads the clock as the replay will: from its start, at the game's own pace.
    if (!options->record.empty() && !options->now) options->now = engine::Clock::Now();
    AppConfig config = Launcher::Prepare(*options);
    if (options->headless) return HeadlessRunner(*options, config).Run();
    return DesktopApp(*options, config).Run();
  } catch (const Launcher::Error& e) {
    std::fprintf(stderr, "zorvik: %s\n", e.what());
    return e.Code();
  } catch (const engine::ContentError& e) {
    std::fprintf(stderr, "zorvik: bad content: %s\n", e.what());
    return Launcher::kBadContent;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zorvik: %s\n", e.what());
    return Launcher::kFailed;
  }
}
