#pragma once
// The pictures of sprites by name, made into textures on first use: content/sprites/<name>.bmp
// when there is one, else the generated placeholder (PlaceholderArt).
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

class SpriteTextures {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
    bool placeholder = true;
    bool opaque = false;  // every pixel fully opaque: drawn without blending when untinted
   private:
    friend class SpriteTextures;
    struct Sized {
      SDL_Texture* texture;
      int width, height;
      unsigned lastUsed;  // frame
    };
    std::vector<Sized> sized;  // copies made at the size they are drawn
    // Sizes asked for but not yet copied. Two, because a moving picture's truncated size wobbles
    // between two whole numbers, and SDL draws it at both.
    struct Pending {
      int width = 0, height = 0, count = 0;
    };
    Pending pending[2];
  };

  SpriteTextures(SDL_Renderer* renderer, std::string spriteDir);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // style: the generated picture's kind when the name says too little (PlaceholderArt::StyleName).
  const Entry& Get(const std::string& spriteName, const std::string& style = {});
  int Count() const {
    size_t n = entries_.size();
    for (auto& [name, styles] : styled_) n += styles.size();
    return int(n);
  }

  // The picture at exactly width x height pixels, so the software renderer copies it 1:1 instead of
  // scaling it every frame; null (draw the picture scaled) until that size has held for a few
  // requests, and always on renderers that scale for free.
  SDL_Texture* AtSize(const Entry& e, int width, int height);
  // Once a frame: copies not drawn for a while are let go.
  void Sweep();

 private:
  Entry Load(const std::string& spriteName, const std::string& style);
  template <class F>
  void ForEach(F f) {
    for (auto& [name, e] : entries_) f(e);
    for (auto& [name, styles] : styled_)
      for (auto& [style, e] : styles) f(e);
  }

  SDL_Renderer* renderer_;
  bool software_ = false;
  unsigned frame_ = 0;
  std::string dir_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, std::unordered_map<std::string, Entry>> styled_;  // by name, then style
};
