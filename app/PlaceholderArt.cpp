/*
 * Draws a sprite's picture in code from nothing but its name and an optional style word. Draw
 * lower-cases the name, hashes it, lets KindOf choose a kind, sizes a canvas for that kind and
 * hands it to the matching painter. Shapes are functions of x and y that are negative inside: min
 * joins two, max intersects them, and subtracting a number grows one. Painters work from back to
 * front, so the order of their fills matters. Words in the name choose parts and colours, and the
 * hash varies what the words leave open.
 */
#include "app/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/ArtCanvas.h"
#include "app/InterfaceArt.h"

using namespace art;

namespace {

// A colour word in the name wins, tested in the order written. Without one the hash picks one of
// seven greens: h % 7 runs from 0 to 6, so the hue runs from 0.22 to 0.34.
Rgb GoblinColor(const std::string& n, uint32_t h) {
  if (Has(n, {"yellow", "yelow"})) return {0.95f, 0.85f, 0.2f};
  if (Has(n, {"orange"})) return {0.98f, 0.55f, 0.15f};
  if (Has(n, {"red"})) return {0.9f, 0.25f, 0.2f};
  if (Has(n, {"blue"})) return {0.3f, 0.5f, 0.95f};
  return FromHue(0.22f + (h % 7) * 0.02f, 0.75f, 0.75f);  // greens
}

// Expects the lower-case name that Draw passes. Wings and tail come first, then the plates, then
// the hull, which covers the middle of the wings.
void PaintPlane(Canvas& c, const std::string& n) {
  // A hit overlay is the plane's shape in white; armor levels add plates on the wings.
  const bool hit = Has(n, {"hit"});
  Rgb body = hit ? kWhite : Rgb{0.92f, 0.94f, 0.98f}, trim = hit ? kWhite : Rgb{0.15f, 0.45f, 0.95f};
  Rgb nose = hit ? kWhite : Rgb{0.95f, 0.45f, 0.1f};
  // back() on an empty string is undefined, so an empty name gets a blank, which is not a digit.
  const char last = n.empty() ? ' ' : n.back();
  // Only the last character counts, and only beside the word "armor": "planearmor2" gives two
  // plates on each wing, "planearmor" none.
  const int plates = Has(n, {"armor"}) && last >= '1' && last <= '9' ? last - '0' : 0;
  auto wings = [](float x, float y) { return Triangle(x, y, -0.95f, -0.15f, 0.95f, -0.15f, 0, 0.35f); };
  auto tail = [](float x, float y) { return Triangle(x, y, -0.4f, -0.92f, 0.4f, -0.92f, 0, -0.55f); };
  auto hull = [](float x, float y) { return Ellipse(x, y, 0, 0, 0.17f, 0.95f); };
  c.Fill(wings, trim);
  c.Fill(tail, trim);
  for (int i = 0; i < plates; ++i)
    for (float side : {-1.0f, 1.0f}) {
      // Plates step outwards from the hull: i = 0 sits at 0.32 and i = 1 at 0.50, mirrored by
      // side.
      const float px = side * (0.32f + 0.18f * i);
      c.Fill([px](float x, float y) { return Box(x, y, px, -0.05f, 0.07f, 0.08f, 0.02f); }, hit ? kWhite : Rgb{0.55f, 0.58f, 0.62f});
    }
  c.Outline(wings, kDark, 0.04f);
  c.Fill(hull, body);
  c.Outline(hull, hit ? kWhite : kDark, 0.04f);
  c.Fill([](float x, float y) { return Ellipse(x, y, 0, 0.78f, 0.1f, 0.16f); }, nose);
  c.Fill([](float x, float y) { return Ellipse(x, y, 0, 0.3f, 0.09f, 0.18f); }, hit ? kWhite : Rgb{0.2f, 0.75f, 0.95f});
}

// The variant of a palette goblin is its last digit: that many horns.
int GoblinVariant(const std::string& n) {
  const char last = n.empty() ? ' ' : n.back();
  // A last digit above 3 counts as none: "goblin3" gives 3, "goblin7" gives 0, and "goblin12"
  // gives 2, because a single character is read.
  return last >= '1' && last <= '3' ? last - '0' : 0;
}

// The role tests are separate ifs, so a name with several role words gets several attachments.
// They and the horns are painted before the head, which then covers whatever lies behind it.
void PaintGoblin(Canvas& c, const std::string& n, uint32_t h) {
  // A hit overlay is the goblin's shape in white, drawn over it for a moment.
  Rgb skin = Has(n, {"hit"}) ? kWhite : GoblinColor(n, h);
  const int horns = Has(n, {"hit"}) ? 0 : GoblinVariant(n);
  // The goblin's role by what it flies or carries, drawn behind and beside its head.
  const Rgb steel{0.55f, 0.57f, 0.62f};
  if (Has(n, {"plane", "bomber"}))
    c.Fill([](float x, float y) { return Triangle(x, y, -1, -0.35f, 1, -0.35f, 0, 0.15f); }, steel);
  // min joins the long rotor blade and its short mast into one shape, filled in one go.
  if (Has(n, {"helicopter", "spinner"}))
    c.Fill([](float x, float y) { return std::min(Box(x, y, 0, 0.82f, 0.98f, 0.06f), Box(x, y, 0, 0.7f, 0.05f, 0.15f)); }, kDark);
  if (Has(n, {"jetpack", "rocket", "kamikaze"}))
    c.Fill([](float x, float y) { return Triangle(x, y, -0.3f, -0.55f, 0.3f, -0.55f, 0, -1); }, Rgb{1, 0.6f, 0.1f});
  // The absolute value of a distance less 0.06 leaves a band 0.12 wide around the circle's edge,
  // here a ring of radius 0.86. The same form draws the rings and beaches further down.
  if (Has(n, {"guarded", "sentinel", "labyrinth"}))
    c.Fill([](float x, float y) { return std::fabs(Circle(x, y, 0, -0.05f, 0.86f)) - 0.06f; }, Rgb{0.4f, 0.8f, 1}, 0.8f);
  // Subtracting 0.72 from x and adding 0.45 to y moves the glyph to the right and down, beside the
  // head.
  if (Has(n, {"tesla", "thunder"}))
    c.Fill([](float x, float y) { return GlyphShapeSmall(1, x - 0.72f, y + 0.45f); }, Rgb{0.6f, 0.4f, 1});
  if (Has(n, {"mace"}))
    c.Fill([](float x, float y) { return std::min(Circle(x, y, 0.75f, -0.55f, 0.2f), Box(x, y, 0.62f, -0.3f, 0.03f, 0.25f)); }, steel);
  if (Has(n, {"blade"}))
    c.Fill([](float x, float y) { return GlyphShapeSmall(2, x - 0.72f, y + 0.5f); }, steel);
  for (int i = 0; i < horns; ++i) {
    // Centres the row of horns on the head: one stands at 0, two at -0.16 and 0.16, three at
    // -0.32, 0 and 0.32. Their bases at 0.45 tuck behind the head, whose top reaches 0.57.
    const float hx = (i - (horns - 1) * 0.5f) * 0.32f;
    c.Fill([hx](float x, float y) { return Triangle(x, y, hx - 0.12f, 0.45f, hx + 0.12f, 0.45f, hx, 0.95f); },
           Rgb{0.95f, 0.92f, 0.8f});
  }
  auto head = [](float x, float y) { return Circle(x, y, 0, -0.05f, 0.62f); };
  auto ears = [](float x, float y) {
    return std::min(Triangle(x, y, -0.45f, 0.2f, -0.98f, 0.55f, -0.5f, -0.25f),
                    Triangle(x, y, 0.45f, 0.2f, 0.98f, 0.55f, 0.5f, -0.25f));
  };
  c.Fill(ears, Mix(skin, kDark, 0.25f));
  c.Fill(head, skin);
  c.Outline(head, kDark, 0.05f);
  for (float side : {-1.0f, 1.0f}) {
    c.Fill([side](float x, float y) { return Circle(x, y, side * 0.24f, 0.08f, 0.16f); }, kWhite);
    // The pupil lies slightly lower and nearer the nose than the white of the eye (0.22 against
    // 0.24), which gives the stare.
    c.Fill([side](float x, float y) { return Circle(x, y, side * 0.22f, 0.05f, 0.07f); }, Rgb{0.85f, 0.05f, 0.05f});
  }
  c.Fill([](float x, float y) { return Box(x, y, 0, -0.35f, 0.28f, 0.05f, 0.04f); }, kDark);
  // The teeth hang from inside the mouth, which spans -0.30 to -0.40, and their tips at -0.44 poke
  // out below it.
  for (float tx : {-0.12f, 0.12f})
    c.Fill([tx](float x, float y) { return Triangle(x, y, tx - 0.06f, -0.31f, tx + 0.06f, -0.31f, tx, -0.44f); },
           kWhite);
}

// At most one of the three outlines is drawn, the first whose word fits. A name with none of them
// still gets the hull, gun and turret, so any boss has a picture.
void PaintBoss(Canvas& c, const std::string& n, uint32_t h) {
  Rgb steel{0.32f, 0.3f, 0.34f}, red{0.75f, 0.12f, 0.1f};
  // The three vehicles by their outline: wings for the plane, a bow for the ship, tracks for the tank.
  if (Has(n, {"plane"})) {
    auto wings = [](float x, float y) { return Triangle(x, y, -1, -0.2f, 1, -0.2f, 0, 0.55f); };
    c.Fill(wings, Mix(steel, kDark, 0.3f));
    c.Outline(wings, kDark, 0.04f);
  } else if (Has(n, {"ship"})) {
    auto bow = [](float x, float y) { return Triangle(x, y, -0.85f, 0.6f, 0.85f, 0.6f, 0, 1); };
    c.Fill(bow, steel);
    c.Outline(bow, kDark, 0.04f);
  } else if (Has(n, {"tank"})) {
    for (float sx : {-0.92f, 0.92f}) {
      auto track = [sx](float x, float y) { return Box(x, y, sx, 0, 0.12f, 0.98f, 0.06f); };
      c.Fill(track, kDark);
      // Eleven links, from -0.85 to 0.85. The bound of 0.9 leaves room for the rounding that
      // repeated adding brings, so the last link is not lost.
      for (float ty = -0.85f; ty < 0.9f; ty += 0.17f)
        c.Fill([sx, ty](float x, float y) { return Box(x, y, sx, ty, 0.1f, 0.02f); }, Mix(steel, kWhite, 0.2f));
    }
  }
  // The hull's half width leaves the outline visible: a tank's tracks begin at 0.80, outside a
  // hull of 0.75, and a plane's hull is narrow so that its wings stand out.
  const float hw = Has(n, {"tank"}) ? 0.75f : Has(n, {"plane"}) ? 0.55f : 0.85f;
  auto hull = [hw](float x, float y) { return Box(x, y, 0, 0, hw, 0.95f, 0.25f); };
  c.Fill(hull, steel);
  // The stripes scale with the hull, 0.85 being the full width: they lie at 0.6 on a ship and at
  // about 0.53 on a tank.
  for (float sx : {-0.6f * hw / 0.85f, 0.6f * hw / 0.85f}) c.Fill([sx](float x, float y) { return Box(x, y, sx, 0, 0.1f, 0.8f); }, red);
  c.Outline(hull, kDark, 0.05f);
  // It points down, from -0.15 to -0.95. The turret is painted afterwards and reaches down to
  // -0.28, so it hides the gun's inner end.
  c.Fill([](float x, float y) { return Box(x, y, 0, -0.55f, 0.09f, 0.4f); }, kDark);  // the main gun
  auto turret = [](float x, float y) { return Circle(x, y, 0, 0.1f, 0.38f); };
  c.Fill(turret, Mix(steel, kWhite, 0.25f));
  c.Outline(turret, kDark, 0.05f);
  // The hash varies only this lamp, between the hues 0, 0.08 and 0.16.
  c.Fill([](float x, float y) { return Circle(x, y, 0, 0.1f, 0.12f); }, FromHue((h % 3) * 0.08f, 0.9f, 0.9f));
}

void PaintBullet(Canvas& c, const std::string& n) {
  // Must come before the colour choice below, where "enemybullet" would also match "enemy" and be
  // drawn as a streak.
  if (Has(n, {"enemybullet"})) {  // a round red orb: nothing like the plane's long bright shots
    // 0.375 is 12 / 32, the width over the height that Draw gives a bullet. It stretches the
    // circle to fill the tall picture, so a change of that size needs a change here and in the
    // next two fills.
    c.Fill([](float x, float y) { return Circle(x, y * 0.375f, 0, 0, 0.95f); }, Rgb{1, 0.2f, 0.25f}, 0.4f);
    c.Fill([](float x, float y) { return Circle(x, y * 0.375f, 0, 0, 0.7f); }, Rgb{0.9f, 0.1f, 0.15f});
    c.Fill([](float x, float y) { return Circle(x, y * 0.375f, 0, 0, 0.3f); }, Rgb{1, 0.8f, 0.6f});
    return;
  }
  // The first match wins, so an enemy's laser stays red and a wing laser takes the laser colour.
  Rgb core = Has(n, {"enemy", "boss"}) ? Rgb{1, 0.25f, 0.3f}
             : Has(n, {"laser", "beam"}) ? Rgb{0.4f, 0.95f, 1.0f}
             : Has(n, {"wing"})  ? Rgb{0.5f, 1.0f, 0.9f}
             : Has(n, {"side"})  ? Rgb{0.6f, 1.0f, 0.35f}
                                 : Rgb{1, 0.95f, 0.35f};
  // A bright streak: a dark rim so it reads on snow and sand alike, a saturated body, a white-hot core.
  auto shape = [](float x, float y) { return Box(x, y, 0, 0, 0.8f, 2.4f, 0.8f); };
  // Subtracting 0.18 widens the streak by that much on each side, from a half width of 0.8 to
  // 0.98. It is painted first, so only the rim remains visible around the body.
  c.Fill([&](float x, float y) { return shape(x, y) - 0.18f; }, Mix(core, kDark, 0.6f), 0.8f);
  c.Fill(shape, core);
  c.Fill([](float x, float y) { return Box(x, y, 0, 0.3f, 0.45f, 1.9f, 0.45f); }, kWhite);
}

// The words "ground" and "water" do not lead to terrain here, since KindOf picks out names such as
// "groundtank" and "waterturret" before it looks for terrain words.
void PaintGun(Canvas& c, const std::string& n) {
  // The enemy's guns on the ground and water are rust red with a dark hull; the plane's are steel.
  const bool hostile = Has(n, {"ground", "water"});
  Rgb metal = hostile ? Rgb{0.6f, 0.22f, 0.14f} : Rgb{0.45f, 0.47f, 0.52f};
  if (hostile) {
    const bool mobile = Has(n, {"mobile"});
    // The hull goes under the gun and is larger for a mobile one: half sizes of 0.9 by 0.75
    // instead of 0.7 by 0.55.
    c.Fill([mobile](float x, float y) { return Box(x, y, 0, -0.2f, mobile ? 0.9f : 0.7f, mobile ? 0.75f : 0.55f, 0.2f); },
           Has(n, {"water"}) ? Rgb{0.15f, 0.2f, 0.35f} : Rgb{0.22f, 0.2f, 0.16f});
  }
  auto barrel = [](float x, float y) { return Box(x, y, 0, 0.2f, 0.35f, 0.75f, 0.1f); };
  c.Fill([](float x, float y) { return Box(x, y, 0, -0.6f, 0.6f, 0.3f, 0.15f); }, Mix(metal, kDark, 0.3f));
  c.Fill(barrel, metal);
  c.Outline(barrel, kDark, 0.06f);
  c.Fill([](float x, float y) { return Box(x, y, 0, 0.85f, 0.22f, 0.1f); }, kDark);  // the muzzle
}

// The rim is a band from 0.7 to 0.9. The faint disc inside stops at 0.68, just short of it.
void PaintRing(Canvas& c) {
  c.Fill([](float x, float y) { return std::fabs(Circle(x, y, 0, 0, 0.8f)) - 0.1f; }, kWhite);
  c.Fill([](float x, float y) { return Circle(x, y, 0, 0, 0.68f); }, kWhite, 0.2f);
}

void PaintStar(Canvas& c) {
  auto star = [](float x, float y) { return Star(x, y - 0.05f, 0.95f); };
  c.Fill(star, Rgb{1, 0.8f, 0.1f});
  c.Outline(star, Rgb{0.6f, 0.35f, 0.0f}, 0.06f);
  // A smaller pale star, moved left and up, serves as the highlight.
  c.Fill([](float x, float y) { return Star(x + 0.1f, y - 0.15f, 0.35f); }, Rgb{1, 0.95f, 0.6f});
}

// Colour and symbol are chosen by two separate chains. A new kind of power-up needs an entry in
// both; "armor" has a colour of its own but shares the plain square with unknown names, whose hue
// is one of twelve from the hash.
void PaintPowerUp(Canvas& c, const std::string& n, uint32_t h) {
  Rgb color = Has(n, {"health"})   ? Rgb{0.9f, 0.2f, 0.3f}
              : Has(n, {"shield"}) ? Rgb{0.2f, 0.6f, 1.0f}
              : Has(n, {"magnet"}) ? Rgb{0.7f, 0.3f, 0.9f}
              : Has(n, {"double"}) ? Rgb{1.0f, 0.75f, 0.1f}
              : Has(n, {"armor"})  ? Rgb{0.55f, 0.6f, 0.65f}
                                   : FromHue((h % 12) / 12.0f, 0.7f, 0.9f);
  auto disc = [](float x, float y) { return Circle(x, y, 0, 0, 0.9f); };
  c.Fill(disc, color);
  c.Outline([](float x, float y) { return Circle(x, y, 0, 0, 0.78f); }, kWhite, 0.08f);
  c.Outline(disc, kDark, 0.05f);
  if (Has(n, {"health"})) {
    c.Fill([](float x, float y) { return std::min(Box(x, y, 0, 0, 0.14f, 0.45f), Box(x, y, 0, 0, 0.45f, 0.14f)); },
           kWhite);
  } else if (Has(n, {"shield"})) {
    c.Fill([](float x, float y) { return Triangle(x, y, -0.4f, 0.35f, 0.4f, 0.35f, 0, -0.5f); }, kWhite);
  } else if (Has(n, {"magnet"})) {
    // max cuts the ring off above y = 0.05 and leaves the lower half, a U. The two boxes that
    // follow overlap its ends and lengthen them into the arms of the magnet.
    c.Fill([](float x, float y) { return std::max(std::fabs(Circle(x, y, 0, 0, 0.35f)) - 0.12f, y - 0.05f); },
           kWhite);
    c.Fill([](float x, float y) { return std::min(Box(x, y, -0.35f, 0.2f, 0.12f, 0.18f),
                                                  Box(x, y, 0.35f, 0.2f, 0.12f, 0.18f)); }, kWhite);
  } else if (Has(n, {"double"})) {
    c.Fill([](float x, float y) { return Star(x + 0.2f, y - 0.1f, 0.35f); }, kWhite);
    c.Fill([](float x, float y) { return Star(x - 0.2f, y + 0.1f, 0.35f); }, kWhite);
  } else {
    c.Fill([](float x, float y) { return Box(x, y, 0, 0, 0.32f, 0.32f, 0.08f); }, kWhite);
  }
}

// Terrain tiles: the biome word picks the palette, the feature word what lies on the ground. Water
// repeats exactly over the tile's height, so a scrolled water texture shows no seam.
struct Biome {
  // BiomeOf fills these by position, and all four have the same type, so the compiler would not
  // notice two swapped colours.
  Rgb ground, water, tree, rock;
};

// The first word that fits wins. "water" and "river" come last because they also name features:
// "icewater" keeps the ice palette. With lava, the water colour is the orange of the melt. A name
// without a biome word gets grass, with a hue from 0.25 to 0.33 by its hash, and trees in a darker
// shade of it.
Biome BiomeOf(const std::string& n, uint32_t h) {
  if (Has(n, {"darkwoods"})) return {{0.16f, 0.3f, 0.16f}, {0.12f, 0.22f, 0.2f}, {0.05f, 0.16f, 0.08f}, {0.3f, 0.3f, 0.32f}};
  if (Has(n, {"ice", "snow"})) return {{0.86f, 0.92f, 0.97f}, {0.12f, 0.3f, 0.55f}, {0.45f, 0.62f, 0.55f}, {0.6f, 0.68f, 0.78f}};
  if (Has(n, {"lava"})) return {{0.2f, 0.17f, 0.17f}, {0.95f, 0.38f, 0.05f}, {0.08f, 0.06f, 0.06f}, {0.4f, 0.33f, 0.3f}};
  if (Has(n, {"sea"})) return {{0.9f, 0.82f, 0.55f}, {0.08f, 0.32f, 0.68f}, {0.25f, 0.6f, 0.25f}, {0.55f, 0.5f, 0.45f}};
  if (Has(n, {"tropic", "sand", "desert"})) return {{0.88f, 0.78f, 0.48f}, {0.1f, 0.7f, 0.75f}, {0.2f, 0.65f, 0.25f}, {0.62f, 0.52f, 0.4f}};
  if (Has(n, {"wasteland"})) return {{0.5f, 0.42f, 0.32f}, {0.4f, 0.5f, 0.22f}, {0.3f, 0.24f, 0.18f}, {0.38f, 0.36f, 0.34f}};
  if (Has(n, {"jungle"})) return {{0.22f, 0.5f, 0.18f}, {0.25f, 0.45f, 0.3f}, {0.1f, 0.38f, 0.1f}, {0.42f, 0.42f, 0.36f}};
  if (Has(n, {"water", "river"})) return {{0.3f, 0.55f, 0.25f}, {0.15f, 0.4f, 0.75f}, {0.12f, 0.4f, 0.15f}, {0.5f, 0.5f, 0.5f}};
  Rgb grass = FromHue(0.25f + (h % 5) * 0.02f, 0.55f, 0.55f);
  return {grass, {0.15f, 0.4f, 0.75f}, Mix(grass, kDark, 0.45f), {0.5f, 0.5f, 0.52f}};
}


// The base is coloured point by point, with isWater choosing between water and ground. Beach,
// trees, rocks and bridge then go on top in that order, and trees and rocks ask the same isWater,
// so none is centred in water.
void PaintTerrain(Canvas& c, const std::string& n, uint32_t h) {
  const Biome b = BiomeOf(n, h);
  const float pi = 3.14159265f;
  if (Has(n, {"ripple"})) {  // pale wave crests over clear ground, laid over water and scrolled
    // Crests lie where the sine is near 0. Its period in y is 1, so the tile's height of 2 holds
    // two whole periods and the top edge meets the bottom one. Any change to the factor of y must
    // keep the periods whole.
    c.Fill([&](float x, float y) { return std::fabs(std::sin(pi * 2 * y + 1.5f * std::sin(x * 3 + float(h % 5)))) - 0.12f; },
           Mix(b.water, kWhite, 0.7f), 0.6f);
    return;
  }
  auto ground = [&](float x, float y) {
    // v stays between 0.25 and 0.75, so the ground shifts gently between two shades. The hash
    // moves the pattern from tile to tile.
    float v = 0.5f + 0.25f * std::sin(x * 7 + float(h % 13)) * std::sin(y * 5 + float(h % 7));
    return Mix(b.ground, Mix(b.ground, kDark, 0.2f), v);
  };
  auto water = [&](float x, float y) {
    float v = 0.5f + 0.5f * std::sin(pi * 4 * y + 2.5f * std::sin(x * 3));  // period 0.5 in y
    // v runs from 0 to 1, and its cube keeps the light crests narrow: halfway up, 0.5 becomes
    // 0.125, while 1 stays 1.
    return Mix(b.water, Mix(b.water, kWhite, 0.2f), v * v * v);
  };
  // "bridgeland" contains "bridge" but belongs to the shore tiles, with the land on the other
  // side, so it has to be ruled out here.
  const bool coast = Has(n, {"coast", "bridge"}) && !Has(n, {"bridgeland"});
  const bool shore = Has(n, {"shore", "bridgeland"});
  const bool island = Has(n, {"island"});
  // In a coast or shore name, "water" must not flood the land, so the word counts only when
  // neither applies.
  const bool allWater = Has(n, {"water"}) && !coast && !shore;
  const float edge = 0.12f * std::sin(float(h % 11));
  auto isle = [&](float x, float y) { return Ellipse(x, y, 0.15f * std::sin(float(h)), 0, 0.65f, 0.7f); };
  // Land below water (coast), water below land (shore), an island, water only, or land only.
  auto isWater = [&](float x, float y) {
    // The waterline waves around edge. With at most 0.12 from edge and 0.1 from the wave it stays
    // within 0.22 of the middle.
    float line = edge + 0.1f * std::sin(x * 4 + float(h % 5));
    return allWater || (island && isle(x, y) > 0) || (coast && y > line) || (shore && y < line);
  };
  c.Fill([](float x, float y) { return Box(x, y, 0, 0, 1, 1); },
         [&](float x, float y) { return isWater(x, y) ? water(x, y) : ground(x, y); });
  if (coast || shore) {  // a pale strip of beach along the waterline
    // Repeats the waterline formula of isWater. Both must change together, or the beach leaves the
    // water's edge.
    c.Fill([&](float x, float y) { return std::fabs(y - (edge + 0.1f * std::sin(x * 4 + float(h % 5)))) - 0.05f; },
           Mix(b.ground, kWhite, 0.45f), 0.8f);
  }
  // Setting the lowest bit makes the seed odd, so it is never 0, even for a hash of 0. Trees and
  // rocks draw from this one sequence, trees first.
  Scatter s{h | 1u};
  if (island) {  // a beach round the island's edge
    c.Fill([&](float x, float y) { return std::fabs(isle(x, y)) - 0.05f; }, Mix(b.ground, kWhite, 0.45f), 0.8f);
  }
  if (Has(n, {"tree"})) {
    for (int i = 0; i < 16; ++i) {
      // All three numbers are drawn before the water test, so a skipped tree uses up as many as a
      // painted one and the waterline does not shift the trees after it.
      float tx = s.In(-0.9f, 0.9f), ty = s.In(-0.9f, 0.9f), r = s.In(0.1f, 0.19f);
      // Tests the centre only, so a crown may hang over the water. Sixteen is therefore the most
      // trees a tile gets, not a fixed number.
      if (isWater(tx, ty)) continue;
      c.Fill([=](float x, float y) { return Circle(x, y, tx + 0.05f, ty - 0.06f, r); }, kDark, 0.35f);  // shadow
      c.Fill([=](float x, float y) { return Circle(x, y, tx, ty, r); }, b.tree);
      c.Fill([=](float x, float y) { return Circle(x, y, tx - r * 0.3f, ty + r * 0.3f, r * 0.45f); },
             Mix(b.tree, kWhite, 0.25f));
      c.Outline([=](float x, float y) { return Circle(x, y, tx, ty, r); }, Mix(b.tree, kDark, 0.5f), 0.02f);
    }
  }
  if (Has(n, {"rock"})) {
    for (int i = 0; i < 9; ++i) {
      // As with the trees, position and size are drawn before the water test, so a rock that is
      // skipped does not disturb the next.
      float rx = s.In(-0.85f, 0.85f), ry = s.In(-0.85f, 0.85f), w = s.In(0.08f, 0.2f), hh = s.In(0.06f, 0.15f);
      if (isWater(rx, ry)) continue;
      c.Fill([=](float x, float y) { return Ellipse(x, y, rx + 0.04f, ry - 0.04f, w, hh); }, kDark, 0.35f);
      c.Fill([=](float x, float y) { return Ellipse(x, y, rx, ry, w, hh); }, b.rock);
      c.Fill([=](float x, float y) { return Ellipse(x, y, rx - w * 0.3f, ry + hh * 0.3f, w * 0.4f, hh * 0.35f); },
             Mix(b.rock, kWhite, 0.35f));
    }
  }
  if (Has(n, {"bridge"})) {  // planks across the waterline
    Rgb wood{0.55f, 0.36f, 0.18f};
    // A half height of 1.1 runs past the tile's edge at 1, so the bridge continues into the tiles
    // above and below. "bridgeland" gets one too, since it contains the word.
    c.Fill([](float x, float y) { return Box(x, y, 0, 0, 0.22f, 1.1f); }, wood);
    // Ten gaps from -0.9 to 0.9, each 0.2 apart with 0.1 left at both ends, so the spacing carries
    // on across stacked tiles.
    for (float py = -0.9f; py < 1; py += 0.2f)
      c.Fill([py](float x, float y) { return Box(x, y, 0, py, 0.22f, 0.015f); }, Mix(wood, kDark, 0.5f));
    for (float sx : {-0.24f, 0.24f}) c.Fill([sx](float x, float y) { return Box(x, y, sx, 0, 0.03f, 1.1f); }, kDark);
  }
}

void PaintCloud(Canvas& c) {
  auto cloud = [](float x, float y) {
    x *= 0.5f;  // the picture is twice as wide as high
    // One fill of the joined shape keeps the opacity even; separate see-through fills would show
    // denser patches where the puffs overlap.
    return std::min({Circle(x, y, -0.45f, -0.1f, 0.4f), Circle(x, y, 0.05f, 0.15f, 0.55f),
                     Circle(x, y, 0.5f, -0.1f, 0.38f), Box(x, y, 0, -0.3f, 0.8f, 0.2f, 0.2f)});
  };
  c.Fill(cloud, Rgb{0.97f, 0.98f, 1.0f}, 0.85f);
}

// For names no rule in KindOf recognises: the hash picks one of 360 hues, which helps to tell such
// sprites apart.
void PaintGeneric(Canvas& c, uint32_t h) {
  Rgb color = FromHue((h % 360) / 360.0f, 0.6f, 0.85f);
  auto shape = [](float x, float y) { return Box(x, y, 0, 0, 0.9f, 0.9f, 0.2f); };
  c.Fill(shape, color);
  // max keeps the diagonal stripe within the rounded square.
  c.Fill([&](float x, float y) { return std::max(shape(x, y), std::fabs(x + y) - 0.18f); }, Mix(color, kWhite, 0.5f));
  c.Outline(shape, kDark, 0.06f);
}

// An explosion: a jagged fireball fading from white through yellow to red at its rim.
void PaintBurst(Canvas& c, uint32_t h) {
  // The number of spikes, 7 to 10, is whole on purpose: atan2 jumps from pi to -pi on the left
  // side, and only a whole factor gives the sine the same value on both sides of that jump.
  const float spikes = float(7 + h % 4), turn = float(h % 17);
  auto burst = [=](float x, float y) {
    float a = std::atan2(y, x);
    // The rim lies between 0.52 and 0.92 from the centre, as the two sines multiply to a value
    // from -1 to 1.
    return std::hypot(x, y) - (0.72f + 0.2f * std::sin(a * spikes + turn) * std::sin(a * 3 + turn * 0.5f));
  };
  auto heat = [](float x, float y) {
    // The limit of 1 keeps the second mix within its range, since a corner of the picture is about
    // 1.41 from the centre. At r = 0.2 the colour is halfway from white to yellow, at 0.7 halfway
    // from yellow to red.
    float r = std::min(std::hypot(x, y), 1.0f);
    return r < 0.4f ? Mix(Rgb{1, 1, 0.85f}, Rgb{1, 0.85f, 0.2f}, r / 0.4f) : Mix(Rgb{1, 0.85f, 0.2f}, Rgb{0.9f, 0.25f, 0.05f}, (r - 0.4f) / 0.6f);
  };
  c.Fill([&](float x, float y) { return burst(x, y) - 0.12f; }, Rgb{1, 0.45f, 0.1f}, 0.35f);
  c.Fill(burst, heat);
}

// Hazards: a meteor, a spiked mine or mace ball, a fireball, spinning blades.
void PaintHazard(Canvas& c, const std::string& n, uint32_t h) {
  // Has to come first: "fireball" contains "ball", which would make it a spiked iron ball below.
  if (Has(n, {"fireball"})) {
    auto flame = [](float x, float y) { return std::min(Circle(x, y, 0, -0.35f, 0.5f), Triangle(x, y, -0.48f, -0.2f, 0.48f, -0.2f, 0, 0.95f)); };
    // The factor goes from 0 at y = -0.8 to 1 at y = 0.8, so the flame is pale at its round bottom
    // and red at its tip.
    c.Fill(flame, [](float, float y) { return Mix(Rgb{1, 0.95f, 0.5f}, Rgb{0.95f, 0.3f, 0.05f}, std::clamp((y + 0.8f) / 1.6f, 0.0f, 1.0f)); });
    c.Fill([](float x, float y) { return Circle(x, y, 0, -0.4f, 0.22f); }, Rgb{1, 1, 0.85f});
    return;
  }
  if (Has(n, {"blade"})) {
    Rgb metal = Has(n, {"enemy", "goblin", "boss"}) ? Rgb{0.85f, 0.3f, 0.3f} : Rgb{0.8f, 0.9f, 0.85f};
    auto blades = [](float x, float y) { return GlyphShape(Glyph::Blades, x, y); };
    c.Fill(blades, [&](float x, float y) { return Mix(metal, kWhite, 0.4f * std::fabs(std::sin(std::atan2(y, x) * 3))); });
    c.Outline(blades, Mix(metal, kDark, 0.6f), 0.05f);
    return;
  }
  const bool spiked = Has(n, {"mine", "mace", "ball"});
  Rgb body = Has(n, {"meteor"}) ? Rgb{0.45f, 0.33f, 0.25f} : Has(n, {"mine"}) ? Rgb{0.25f, 0.27f, 0.3f} : Rgb{0.5f, 0.5f, 0.55f};
  if (Has(n, {"meteor"}))  // its burning trail, up behind it as it falls
    c.Fill([](float x, float y) { return Triangle(x, y, -0.5f, 0.1f, 0.5f, 0.1f, 0, 1.0f); }, Rgb{1, 0.55f, 0.1f}, 0.7f);
  const float pi = 3.14159265f;
  // The spiked test sits in the loop's condition, so a smooth body makes no pass at all.
  for (int i = 0; spiked && i < 8; ++i) {
    float a = i * pi / 4, sx = std::cos(a), sy = std::sin(a);
    // (sx, sy) points outwards and (-sy, sx) across it. For i = 0 the tip is at (0.95, 0) and the
    // base at (0.45, 0.18) and (0.45, -0.18), which the ball of radius 0.6 later covers.
    c.Fill([=](float x, float y) { return Triangle(x, y, sx * 0.95f, sy * 0.95f, -sy * 0.18f + sx * 0.45f, sx * 0.18f + sy * 0.45f,
                                                   sy * 0.18f + sx * 0.45f, -sx * 0.18f + sy * 0.45f); }, Mix(body, kWhite, 0.3f));
  }
  const float r = spiked ? 0.6f : 0.75f;
  // An unspiked body gets five shallow lumps, 0.05 high, turned by the hash; a spiked one stays an
  // exact circle.
  auto ball = [=](float x, float y) { return Circle(x, y, 0, 0, r) + (spiked ? 0 : 0.05f * std::sin(std::atan2(y, x) * 5 + float(h % 7))); };
  // Lit from the upper left: the factor is 0 at (-0.5, 0.5), the light shade, 0.5 at the centre,
  // and 1 at (0.5, -0.5), the dark one.
  c.Fill(ball, [&](float x, float y) { return Mix(Mix(body, kWhite, 0.3f), Mix(body, kDark, 0.4f), std::clamp(0.5f - (y - x) * 0.5f, 0.0f, 1.0f)); });
  c.Outline(ball, kDark, 0.05f);
  if (Has(n, {"mine"})) c.Fill([](float x, float y) { return Circle(x, y, 0, 0, 0.16f); }, Rgb{1, 0.15f, 0.1f});
}

// Marks on the ground or the plane: soft dark stripes (tracks) or a blot (smudges).
void PaintDecal(Canvas& c, const std::string& n) {
  if (Has(n, {"track"})) {
    for (float sx : {-0.5f, 0.5f})
      for (float ty = -0.9f; ty < 1; ty += 0.3f)
        c.Fill([=](float x, float y) { return Box(x, y, sx, ty, 0.3f, 0.08f, 0.03f); }, kDark, 0.5f);
    return;
  }
  // Five waves around the edge let the blot's radius vary between 0.7 and 0.9.
  c.Fill([](float x, float y) { return Circle(x, y, 0, 0, 0.8f) + 0.1f * std::sin(std::atan2(y, x) * 5); }, kDark, 0.6f);
}
// Enemy hazards, sprites named "Hazard...": each its own outline and colour, so that a rocket, a
// missile, a turning gun, a fireball, a tesla beam and a labyrinth post are told apart at a glance.
bool PaintHazardPiece(const std::string& n, int& w, int& hgt, std::vector<uint32_t>& pixels) {
  if (n.rfind("hazard", 0) != 0) return false;
  const Rgb flame{1, 0.75f, 0.15f}, hot{1, 0.35f, 0.05f}, steel{0.55f, 0.57f, 0.62f};
  // Each branch sets the size and stores its painter, because the canvas can only be made once the
  // size is known. The painters that capture by reference are run before this function returns,
  // while the colours above still exist.
  std::function<void(Canvas&)> paint;
  if (Has(n, {"rocket"})) {  // red body, nose down (it flies along its own down), flame on top
    w = 24, hgt = 56;
    paint = [&](Canvas& c) {
      // The flame begins at 0.75, below the top of the body at 0.95, and is painted first, so the
      // body covers the join.
      c.Fill([](float x, float y) { return Ellipse(x, y, 0, 1.3f, 0.22f, 0.55f); }, flame);
      auto body = [](float x, float y) { return Box(x, y, 0, -0.1f, 0.3f, 1.05f, 0.28f); };
      c.Fill([](float x, float y) { return Triangle(x, y, -0.75f, 0.95f, 0.75f, 0.95f, 0, 0.3f); }, kDark);
      c.Fill(body, Rgb{0.85f, 0.12f, 0.1f});
      c.Outline(body, kDark, 0.08f);
      c.Fill([](float x, float y) { return Circle(x, y, 0, -0.95f, 0.22f); }, kWhite);
    };
  } else if (Has(n, {"homingmissile"})) {  // a violet dart, nose up
    // This branch must stay ahead of plain "missile", a word that "homingmissile" contains.
    w = 32, hgt = 48;
    paint = [&](Canvas& c) {
      auto dart = [](float x, float y) { return Triangle(x, y, -0.9f, -1.3f, 0.9f, -1.3f, 0, 1.4f); };
      c.Fill(dart, Rgb{0.65f, 0.25f, 0.9f});
      c.Outline(dart, kWhite, 0.1f);
      c.Fill([](float x, float y) { return Circle(x, y, 0, -0.2f, 0.25f); }, flame);
    };
  } else if (Has(n, {"missile"})) {  // a steel capsule with a blue band
    w = 28, hgt = 28;
    paint = [&](Canvas& c) {
      auto body = [](float x, float y) { return Circle(x, y, 0, 0, 0.85f); };
      c.Fill(body, steel);
      c.Fill([](float x, float y) { return Box(x, y, 0, 0, 0.9f, 0.2f); }, Rgb{0.15f, 0.45f, 1});
      c.Outline(body, kDark, 0.12f);
    };
  } else if (Has(n, {"gunbarrel"})) {  // a dark barrel pointing down with a red muzzle
    w = 20, hgt = 48;
    paint = [&](Canvas& c) {
      c.Fill([](float x, float y) { return Circle(x, y, 0, 0.8f, 0.75f); }, Mix(steel, kDark, 0.5f));
      c.Fill([](float x, float y) { return Box(x, y, 0, -0.4f, 0.35f, 1.5f, 0.1f); }, kDark);
      c.Fill([](float x, float y) { return Box(x, y, 0, -1.9f, 0.5f, 0.3f, 0.1f); }, Rgb{0.95f, 0.15f, 0.1f});
    };
  } else if (Has(n, {"fireball"})) {  // a burning ball with a tail up the screen
    w = 48, hgt = 64;
    paint = [&](Canvas& c) {
      c.Fill([](float x, float y) { return Triangle(x, y, -0.75f, -0.2f, 0.75f, -0.2f, 0, 1.3f); }, hot, 0.7f);
      // The three discs shrink and sink, from -0.35 to -0.5, so the hottest part lies towards the
      // bottom, the side the ball falls to.
      c.Fill([](float x, float y) { return Circle(x, y, 0, -0.35f, 0.85f); }, hot);
      c.Fill([](float x, float y) { return Circle(x, y, 0, -0.45f, 0.55f); }, flame);
      c.Fill([](float x, float y) { return Circle(x, y, 0, -0.5f, 0.25f); }, kWhite);
    };
  } else if (Has(n, {"tesla"})) {  // a crackling cyan zigzag, wide and thin
    w = 128, hgt = 16;
    paint = [&](Canvas& c) {
      auto bolt = [](float x, float y) {
        // A triangle wave with period 0.5 in x: 0.5 at x = 0, -0.5 at x = 0.25, 0.5 again at x =
        // 0.5. fmod keeps the sign of its first argument, so the added 64 keeps that positive
        // across the wide picture; without it the left half would break the pattern.
        const float zig = std::fabs(std::fmod(x * 4 + 64, 2.0f) - 1) - 0.5f;
        return std::fabs(y - zig * 0.9f) - 0.25f;
      };
      c.Fill([&](float x, float y) { return bolt(x, y) - 0.3f; }, Rgb{0.3f, 0.9f, 1}, 0.4f);
      c.Fill(bolt, Rgb{0.85f, 1, 1});
    };
  } else {  // posts and nodes of walls and streams: a bright square stud
    w = hgt = 24;
    const Rgb color = Has(n, {"thunder", "stream"}) ? Rgb{1, 0.95f, 0.2f} : Rgb{1, 0.2f, 0.85f};
    // color is captured by value because it belongs to this else block and is gone by the time
    // paint runs.
    paint = [color](Canvas& c) {
      auto stud = [](float x, float y) { return Box(x, y, 0, 0, 0.8f, 0.8f, 0.2f); };
      c.Fill(stud, color);
      c.Outline(stud, kDark, 0.15f);
    };
  }
  Canvas c(w, hgt);
  paint(c);
  pixels = c.Pixels();
  return true;
}
}  // namespace


