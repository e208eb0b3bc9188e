// zorvik in a browser page. The page's query string is the command line: ?scene=Woods&seed=7 is
// `--scene Woods --seed 7` (pre.js passes it on). The content folder and the font are packed with
// the build; the data folder is the browser's persistent storage.
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "app/Options.h"
#include "app/SceneDump.h"
#include "app/web/WebApp.h"
#include "engine/LoadContext.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/Scenes.h"

namespace {
// Where pre.js puts the packed content and mounts the persistent data folder.
constexpr const char* kContentDir = "/content";
constexpr const char* kDataDir = "/zorvik-data";

// They outlive main: the browser calls the app's frames after main has returned.
Options options;
AppConfig config;
WebApp* app = nullptr;
std::string text;  // the last string handed to JavaScript

// A reason the game cannot start, in the console and on the page where the game would be.
EM_JS(void, ShowOnPage, (const char* line), {
  if (!Module.setStatus) return;
  Module.setStatus(UTF8ToString(line));
  Module.setStatus = function() {};  // the loader clears its status once main has run: keep this
});

int Fail(const std::string& reason, int code) {
  const std::string line = "zorvik: " + reason;
  std::fprintf(stderr, "%s\n", line.c_str());
  ShowOnPage(line.c_str());
  return code;
}
}  // namespace

// Called from the page: the browser's back button, and the probes the browser test reads.
extern "C" {
EMSCRIPTEN_KEEPALIVE void zorvik_back() {
  if (app) app->Back();
}
EMSCRIPTEN_KEEPALIVE double zorvik_frames() { return app ? double(app->FramesDrawn()) : 0; }
EMSCRIPTEN_KEEPALIVE double zorvik_step_ms() { return app ? app->StepMs() : 0; }
EMSCRIPTEN_KEEPALIVE double zorvik_draw_ms() { return app ? app->DrawMs() : 0; }
EMSCRIPTEN_KEEPALIVE double zorvik_other_ms() { return app ? app->OtherMs() : 0; }
// Every object and the game's statics, as the headless runner's --dump writes them.
EMSCRIPTEN_KEEPALIVE const char* zorvik_dump() {
  text = SceneDump::Snapshot().dump();
  return text.c_str();
}
EMSCRIPTEN_KEEPALIVE double zorvik_time_scale() { return engine::Time::timeScale; }
EMSCRIPTEN_KEEPALIVE const char* zorvik_scene() {
  text = engine::Scenes::ActiveName();
  return text.c_str();
}
// "x,y" in CSS pixels from the canvas's top-left, or "" when no such active object is drawn.
EMSCRIPTEN_KEEPALIVE const char* zorvik_canvas_point(const char* path) {
  double x = 0, y = 0;
  text = app && app->CanvasPointOf(path, x, y) ? std::to_string(x) + "," + std::to_string(y) : "";
  return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* zorvik_setting(const char* key) {
  text = !engine::Settings::HasKey(key)      ? ""
         : engine::Settings::HoldsString(key) ? engine::Settings::GetString(key)
                                              : std::to_string(engine::Settings::GetInt(key));
  return text.c_str();
}
EMSCRIPTEN_KEEPALIVE int zorvik_set_setting(const char* key, const char* value) {
  engine::Settings::SetString(key, value);
  const bool ok = engine::Settings::Flush();
  if (app) app->PersistSettingsIfChanged();
  return ok;
}
}

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string contentFlag = "--content", contentDir = kContentDir, dataFlag = "--data-dir", dataDir = kDataDir;
  args.insert(args.begin() + 1, {contentFlag.data(), contentDir.data(), dataFlag.data(), dataDir.data()});
  std::string error;
  auto parsed = Options::Parse(int(args.size()), args.data(), error);
  if (!parsed) return Fail(error, Launcher::kBadUsage);
  options = *parsed;
  try {
    config = Launcher::Prepare(options);
    app = new WebApp(options, config);
    app->Start();
  } catch (const Launcher::Error& e) {
    return Fail(e.what(), e.Code());
  } catch (const engine::ContentError& e) {
    return Fail(std::string("bad content: ") + e.what(), Launcher::kBadContent);
  } catch (const std::exception& e) {
    return Fail(e.what(), Launcher::kFailed);
  }
  return Launcher::kOk;
}
