#include "app/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {
struct Rgb {
  float r, g, b;
};

uint32_t Hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower((unsigned char)c));
  return out;
}

bool Has(const std::string& lower, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (lower.find(w) != std::string::npos) return true;
  return false;
}

Rgb FromHue(float h, float s, float v) {
  h = std::fmod(h, 1.0f) * 6;
  int i = int(h);
  float f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i % 6) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Signed distances in the picture's [-1, 1] square: negative inside.
float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
float Box(float x, float y, float cx, float cy, float hw, float hh, float round = 0) {
  float dx = std::fabs(x - cx) - hw + round, dy = std::fabs(y - cy) - hh + round;
  return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - round;
}
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry);
}
float Triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
  auto edge = [&](float px, float py, float qx, float qy) {
    float ex = qx - px, ey = qy - py, len = std::hypot(ex, ey);
    return ((x - px) * ey - (y - py) * ex) / len;
  };
  float d1 = edge(ax, ay, bx, by), d2 = edge(bx, by, cx, cy), d3 = edge(cx, cy, ax, ay);
  float sign = ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) > 0 ? 1.0f : -1.0f;
  return std::max({d1 * sign, d2 * sign, d3 * sign});
}
// A five-pointed star of outer radius r, point up; inner points at about half of it.
float Star(float x, float y, float r) {
  const float k1x = 0.809016994f, k1y = -0.587785252f, k2x = -k1x, k2y = k1y, rf = 0.5f;
  x = std::fabs(x);
  float d = std::max(k1x * x + k1y * y, 0.0f);
  x -= 2 * d * k1x, y -= 2 * d * k1y;
  d = std::max(k2x * x + k2y * y, 0.0f);
  x -= 2 * d * k2x, y -= 2 * d * k2y;
  x = std::fabs(x);
  y -= r;
  float bax = rf * -k1y, bay = rf * k1x - 1;
  float h = std::clamp((x * bax + y * bay) / (bax * bax + bay * bay), 0.0f, r);
  float dx = x - bax * h, dy = y - bay * h;
  return std::hypot(dx, dy) * (y * bax - x * bay > 0 ? 1.0f : -1.0f);
}

// A picture painted layer by layer: each layer a distance function and a colour.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), col_(size_t(w) * h), alpha_(size_t(w) * h, 0) {}

  // Paints colour where dist < 0, with a soft edge about one pixel wide.
  void Fill(const std::function<float(float, float)>& dist, const std::function<Rgb(float, float)>& color,
            float opacity = 1) {
    float pixel = 2.0f / std::min(w_, h_);
    for (int j = 0; j < h_; ++j)
      for (int i = 0; i < w_; ++i) {
        float x = ((i + 0.5f) / w_ * 2 - 1) * w_ / std::min(w_, h_);
        float y = (1 - (j + 0.5f) / h_ * 2) * h_ / std::min(w_, h_);
        float cover = std::clamp(0.5f - dist(x, y) / pixel, 0.0f, 1.0f) * opacity;
        if (cover <= 0) continue;
        size_t k = size_t(j) * w_ + i;
        Rgb c = color(x, y);
        float a = alpha_[k];
        float out = cover + a * (1 - cover);
        col_[k] = out > 0 ? Mix(col_[k], c, cover / out) : c;
        alpha_[k] = out;
      }
  }
  void Fill(const std::function<float(float, float)>& dist, Rgb c, float opacity = 1) {
    Fill(dist, [c](float, float) { return c; }, opacity);
  }
  // An outline of the given width (in [-1, 1] units) around a shape.
  void Outline(const std::function<float(float, float)>& dist, Rgb c, float width) {
    Fill([&](float x, float y) { return std::fabs(dist(x, y)) - width * 0.5f; }, c);
  }

  std::vector<uint32_t> Pixels() const {
    std::vector<uint32_t> out(col_.size());
    for (size_t k = 0; k < out.size(); ++k) {
      auto b = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
      out[k] = b(alpha_[k]) << 24 | b(col_[k].r) << 16 | b(col_[k].g) << 8 | b(col_[k].b);
    }
    return out;
  }

 private:
  int w_, h_;
  std::vector<Rgb> col_;
  std::vector<float> alpha_;
};

const Rgb kDark{0.08f, 0.08f, 0.12f};
const Rgb kWhite{1, 1, 1};

Rgb GoblinColor(const std::string& n, uint32_t h) {
  if (Has(n, {"yellow", "yelow"})) return {0.95f, 0.85f, 0.2f};
  if (Has(n, {"orange"})) return {0.98f, 0.55f, 0.15f};
  if (Has(n, {"red"})) return {0.9f, 0.25f, 0.2f};
  if (Has(n, {"blue"})) return {0.3f, 0.5f, 0.95f};
  return FromHue(0.22f + (h % 7) * 0.02f, 0.75f, 0.75f);  // greens
}

