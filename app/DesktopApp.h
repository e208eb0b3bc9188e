#pragma once
// The game in a window: SDL events in, fixed 1/60 s simulation steps at the display's pace, the
// scene drawn once per displayed frame, sound through SDL2_mixer.
#include <SDL.h>

#include <memory>

#include "app/AppConfig.h"
#include "app/Autopilot.h"
#include "app/FramePacer.h"
#include "app/ScrollDrag.h"
#include "app/MixerAudio.h"
#include "app/Options.h"
#include "app/PointerQueue.h"
#include "app/Recording.h"
#include "app/SceneRenderer.h"
#include "engine/Math.h"

class DesktopApp {
 public:
  DesktopApp(const Options& options, const AppConfig& config);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Opens the window (Launcher::Error kNoDisplay when there is no display), loads the first scene
  // and plays until the window closes. Returns the exit code.
  int Run();

 private:
  void OpenWindow();
  void HandleEvent(const SDL_Event& e);
  void SetPaused(bool paused);
  SDL_Rect View() const;  // the game's screen in renderer pixels
  // Window coordinates to the game's screen pixels (origin bottom-left), kept inside the view.
  engine::Vector2 ToScreen(float windowX, float windowY) const;
  void WaitForFrameCap(Uint64 frameStart);

  const Options& options_;
  const AppConfig& config_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  MixerAudio audio_;
  bool audioOpen_ = false;
  FramePacer pacer_;
  PointerQueue pointer_;
  ScrollDrag scrolling_;
  float wheel_ = 0;  // notches turned since the last step: a step takes them with its pointer events
  InputRecorder recorder_;
  std::unique_ptr<Autopilot> autopilot_;
  long long stepped_ = 0;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
  bool running_ = true;
  bool paused_ = false;
  bool minimised_ = false;
  // Frame-rate cap, for renderers that do not wait for vsync.
  double refreshRate_ = 60;
  int fastFrames_ = 0;
  bool capping_ = false;
  bool firstPresented_ = false;
};
