#pragma once
// Interface pictures: the glyphs on buttons and icons (one per word of the name, each in its own
// colour), buttons, icons, dialog portraits, the logo and comic pages.
#include <cstdint>
#include <string>

#include "app/ArtCanvas.h"

namespace art {

enum class Glyph {
  None, Bolt, Beam, Blades, Bomb, Pause, Music, Sound, Finger, Parallel, Up, Down, Back, Close, Buy, Check,
  Lock, Flag, Gift, Star, Gun, Armor, Magnet, Shield, Health, Double, New, Off, Pip, Hangar, Warp, Arrow
};

Glyph GlyphOf(const std::string& n);
Rgb GlyphColor(Glyph g, uint32_t h);
float GlyphShape(Glyph g, float x, float y);
float GlyphShapeSmall(int which, float x, float y);  // 1 a bolt, 2 blades, at a quarter size

void PaintButton(Canvas& c, const std::string& n, uint32_t h, bool withGlyph);
void PaintIcon(Canvas& c, const std::string& n, uint32_t h);
void PaintFace(Canvas& c, const std::string& n, uint32_t h);
void PaintLogo(Canvas& c);
void PaintPage(Canvas& c, uint32_t h);

}  // namespace art
