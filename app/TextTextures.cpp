/*
 * Turns strings into white SDL textures and keeps them from frame to frame, keyed by the owner's
 * address. Get hands back the stored texture while the whole request matches, and otherwise
 * destroys it and draws anew with a font opened once per pixel size. Get marks its entry as used;
 * Sweep drops unmarked entries and clears the marks. A returned Line therefore lasts until its
 * owner asks for something different or a Sweep finds it unused.
 */
#include "app/TextTextures.h"

#include <algorithm>

#include "engine/Log.h"

TextTextures::TextTextures(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
  if (fontFile_.empty()) {
    engine::Log::Warning("no font found (DejaVuSans.ttf, from fonts-dejavu-core): text labels are not drawn");
    return;
  }
  if (TTF_Init() != 0) {  // counted: each TextTextures starts and stops it once
    engine::Log::Warning(std::string("cannot start the font library: ") + TTF_GetError());
    // An empty path makes HasFont false, so Get returns null and the destructor skips TTF_Quit for
    // a start that failed.
    fontFile_.clear();
  }
}

TextTextures::~TextTextures() {
  for (auto& [owner, e] : entries_)
    if (e.line.texture) SDL_DestroyTexture(e.line.texture);
  // Fonts have to be closed before TTF_Quit shuts the library down.
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (HasFont()) TTF_Quit();
}

TTF_Font* TextTextures::Font(int pixelSize) {
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
  if (!font) engine::Log::Warning("cannot open the font " + fontFile_ + ": " + TTF_GetError());
  // A failed open is stored as null too, so each bad size is tried and logged once.
  fonts_[pixelSize] = font;
  return font;
}

std::string TextTextures::StripMarkup(const std::string& text) {
  static const char* kTags[] = {"b", "i", "color", "size", "material", "quad"};
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string::npos) {
        // Skips the slash of a closing tag. The name ends at '=' or '>': "<color=red>" and
        // "</color>" both give "color", while "< b >" gives " b ", matches no tag and stays in the
        // text.
        size_t from = i + 1 + (text[i + 1] == '/');
        std::string name = text.substr(from, text.find_first_of("=>", from) - from);
        bool known = false;
        for (const char* t : kTags) known = known || name == t;
        if (known) {
          // The loop's ++i then steps past the '>'.
          i = close;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

const TextTextures::Line* TextTextures::Get(const void* owner, const std::string& text, int pixelSize,
                                            int wrapWidth, Align align, bool markup) {
  if (!HasFont() || text.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 400);
  wrapWidth = std::max(wrapWidth, 0);
  Entry& e = entries_[owner];
  e.used = true;
  // A request that failed or stripped down to nothing is remembered as well: repeating it returns
  // null without another attempt. A new entry never matches, since its text is empty and the
  // requested one is not.
  if (e.text == text && e.size == pixelSize && e.wrap == wrapWidth && e.align == align && e.markup == markup)
    return e.line.texture ? &e.line : nullptr;
  if (e.line.texture) SDL_DestroyTexture(e.line.texture);
  // Cleared before the early returns below, which would otherwise leave a destroyed texture in the
  // entry.
  e.line = {};
  e.text = text;
  e.size = pixelSize;
  e.wrap = wrapWidth;
  e.align = align;
  e.markup = markup;
  TTF_Font* font = Font(pixelSize);
  if (!font) return nullptr;
  // Alignment is a setting of the font, which labels of the same size share, so it is set before
  // each drawing.
  TTF_SetFontWrappedAlign(font, align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_LEFT);
  const std::string shown = markup ? StripMarkup(text) : text;
  if (shown.empty()) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(wrapWidth));
  if (!s) return nullptr;
  e.line.texture = SDL_CreateTextureFromSurface(renderer_, s);
  e.line.width = s->w;
  e.line.height = s->h;
  SDL_FreeSurface(s);
  if (!e.line.texture) return nullptr;
  SDL_SetTextureBlendMode(e.line.texture, SDL_BLENDMODE_BLEND);
  return &e.line;
}

void TextTextures::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.used) {
      if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
      it = entries_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}
