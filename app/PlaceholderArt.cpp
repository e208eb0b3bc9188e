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

void PaintPlane(Canvas& c, uint32_t) {
  Rgb body{0.92f, 0.94f, 0.98f}, trim{0.15f, 0.45f, 0.95f}, nose{0.95f, 0.45f, 0.1f};
  auto wings = [](float x, float y) { return Triangle(x, y, -0.95f, -0.15f, 0.95f, -0.15f, 0, 0.35f); };
  auto tail = [](float x, float y) { return Triangle(x, y, -0.4f, -0.92f, 0.4f, -0.92f, 0, -0.55f); };
  auto hull = [](float x, float y) { return Ellipse(x, y, 0, 0, 0.17f, 0.95f); };
  c.Fill(wings, trim);
  c.Fill(tail, trim);
  c.Outline(wings, kDark, 0.04f);
  c.Fill(hull, body);
  c.Outline(hull, kDark, 0.04f);
  c.Fill([](float x, float y) { return Ellipse(x, y, 0, 0.78f, 0.1f, 0.16f); }, nose);
  c.Fill([](float x, float y) { return Ellipse(x, y, 0, 0.3f, 0.09f, 0.18f); }, Rgb{0.2f, 0.75f, 0.95f});
}

// The variant of a palette goblin is its last digit: that many horns.
int GoblinVariant(const std::string& n) {
  const char last = n.empty() ? ' ' : n.back();
  return last >= '1' && last <= '3' ? last - '0' : 0;
}

