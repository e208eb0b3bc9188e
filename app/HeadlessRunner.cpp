/*
 * Loads the first scene and steps the world up to the frame limit, feeding it a script, an
 * autopilot or no input at all, and then writes what was asked for. Within a frame the order is
 * input, scrolling, world step, then dumps and hashes, so a snapshot for frame N shows the state
 * after N steps. The loop also notes when boss time, the stage clear and the end of the run were
 * first seen. Outputs are written while the world is still alive; only then do the quit callbacks
 * run and the world get reset.
 */
#include "app/HeadlessRunner.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/Autopilot.h"
#include "app/ScrollDrag.h"
#include "app/StateHash.h"
#include "app/Launcher.h"
#include "app/Recording.h"
#include "app/SceneDump.h"
#include "app/SceneRenderer.h"
#include "app/Screenshot.h"
#include "engine/Inspector.h"
#include "engine/Random.h"
#include "engine/RecordingPhoneServices.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/Screen.h"
#include "game/level/LevelGenerator.h"
#include "game/menus/LocalAdService.h"
#include "game/player/GameManager.h"
#include "game/player/PlayStates.h"
#include "game/player/PopUpHandler.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kProgressEverySeconds = 3;

// A path of "-" means stdout. For a file, the single test after writing covers both a file that
// did not open and a write that the stream reported as failed.
void WriteJson(const std::string& path, const nlohmann::json& j, const char* what) {
  if (path == "-") {
    std::cout << j.dump(2) << "\n";
    return;
  }
  std::ofstream out(path);
  if (out) out << j.dump(2) << "\n";
  if (!out) throw Launcher::Error(Launcher::kFailed, std::string("cannot write the ") + what + " to " + path);
}
}  // namespace

