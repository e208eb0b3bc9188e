#include "app/web/WebApp.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "app/Launcher.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "game/menus/LocalAdService.h"

using namespace engine;

namespace {
constexpr double kStep = 1.0 / 60.0;

// The page's inner size in CSS pixels.
EM_JS(int, PageWidth, (), { return window.innerWidth; });
EM_JS(int, PageHeight, (), { return window.innerHeight; });

// A first frame drawn: its time since navigation began, for the page and its test.
EM_JS(void, MarkFirstFrame, (), {
  Module.firstFrameMs = performance.now();
  console.log('zorvik: first frame drawn at ' + Module.firstFrameMs.toFixed(1) + ' ms');
});

// Copies the in-memory data folder to IndexedDB. IDBFS stores every changed file in one
// transaction, which commits whole or not at all, and the settings file in memory is always a
// whole one (written to a side file and renamed within one frame), so a reload at any moment
// keeps the old settings or the new. A copy asked for while one is running follows it.
EM_JS(void, PersistDataFolder, (), {
  if (Module.zorvikSyncing) { Module.zorvikSyncAgain = true; return; }
  Module.zorvikSyncing = true;
  FS.syncfs(false, function done(err) {
    if (err) console.warn('zorvik: could not keep the settings in the browser storage: ' + err);
    if (Module.zorvikSyncAgain) { Module.zorvikSyncAgain = false; FS.syncfs(false, done); return; }
    Module.zorvikSyncing = false;
    Module.zorvikSyncs = (Module.zorvikSyncs || 0) + 1;
  });
});

// The browser's back button is the phone's back key: an extra history entry catches it and is put
// back each time, so the page never leaves by it.
EM_JS(void, TrapBrowserBack, (), {
  history.pushState({zorvik: 1}, document.title);
  window.addEventListener('popstate', function() {
    history.pushState({zorvik: 1}, document.title);
    Module._zorvik_back();
  });
});
}  // namespace

WebApp* WebApp::current_ = nullptr;

WebApp::WebApp(const Options& options, const AppConfig& config)
    : options_(options), config_(config), pacer_(kStep, config.maxStepsPerFrame) {}

SDL_Rect WebApp::View() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return SceneRenderer::FitView(w, h, config_.aspectWidth, config_.aspectHeight);
}

Vector2 WebApp::ToScreen(float windowX, float windowY) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_Rect v = View();
  float x = windowX * float(ow) / float(std::max(ww, 1)) - float(v.x);
  float y = windowY * float(oh) / float(std::max(wh, 1)) - float(v.y);
  return {Clamp(x, 0, float(v.w)), Clamp(float(v.h) - y, 0, float(v.h))};
}

void WebApp::FitCanvas() {
  // The largest 9:16 (the app's aspect) that fits the page; the page's style centres it.
  const int pw = std::max(PageWidth(), 1), ph = std::max(PageHeight(), 1);
  SDL_Rect fit = SceneRenderer::FitView(pw, ph, config_.aspectWidth, config_.aspectHeight);
  SDL_SetWindowSize(window_, std::max(fit.w, 1), std::max(fit.h, 1));
}

bool WebApp::CanvasPointOf(const std::string& path, double& x, double& y) const {
  const SceneObject* o = World::Find(path);
  const Camera* camera = o ? Camera::DrawnBy(*o) : nullptr;
  if (!camera || !window_) return false;
  Vector2 s = camera->WorldToScreenPoint(o->Position()).xy();
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_Rect v = View();
  const double perPixel = double(ww) / double(std::max(ow, 1));  // CSS pixels per renderer pixel
  x = (double(v.x) + s.x) * perPixel;
  y = (double(v.y) + double(v.h) - s.y) * perPixel;
  return true;
}

void WebApp::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  World::SendAppPause(paused);
  if (audioOpen_) audio_.Pause(paused);
}

void WebApp::StartSoundOnce() {
  // Browsers start sound only after the user has touched the page; opening the device at the
  // first press means the audio context begins running rather than suspended.
  if (audioTried_) return;
  audioTried_ = true;
  std::string error;
  audioOpen_ = audio_.Open(Content::Root(), config_.masterVolume, error);
  if (audioOpen_) AudioBackend::Set(&audio_);
  else Log::Line("zorvik: " + error + "; playing without sound");
}

