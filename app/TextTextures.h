#pragma once
// Text labels drawn by SDL2_ttf in white (tinted when drawn), one texture per label, remade only when
// the label's text, size, wrap width or line alignment changes. Markup tags (<b>, <color=...>, ...)
// are left out of rich text; the label's own colour is used for all of it.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>

class TextTextures {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  TextTextures(SDL_Renderer* renderer, std::string fontFile);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  bool HasFont() const { return !fontFile_.empty(); }
  enum class Align { Left, Center, Right };  // of the lines within the block
  // owner: whatever the label is (its address); wrapWidth 0 breaks lines only at '\n'.
  // Null for empty text or without a font.
  const Line* Get(const void* owner, const std::string& text, int pixelSize, int wrapWidth = 0,
                  Align align = Align::Left, bool markup = false);
  static std::string StripMarkup(const std::string& text);
  // Once a frame: forget the labels not asked for since the last sweep.
  void Sweep();

 private:
  TTF_Font* Font(int pixelSize);
  struct Entry {
    std::string text;
    int size = 0, wrap = 0;
    Align align = Align::Left;
    bool markup = false;
    Line line;
    bool used = true;
  };

  SDL_Renderer* renderer_;
  std::string fontFile_;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<const void*, Entry> entries_;
};
