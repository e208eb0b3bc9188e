/*
 * Draws buttons, icons, dialog faces, the logo and comic pages from signed distance functions,
 * with no image files. Words in a name choose the glyph, and the glyph or the name's hash chooses
 * the colour; GlyphShape then gives the outline that PaintButton and PaintIcon scale, fill and
 * edge. Nothing is kept between calls, so the same arguments describe the same picture. Each
 * painter works from back to front, and later fills cover earlier ones, so the order of the calls
 * is part of the drawing. Coordinates are centred on 0 with y pointing up.
 */
#include "app/InterfaceArt.h"

namespace art {

// Glyphs: the small pictures on buttons and icons, picked by a word of the name. Each has its own
// colour, so the four weapons differ by colour as well as by shape.

Glyph GlyphOf(const std::string& n) {
  // The words are in lower case and the search is case-sensitive, so n must already be lower case.
  // A word matches anywhere in the name, and its place in the table decides ties: "laserlock"
  // gives Beam, because "laser" stands before "lock".
  struct Word {
    const char* word;
    Glyph glyph;
  };
  // Earlier words win: "scrollup" before "up", "doublestars" before "star".
  static const Word kWords[] = {
      {"tesla", Glyph::Bolt},      {"thunder", Glyph::Bolt},    {"laser", Glyph::Beam},     {"blade", Glyph::Blades},
      {"bomb", Glyph::Bomb},       {"pause", Glyph::Pause},     {"music", Glyph::Music},    {"sound", Glyph::Sound},
      {"finger", Glyph::Finger},   {"parallel", Glyph::Parallel}, {"scrollup", Glyph::Up},  {"scrolldown", Glyph::Down},
      {"back", Glyph::Back},       {"close", Glyph::Close},     {"buy", Glyph::Buy},        {"selection", Glyph::Check},
      {"lock", Glyph::Lock},       {"checkpoint", Glyph::Flag}, {"day", Glyph::Gift},       {"reward", Glyph::Gift},
      {"double", Glyph::Double},   {"star", Glyph::Star},       {"coin", Glyph::Star},      {"gun", Glyph::Gun},
      {"armor", Glyph::Armor},     {"magnet", Glyph::Magnet},   {"shield", Glyph::Shield},  {"health", Glyph::Health},
      {"new", Glyph::New},         {"off", Glyph::Off},         {"pip", Glyph::Pip},        {"hangar", Glyph::Hangar},
      {"warp", Glyph::Warp},       {"arrow", Glyph::Arrow},
  };
  for (const Word& w : kWords)
    if (n.find(w.word) != std::string::npos) return w.glyph;
  return Glyph::None;
}

// The hash matters only in the default case, where it picks one of twelve hues: h = 27 gives 27 %
// 12 = 3, a hue of 0.25. Glyphs with a case of their own look the same whatever the name.
Rgb GlyphColor(Glyph g, uint32_t h) {
  switch (g) {
    case Glyph::Bolt: return {0.55f, 0.35f, 1.0f};    // tesla: violet
    case Glyph::Beam: return {0.1f, 0.85f, 0.95f};    // laser: cyan
    case Glyph::Blades: return {0.35f, 0.85f, 0.3f};  // blades: green
    case Glyph::Bomb: return {1.0f, 0.5f, 0.1f};      // bomb: orange
    case Glyph::Pause: return {0.25f, 0.45f, 0.9f};
    case Glyph::Close: case Glyph::Off: return {0.9f, 0.25f, 0.25f};
    case Glyph::Buy: case Glyph::Check: return {0.25f, 0.75f, 0.35f};
    case Glyph::Star: case Glyph::Double: case Glyph::New: case Glyph::Gift: return {1.0f, 0.78f, 0.15f};
    case Glyph::Arrow: return {1, 0.85f, 0.2f};  // the tutorial's pointer: plain yellow
    case Glyph::Hangar: return {0.45f, 0.47f, 0.5f};  // a steel shed
    case Glyph::Health: return {0.9f, 0.2f, 0.3f};
    case Glyph::Shield: return {0.2f, 0.6f, 1.0f};
    case Glyph::Magnet: return {0.7f, 0.3f, 0.9f};
    case Glyph::Armor: case Glyph::Gun: case Glyph::Lock: return {0.55f, 0.6f, 0.68f};
    default: return FromHue((h % 12) / 12.0f, 0.6f, 0.85f);
  }
}

// The glyph itself, in [-1, 1] and centred: a distance function (negative inside).
float GlyphShape(Glyph g, float x, float y) {
  const float pi = 3.14159265f;
  // Parts are combined by their distances: min joins shapes, max keeps their overlap, and max with
  // a negated shape cuts a hole. std::fabs(d) - w turns a filled shape into a band reaching w to
  // either side of its edge.
  switch (g) {
    case Glyph::Bolt:
      return std::min(Triangle(x, y, -0.1f, 0.9f, 0.45f, 0.9f, -0.2f, -0.05f),
                      Triangle(x, y, 0.25f, 0.1f, -0.35f, 0.1f, -0.05f, -0.9f)) ;
    case Glyph::Beam:
      return std::min({Box(x, y, 0, 0.1f, 0.12f, 0.8f, 0.1f), Circle(x, y, 0, -0.7f, 0.25f),
                       Box(x, y, 0, 0.1f, 0.4f, 0.04f)});
    case Glyph::Blades: {
      float a = std::atan2(y, x), r = std::hypot(x, y);
      // |sin(1.5a)| repeats every third of a turn, which makes three blades between radius 0.35
      // and 0.9. The cube narrows them and the term in r twists them. The absolute value also
      // hides the seam at a = ±pi, where the sine changes sign.
      float blade = r - (0.35f + 0.55f * std::pow(std::fabs(std::sin(1.5f * a + 0.4f * r * pi)), 3.0f));
      return std::max(blade, -Circle(x, y, 0, 0, 0.12f));
    }
    case Glyph::Bomb:
      return std::min({Circle(x, y, -0.05f, -0.15f, 0.6f), Box(x, y, 0.35f, 0.5f, 0.12f, 0.16f, 0.04f),
                       Circle(x, y, 0.55f, 0.78f, 0.12f)});
    case Glyph::Pause: return std::min(Box(x, y, -0.3f, 0, 0.16f, 0.65f, 0.05f), Box(x, y, 0.3f, 0, 0.16f, 0.65f, 0.05f));
    case Glyph::Music:
      return std::min({Ellipse(x, y, -0.35f, -0.55f, 0.26f, 0.2f), Ellipse(x, y, 0.4f, -0.4f, 0.26f, 0.2f),
                       Box(x, y, -0.13f, 0.1f, 0.06f, 0.65f), Box(x, y, 0.62f, 0.25f, 0.06f, 0.65f),
                       Triangle(x, y, -0.19f, 0.8f, 0.68f, 0.95f, 0.68f, 0.7f)});
    case Glyph::Sound:
      // The speaker's two sound waves are rings of radius 0.5 and 0.78, cut to their right-hand
      // parts by the limits on x.
      return std::min({Box(x, y, -0.5f, 0, 0.2f, 0.25f), Triangle(x, y, -0.4f, 0, 0.1f, 0.6f, 0.1f, -0.6f),
                       std::max(std::fabs(Circle(x, y, 0.1f, 0, 0.5f)) - 0.06f, 0.3f - x),
                       std::max(std::fabs(Circle(x, y, 0.1f, 0, 0.78f)) - 0.06f, 0.45f - x)});
    case Glyph::Finger:
      return std::min({Box(x, y, 0, 0.25f, 0.14f, 0.6f, 0.14f), Box(x, y, 0.1f, -0.45f, 0.4f, 0.35f, 0.2f)});
    case Glyph::Parallel:
      return std::min({Box(x, y, 0, 0, 0.7f, 0.08f), Triangle(x, y, -0.95f, 0, -0.55f, 0.35f, -0.55f, -0.35f),
                       Triangle(x, y, 0.95f, 0, 0.55f, 0.35f, 0.55f, -0.35f)});
    case Glyph::Up: return Triangle(x, y, -0.6f, -0.4f, 0.6f, -0.4f, 0, 0.5f);
    case Glyph::Down: return Triangle(x, y, -0.6f, 0.4f, 0.6f, 0.4f, 0, -0.5f);
    case Glyph::Back:
      return std::min(Triangle(x, y, -0.75f, 0, -0.15f, 0.55f, -0.15f, -0.55f), Box(x, y, 0.25f, 0, 0.45f, 0.15f));
    case Glyph::Close: {
      // Turns the axes by 45 degrees, so that an upright plus becomes a cross. The factor 0.7071,
      // 1/sqrt(2), keeps lengths unchanged; the check, off and pip glyphs use the same turn.
      float u = (x + y) * 0.7071f, v = (x - y) * 0.7071f;
      return std::min(Box(u, v, 0, 0, 0.7f, 0.13f), Box(u, v, 0, 0, 0.13f, 0.7f));
    }
    case Glyph::Buy: case Glyph::Health: return std::min(Box(x, y, 0, 0, 0.6f, 0.16f), Box(x, y, 0, 0, 0.16f, 0.6f));
    case Glyph::Check:
      return std::min(Box((x + y) * 0.7071f + 0.3f, (x - y) * 0.7071f, 0, 0, 0.12f, 0.3f),
                      Box((x - y) * 0.7071f - 0.1f, (x + y) * 0.7071f + 0.1f, 0, 0, 0.12f, 0.55f));
    case Glyph::Lock:
      // The shackle is a ring kept only above y = -0.1. Its cut ends are hidden in the body, whose
      // top is at -0.3 + 0.42 = 0.12.
      return std::min(Box(x, y, 0, -0.3f, 0.55f, 0.42f, 0.08f),
                      std::max(std::fabs(Circle(x, y, 0, 0.2f, 0.35f)) - 0.1f, -y - 0.1f));
    case Glyph::Flag:
      return std::min(Box(x, y, -0.5f, 0, 0.06f, 0.85f), Triangle(x, y, -0.45f, 0.85f, -0.45f, 0.15f, 0.7f, 0.5f));
    case Glyph::Gift:
      return std::min({Box(x, y, 0, -0.25f, 0.65f, 0.5f, 0.05f), Box(x, y, 0, 0.35f, 0.75f, 0.15f, 0.05f),
                       Circle(x, y, -0.22f, 0.62f, 0.18f), Circle(x, y, 0.22f, 0.62f, 0.18f)});
    case Glyph::Star: return Star(x, y, 0.85f);
    case Glyph::Double: return std::min(Star(x + 0.3f, y - 0.2f, 0.5f), Star(x - 0.3f, y + 0.2f, 0.5f));
    // Subtracting from a distance grows the shape outward, here by 0.05.
    case Glyph::New: return Star(x, y, 0.9f) - 0.05f;
    case Glyph::Gun:
      return std::min({Box(x, y, 0, 0.2f, 0.15f, 0.7f, 0.05f), Box(x, y, 0, -0.55f, 0.5f, 0.3f, 0.12f)});
    case Glyph::Armor:
      return std::min(Box(x, y, 0, 0.25f, 0.65f, 0.4f, 0.1f), Triangle(x, y, -0.65f, -0.1f, 0.65f, -0.1f, 0, -0.9f));
    case Glyph::Magnet:
      // The ring's lower half makes the bend, and the two boxes continue it upward as the legs.
      return std::min(std::max(std::fabs(Circle(x, y, 0, 0, 0.55f)) - 0.18f, y - 0.05f),
                      std::min(Box(x, y, -0.55f, 0.3f, 0.18f, 0.3f), Box(x, y, 0.55f, 0.3f, 0.18f, 0.3f)));
    case Glyph::Shield: return std::min(Box(x, y, 0, 0.35f, 0.6f, 0.4f, 0.1f), Triangle(x, y, -0.6f, 0.0f, 0.6f, 0.0f, 0, -0.9f));
    case Glyph::Off:
      return std::min(std::fabs(Circle(x, y, 0, 0, 0.65f)) - 0.12f, Box((x + y) * 0.7071f, (x - y) * 0.7071f, 0, 0, 0.12f, 0.65f));
    case Glyph::Pip: return Box((x + y) * 0.7071f, (x - y) * 0.7071f, 0, 0, 0.5f, 0.5f, 0.1f);
    case Glyph::Hangar:
      // The circle rounds the roof: its top is at y = 0.5 in the middle and falls to about 0.17 at
      // the walls, x = ±0.9.
      return std::max(Box(x, y, 0, -0.2f, 0.9f, 0.7f), std::min(Circle(x, y, 0, -0.9f, 1.4f) , 0.5f + y)) ;
    // Not a true distance: rings appear wherever |sin(12r)| is below 0.5. Past r = 0.95 the last
    // term climbs by 20 per unit, so from 0.975 on nothing counts as inside.
    case Glyph::Warp: return std::fabs(std::sin(std::hypot(x, y) * 12)) - 0.5f + std::max(std::hypot(x, y) - 0.95f, 0.0f) * 20;
    case Glyph::Arrow:  // pointing up
      return std::min(Triangle(x, y, -0.8f, 0.1f, 0.8f, 0.1f, 0, 0.95f), Box(x, y, 0, -0.45f, 0.28f, 0.55f));
    case Glyph::None: break;
  }
  // A disc for Glyph::None. PaintIcon relies on it for names that match no word, whereas
  // PaintButton returns before drawing a glyph.
  return Circle(x, y, 0, 0, 0.5f);
}

// A glyph at a quarter of its size, to be built into other shapes. Multiplying the coordinates by
// k shrinks it, and dividing the result by k turns it back into a distance in the caller's units.
// Any value of which but 1 gives the blades.
float GlyphShapeSmall(int which, float x, float y) {
  const float k = 4;
  return GlyphShape(which == 1 ? Glyph::Bolt : Glyph::Blades, x * k, y * k) / k;
}

void PaintButton(Canvas& c, const std::string& n, uint32_t h, bool withGlyph) {
  // A glyph tells what the button does; its colour keeps neighbouring buttons apart.
  Glyph g = withGlyph ? GlyphOf(n) : Glyph::None;
  Rgb color = g == Glyph::None ? FromHue((h % 12) / 12.0f, 0.6f, 0.85f) : GlyphColor(g, h);
  // Names with these words get a square button even when no glyph is drawn. The others reach x =
  // ±1.95, so their canvas has to extend that far sideways.
  const bool square = Has(n, {"weapon", "pause", "music", "sound", "close", "scroll", "back", "finger", "parallel"});
  const float hw = square ? 0.95f : 1.95f;
  auto shape = [hw](float x, float y) { return Box(x, y, 0, 0, hw, 0.9f, 0.35f); };
  // 0.5 * (y + 1) maps y from -1..1 to a blend weight of 0..1, so the button runs from darker at
  // the bottom to lighter at the top.
  c.Fill(shape, [&](float, float y) { return Mix(Mix(color, kDark, 0.25f), Mix(color, kWhite, 0.3f), 0.5f * (y + 1)); });
  c.Outline(shape, Mix(color, kDark, 0.6f), 0.08f);
  if (g == Glyph::None) return;
  // Glyph coordinates of ±1 land at ±0.62, inside the button's half-height of 0.9.
  const float k = 1 / 0.62f;  // the glyph fills most of the button's height
  auto glyph = [g, k](float x, float y) { return GlyphShape(g, x * k, y * k) / k; };
  // Sampling at +0.04 moves the shape left and down by 0.04. The shadow has to be painted before
  // the white glyph that covers most of it.
  c.Fill([&](float x, float y) { return glyph(x + 0.04f, y + 0.04f); }, kDark, 0.4f);  // drop shadow
  c.Fill(glyph, kWhite);
}

void PaintIcon(Canvas& c, const std::string& n, uint32_t h) {
  Glyph g = GlyphOf(n);
  Rgb color = GlyphColor(g, h);
  // Shrinks the glyph to about ±0.95, which leaves a small margin for the outline.
  auto glyph = [g](float x, float y) { return GlyphShape(g, x * 1.05f, y * 1.05f) / 1.05f; };
  c.Fill(glyph, [&](float, float y) { return Mix(color, kWhite, 0.3f * (y + 1) * 0.5f); });
  c.Outline(glyph, Mix(color, kDark, 0.6f), 0.06f);
  if (g == Glyph::Hangar)  // its open door, dark inside
    c.Fill([](float x, float y) { return Box(x, y, 0, -0.45f, 0.55f, 0.45f, 0.05f); }, Rgb{0.12f, 0.12f, 0.14f});
}

// Portraits for the dialogs: a goblin by its number, the panda, the old sensei.
void PaintFace(Canvas& c, const std::string& n, uint32_t h) {
  const bool goblin = Has(n, {"goblin"});
  const bool sensei = Has(n, {"sensei"});
  c.Fill([](float x, float y) { return Box(x, y, 0, 0, 0.98f, 0.98f, 0.2f); },
         [&](float, float y) { return Mix(Rgb{0.2f, 0.25f, 0.4f}, Rgb{0.35f, 0.45f, 0.65f}, 0.5f * (y + 1)); });
  if (goblin) {
    // Only the last character counts: "goblin3" gives 3, while a name ending in 0 or in a letter
    // gives 0.
    const int digit = n.empty() || n.back() < '1' || n.back() > '9' ? 0 : n.back() - '0';
    // Since 4 and 3 share no factor, the ten digits all get different pairs of hue and brightness.
    // Digit 7 gives 0.2 + 0.05 * 3 = 0.35 and 0.65 + 0.03 * 1 = 0.68.
    Rgb skin = FromHue(0.2f + 0.05f * (digit % 4), 0.65f, 0.65f + 0.03f * (digit % 3));
    // The ears go first, so that the head covers their inner ends.
    c.Fill([](float x, float y) { return std::min(Triangle(x, y, -0.4f, 0.2f, -0.95f, 0.6f, -0.45f, -0.2f),
                                                  Triangle(x, y, 0.4f, 0.2f, 0.95f, 0.6f, 0.45f, -0.2f)); }, Mix(skin, kDark, 0.3f));
    c.Fill([](float x, float y) { return Circle(x, y, 0, -0.05f, 0.6f); }, skin);
    for (float side : {-1.0f, 1.0f}) {
      c.Fill([side](float x, float y) { return Circle(x, y, side * 0.22f, 0.1f, 0.13f); }, Rgb{1, 0.9f, 0.3f});
      c.Fill([side](float x, float y) { return Circle(x, y, side * 0.22f, 0.1f, 0.05f); }, kDark);
    }
    // Each boss its own grin: the mouth's width and the helmet's colour follow the number.
    c.Fill([digit](float x, float y) { return Box(x, y, 0, -0.35f, 0.15f + 0.03f * digit, 0.06f, 0.05f); }, kDark);
    // The helmet is a disc slightly larger than the head, kept above y = 0.35 and so clear of the
    // eyes, whose tops are at 0.23. Digit 0 stays bareheaded.
    if (digit > 0)
      c.Fill([](float x, float y) { return std::max(Circle(x, y, 0, 0.1f, 0.66f), 0.35f - y); }, FromHue(digit / 9.0f, 0.7f, 0.7f));
    return;
  }
  // The panda: white face, black ears and eye patches; the sensei has a grey beard.
  for (float side : {-1.0f, 1.0f}) c.Fill([side](float x, float y) { return Circle(x, y, side * 0.5f, 0.5f, 0.22f); }, kDark);
  // Painted over the ears, leaving only their outer parts showing. Any name that is neither goblin
  // nor sensei also ends up with this face.
  c.Fill([](float x, float y) { return Ellipse(x, y, 0, -0.05f, 0.65f, 0.58f); }, kWhite);
  for (float side : {-1.0f, 1.0f}) {
    c.Fill([side](float x, float y) { return Ellipse(x, y, side * 0.25f, 0.05f, 0.16f, 0.2f); }, kDark);
    c.Fill([side](float x, float y) { return Circle(x, y, side * 0.23f, 0.08f, 0.05f); }, kWhite);
  }
  c.Fill([](float x, float y) { return Ellipse(x, y, 0, -0.2f, 0.1f, 0.07f); }, kDark);
  // The beard and the cap exclude each other; the cap is an ellipse cut off below y = 0.3.
  if (sensei) c.Fill([](float x, float y) { return Triangle(x, y, -0.3f, -0.35f, 0.3f, -0.35f, 0, -0.95f); }, Rgb{0.75f, 0.75f, 0.78f});
  else c.Fill([](float x, float y) { return std::max(Ellipse(x, y, 0, 0.45f, 0.7f, 0.35f), -y + 0.3f); }, Rgb{0.3f, 0.45f, 0.25f});  // pilot's cap
  (void)h;
}

// The game's emblem: a winged star on a shield.
void PaintLogo(Canvas& c) {
  // The wing tips reach x = ±1.9, so the logo needs a wide canvas. The badge is painted later and
  // hides the wings' inner ends.
  auto wings = [](float x, float y) { return std::min(Triangle(x, y, -0.2f, 0.2f, -1.9f, 0.6f, -0.3f, -0.35f),
                                                      Triangle(x, y, 0.2f, 0.2f, 1.9f, 0.6f, 0.3f, -0.35f)); };
  c.Fill(wings, [](float, float y) { return Mix(Rgb{0.2f, 0.45f, 0.9f}, Rgb{0.6f, 0.85f, 1}, 0.5f * (y + 1)); });
  c.Outline(wings, kDark, 0.05f);
  auto badge = [](float x, float y) { return Circle(x, y, 0, 0, 0.75f); };
  c.Fill(badge, Rgb{0.95f, 0.35f, 0.15f});
  c.Outline(badge, kDark, 0.06f);
  c.Fill([](float x, float y) { return Star(x, y - 0.03f, 0.6f); }, Rgb{1, 0.85f, 0.2f});
}

// A comic page: a grid of panels, each with a sky, a horizon and a figure.
void PaintPage(Canvas& c, uint32_t h) {
  c.Fill([](float x, float y) { return Box(x, y, 0, 0, 1, 1.4f); }, Rgb{0.96f, 0.94f, 0.88f});
  // Setting the low bit keeps the seed from being zero. It also means that hashes 6 and 7 both
  // seed with 7 and give the same page.
  Scatter s{h | 1u};
  // Each row is a panel's centre x and y, then its half-width and half-height.
  const float cells[4][4] = {{-0.5f, 0.75f, 0.42f, 0.55f}, {0.5f, 0.75f, 0.42f, 0.55f}, {0, -0.05f, 0.92f, 0.15f}, {0, -0.8f, 0.92f, 0.5f}};
  for (auto& cell : cells) {
    // Low panels are raised to a half-height of 0.17, so the middle strip's 0.15 is not used as it
    // stands.
    float cx = cell[0], cy = cell[1], hw = cell[2], hh = cell[3] > 0.2f ? cell[3] : 0.17f;
    // Each panel draws from the scatter in a fixed order: sky, figure position, figure colour. One
    // more draw in between would change everything after it on every page.
    Rgb sky = FromHue(s.In(0.5f, 0.7f), 0.4f, 0.95f);
    c.Fill([=](float x, float y) { return Box(x, y, cx, cy, hw, hh); },
           [=](float, float y) { return y < cy - hh * 0.3f ? Rgb{0.4f, 0.65f, 0.35f} : sky; });
    float fx = cx + s.In(-hw * 0.5f, hw * 0.5f);
    // The overlap with the panel's box clips the figure. In a top panel its centre can lie 0.21
    // off the middle with a radius of 0.2475, and 0.4575 is past the half-width of 0.42.
    c.Fill([=](float x, float y) { return std::max(Circle(x, y, fx, cy, hh * 0.45f), Box(x, y, cx, cy, hw, hh)); }, FromHue(s.Next(), 0.6f, 0.7f));
    // Drawn last, so that the frame lies over the edges of the sky and the figure.
    c.Outline([=](float x, float y) { return Box(x, y, cx, cy, hw, hh); }, kDark, 0.04f);
  }
}

}  // namespace art