void WebApp::PersistSettingsIfChanged() {
  const std::string& file = Settings::FilePath();
  struct stat st {};
  if (file.empty() || ::stat(file.c_str(), &st) != 0) return;
  const long long stamp = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec + st.st_size;
  if (stamp == settingsStamp_) return;
  settingsStamp_ = stamp;
  PersistDataFolder();
}

EM_BOOL WebApp::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  // Runs in the page's event, not a frame: a hidden page gets no more frames, so whatever the game
  // writes on being sent away has to reach the storage from here.
  auto* app = static_cast<WebApp*>(self);
  app->hidden_ = e->hidden;
  app->SetPaused(e->hidden);
  app->PersistSettingsIfChanged();
  if (!e->hidden) app->pacer_.Reset(), app->last_ = emscripten_get_now();  // no catching up
  return EM_FALSE;
}

EM_BOOL WebApp::OnResize(int, const EmscriptenUiEvent*, void* self) {
  static_cast<WebApp*>(self)->FitCanvas();
  return EM_FALSE;
}

void WebApp::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        StartSoundOnce();
        pointer_.Push(PointerQueue::Kind::Down, ToScreen(float(e.button.x), float(e.button.y)));
      }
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
      scrolling_.Wheel(e.wheel.preciseY);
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
      if (e.type == SDL_FINGERDOWN) {
        StartSoundOnce();
        pointer_.Push(PointerQueue::Kind::Down, at);
      }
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
  }
}

void WebApp::Start() {
  current_ = this;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
  // A page always has the browser's audio; naming its driver also skips the desktop's look for a
  // sound device (/dev/snd and kin), which a page cannot see.
  SDL_setenv("SDL_AUDIODRIVER", "emscripten", 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw Launcher::Error(Launcher::kNoDisplay, std::string("cannot start video: ") + SDL_GetError());
  // Not resizable: the page's size decides the canvas's (FitCanvas), not SDL's own resizing.
  window_ = SDL_CreateWindow("Zorvik", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, config_.windowWidth,
                             config_.windowHeight, SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw Launcher::Error(Launcher::kNoDisplay, std::string("cannot use the canvas: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw Launcher::Error(Launcher::kFailed, std::string("cannot draw on the canvas: ") + SDL_GetError());
  FitCanvas();
  scene_ = std::make_unique<SceneRenderer>(renderer_, config_);

  emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebApp::OnVisibility);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebApp::OnResize);
  TrapBrowserBack();

  LocalAdService::showCards = true;  // a player sees the ad cards
  Launcher::LoadFirstScene(options_);
  PersistSettingsIfChanged();
  last_ = emscripten_get_now();
  // 0: at the display's pace (requestAnimationFrame); the loop never returns here.
  emscripten_set_main_loop_arg(&WebApp::Frame, this, 0, 0);
}

void WebApp::Frame(void* self) { static_cast<WebApp*>(self)->RunFrame(); }

void WebApp::RunFrame() {
  const double start = emscripten_get_now();
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  if (hidden_) return;

  SDL_Rect view = View();
  Screen::width = view.w;
  Screen::height = view.h;
  const int steps = pacer_.Advance((start - last_) / 1000.0);
  last_ = start;
  const auto limit = options_.FrameLimit();
  const double stepStart = emscripten_get_now();
  for (int i = 0; i < steps && !(limit && stepped_ >= *limit); ++i, ++stepped_) {
    pointer_.FeedStep();
    scrolling_.Step();
    World::Step(float(kStep));
  }
  const double stepped = emscripten_get_now();
  if (audioOpen_) audio_.Update();
  PersistSettingsIfChanged();

  const double drawStart = emscripten_get_now();
  scene_->Draw(view);
  SDL_RenderPresent(renderer_);
  const double drawn = emscripten_get_now();
  if (framesDrawn_ == 0) MarkFirstFrame();
  ++framesDrawn_;
  stepMs_ += stepped - stepStart;
  drawMs_ += drawn - drawStart;
  otherMs_ += (drawn - start) - (stepped - stepStart) - (drawn - drawStart);
}
