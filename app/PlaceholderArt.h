#pragma once
// Stand-in pictures for sprites that have no art file, drawn from the sprite's name so a player can
// tell things apart: the plane, goblins, boss vehicles, bullets, guns, stars, power-ups, terrain tiles, clouds, buttons,
// rings (touch circles),
// plain panels (for tinted interface images), soft dots (particles) and a generic fallback whose colour comes from the
// name. The kind is picked by words in the name, case-insensitively. Pictures are stretched over
// the renderer's rectangle, so their pixel sizes only set the detail. This is the one place to
// remove when real art arrives; a file content/sprites/<name>.bmp already wins over it.
#include <cstdint>
#include <string_view>
#include <vector>

class PlaceholderArt {
 public:
  enum class Kind { Plane, Goblin, Boss, Bullet, Gun, Star, PowerUp, Terrain, Cloud, Button, Ring, Panel, Dot, Generic };

  struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, top row first, not premultiplied
  };

  static Kind KindOf(std::string_view spriteName);
  static Picture Draw(std::string_view spriteName);
};