void PaintPlane(Canvas& c, const std::string& n) {
  // A hit overlay is the plane's shape in white; armor levels add plates on the wings.
  const bool hit = Has(n, {"hit"});
  Rgb body = hit ? kWhite : Rgb{0.92f, 0.94f, 0.98f}, trim = hit ? kWhite : Rgb{0.15f, 0.45f, 0.95f};
  Rgb nose = hit ? kWhite : Rgb{0.95f, 0.45f, 0.1f};
  const char last = n.empty() ? ' ' : n.back();
  const int plates = Has(n, {"armor"}) && last >= '1' && last <= '9' ? last - '0' : 0;
  auto wings = [](float x, float y) { return Triangle(x, y, -0.95f, -0.15f, 0.95f, -0.15f, 0, 0.35f); };
  auto tail = [](float x, float y) { return Triangle(x, y, -0.4f, -0.92f, 0.4f, -0.92f, 0, -0.55f); };
  auto hull = [](float x, float y) { return Ellipse(x, y, 0, 0, 0.17f, 0.95f); };
  c.Fill(wings, trim);
  c.Fill(tail, trim);
  for (int i = 0; i < plates; ++i)
    for (float side : {-1.0f, 1.0f}) {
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
  return last >= '1' && last <= '3' ? last - '0' : 0;
}

// Small glyph shapes the goblins carry (1 a bolt, 2 blades), a quarter of the picture wide.
float GlyphShapeSmall(int which, float x, float y);

void PaintGoblin(Canvas& c, const std::string& n, uint32_t h) {
  // A hit overlay is the goblin's shape in white, drawn over it for a moment.
  Rgb skin = Has(n, {"hit"}) ? kWhite : GoblinColor(n, h);
  const int horns = Has(n, {"hit"}) ? 0 : GoblinVariant(n);
  // The goblin's role by what it flies or carries, drawn behind and beside its head.
  const Rgb steel{0.55f, 0.57f, 0.62f};
  if (Has(n, {"plane", "bomber"}))
    c.Fill([](float x, float y) { return Triangle(x, y, -1, -0.35f, 1, -0.35f, 0, 0.15f); }, steel);
  if (Has(n, {"helicopter", "spinner"}))
    c.Fill([](float x, float y) { return std::min(Box(x, y, 0, 0.82f, 0.98f, 0.06f), Box(x, y, 0, 0.7f, 0.05f, 0.15f)); }, kDark);
  if (Has(n, {"jetpack", "rocket", "kamikaze"}))
    c.Fill([](float x, float y) { return Triangle(x, y, -0.3f, -0.55f, 0.3f, -0.55f, 0, -1); }, Rgb{1, 0.6f, 0.1f});
  if (Has(n, {"guarded", "sentinel", "labyrinth"}))
    c.Fill([](float x, float y) { return std::fabs(Circle(x, y, 0, -0.05f, 0.86f)) - 0.06f; }, Rgb{0.4f, 0.8f, 1}, 0.8f);
  if (Has(n, {"tesla", "thunder"}))
    c.Fill([](float x, float y) { return GlyphShapeSmall(1, x - 0.72f, y + 0.45f); }, Rgb{0.6f, 0.4f, 1});
  if (Has(n, {"mace"}))
    c.Fill([](float x, float y) { return std::min(Circle(x, y, 0.75f, -0.55f, 0.2f), Box(x, y, 0.62f, -0.3f, 0.03f, 0.25f)); }, steel);
  if (Has(n, {"blade"}))
    c.Fill([](float x, float y) { return GlyphShapeSmall(2, x - 0.72f, y + 0.5f); }, steel);
  for (int i = 0; i < horns; ++i) {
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
    c.Fill([side](float x, float y) { return Circle(x, y, side * 0.22f, 0.05f, 0.07f); }, Rgb{0.85f, 0.05f, 0.05f});
  }
  c.Fill([](float x, float y) { return Box(x, y, 0, -0.35f, 0.28f, 0.05f, 0.04f); }, kDark);
  for (float tx : {-0.12f, 0.12f})
    c.Fill([tx](float x, float y) { return Triangle(x, y, tx - 0.06f, -0.31f, tx + 0.06f, -0.31f, tx, -0.44f); },
           kWhite);
}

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
      for (float ty = -0.85f; ty < 0.9f; ty += 0.17f)
        c.Fill([sx, ty](float x, float y) { return Box(x, y, sx, ty, 0.1f, 0.02f); }, Mix(steel, kWhite, 0.2f));
    }
  }
  const float hw = Has(n, {"tank"}) ? 0.75f : Has(n, {"plane"}) ? 0.55f : 0.85f;
  auto hull = [hw](float x, float y) { return Box(x, y, 0, 0, hw, 0.95f, 0.25f); };
  c.Fill(hull, steel);
  for (float sx : {-0.6f * hw / 0.85f, 0.6f * hw / 0.85f}) c.Fill([sx](float x, float y) { return Box(x, y, sx, 0, 0.1f, 0.8f); }, red);
  c.Outline(hull, kDark, 0.05f);
  c.Fill([](float x, float y) { return Box(x, y, 0, -0.55f, 0.09f, 0.4f); }, kDark);  // the main gun
  auto turret = [](float x, float y) { return Circle(x, y, 0, 0.1f, 0.38f); };
  c.Fill(turret, Mix(steel, kWhite, 0.25f));
  c.Outline(turret, kDark, 0.05f);
  c.Fill([](float x, float y) { return Circle(x, y, 0, 0.1f, 0.12f); }, FromHue((h % 3) * 0.08f, 0.9f, 0.9f));
}

