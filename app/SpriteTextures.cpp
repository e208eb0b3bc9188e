#include "app/SpriteTextures.h"

#include <algorithm>
#include <filesystem>

#include "app/PlaceholderArt.h"
#include "engine/Log.h"

using engine::Log;

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, std::string spriteDir)
    : renderer_(renderer), dir_(std::move(spriteDir)) {
  SDL_RendererInfo info;
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SpriteTextures::~SpriteTextures() {
  ForEach([](Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    for (Entry::Sized& s : e.sized) SDL_DestroyTexture(s.texture);
  });
}

namespace {
// Sizes held for this many requests in a row get their own copy (an animated scale never does).
constexpr int kRequestsBeforeCopy = 3;
// A copy not drawn for this many frames is let go (terrain that scrolled away).
constexpr unsigned kFramesKept = 10;
// Copies larger than this many pixels are not made.
constexpr int kMaxCopyPixels = 2048 * 2048;
}  // namespace

SDL_Texture* SpriteTextures::AtSize(const Entry& entry, int width, int height) {
  if (!entry.texture) return nullptr;
  if (width == entry.width && height == entry.height) return entry.texture;
  if (!software_ || width <= 0 || height <= 0 || (long long)width * height > kMaxCopyPixels) return nullptr;
  Entry& e = const_cast<Entry&>(entry);  // the copies are a cache of the entry
  for (Entry::Sized& s : e.sized)
    if (s.width == width && s.height == height) {
      s.lastUsed = frame_;
      return s.texture;
    }
  Entry::Pending* p = &e.pending[0];
  if (p->width != width || p->height != height) p = &e.pending[1];
  if (p->width != width || p->height != height) {
    p = e.pending[0].count <= e.pending[1].count ? &e.pending[0] : &e.pending[1];
    *p = {width, height, 0};
  }
  if (++p->count < kRequestsBeforeCopy) return nullptr;
  *p = {};
  // The renderer's own scaled copy, made once: the picture looks exactly as when scaled per frame.
  // An opaque copy in the window's own format is a straight memory copy onto it, with no
  // per-pixel conversion.
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_); window && e.opaque) {
    Uint32 windowFormat = SDL_GetWindowPixelFormat(window);
    if (windowFormat == SDL_PIXELFORMAT_RGB888 || windowFormat == SDL_PIXELFORMAT_ARGB8888) format = windowFormat;
  }
  SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_BlendMode mode;
  Uint8 r, g, b, a;
  SDL_GetTextureBlendMode(e.texture, &mode);
  SDL_GetTextureColorMod(e.texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(e.texture, &a);
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(e.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(e.texture, 255);
  bool made = SDL_SetRenderTarget(renderer_, copy) == 0 && SDL_RenderCopy(renderer_, e.texture, nullptr, nullptr) == 0;
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(e.texture, mode);
  SDL_SetTextureColorMod(e.texture, r, g, b);
  SDL_SetTextureAlphaMod(e.texture, a);
  if (!made) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  e.sized.push_back({copy, width, height, frame_});
  return copy;
}

void SpriteTextures::Sweep() {
  ++frame_;
  ForEach([this](Entry& e) {
    std::erase_if(e.sized, [this](const Entry::Sized& s) {
      if (frame_ - s.lastUsed <= kFramesKept) return false;
      SDL_DestroyTexture(s.texture);
      return true;
    });
  });
}

const SpriteTextures::Entry& SpriteTextures::Get(const std::string& spriteName, const std::string& style) {
  if (style.empty()) {
    if (auto it = entries_.find(spriteName); it != entries_.end()) return it->second;
    return entries_.emplace(spriteName, Load(spriteName, style)).first->second;
  }
  // A styled picture is its own entry: the same name may be drawn in two styles.
  auto& byStyle = styled_[spriteName];
  if (auto it = byStyle.find(style); it != byStyle.end()) return it->second;
  return byStyle.emplace(style, Load(spriteName, style)).first->second;
}

SpriteTextures::Entry SpriteTextures::Load(const std::string& spriteName, const std::string& style) {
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

  PlaceholderArt::Picture p = PlaceholderArt::Draw(spriteName, style);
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
