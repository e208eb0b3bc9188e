#include "app/SpriteTextures.h"

#include <algorithm>
#include <filesystem>

#include "app/PlaceholderArt.h"
#include "engine/Log.h"

using engine::Log;

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, std::string spriteDir)
    : renderer_(renderer), dir_(std::move(spriteDir)) {}

SpriteTextures::~SpriteTextures() {
  for (auto& [name, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

const SpriteTextures::Entry& SpriteTextures::Get(const std::string& spriteName) {
  if (auto it = entries_.find(spriteName); it != entries_.end()) return it->second;
  return entries_.emplace(spriteName, Load(spriteName)).first->second;
}

SpriteTextures::Entry SpriteTextures::Load(const std::string& spriteName) {
  Entry e;
  std::string base = dir_ + "/" + spriteName;
  std::error_code ec;
  if (std::filesystem::exists(base + ".bmp", ec)) {
    if (SDL_Surface* loaded = SDL_LoadBMP((base + ".bmp").c_str())) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
      if (argb) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, argb);
        e.width = argb->w;
        e.height = argb->h;
        SDL_FreeSurface(argb);
      }
    }
    if (e.texture) {
      e.placeholder = false;
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      return e;
    }
    Log::Warning("cannot read the sprite " + base + ".bmp (" + SDL_GetError() + "); drawing a placeholder");
  } else if (std::filesystem::exists(base + ".png", ec)) {
    Log::Warning("sprite " + base + ".png: PNG files cannot be read here yet, save it as .bmp; drawing a placeholder");
  }

  PlaceholderArt::Picture p = PlaceholderArt::Draw(spriteName);
  e.width = p.width;
  e.height = p.height;
  e.opaque = std::all_of(p.pixels.begin(), p.pixels.end(), [](uint32_t v) { return v >> 24 == 0xFF; });
  e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
  if (e.texture) {
    SDL_UpdateTexture(e.texture, nullptr, p.pixels.data(), p.width * 4);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  }
  return e;
}
