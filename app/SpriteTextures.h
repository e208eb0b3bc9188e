#pragma once
// The pictures of sprites by name, made into textures on first use: content/sprites/<name>.bmp
// when there is one, else the generated placeholder (PlaceholderArt).
#include <SDL.h>

#include <string>
#include <unordered_map>

class SpriteTextures {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
    bool placeholder = true;
    bool opaque = false;  // every pixel fully opaque: drawn without blending when untinted
  };

  SpriteTextures(SDL_Renderer* renderer, std::string spriteDir);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  const Entry& Get(const std::string& spriteName);
  int Count() const { return int(entries_.size()); }

 private:
  Entry Load(const std::string& spriteName);

  SDL_Renderer* renderer_;
  std::string dir_;
  std::unordered_map<std::string, Entry> entries_;
};
