#pragma once
// The front end's settings, from content/app.json. Every key is optional; a present key with the
// wrong kind of value is a ContentError naming the file and the key.
//   windowSize        [w, h] pixels of a new window (default 540x960)
//   aspect            [w, h] of the view, kept with bars in any window (default 9:16)
//   maxStepsPerFrame  simulation steps of 1/60 s at most per drawn frame; a slower machine slows
//                     the game instead of spiralling (default 4)
//   frameRateCap      frames per second when the display does not wait for vsync; 0 = the
//                     display's refresh rate (default 0)
//   masterVolume      0 to 1, applied to every sound (default 0.8: music about -20 dBFS RMS)
//   barColor          [r, g, b] of the bars around the view, 0 to 1
//   fonts             font files tried in order; DejaVu Sans is searched for after them
#include <string>
#include <vector>

#include "engine/Math.h"

struct AppConfig {
  int windowWidth = 540, windowHeight = 960;
  int aspectWidth = 9, aspectHeight = 16;
  int maxStepsPerFrame = 4;
  float frameRateCap = 0;
  float masterVolume = 0.8f;
  engine::Color barColor{0, 0, 0, 1};
  std::vector<std::string> fonts;

  // content/app.json under the content root; the defaults when the file is absent.
  static AppConfig Load(const std::string& contentRoot);
  // The first font file that exists: the listed ones, then DejaVuSans.ttf under /usr/share/fonts.
  std::string FindFont() const;
};