void PaintBullet(Canvas& c, const std::string& n) {
  if (Has(n, {"enemybullet"})) {  // a round red orb: nothing like the plane's long bright shots
    c.Fill([](float x, float y) { return Circle(x, y * 0.375f, 0, 0, 0.95f); }, Rgb{1, 0.2f, 0.25f}, 0.4f);
    c.Fill([](float x, float y) { return Circle(x, y * 0.375f, 0, 0, 0.7f); }, Rgb{0.9f, 0.1f, 0.15f});
    c.Fill([](float x, float y) { return Circle(x, y * 0.375f, 0, 0, 0.3f); }, Rgb{1, 0.8f, 0.6f});
    return;
  }
  Rgb core = Has(n, {"enemy", "boss"}) ? Rgb{1, 0.25f, 0.3f}
             : Has(n, {"laser", "beam"}) ? Rgb{0.4f, 0.95f, 1.0f}
             : Has(n, {"wing"})  ? Rgb{0.5f, 1.0f, 0.9f}
             : Has(n, {"side"})  ? Rgb{0.6f, 1.0f, 0.35f}
                                 : Rgb{1, 0.95f, 0.35f};
  // A bright streak: a dark rim so it reads on snow and sand alike, a saturated body, a white-hot core.
  auto shape = [](float x, float y) { return Box(x, y, 0, 0, 0.8f, 2.4f, 0.8f); };
  c.Fill([&](float x, float y) { return shape(x, y) - 0.18f; }, Mix(core, kDark, 0.6f), 0.8f);
  c.Fill(shape, core);
  c.Fill([](float x, float y) { return Box(x, y, 0, 0.3f, 0.45f, 1.9f, 0.45f); }, kWhite);
}

void PaintGun(Canvas& c, const std::string& n) {
  // The enemy's guns on the ground and water are rust red with a dark hull; the plane's are steel.
  const bool hostile = Has(n, {"ground", "water"});
  Rgb metal = hostile ? Rgb{0.6f, 0.22f, 0.14f} : Rgb{0.45f, 0.47f, 0.52f};
  if (hostile) {
    const bool mobile = Has(n, {"mobile"});
    c.Fill([mobile](float x, float y) { return Box(x, y, 0, -0.2f, mobile ? 0.9f : 0.7f, mobile ? 0.75f : 0.55f, 0.2f); },
           Has(n, {"water"}) ? Rgb{0.15f, 0.2f, 0.35f} : Rgb{0.22f, 0.2f, 0.16f});
  }
  auto barrel = [](float x, float y) { return Box(x, y, 0, 0.2f, 0.35f, 0.75f, 0.1f); };
  c.Fill([](float x, float y) { return Box(x, y, 0, -0.6f, 0.6f, 0.3f, 0.15f); }, Mix(metal, kDark, 0.3f));
  c.Fill(barrel, metal);
  c.Outline(barrel, kDark, 0.06f);
  c.Fill([](float x, float y) { return Box(x, y, 0, 0.85f, 0.22f, 0.1f); }, kDark);  // the muzzle
}

void PaintRing(Canvas& c) {
  c.Fill([](float x, float y) { return std::fabs(Circle(x, y, 0, 0, 0.8f)) - 0.1f; }, kWhite);
  c.Fill([](float x, float y) { return Circle(x, y, 0, 0, 0.68f); }, kWhite, 0.2f);
}

void PaintStar(Canvas& c) {
  auto star = [](float x, float y) { return Star(x, y - 0.05f, 0.95f); };
  c.Fill(star, Rgb{1, 0.8f, 0.1f});
  c.Outline(star, Rgb{0.6f, 0.35f, 0.0f}, 0.06f);
  c.Fill([](float x, float y) { return Star(x + 0.1f, y - 0.15f, 0.35f); }, Rgb{1, 0.95f, 0.6f});
}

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
  Rgb ground, water, tree, rock;
};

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

// Small deterministic draws from the name, for where trees and rocks stand.
struct Scatter {
  uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return float(state >> 8) / float(1 << 24);
  }
  float In(float a, float b) { return a + (b - a) * Next(); }
};

