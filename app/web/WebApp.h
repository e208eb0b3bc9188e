#pragma once
// The game in a browser page (WebAssembly): the browser calls Frame once per displayed frame; the
// canvas keeps the phone's 9:16 inside the page; touch and mouse are the one pointer; the page
// going hidden or visible is the app sent away or back; Escape and the browser's back button are
// the back key; sound starts with the first press, as browsers allow; every write of the settings
// file is copied to the browser's persistent storage (pre.js mounts it before main).
#include <SDL.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "app/AppConfig.h"
#include "app/FramePacer.h"
#include "app/MixerAudio.h"
#include "app/Options.h"
#include "app/PointerQueue.h"
#include "app/SceneRenderer.h"
#include "app/ScrollDrag.h"
#include "engine/Math.h"

class WebApp {
 public:
  WebApp(const Options& options, const AppConfig& config);
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;

  // Opens the canvas, loads the first scene and hands the loop to the browser. Returns at once;
  // the app lives on in the page.
  void Start();

  // For the page and its test (exported to JavaScript in WebMain.cpp).
  static WebApp* Current() { return current_; }
  void Back() { pointer_.Push(PointerQueue::Kind::Back); }
  long long FramesDrawn() const { return framesDrawn_; }
  double StepMs() const { return framesDrawn_ ? stepMs_ / double(framesDrawn_) : 0; }
  double DrawMs() const { return framesDrawn_ ? drawMs_ / double(framesDrawn_) : 0; }
  double OtherMs() const { return framesDrawn_ ? otherMs_ / double(framesDrawn_) : 0; }  // events, sound, storage
  // Where an active object is on the canvas, in CSS pixels from its top-left; false when absent.
  bool CanvasPointOf(const std::string& path, double& x, double& y) const;
  // Copies the settings file to persistent storage when it changed since the last copy.
  void PersistSettingsIfChanged();

 private:
  static void Frame(void* self);
  void RunFrame();
  void HandleEvent(const SDL_Event& e);
  void FitCanvas();
  void SetPaused(bool paused);
  void StartSoundOnce();
  SDL_Rect View() const;
  engine::Vector2 ToScreen(float windowX, float windowY) const;
  static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
  static EM_BOOL OnResize(int type, const EmscriptenUiEvent* e, void* self);

  static WebApp* current_;
  const Options& options_;
  const AppConfig& config_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  MixerAudio audio_;
  bool audioTried_ = false;
  bool audioOpen_ = false;
  FramePacer pacer_;
  PointerQueue pointer_;
  ScrollDrag scrolling_;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
  bool paused_ = false;
  bool hidden_ = false;
  double last_ = 0;  // ms, the previous frame's start
  long long stepped_ = 0;
  long long framesDrawn_ = 0;
  double stepMs_ = 0, drawMs_ = 0, otherMs_ = 0;  // main-thread time summed over the drawn frames
  long long settingsStamp_ = -1;    // mtime (ns) of the settings file last copied
};