namespace {
struct KindName {
  const char* name;
  PlaceholderArt::Kind kind;
};
using K = PlaceholderArt::Kind;
// Searched from the top in both directions. "button" must stay ahead of "plainbutton" so that
// StyleName answers "button" for their shared kind. Names are in lower case, since StyleNamed
// lowers the word it looks up.
const KindName kKindNames[] = {
    {"plane", K::Plane},   {"goblin", K::Goblin}, {"boss", K::Boss},     {"bullet", K::Bullet}, {"gun", K::Gun},
    {"star", K::Star},     {"powerup", K::PowerUp}, {"terrain", K::Terrain}, {"cloud", K::Cloud}, {"button", K::Button},
    {"ring", K::Ring},     {"panel", K::Panel},   {"dot", K::Dot},       {"icon", K::Icon},     {"face", K::Face},
    {"burst", K::Burst},   {"hazard", K::Hazard}, {"logo", K::Logo},     {"page", K::Page},     {"decal", K::Decal},
    {"plainbutton", K::Button},  // a button whose label says what it does: no glyph
    {"generic", K::Generic},
};
}  // namespace

const char* PlaceholderArt::StyleName(Kind kind) {
  for (const KindName& k : kKindNames)
    if (k.kind == kind) return k.name;
  return "generic";
}