void PaintTerrain(Canvas& c, const std::string& n, uint32_t h) {
  const Biome b = BiomeOf(n, h);
  const float pi = 3.14159265f;
  if (Has(n, {"ripple"})) {  // pale wave crests over clear ground, laid over water and scrolled
    c.Fill([&](float x, float y) { return std::fabs(std::sin(pi * 2 * y + 1.5f * std::sin(x * 3 + float(h % 5)))) - 0.12f; },
           Mix(b.water, kWhite, 0.7f), 0.6f);
    return;
  }
  auto ground = [&](float x, float y) {
    float v = 0.5f + 0.25f * std::sin(x * 7 + float(h % 13)) * std::sin(y * 5 + float(h % 7));
    return Mix(b.ground, Mix(b.ground, kDark, 0.2f), v);
  };
  auto water = [&](float x, float y) {
    float v = 0.5f + 0.5f * std::sin(pi * 4 * y + 2.5f * std::sin(x * 3));  // period 0.5 in y
    return Mix(b.water, Mix(b.water, kWhite, 0.2f), v * v * v);
  };
  const bool coast = Has(n, {"coast", "bridge"}) && !Has(n, {"bridgeland"});
  const bool shore = Has(n, {"shore", "bridgeland"});
  const bool island = Has(n, {"island"});
  const bool allWater = Has(n, {"water"}) && !coast && !shore;
  const float edge = 0.12f * std::sin(float(h % 11));
  auto isle = [&](float x, float y) { return Ellipse(x, y, 0.15f * std::sin(float(h)), 0, 0.65f, 0.7f); };
  // Land below water (coast), water below land (shore), an island, water only, or land only.
  auto isWater = [&](float x, float y) {
    float line = edge + 0.1f * std::sin(x * 4 + float(h % 5));
    return allWater || (island && isle(x, y) > 0) || (coast && y > line) || (shore && y < line);
  };
  c.Fill([](float x, float y) { return Box(x, y, 0, 0, 1, 1); },
         [&](float x, float y) { return isWater(x, y) ? water(x, y) : ground(x, y); });
  if (coast || shore) {  // a pale strip of beach along the waterline
    c.Fill([&](float x, float y) { return std::fabs(y - (edge + 0.1f * std::sin(x * 4 + float(h % 5)))) - 0.05f; },
           Mix(b.ground, kWhite, 0.45f), 0.8f);
  }
  Scatter s{h | 1u};
  if (island) {  // a beach round the island's edge
    c.Fill([&](float x, float y) { return std::fabs(isle(x, y)) - 0.05f; }, Mix(b.ground, kWhite, 0.45f), 0.8f);
  }
  if (Has(n, {"tree"})) {
    for (int i = 0; i < 16; ++i) {
      float tx = s.In(-0.9f, 0.9f), ty = s.In(-0.9f, 0.9f), r = s.In(0.1f, 0.19f);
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
    c.Fill([](float x, float y) { return Box(x, y, 0, 0, 0.22f, 1.1f); }, wood);
    for (float py = -0.9f; py < 1; py += 0.2f)
      c.Fill([py](float x, float y) { return Box(x, y, 0, py, 0.22f, 0.015f); }, Mix(wood, kDark, 0.5f));
    for (float sx : {-0.24f, 0.24f}) c.Fill([sx](float x, float y) { return Box(x, y, sx, 0, 0.03f, 1.1f); }, kDark);
  }
}

void PaintCloud(Canvas& c) {
  auto cloud = [](float x, float y) {
    x *= 0.5f;  // the picture is twice as wide as high
    return std::min({Circle(x, y, -0.45f, -0.1f, 0.4f), Circle(x, y, 0.05f, 0.15f, 0.55f),
                     Circle(x, y, 0.5f, -0.1f, 0.38f), Box(x, y, 0, -0.3f, 0.8f, 0.2f, 0.2f)});
  };
  c.Fill(cloud, Rgb{0.97f, 0.98f, 1.0f}, 0.85f);
}

void PaintGeneric(Canvas& c, uint32_t h) {
  Rgb color = FromHue((h % 360) / 360.0f, 0.6f, 0.85f);
  auto shape = [](float x, float y) { return Box(x, y, 0, 0, 0.9f, 0.9f, 0.2f); };
  c.Fill(shape, color);
  c.Fill([&](float x, float y) { return std::max(shape(x, y), std::fabs(x + y) - 0.18f); }, Mix(color, kWhite, 0.5f));
  c.Outline(shape, kDark, 0.06f);
}

// Glyphs: the small pictures on buttons and icons, picked by a word of the name. Each has its own
// colour, so the four weapons differ by colour as well as by shape.
enum class Glyph {
  None, Bolt, Beam, Blades, Bomb, Pause, Music, Sound, Finger, Parallel, Up, Down, Back, Close, Buy, Check,
  Lock, Flag, Gift, Star, Gun, Armor, Magnet, Shield, Health, Double, New, Off, Pip, Hangar, Warp, Arrow
};

Glyph GlyphOf(const std::string& n) {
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
  switch (g) {
    case Glyph::Bolt:
      return std::min(Triangle(x, y, -0.1f, 0.9f, 0.45f, 0.9f, -0.2f, -0.05f),
                      Triangle(x, y, 0.25f, 0.1f, -0.35f, 0.1f, -0.05f, -0.9f)) ;
    case Glyph::Beam:
      return std::min({Box(x, y, 0, 0.1f, 0.12f, 0.8f, 0.1f), Circle(x, y, 0, -0.7f, 0.25f),
                       Box(x, y, 0, 0.1f, 0.4f, 0.04f)});
    case Glyph::Blades: {
      float a = std::atan2(y, x), r = std::hypot(x, y);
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
      float u = (x + y) * 0.7071f, v = (x - y) * 0.7071f;
      return std::min(Box(u, v, 0, 0, 0.7f, 0.13f), Box(u, v, 0, 0, 0.13f, 0.7f));
    }
    case Glyph::Buy: case Glyph::Health: return std::min(Box(x, y, 0, 0, 0.6f, 0.16f), Box(x, y, 0, 0, 0.16f, 0.6f));
    case Glyph::Check:
      return std::min(Box((x + y) * 0.7071f + 0.3f, (x - y) * 0.7071f, 0, 0, 0.12f, 0.3f),
                      Box((x - y) * 0.7071f - 0.1f, (x + y) * 0.7071f + 0.1f, 0, 0, 0.12f, 0.55f));
    case Glyph::Lock:
      return std::min(Box(x, y, 0, -0.3f, 0.55f, 0.42f, 0.08f),
                      std::max(std::fabs(Circle(x, y, 0, 0.2f, 0.35f)) - 0.1f, -y - 0.1f));
    case Glyph::Flag:
      return std::min(Box(x, y, -0.5f, 0, 0.06f, 0.85f), Triangle(x, y, -0.45f, 0.85f, -0.45f, 0.15f, 0.7f, 0.5f));
    case Glyph::Gift:
      return std::min({Box(x, y, 0, -0.25f, 0.65f, 0.5f, 0.05f), Box(x, y, 0, 0.35f, 0.75f, 0.15f, 0.05f),
                       Circle(x, y, -0.22f, 0.62f, 0.18f), Circle(x, y, 0.22f, 0.62f, 0.18f)});
    case Glyph::Star: return Star(x, y, 0.85f);
    case Glyph::Double: return std::min(Star(x + 0.3f, y - 0.2f, 0.5f), Star(x - 0.3f, y + 0.2f, 0.5f));
    case Glyph::New: return Star(x, y, 0.9f) - 0.05f;
    case Glyph::Gun:
      return std::min({Box(x, y, 0, 0.2f, 0.15f, 0.7f, 0.05f), Box(x, y, 0, -0.55f, 0.5f, 0.3f, 0.12f)});
    case Glyph::Armor:
      return std::min(Box(x, y, 0, 0.25f, 0.65f, 0.4f, 0.1f), Triangle(x, y, -0.65f, -0.1f, 0.65f, -0.1f, 0, -0.9f));
    case Glyph::Magnet:
      return std::min(std::max(std::fabs(Circle(x, y, 0, 0, 0.55f)) - 0.18f, y - 0.05f),
                      std::min(Box(x, y, -0.55f, 0.3f, 0.18f, 0.3f), Box(x, y, 0.55f, 0.3f, 0.18f, 0.3f)));
    case Glyph::Shield: return std::min(Box(x, y, 0, 0.35f, 0.6f, 0.4f, 0.1f), Triangle(x, y, -0.6f, 0.0f, 0.6f, 0.0f, 0, -0.9f));
    case Glyph::Off:
      return std::min(std::fabs(Circle(x, y, 0, 0, 0.65f)) - 0.12f, Box((x + y) * 0.7071f, (x - y) * 0.7071f, 0, 0, 0.12f, 0.65f));
    case Glyph::Pip: return Box((x + y) * 0.7071f, (x - y) * 0.7071f, 0, 0, 0.5f, 0.5f, 0.1f);
    case Glyph::Hangar:
      return std::max(Box(x, y, 0, -0.2f, 0.9f, 0.7f), std::min(Circle(x, y, 0, -0.9f, 1.4f) , 0.5f + y)) ;
    case Glyph::Warp: return std::fabs(std::sin(std::hypot(x, y) * 12)) - 0.5f + std::max(std::hypot(x, y) - 0.95f, 0.0f) * 20;
    case Glyph::Arrow:  // pointing up
      return std::min(Triangle(x, y, -0.8f, 0.1f, 0.8f, 0.1f, 0, 0.95f), Box(x, y, 0, -0.45f, 0.28f, 0.55f));
    case Glyph::None: break;
  }
  return Circle(x, y, 0, 0, 0.5f);
}

float GlyphShapeSmall(int which, float x, float y) {
  const float k = 4;
  return GlyphShape(which == 1 ? Glyph::Bolt : Glyph::Blades, x * k, y * k) / k;
}

void PaintButton(Canvas& c, const std::string& n, uint32_t h, bool withGlyph) {
  // A glyph tells what the button does; its colour keeps neighbouring buttons apart.
  Glyph g = withGlyph ? GlyphOf(n) : Glyph::None;
  Rgb color = g == Glyph::None ? FromHue((h % 12) / 12.0f, 0.6f, 0.85f) : GlyphColor(g, h);
  const bool square = Has(n, {"weapon", "pause", "music", "sound", "close", "scroll", "back", "finger", "parallel"});
  const float hw = square ? 0.95f : 1.95f;
  auto shape = [hw](float x, float y) { return Box(x, y, 0, 0, hw, 0.9f, 0.35f); };
  c.Fill(shape, [&](float, float y) { return Mix(Mix(color, kDark, 0.25f), Mix(color, kWhite, 0.3f), 0.5f * (y + 1)); });
  c.Outline(shape, Mix(color, kDark, 0.6f), 0.08f);
  if (g == Glyph::None) return;
  const float k = 1 / 0.62f;  // the glyph fills most of the button's height
  auto glyph = [g, k](float x, float y) { return GlyphShape(g, x * k, y * k) / k; };
  c.Fill([&](float x, float y) { return glyph(x + 0.04f, y + 0.04f); }, kDark, 0.4f);  // drop shadow
  c.Fill(glyph, kWhite);
}

void PaintIcon(Canvas& c, const std::string& n, uint32_t h) {
  Glyph g = GlyphOf(n);
  Rgb color = GlyphColor(g, h);
  auto glyph = [g](float x, float y) { return GlyphShape(g, x * 1.05f, y * 1.05f) / 1.05f; };
  c.Fill(glyph, [&](float, float y) { return Mix(color, kWhite, 0.3f * (y + 1) * 0.5f); });
  c.Outline(glyph, Mix(color, kDark, 0.6f), 0.06f);
  if (g == Glyph::Hangar)  // its open door, dark inside
    c.Fill([](float x, float y) { return Box(x, y, 0, -0.45f, 0.55f, 0.45f, 0.05f); }, Rgb{0.12f, 0.12f, 0.14f});
}

// An explosion: a jagged fireball fading from white through yellow to red at its rim.
void PaintBurst(Canvas& c, uint32_t h) {
  const float spikes = float(7 + h % 4), turn = float(h % 17);
  auto burst = [=](float x, float y) {
    float a = std::atan2(y, x);
    return std::hypot(x, y) - (0.72f + 0.2f * std::sin(a * spikes + turn) * std::sin(a * 3 + turn * 0.5f));
  };
  auto heat = [](float x, float y) {
    float r = std::min(std::hypot(x, y), 1.0f);
    return r < 0.4f ? Mix(Rgb{1, 1, 0.85f}, Rgb{1, 0.85f, 0.2f}, r / 0.4f) : Mix(Rgb{1, 0.85f, 0.2f}, Rgb{0.9f, 0.25f, 0.05f}, (r - 0.4f) / 0.6f);
  };
  c.Fill([&](float x, float y) { return burst(x, y) - 0.12f; }, Rgb{1, 0.45f, 0.1f}, 0.35f);
  c.Fill(burst, heat);
}

// Hazards: a meteor, a spiked mine or mace ball, a fireball, spinning blades.
void PaintHazard(Canvas& c, const std::string& n, uint32_t h) {
  if (Has(n, {"fireball"})) {
    auto flame = [](float x, float y) { return std::min(Circle(x, y, 0, -0.35f, 0.5f), Triangle(x, y, -0.48f, -0.2f, 0.48f, -0.2f, 0, 0.95f)); };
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
  for (int i = 0; spiked && i < 8; ++i) {
    float a = i * pi / 4, sx = std::cos(a), sy = std::sin(a);
    c.Fill([=](float x, float y) { return Triangle(x, y, sx * 0.95f, sy * 0.95f, -sy * 0.18f + sx * 0.45f, sx * 0.18f + sy * 0.45f,
                                                   sy * 0.18f + sx * 0.45f, -sx * 0.18f + sy * 0.45f); }, Mix(body, kWhite, 0.3f));
  }
  const float r = spiked ? 0.6f : 0.75f;
  auto ball = [=](float x, float y) { return Circle(x, y, 0, 0, r) + (spiked ? 0 : 0.05f * std::sin(std::atan2(y, x) * 5 + float(h % 7))); };
  c.Fill(ball, [&](float x, float y) { return Mix(Mix(body, kWhite, 0.3f), Mix(body, kDark, 0.4f), std::clamp(0.5f - (y - x) * 0.5f, 0.0f, 1.0f)); });
  c.Outline(ball, kDark, 0.05f);
  if (Has(n, {"mine"})) c.Fill([](float x, float y) { return Circle(x, y, 0, 0, 0.16f); }, Rgb{1, 0.15f, 0.1f});
}

// Portraits for the dialogs: a goblin by its number, the panda, the old sensei.
void PaintFace(Canvas& c, const std::string& n, uint32_t h) {
  const bool goblin = Has(n, {"goblin"});
  const bool sensei = Has(n, {"sensei"});
  c.Fill([](float x, float y) { return Box(x, y, 0, 0, 0.98f, 0.98f, 0.2f); },
         [&](float, float y) { return Mix(Rgb{0.2f, 0.25f, 0.4f}, Rgb{0.35f, 0.45f, 0.65f}, 0.5f * (y + 1)); });
  if (goblin) {
    const int digit = n.empty() || n.back() < '1' || n.back() > '9' ? 0 : n.back() - '0';
    Rgb skin = FromHue(0.2f + 0.05f * (digit % 4), 0.65f, 0.65f + 0.03f * (digit % 3));
    c.Fill([](float x, float y) { return std::min(Triangle(x, y, -0.4f, 0.2f, -0.95f, 0.6f, -0.45f, -0.2f),
                                                  Triangle(x, y, 0.4f, 0.2f, 0.95f, 0.6f, 0.45f, -0.2f)); }, Mix(skin, kDark, 0.3f));
    c.Fill([](float x, float y) { return Circle(x, y, 0, -0.05f, 0.6f); }, skin);
    for (float side : {-1.0f, 1.0f}) {
      c.Fill([side](float x, float y) { return Circle(x, y, side * 0.22f, 0.1f, 0.13f); }, Rgb{1, 0.9f, 0.3f});
      c.Fill([side](float x, float y) { return Circle(x, y, side * 0.22f, 0.1f, 0.05f); }, kDark);
    }
    // Each boss its own grin: the mouth's width and the helmet's colour follow the number.
    c.Fill([digit](float x, float y) { return Box(x, y, 0, -0.35f, 0.15f + 0.03f * digit, 0.06f, 0.05f); }, kDark);
    if (digit > 0)
      c.Fill([](float x, float y) { return std::max(Circle(x, y, 0, 0.1f, 0.66f), 0.35f - y); }, FromHue(digit / 9.0f, 0.7f, 0.7f));
    return;
  }
  // The panda: white face, black ears and eye patches; the sensei has a grey beard.
  for (float side : {-1.0f, 1.0f}) c.Fill([side](float x, float y) { return Circle(x, y, side * 0.5f, 0.5f, 0.22f); }, kDark);
  c.Fill([](float x, float y) { return Ellipse(x, y, 0, -0.05f, 0.65f, 0.58f); }, kWhite);
  for (float side : {-1.0f, 1.0f}) {
    c.Fill([side](float x, float y) { return Ellipse(x, y, side * 0.25f, 0.05f, 0.16f, 0.2f); }, kDark);
    c.Fill([side](float x, float y) { return Circle(x, y, side * 0.23f, 0.08f, 0.05f); }, kWhite);
  }
  c.Fill([](float x, float y) { return Ellipse(x, y, 0, -0.2f, 0.1f, 0.07f); }, kDark);
  if (sensei) c.Fill([](float x, float y) { return Triangle(x, y, -0.3f, -0.35f, 0.3f, -0.35f, 0, -0.95f); }, Rgb{0.75f, 0.75f, 0.78f});
  else c.Fill([](float x, float y) { return std::max(Ellipse(x, y, 0, 0.45f, 0.7f, 0.35f), -y + 0.3f); }, Rgb{0.3f, 0.45f, 0.25f});  // pilot's cap
  (void)h;
}

// The game's emblem: a winged star on a shield.
void PaintLogo(Canvas& c) {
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
  Scatter s{h | 1u};
  const float cells[4][4] = {{-0.5f, 0.75f, 0.42f, 0.55f}, {0.5f, 0.75f, 0.42f, 0.55f}, {0, -0.05f, 0.92f, 0.15f}, {0, -0.8f, 0.92f, 0.5f}};
  for (auto& cell : cells) {
    float cx = cell[0], cy = cell[1], hw = cell[2], hh = cell[3] > 0.2f ? cell[3] : 0.17f;
    Rgb sky = FromHue(s.In(0.5f, 0.7f), 0.4f, 0.95f);
    c.Fill([=](float x, float y) { return Box(x, y, cx, cy, hw, hh); },
           [=](float, float y) { return y < cy - hh * 0.3f ? Rgb{0.4f, 0.65f, 0.35f} : sky; });
    float fx = cx + s.In(-hw * 0.5f, hw * 0.5f);
    c.Fill([=](float x, float y) { return std::max(Circle(x, y, fx, cy, hh * 0.45f), Box(x, y, cx, cy, hw, hh)); }, FromHue(s.Next(), 0.6f, 0.7f));
    c.Outline([=](float x, float y) { return Box(x, y, cx, cy, hw, hh); }, kDark, 0.04f);
  }
}

// Marks on the ground or the plane: soft dark stripes (tracks) or a blot (smudges).
void PaintDecal(Canvas& c, const std::string& n) {
  if (Has(n, {"track"})) {
    for (float sx : {-0.5f, 0.5f})
      for (float ty = -0.9f; ty < 1; ty += 0.3f)
        c.Fill([=](float x, float y) { return Box(x, y, sx, ty, 0.3f, 0.08f, 0.03f); }, kDark, 0.5f);
    return;
  }
  c.Fill([](float x, float y) { return Circle(x, y, 0, 0, 0.8f) + 0.1f * std::sin(std::atan2(y, x) * 5); }, kDark, 0.6f);
}
// Enemy hazards, sprites named "Hazard...": each its own outline and colour, so that a rocket, a
// missile, a turning gun, a fireball, a tesla beam and a labyrinth post are told apart at a glance.
bool PaintHazardPiece(const std::string& n, int& w, int& hgt, std::vector<uint32_t>& pixels) {
  if (n.rfind("hazard", 0) != 0) return false;
  const Rgb flame{1, 0.75f, 0.15f}, hot{1, 0.35f, 0.05f}, steel{0.55f, 0.57f, 0.62f};
  std::function<void(Canvas&)> paint;
  if (Has(n, {"rocket"})) {  // red body, nose down (it flies along its own down), flame on top
    w = 24, hgt = 56;
    paint = [&](Canvas& c) {
      c.Fill([](float x, float y) { return Ellipse(x, y, 0, 1.3f, 0.22f, 0.55f); }, flame);
      auto body = [](float x, float y) { return Box(x, y, 0, -0.1f, 0.3f, 1.05f, 0.28f); };
      c.Fill([](float x, float y) { return Triangle(x, y, -0.75f, 0.95f, 0.75f, 0.95f, 0, 0.3f); }, kDark);
      c.Fill(body, Rgb{0.85f, 0.12f, 0.1f});
      c.Outline(body, kDark, 0.08f);
      c.Fill([](float x, float y) { return Circle(x, y, 0, -0.95f, 0.22f); }, kWhite);
    };
  } else if (Has(n, {"homingmissile"})) {  // a violet dart, nose up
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
      c.Fill([](float x, float y) { return Circle(x, y, 0, -0.35f, 0.85f); }, hot);
      c.Fill([](float x, float y) { return Circle(x, y, 0, -0.45f, 0.55f); }, flame);
      c.Fill([](float x, float y) { return Circle(x, y, 0, -0.5f, 0.25f); }, kWhite);
    };
  } else if (Has(n, {"tesla"})) {  // a crackling cyan zigzag, wide and thin
    w = 128, hgt = 16;
    paint = [&](Canvas& c) {
      auto bolt = [](float x, float y) {
        const float zig = std::fabs(std::fmod(x * 4 + 64, 2.0f) - 1) - 0.5f;
        return std::fabs(y - zig * 0.9f) - 0.25f;
      };
      c.Fill([&](float x, float y) { return bolt(x, y) - 0.3f; }, Rgb{0.3f, 0.9f, 1}, 0.4f);
      c.Fill(bolt, Rgb{0.85f, 1, 1});
    };
  } else {  // posts and nodes of walls and streams: a bright square stud
    w = hgt = 24;
    const Rgb color = Has(n, {"thunder", "stream"}) ? Rgb{1, 0.95f, 0.2f} : Rgb{1, 0.2f, 0.85f};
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
  if (Kind named; !style.empty() && StyleNamed(style, named)) return named;
  std::string n = Lower(spriteName);
  // Order matters: the first word that fits wins ("ButtonWeaponBomb" is a button, "BombIcon" an icon,
  // "PlaneExplosion" a burst, "PowerUpArmor" a power-up but "PlaneArmor2" the plane).
  if (Has(n, {"button", "btn"})) return Kind::Button;
  if (n.rfind("hazard", 0) == 0) return Kind::Hazard;
  if (Has(n, {"secretweapon"}) && !Has(n, {"cloud"})) return Kind::Bullet;  // the tutorial boss's falling bomb
  if (Has(n, {"explosion", "blast", "boom"})) return Kind::Burst;
  if (Has(n, {"icon", "explanation", "lock", "marker", "offmark", "pip", "checkpoint", "rewardday", "hangar", "warp",
              "arrow"}) &&
      !Has(n, {"panel", "background", "gun"}))
    return Kind::Icon;
  if (Has(n, {"groundtank", "groundturret", "groundcatapult", "watership", "waterturret", "groundenemy"})) return Kind::Gun;
  if (Has(n, {"face", "pilot", "sensei", "portrait"})) return Kind::Face;
  if (Has(n, {"bullet", "missile", "projectile", "shot", "laser", "beam"})) return Kind::Bullet;
  if (Has(n, {"bar", "fill", "panel", "white", "pixel", "square", "screen", "background", "curtain"})) return Kind::Panel;
  if (Has(n, {"powerup", "power_up", "indicator"})) return Kind::PowerUp;
  if (Has(n, {"meteor", "mine", "ball", "fireball"}) || (Has(n, {"blade"}) && !Has(n, {"goblin"}))) return Kind::Hazard;
  if (Has(n, {"track", "smudge"})) return Kind::Decal;
  if (Has(n, {"shield", "magnet", "health", "double"})) return Kind::PowerUp;
  if (Has(n, {"star", "coin"})) return Kind::Star;
  if (Has(n, {"gun", "cannon", "turret"})) return Kind::Gun;
  if (Has(n, {"circle", "ring"})) return Kind::Ring;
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

PlaceholderArt::Picture PlaceholderArt::Draw(std::string_view spriteName, std::string_view style) {
  std::string n = Lower(spriteName);
  uint32_t h = Hash(spriteName);
  Kind kind = KindOf(spriteName, style);
  Picture p;
  if (kind == Kind::Hazard && PaintHazardPiece(n, p.width, p.height, p.pixels)) return p;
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
    case Kind::Cloud: w = 128, hgt = 64; break;
    case Kind::Button:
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
    case Kind::Button: PaintButton(c, n, h, Lower(style) != "plainbutton"); break;
    case Kind::Panel: c.Fill([](float, float) { return -1.0f; }, kWhite); break;
    case Kind::Dot:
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
