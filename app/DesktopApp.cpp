#include "app/DesktopApp.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "app/Launcher.h"
#include "app/Screenshot.h"
#include "app/StateHash.h"
#include "engine/Content.h"
#include "engine/DesktopPhoneServices.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/input/Screen.h"
#include "game/menus/LocalAdService.h"

using namespace engine;

namespace {
constexpr double kStep = 1.0 / 60.0;
// Presents that return this much faster than the refresh period, this many times running, mean the
// renderer does not wait for vsync (the software renderer on X without frame-buffer acceleration).
constexpr double kFastFrameShare = 0.6;
constexpr int kFastFramesToCap = 10;

// The renderer draws with OpenGL that a CPU rasteriser (llvmpipe and kin) carries out.
bool OnSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  std::string n = reinterpret_cast<const char*>(name);
  return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
         n.find("Software Rasterizer") != std::string::npos;
}

// The settings key that remembers, per video driver and display, that OpenGL there was CPU-drawn,
// so later starts go straight to the software renderer instead of making one to throw away.
std::string SoftwareDisplayKey(const std::string& driver) {
  const char* display = SDL_getenv(driver == "wayland" ? "WAYLAND_DISPLAY" : "DISPLAY");
  return "softwareRendererOn:" + driver + ":" + (display ? display : "");
}

// ZORVIK_FIRST_FRAME_CLOCK set: the wall clock at the first present, for start-up measurements.
void LogFirstFrameClock() {
  if (!SDL_getenv("ZORVIK_FIRST_FRAME_CLOCK")) return;
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  Log::Line("zorvik: first frame presented at " + std::to_string(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec) +
            " ns");
}
}  // namespace

DesktopApp::DesktopApp(const Options& options, const AppConfig& config)
    : options_(options), config_(config), pacer_(kStep, config.maxStepsPerFrame) {}

DesktopApp::~DesktopApp() {
  AudioBackend::Set(nullptr);
  audio_.Close();
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void DesktopApp::OpenWindow() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  const char* kHowToRunHeadless = "; to play without a window run: zorvik --headless --seconds 10 --report -";
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
    throw Launcher::Error(Launcher::kNoDisplay, "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)" +
                                                    std::string(kHowToRunHeadless));
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw Launcher::Error(Launcher::kNoDisplay, std::string("no display (") + SDL_GetError() + ")" + kHowToRunHeadless);
  // Without a display SDL falls back to its invisible drivers; a window nobody sees is no use,
  // unless SDL_VIDEODRIVER asked for one by name.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked))
    throw Launcher::Error(Launcher::kNoDisplay, "no display (SDL found only its invisible " + driver + " driver)" +
                                                    std::string(kHowToRunHeadless));
  int w = options_.windowWidth ? options_.windowWidth : config_.windowWidth;
  int h = options_.windowHeight ? options_.windowHeight : config_.windowHeight;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Zorvik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_)
    throw Launcher::Error(Launcher::kNoDisplay, std::string("cannot open a window (") + SDL_GetError() + ")" +
                                                    kHowToRunHeadless);
  SDL_SetWindowMinimumSize(window_, 90, 160);
  // OpenGL drawn by the CPU (a virtual X server, no GPU) costs several times SDL's own software
  // renderer, which presents through shared memory when frame-buffer acceleration is off.
  const bool chosenByUser = SDL_getenv("SDL_RENDER_DRIVER") != nullptr;
  const std::string softwareKey = SoftwareDisplayKey(driver);
  if (!chosenByUser && Settings::GetString(softwareKey) == "1") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  } else {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ && !chosenByUser && OnSoftwareOpenGl(renderer_)) {
      SDL_DestroyRenderer(renderer_);
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      if (renderer_) Settings::SetString(softwareKey, "1");
      Log::Line("zorvik: no graphics card; drawing with the software renderer");
    }
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw Launcher::Error(Launcher::kFailed, std::string("cannot draw in the window: ") + SDL_GetError());

  // Presenting through shared memory never waits for vsync: cap from the first frame.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) capping_ = true;
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) refreshRate_ = mode.refresh_rate;
  if (config_.frameRateCap > 0) refreshRate_ = config_.frameRateCap;
  scene_ = std::make_unique<SceneRenderer>(renderer_, config_);
}

SDL_Rect DesktopApp::View() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return SceneRenderer::FitView(w, h, config_.aspectWidth, config_.aspectHeight);
}

Vector2 DesktopApp::ToScreen(float windowX, float windowY) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_Rect v = View();
  float x = windowX * float(ow) / float(std::max(ww, 1)) - float(v.x);
  float y = windowY * float(oh) / float(std::max(wh, 1)) - float(v.y);
  return {Clamp(x, 0, float(v.w)), Clamp(float(v.h) - y, 0, float(v.h))};
}

void DesktopApp::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  recorder_.Pause(uint64_t(stepped_ + 1), paused);
  World::SendAppPause(paused);
}

