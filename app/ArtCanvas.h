#pragma once
// The drawing vocabulary every generated picture shares: colours, shapes as signed distances in the
// picture's [-1, 1] square (negative inside), and a canvas painted layer by layer.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Rgb {
  float r, g, b;
};

inline uint32_t Hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

inline std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower((unsigned char)c));
  return out;
}

inline bool Has(const std::string& lower, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (lower.find(w) != std::string::npos) return true;
  return false;
}

inline Rgb FromHue(float h, float s, float v) {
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

inline Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Signed distances in the picture's [-1, 1] square: negative inside.
inline float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
inline float Box(float x, float y, float cx, float cy, float hw, float hh, float round = 0) {
  float dx = std::fabs(x - cx) - hw + round, dy = std::fabs(y - cy) - hh + round;
  return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - round;
}
inline float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry);
}
inline float Triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
  auto edge = [&](float px, float py, float qx, float qy) {
    float ex = qx - px, ey = qy - py, len = std::hypot(ex, ey);
    return ((x - px) * ey - (y - py) * ex) / len;
  };
  float d1 = edge(ax, ay, bx, by), d2 = edge(bx, by, cx, cy), d3 = edge(cx, cy, ax, ay);
  float sign = ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) > 0 ? 1.0f : -1.0f;
  return std::max({d1 * sign, d2 * sign, d3 * sign});
}
// A five-pointed star of outer radius r, point up; inner points at about half of it.
inline float Star(float x, float y, float r) {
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

inline const Rgb kDark{0.08f, 0.08f, 0.12f};
inline const Rgb kWhite{1, 1, 1};

// Small deterministic draws from the name, for where trees and rocks stand.
struct Scatter {
  uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return float(state >> 8) / float(1 << 24);
  }
  float In(float a, float b) { return a + (b - a) * Next(); }
};

}  // namespace art