// Ignores case. An unknown word returns false and leaves kind as it was, so the caller must check
// the result before reading it.
bool PlaceholderArt::StyleNamed(std::string_view style, Kind& kind) {
  std::string s = Lower(style);
  for (const KindName& k : kKindNames)
    if (s == k.name) {
      kind = k.kind;
      return true;
    }
  return false;
}

PlaceholderArt::Kind PlaceholderArt::KindOf(std::string_view spriteName, std::string_view style) {
  // A known style overrules the name; an empty or unknown one falls through to the word rules.
  // named has no value until StyleNamed returns true, and it is read only then.
  if (Kind named; !style.empty() && StyleNamed(style, named)) return named;
  std::string n = Lower(spriteName);
  // Order matters: the first word that fits wins ("ButtonWeaponBomb" is a button, "BombIcon" an icon,
  // "PlaneExplosion" a burst, "PowerUpArmor" a power-up but "PlaneArmor2" the plane).
  if (Has(n, {"button", "btn"})) return Kind::Button;
  // rfind from position 0 can match only at the start, so "hazard" further inside a name does not
  // count.
  if (n.rfind("hazard", 0) == 0) return Kind::Hazard;
  if (Has(n, {"secretweapon"}) && !Has(n, {"cloud"})) return Kind::Bullet;  // the tutorial boss's falling bomb
  if (Has(n, {"explosion", "blast", "boom"})) return Kind::Burst;
  if (Has(n, {"icon", "explanation", "lock", "marker", "offmark", "pip", "checkpoint", "rewardday", "hangar", "warp",
              "arrow"}) &&
      !Has(n, {"panel", "background", "gun"}))
    return Kind::Icon;
  // These whole words come before the terrain rule, whose "ground" and "water" would otherwise
  // claim them.
  if (Has(n, {"groundtank", "groundturret", "groundcatapult", "watership", "waterturret", "groundenemy"})) return Kind::Gun;
  if (Has(n, {"face", "pilot", "sensei", "portrait"})) return Kind::Face;
  if (Has(n, {"bullet", "missile", "projectile", "shot", "laser", "beam"})) return Kind::Bullet;
  if (Has(n, {"bar", "fill", "panel", "white", "pixel", "square", "screen", "background", "curtain"})) return Kind::Panel;
  if (Has(n, {"powerup", "power_up", "indicator"})) return Kind::PowerUp;
  // A goblin with a blade is left for the goblin rule below, and PaintGoblin then puts the blade
  // beside its head.
  if (Has(n, {"meteor", "mine", "ball", "fireball"}) || (Has(n, {"blade"}) && !Has(n, {"goblin"}))) return Kind::Hazard;
  if (Has(n, {"track", "smudge"})) return Kind::Decal;
  if (Has(n, {"shield", "magnet", "health", "double"})) return Kind::PowerUp;
  if (Has(n, {"star", "coin"})) return Kind::Star;
  if (Has(n, {"gun", "cannon", "turret"})) return Kind::Gun;
  if (Has(n, {"circle", "ring"})) return Kind::Ring;
  // Boss, goblin and plane are tested in this order because names combine them: "BossPlane" is a
  // boss and "GoblinPlane" a goblin, each painted with wings by its own painter.
  if (Has(n, {"boss"})) return Kind::Boss;
  if (Has(n, {"goblin", "enemy", "green", "yellow", "orange"})) return Kind::Goblin;
  if (Has(n, {"plane", "zorvik", "player", "panda", "armor"})) return Kind::Plane;
  if (Has(n, {"terrain", "tile", "ground", "teren", "water", "grass"})) return Kind::Terrain;
  if (Has(n, {"cloud"})) return Kind::Cloud;
  if (Has(n, {"logo", "title"})) return Kind::Logo;
  if (Has(n, {"comic", "page"})) return Kind::Page;
  if (Has(n, {"particle", "dot", "spark", "glow"})) return Kind::Dot;
  return Kind::Generic;
}

