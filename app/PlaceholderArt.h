#pragma once
// Stand-in pictures for sprites that have no art file, drawn from the sprite's name so a player can
// tell things apart: the plane, goblins (coloured by their colour word, with their role's gear), boss
// vehicles, bullets, guns, stars, power-ups, terrain tiles (a palette per biome), clouds, buttons and
// icons (a glyph per word: bolt, beam, blades, bomb, pause...), rings, plain panels (for tinted
// interface images), soft dots (particles), explosions, hazards, portraits, the logo, comic pages,
// ground marks, and a generic fallback whose colour comes from the name (content should never need it). The kind is picked by words in the name, case-insensitively. Pictures are stretched over
// the renderer's rectangle, so their pixel sizes only set the detail. This is the one place to
// remove when real art arrives; a file content/sprites/<name>.bmp already wins over it.
#include <cstdint>
#include <string_view>
#include <vector>

class PlaceholderArt {
 public:
  enum class Kind {
    Plane, Goblin, Boss, Bullet, Gun, Star, PowerUp, Terrain, Cloud, Button, Ring, Panel, Dot,
    Icon, Face, Burst, Hazard, Logo, Page, Decal, Generic
  };

  struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, top row first, not premultiplied
  };

  // style: a kind named by the content ("icon", "hazard"...; StyleName gives each) where the sprite's
  // name says too little; empty or unknown picks the kind from the name.
  static Kind KindOf(std::string_view spriteName, std::string_view style = {});
  static Picture Draw(std::string_view spriteName, std::string_view style = {});
  static const char* StyleName(Kind kind);
  static bool StyleNamed(std::string_view style, Kind& kind);
};
