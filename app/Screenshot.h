#pragma once
// Pictures of what a renderer drew, written as PNG files.
#include <SDL.h>

#include <string>

class Screenshot {
 public:
  // What the renderer's target holds now. False, with error naming the file, on failure.
  static bool Save(SDL_Renderer* renderer, const std::string& path, std::string& error);
};