int HeadlessRunner::Run() {
  // FrameLimit() must hold a value by now, since it is dereferenced without a test.
  const long long frames = *options_.FrameLimit();
  std::optional<InputScript> input;
  if (!options_.input.empty()) {
    try {
      input = InputScript::Load(options_.input);
    } catch (const InputScriptError& e) {
      throw Launcher::Error(Launcher::kBadUsage, std::string("bad input script: ") + e.what());
    }
    if ((long long)input->LastFrame() > frames)
      std::fprintf(stderr, "zorvik: warning: the input script %s goes on to frame %llu, after the run's last (%lld)\n",
                   options_.input.c_str(), (unsigned long long)input->LastFrame(), frames);
  }
  // The game's screen is the view a window of that size would show (the phone's 540 x 960 by default).
  if (options_.windowWidth) {
    // Set before the first scene loads, so that objects reading Screen while they load already see
    // this size.
    SDL_Rect view = SceneRenderer::FitView(options_.windowWidth, options_.windowHeight, config_.aspectWidth,
                                           config_.aspectHeight);
    Screen::width = view.w;
    Screen::height = view.h;
  }
  LocalAdService::showCards = options_.adCards;  // as in the window the recording came from
  Launcher::LoadFirstScene(options_);
  ScrollDrag scrolling;
  std::optional<Autopilot> autopilot;
  if (options_.autopilot) autopilot.emplace();

  nlohmann::json dumps = nlohmann::json::array();
  nlohmann::json hashes = nlohmann::json::object();
  size_t nextDump = 0, nextHash = 0;
  // Both lists have to be in ascending order: each index moves on only when its entry equals the
  // current frame, so an entry whose frame has passed would block all that follow it. A frame
  // listed twice is handled at once by the loops. A dump also records its hash in the hashes
  // object, even when that frame is not in hashAt.
  auto dumpIfDue = [&](long long frame) {
    for (; nextHash < options_.hashAt.size() && options_.hashAt[nextHash] == frame; ++nextHash)
      hashes[std::to_string(frame)] = StateHash::Text(StateHash::Now());
    while (nextDump < options_.dumpAt.size() && options_.dumpAt[nextDump] == frame) {
      nlohmann::json snapshot = SceneDump::Snapshot();
      std::string hash = StateHash::Text(StateHash::Now());
      hashes[std::to_string(frame)] = hash;
      snapshot["stateHash"] = hash;
      dumps.push_back(std::move(snapshot));
      ++nextDump;
    }
  };

  // When the stage's boss time began, when the stage was cleared, when the plane's run ended.
  const int startStage = LevelGenerator::currentStage;
  long long bossAt = -1, clearedAt = -1, endedAt = -1;
  auto start = std::chrono::steady_clock::now();
  auto lastProgress = start;
  // Frame 0 is the loaded scene before any step.
  dumpIfDue(0);
  long long ran = 0;
  for (long long f = 1; f <= frames; ++f) {
    // The script takes precedence in starting the frame. When an autopilot runs as well, its touch
    // is set afterwards, on top of what the script fed.
    if (input) input->FeedNextFrame();
    else if (autopilot) Input::BeginFrame();
    // Decide runs before the step, so it judges the state that the previous step left behind.
    if (autopilot) {
      Autopilot::Touch t = autopilot->Decide();
      if (t.kind == Autopilot::Touch::Down) Input::SetPointerDown(t.at);
      if (t.kind == Autopilot::Touch::Move) Input::SetPointerPosition(t.at);
      if (t.kind == Autopilot::Touch::Up) Input::SetPointerUp();
    }
    if (input || autopilot) {
      // The wheel goes in before scrolling.Step, and both before World::Step, so that a notch acts
      // in the frame it was scripted for.
      if (input && input->Wheel() != 0) scrolling.Wheel(input->Wheel());
      scrolling.Step();
    }
    World::Step(kFrame);
    ran = f;
    dumpIfDue(f);
    // The search through the world's objects is made only every 15th frame, so bossAt can be up to
    // 14 frames late: boss time that begins in frame 46 is recorded as 60.
    if (bossAt < 0 && f % 15 == 0)
      if (const GameManager* game = World::FindObjectOf<GameManager>(); game && game->bossTime) bossAt = f;
    if (clearedAt < 0 && LevelGenerator::currentStage > startStage) clearedAt = f;
    if (endedAt < 0 && (PopUpHandler::popupType == PopupType::KeepPlaying || PopUpHandler::popupType == PopupType::GameOver))
      endedAt = f;
    // Tested after dumpIfDue, so a dump or hash due on the last frame is still taken.
    if (options_.stopAtStageEnd && (clearedAt >= 0 || endedAt >= 0)) break;
    auto now = std::chrono::steady_clock::now();
    if (now - lastProgress > std::chrono::duration<double>(kProgressEverySeconds)) {
      std::fprintf(stderr, "zorvik: frame %lld of %lld (%.0f%%), %.1f s of game time\n", f, frames,
                   100.0 * f / frames, Time::time);
      lastProgress = now;
    }
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double fps = wall > 0 ? ran / wall : 0.0;
  // Taken before SendAppQuit and Reset, which may change or remove the state being hashed.
  const std::string finalHash = StateHash::Text(StateHash::Now());

  // An output that cannot be written still ends the run through the quit path below.
  std::optional<Launcher::Error> failed;
  try {
    // A mark still at -1 was never reached and becomes null in the report.
    auto frameOrNull = [](long long f) { return f < 0 ? nlohmann::json() : nlohmann::json(f); };
    nlohmann::json run = {{"bossTimeAt", frameOrNull(bossAt)},
                          {"stageClearedAt", frameOrNull(clearedAt)},
                          {"endedAt", frameOrNull(endedAt)}};
    WriteOutputs(ran, wall, fps, dumps, finalHash, hashes, run);
  } catch (const Launcher::Error& e) {
    failed = e;
  }
  // The quit callbacks come before the flush, so that any setting they change is written as well.
  // The stored error is thrown only after the reset, when this cleanup is complete.
  World::SendAppQuit();
  (void)Settings::Flush();  // a failed write has warned, naming the file
  World::Reset();  // the objects' destroy callbacks run, and their sequences end
  if (failed) throw *failed;
  return Launcher::kOk;
}

void HeadlessRunner::WriteOutputs(long long frames, double wall, double fps, const nlohmann::json& dumps,
                                  const std::string& finalHash, const nlohmann::json& hashes,
                                  const nlohmann::json& run) const {
  // The outputs go in the order screenshot, dump, report, and a failure throws at once, so those
  // after it are not written.
  if (!options_.screenshot.empty()) TakeScreenshot();
  if (!options_.dump.empty()) WriteJson(options_.dump, {{"dumps", dumps}}, "scene dump");

  nlohmann::json report = {
      {"frames", frames},
      {"gameTime", Time::time},
      {"wallTime", wall},
      {"framesPerSecond", fps},
      {"seed", Random::CurrentSeed()},
      {"scenes", Scenes::History()},
      {"sceneBuildIndex", Scenes::ActiveIndex()},
      {"currentStage", LevelGenerator::currentStage},
      {"objects", World::ObjectCount()},
      {"figures", Inspector::Figures()},
      {"phone", RecordingPhoneServices::Report()},
      {"stateHash", finalHash},
      {"stateHashes", hashes},
      {"run", run},
  };
  if (!options_.input.empty()) {
    // A recording from the window says where it ended; a replay that ends elsewhere says so.
    if (std::string recorded = Recording::ReadHash(options_.input); !recorded.empty()) {
      report["recordedStateHash"] = recorded;
      if (recorded != finalHash)
        std::fprintf(stderr, "zorvik: warning: the replay ends on state hash %s; the recording ended on %s\n",
                     finalHash.c_str(), recorded.c_str());
    }
  }
  if (options_.report.empty()) {
    // On stdout, unless a dump is using it.
    std::fprintf(options_.dump == "-" ? stderr : stdout,
                 "zorvik: %lld frames, %.2f s of game time in %.3f s of wall time (%.0f frames/s)\n", frames,
                 Time::time, wall, fps);
  } else {
    WriteJson(options_.report, report, "report");
  }
}

// Draws the current scene once into a memory surface, so no window is needed. A size of 0 in the
// options falls back to the configured window size.
void HeadlessRunner::TakeScreenshot() const {
  int w = options_.windowWidth ? options_.windowWidth : config_.windowWidth;
  int h = options_.windowHeight ? options_.windowHeight : config_.windowHeight;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  std::string error;
  bool ok = false;
  if (renderer) {
    {
      // The inner block ends the SceneRenderer before the SDL renderer it draws with is destroyed
      // below.
      SceneRenderer scene(renderer, config_);
      scene.Draw(SceneRenderer::FitView(w, h, config_.aspectWidth, config_.aspectHeight));
    }
    ok = Screenshot::Save(renderer, options_.screenshot, error);
  } else {
    error = std::string("cannot draw offscreen: ") + SDL_GetError();
  }
  // The software renderer draws into the surface, so it has to go first. The error is thrown only
  // after both are released.
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (!ok) throw Launcher::Error(Launcher::kFailed, error);
}