void DesktopApp::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointer_.Push(PointerQueue::Kind::Down, ToScreen(float(e.button.x), float(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        pointer_.Push(PointerQueue::Kind::Move, ToScreen(float(e.motion.x), float(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        pointer_.Push(PointerQueue::Kind::Move, ToScreen(float(e.button.x), float(e.button.y)));
        pointer_.Push(PointerQueue::Kind::Up);
      }
      break;
    case SDL_MOUSEWHEEL:
      wheel_ += e.wheel.preciseY;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger down is the pointer until it lifts; other fingers are ignored.
      if (e.type == SDL_FINGERDOWN && !fingerDown_) fingerDown_ = true, finger_ = e.tfinger.fingerId;
      if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      Vector2 at = ToScreen(e.tfinger.x * float(ww), e.tfinger.y * float(wh));
      if (e.type == SDL_FINGERDOWN) pointer_.Push(PointerQueue::Kind::Down, at);
      if (e.type == SDL_FINGERMOTION) pointer_.Push(PointerQueue::Kind::Move, at);
      if (e.type == SDL_FINGERUP) {
        pointer_.Push(PointerQueue::Kind::Move, at);
        pointer_.Push(PointerQueue::Kind::Up);
        fingerDown_ = false;
      }
      break;
    }
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) pointer_.Push(PointerQueue::Kind::Back);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          SetPaused(true);
          audio_.Pause(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          if (minimised_) audio_.Pause(false);
          minimised_ = false;
          break;
      }
      break;
  }
}

void DesktopApp::WaitForFrameCap(Uint64 frameStart) {
  const double period = 1.0 / refreshRate_;
  const double freq = double(SDL_GetPerformanceFrequency());
  double took = double(SDL_GetPerformanceCounter() - frameStart) / freq;
  if (!capping_) {
    fastFrames_ = took < period * kFastFrameShare ? fastFrames_ + 1 : 0;
    if (fastFrames_ < kFastFramesToCap) return;
    capping_ = true;
    Log::Line("zorvik: the renderer does not wait for vsync; capping at " + std::to_string(int(refreshRate_)) +
              " frames per second");
  }
  if (took < period) SDL_Delay(Uint32((period - took) * 1000));  // to the millisecond: the pacer absorbs the rest
}

int DesktopApp::Run() {
  OpenWindow();
  std::string audioError;
  audioOpen_ = audio_.Open(Content::Root(), config_.masterVolume, audioError);
  if (audioOpen_) AudioBackend::Set(&audio_);
  else Log::Line("zorvik: " + audioError + "; playing without sound");
  LocalAdService::showCards = true;  // a player sees the ad cards; headless runs keep them instant
  // Links open in the browser; reminders are kept beside the settings.
  const std::string& settingsFile = Settings::FilePath();
  PhoneServices::Use(std::make_unique<DesktopPhoneServices>(
      settingsFile.empty() ? std::string() : settingsFile.substr(0, settingsFile.rfind('/'))));
  if (!options_.record.empty()) recorder_.Open(options_.record, options_);
  if (options_.autopilot) autopilot_ = std::make_unique<Autopilot>();
  Launcher::LoadFirstScene(options_);

  const auto limit = options_.FrameLimit();
  long long& stepped = stepped_;
  Uint64 last = SDL_GetPerformanceCounter();
  while (running_) {
    Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    if (!running_) break;
    if (minimised_) {
      // In the background, like a phone: no frames, and no catching up afterwards.
      SDL_WaitEventTimeout(nullptr, 100);
      last = SDL_GetPerformanceCounter();
      pacer_.Reset();
      continue;
    }

    SDL_Rect view = View();
    Screen::width = view.w;
    Screen::height = view.h;
    Uint64 now = SDL_GetPerformanceCounter();
    int steps = pacer_.Advance(double(now - last) / double(SDL_GetPerformanceFrequency()));
    last = now;
    for (int i = 0; i < steps && !(limit && stepped >= *limit); ++i, ++stepped) {
      const auto frame = uint64_t(stepped + 1);
      if (autopilot_) {
        Autopilot::Touch t = autopilot_->Decide();
        if (t.kind == Autopilot::Touch::Down) pointer_.Push(PointerQueue::Kind::Down, t.at);
        if (t.kind == Autopilot::Touch::Move) pointer_.Push(PointerQueue::Kind::Move, t.at);
        if (t.kind == Autopilot::Touch::Up) pointer_.Push(PointerQueue::Kind::Up);
      }
      recorder_.ScreenSize(frame, Screen::width, Screen::height);
      pointer_.FeedStep(&recorder_, frame);
      if (wheel_ != 0) {
        recorder_.Wheel(frame, wheel_);
        scrolling_.Wheel(wheel_);
        wheel_ = 0;
      }
      scrolling_.Step();
      World::Step(float(kStep));
    }
    if (audioOpen_) audio_.Update();

    scene_->Draw(view);
    bool lastFrame = limit && stepped >= *limit;
    if (lastFrame) {
      running_ = false;
      if (!options_.screenshot.empty()) {
        std::string error;
        if (!Screenshot::Save(renderer_, options_.screenshot, error)) Log::Warning(error);
      }
    }
    SDL_RenderPresent(renderer_);
    if (!firstPresented_) {
      firstPresented_ = true;
      LogFirstFrameClock();
    }
    WaitForFrameCap(frameStart);
  }

  // The state the run ended on, before quitting changes it: a replay of the recording ends there too.
  if (recorder_.IsOpen()) recorder_.Finish(uint64_t(stepped), StateHash::Text(StateHash::Now()));
  World::SendAppQuit();
  (void)Settings::Flush();  // a failed write has warned, naming the file
  World::Reset();  // the objects' destroy callbacks run, and their sequences end
  return Launcher::kOk;
}
