/*
 * Reads the renderer's whole target into tightly packed RGB rows and hands them to the PNG writer;
 * a failed size query or read-back returns before that.
 */
#include "app/Screenshot.h"

#include <vector>

#include "app/PngWriter.h"

bool Screenshot::Save(SDL_Renderer* renderer, const std::string& path, std::string& error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = "cannot take the screenshot " + path + ": " + SDL_GetError();
    return false;
  }
  // A null rectangle reads only the current viewport, so one left by drawing would crop the
  // picture.
  SDL_RenderSetViewport(renderer, nullptr);
  std::vector<uint8_t> rgb(size_t(w) * h * 3);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), w * 3) != 0) {
    error = "cannot take the screenshot " + path + ": " + SDL_GetError();
    return false;
  }
  return PngWriter::Write(path, w, h, rgb, error);
}