void PaintGoblin(Canvas& c, const std::string& n, uint32_t h) {
  // A hit overlay is the goblin's shape in white, drawn over it for a moment.
  Rgb skin = Has(n, {"hit"}) ? kWhite : GoblinColor(n, h);
  const int horns = Has(n, {"hit"}) ? 0 : GoblinVariant(n);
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
  auto shape = [](float x, float y) { return Box(x, y, 0, 0, 0.7f, 1.85f, 0.7f); };
  c.Fill([&](float x, float y) { return shape(x, y) - 0.25f; }, core, 0.35f);  // glow
  c.Fill(shape, core);
  c.Fill([](float x, float y) { return Box(x, y, 0, 0.2f, 0.3f, 1.2f, 0.3f); }, kWhite);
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

void PaintButton(Canvas& c, uint32_t h) {
  // The whole colour wheel in twelve steps: neighbouring buttons of a screen must not look alike.
  Rgb color = FromHue((h % 12) / 12.0f, 0.6f, 0.85f);
  auto shape = [](float x, float y) { return Box(x, y, 0, 0, 1.95f, 0.9f, 0.35f); };
  c.Fill(shape, [&](float, float y) { return Mix(color, kWhite, 0.25f * (y + 1)); });
  c.Outline(shape, Mix(color, kDark, 0.5f), 0.08f);
}

// The tutorial's pointer to the start circle: a plain arrow pointing up.
void PaintArrow(Canvas& c) {
  auto head = [](float x, float y) { return Triangle(x, y, -0.8f, 0.1f, 0.8f, 0.1f, 0, 0.95f); };
  auto stem = [](float x, float y) { return Box(x, y, 0, -0.45f, 0.28f, 0.55f); };
  auto shape = [&](float x, float y) { return std::min(head(x, y), stem(x, y)); };
  c.Fill(shape, Rgb{1, 0.85f, 0.2f});
  c.Outline(shape, kDark, 0.08f);
}

void PaintGeneric(Canvas& c, uint32_t h) {
  Rgb color = FromHue((h % 360) / 360.0f, 0.6f, 0.85f);
  auto shape = [](float x, float y) { return Box(x, y, 0, 0, 0.9f, 0.9f, 0.2f); };
  c.Fill(shape, color);
  c.Fill([&](float x, float y) { return std::max(shape(x, y), std::fabs(x + y) - 0.18f); }, Mix(color, kWhite, 0.5f));
  c.Outline(shape, kDark, 0.06f);
}

// Enemy hazards, sprites named "Hazard...": each its own outline and colour, so that a rocket, a
// missile, a turning gun, a fireball, a tesla beam and a labyrinth post are told apart at a glance.
bool PaintHazard(const std::string& n, int& w, int& hgt, std::vector<uint32_t>& pixels) {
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

PlaceholderArt::Kind PlaceholderArt::KindOf(std::string_view spriteName) {
  std::string n = Lower(spriteName);
  if (Has(n, {"button", "btn"})) return Kind::Button;
  if (Has(n, {"secretweapon"}) && !Has(n, {"cloud"})) return Kind::Bullet;  // the tutorial boss's falling bomb
  if (Has(n, {"groundtank", "groundturret", "groundcatapult", "watership", "waterturret"})) return Kind::Gun;
  if (Has(n, {"bullet", "missile", "projectile", "shot", "laser", "beam"})) return Kind::Bullet;
  if (Has(n, {"bar", "fill", "panel", "white", "pixel", "square"})) return Kind::Panel;
  if (Has(n, {"powerup", "power_up", "shield", "magnet", "health", "armor", "double"})) return Kind::PowerUp;
  if (Has(n, {"star", "coin"})) return Kind::Star;
  if (Has(n, {"gun", "cannon", "turret"})) return Kind::Gun;
  if (Has(n, {"circle", "ring"})) return Kind::Ring;
  if (Has(n, {"boss"})) return Kind::Boss;
  if (Has(n, {"goblin", "enemy", "green", "yellow", "orange"})) return Kind::Goblin;
  if (Has(n, {"plane", "zorvik", "player", "panda"})) return Kind::Plane;
  if (Has(n, {"terrain", "tile", "ground", "teren", "water", "grass"})) return Kind::Terrain;
  if (Has(n, {"cloud"})) return Kind::Cloud;
  if (Has(n, {"screen", "background"})) return Kind::Panel;
  if (Has(n, {"particle", "dot", "spark", "glow", "blast", "explosion"})) return Kind::Dot;
  return Kind::Generic;
}

PlaceholderArt::Picture PlaceholderArt::Draw(std::string_view spriteName) {
  std::string n = Lower(spriteName);
  uint32_t h = Hash(spriteName);
  Kind kind = KindOf(spriteName);
  Picture p;
  if (PaintHazard(n, p.width, p.height, p.pixels)) return p;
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
    case Kind::Button: w = 128, hgt = 60; break;
    case Kind::Panel: w = hgt = 8; break;
    case Kind::Dot: w = hgt = 32; break;
    case Kind::Generic: break;
  }
  Canvas c(w, hgt);
  switch (kind) {
    case Kind::Plane: PaintPlane(c, h); break;
    case Kind::Goblin: PaintGoblin(c, n, h); break;
    case Kind::Boss: PaintBoss(c, n, h); break;
    case Kind::Bullet: PaintBullet(c, n); break;
    case Kind::Gun: PaintGun(c, n); break;
    case Kind::Ring: PaintRing(c); break;
    case Kind::Star: PaintStar(c); break;
    case Kind::PowerUp: PaintPowerUp(c, n, h); break;
    case Kind::Terrain: PaintTerrain(c, n, h); break;
    case Kind::Cloud: PaintCloud(c); break;
    case Kind::Button: PaintButton(c, h); break;
    case Kind::Panel: c.Fill([](float, float) { return -1.0f; }, kWhite); break;
    case Kind::Dot:
      c.Fill([](float x, float y) { return Circle(x, y, 0, 0, 0.9f); }, kWhite, 0.45f);
      c.Fill([](float x, float y) { return Circle(x, y, 0, 0, 0.5f); }, kWhite);
      break;
    case Kind::Generic:
      if (Has(n, {"arrow"})) PaintArrow(c);
      else PaintGeneric(c, h);
      break;
  }
  p.width = w;
  p.height = hgt;
  p.pixels = c.Pixels();
  return p;
}