// The words are looked up in a lower-case copy, but the hash is taken from the name as given. Size
// and painter are chosen by two switches with the canvas made between them, so a new kind needs a
// case in both.
PlaceholderArt::Picture PlaceholderArt::Draw(std::string_view spriteName, std::string_view style) {
  std::string n = Lower(spriteName);
  uint32_t h = Hash(spriteName);
  Kind kind = KindOf(spriteName, style);
  Picture p;
  // A hazard piece brings its own size and pixels, so it returns before the general sizes below
  // apply.
  if (kind == Kind::Hazard && PaintHazardPiece(n, p.width, p.height, p.pixels)) return p;
  // The kinds whose case only breaks keep this size.
  int w = 64, hgt = 64;
  switch (kind) {
    case Kind::Plane: w = hgt = 96; break;
    case Kind::Goblin: break;
    case Kind::Boss: w = hgt = 96; break;
    case Kind::Bullet: w = 12, hgt = 32; break;
    case Kind::Gun: w = 32, hgt = 48; break;
    case Kind::Ring: w = hgt = 96; break;
    case Kind::Star: w = hgt = 48; break;
    case Kind::PowerUp: break;
    case Kind::Terrain: w = hgt = 128; break;
    // PaintCloud halves x to suit this shape, twice as wide as high, so the two must change
    // together.
    case Kind::Cloud: w = 128, hgt = 64; break;
    case Kind::Button:
      // Buttons with one of these words are nearly square, 64 by 60; the others are 128 wide.
      w = Has(n, {"weapon", "pause", "music", "sound", "close", "scroll", "back", "finger", "parallel"}) ? 64 : 128;
      hgt = 60;
      break;
    case Kind::Panel: w = hgt = 8; break;
    case Kind::Dot: w = hgt = 32; break;
    case Kind::Icon: break;
    case Kind::Face: w = hgt = 96; break;
    case Kind::Burst: w = hgt = 64; break;
    case Kind::Hazard: break;
    case Kind::Logo: w = 192, hgt = 96; break;
    case Kind::Page: w = 90, hgt = 128; break;
    case Kind::Decal: w = hgt = 32; break;
    case Kind::Generic: break;
  }
  Canvas c(w, hgt);
  switch (kind) {
    case Kind::Plane: PaintPlane(c, n); break;
    case Kind::Goblin: PaintGoblin(c, n, h); break;
    case Kind::Boss: PaintBoss(c, n, h); break;
    case Kind::Bullet: PaintBullet(c, n); break;
    case Kind::Gun: PaintGun(c, n); break;
    case Kind::Ring: PaintRing(c); break;
    case Kind::Star: PaintStar(c); break;
    case Kind::PowerUp: PaintPowerUp(c, n, h); break;
    case Kind::Terrain: PaintTerrain(c, n, h); break;
    case Kind::Cloud: PaintCloud(c); break;
    // Both button styles map to the same kind, so the style word has to be read again here to
    // leave out the glyph.
    case Kind::Button: PaintButton(c, n, h, Lower(style) != "plainbutton"); break;
    // A constant negative distance counts as inside everywhere, so the whole picture turns white.
    case Kind::Panel: c.Fill([](float, float) { return -1.0f; }, kWhite); break;
    case Kind::Dot:
      // The faint wide disc goes down first and the solid core over it, which gives the dot a soft
      // halo.
      c.Fill([](float x, float y) { return Circle(x, y, 0, 0, 0.9f); }, kWhite, 0.45f);
      c.Fill([](float x, float y) { return Circle(x, y, 0, 0, 0.5f); }, kWhite);
      break;
    case Kind::Icon: PaintIcon(c, n, h); break;
    case Kind::Face: PaintFace(c, n, h); break;
    case Kind::Burst: PaintBurst(c, h); break;
    case Kind::Hazard: PaintHazard(c, n, h); break;
    case Kind::Logo: PaintLogo(c); break;
    case Kind::Page: PaintPage(c, h); break;
    case Kind::Decal: PaintDecal(c, n); break;
    case Kind::Generic: PaintGeneric(c, h); break;
  }
  p.width = w;
  p.height = hgt;
  p.pixels = c.Pixels();
  return p;
}
