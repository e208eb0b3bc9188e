/*
 * Draws one frame of the world through SDL. Draw has Collect walk the object tree and turn each
 * component with something to show into an item tied to a view, which is a camera's rectangle and
 * transform; it then sorts items and views and paints view by view under a clip rectangle. Sprites
 * and images end in DrawQuad, which chooses between a fill, a copy and triangles, while lines and
 * particles are batched as triangles and text is copied from ready textures. Items, views, labels
 * and scratch vertices are members refilled as the frame goes, so the steps must keep their order.
 */
#include "app/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Content.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
const std::string kParticleSprite = "particle";

// Clamping first keeps bright colours from wrapping round, and the added half rounds: 0.5 gives
// 128.
Uint8 Byte(float v) { return Uint8(Clamp01(v) * 255 + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
bool Additive(const Material& m) {
  return m.shader.size() >= 8 && std::string_view(m.shader).substr(m.shader.size() - 8) == "Additive";
}
bool Usable(const Component* c) { return c && !c->Destroyed() && c->Enabled(); }
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const AppConfig& config)
    : renderer_(renderer),
      config_(config),
      sprites_(renderer, Content::Root() + "/sprites"),
      texts_(renderer, config.FindFont()) {
  SDL_RendererInfo info;
  // A failed query counts as not software, which only turns off the search for covering pictures
  // in FirstUncovered.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Gives the largest centred rectangle of the wanted shape. For a 1920x1080 output and a 9:16 shape
// the full width would need a height of 3413, so the height becomes 1080, the width 607 and the
// left edge 656. The products are taken in 64 bits so they cannot overflow, and the size never
// drops below one pixel.
SDL_Rect SceneRenderer::FitView(int outputWidth, int outputHeight, int aspectWidth, int aspectHeight) {
  int w = outputWidth, h = int((long long)outputWidth * aspectHeight / aspectWidth);
  if (h > outputHeight) {
    h = outputHeight;
    w = int((long long)outputHeight * aspectWidth / aspectHeight);
  }
  return {(outputWidth - w) / 2, (outputHeight - h) / 2, std::max(w, 1), std::max(h, 1)};
}

// Finds the camera's view for this frame or adds one, copying the camera's values so that all its
// items share them. A null camera gets a view over the whole screen. Callers keep the index and
// not a reference, because adding a view may move the others in memory.
int SceneRenderer::ViewFor(Camera* c) {
  for (size_t i = 0; i < views_.size(); ++i)
    if (views_[i].camera == c) return int(i);
  View v;
  v.camera = c;
  v.rect = screen_;
  if (c) {
    const SceneObject* co = c->Object();
    v.position = co->Position();
    v.inverseRotation = co->Rotation().Inverse();
    v.halfWidth = c->HalfWidth();
    v.halfHeight = c->HalfHeight();
    v.depth = c->depth;
    v.clear = c->clearScreen;
    v.background = c->backgroundColor;
    // The camera's rectangle, as fractions of the screen from the bottom-left.
    float x0 = screen_.x + c->viewportPosition.x * screen_.w;
    // Viewport y counts up and pixels count down, so this is the bottom edge. On a screen 1000
    // high starting at 0, position 0.25 and size 0.5 give a bottom of 750 and a top of 250.
    float y1 = screen_.y + (1 - c->viewportPosition.y) * screen_.h;
    v.rect = {int(std::lround(x0)), int(std::lround(y1 - c->viewportSize.y * screen_.h)),
              int(std::lround(c->viewportSize.x * screen_.w)), int(std::lround(c->viewportSize.y * screen_.h))};
  }
  // ToPixels divides by these sizes, so a camera of zero size must not reach it as zero.
  if (v.halfHeight <= 0) v.halfHeight = 1e-6f;
  if (v.halfWidth <= 0) v.halfWidth = 1e-6f;
  views_.push_back(v);
  return int(views_.size() - 1);
}

// Returns pixels in x and y and keeps the view-space depth in z, which Collect uses for sorting.
// With a half width of 5, a point 2.5 to the right of the camera lands at 0.75 of the rectangle's
// width.
Vector3 SceneRenderer::ToPixels(const View& v, Vector3 world) const {
  Vector3 local = v.inverseRotation * (world - v.position);
  float vx = local.x / (2 * v.halfWidth) + 0.5f, vy = local.y / (2 * v.halfHeight) + 0.5f;
  return {v.rect.x + vx * v.rect.w, v.rect.y + (1 - vy) * v.rect.h, local.z};
}

// Adds an object's items before those of its children, so among items equal in all else the child
// is drawn over its parent. An inactive or destroyed object ends the walk for its whole branch.
void SceneRenderer::Collect(SceneObject& o) {
  if (!o.ActiveInHierarchy() || o.Destroyed()) return;
  for (Component* c : o.Components()) {
    if (!Usable(c)) continue;
    Kind kind;
    int order = 0;
    if (auto* s = dynamic_cast<SpriteRenderer*>(c)) {
      if (s->sprite.empty()) continue;
      kind = Kind::Sprite, order = s->sortingOrder;
    } else if (auto* l = dynamic_cast<LineRenderer*>(c)) {
      if (l->positions.size() < 2) continue;
      kind = Kind::Line, order = l->sortingOrder;
    } else if (auto* p = dynamic_cast<ParticleSystem*>(c)) {
      if (p->ParticleCount() == 0) continue;
      kind = Kind::Particles, order = p->sortingOrder;
    } else if (dynamic_cast<Image*>(c)) {
      kind = Kind::Image;
    } else if (auto* t = dynamic_cast<Text*>(c)) {
      if (t->text.empty()) continue;
      kind = Kind::Text;
    } else if (auto* cam = dynamic_cast<Camera*>(c)) {
      ViewFor(cam);  // a camera that draws nothing still clears its rectangle
      continue;
    } else {
      continue;
    }
    int view = ViewFor(Camera::DrawnBy(o));
    float depth = ToPixels(views_[size_t(view)], o.Position()).z;
    // The running number records the order of the walk and settles ties in the sort.
    items_.push_back({kind, c, view, order, depth, int(items_.size())});
  }
  for (SceneObject* child : o.Children()) Collect(*child);
}

void SceneRenderer::Draw(const SDL_Rect& view) {
  screen_ = view;
  items_.clear();
  views_.clear();
  drawn_ = 0;
  labels_.clear();
  for (SceneObject* root : World::Roots()) Collect(*root);
  // The code below takes the first view without asking, so an empty world still needs one.
  if (views_.empty()) ViewFor(nullptr);

  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);

  // Views of equal depth fall back to their index, so two different views never tie. That keeps
  // the items of a view together after the sort, which the drawing loop relies on.
  auto viewBefore = [this](int a, int b) {
    const View &va = views_[size_t(a)], &vb = views_[size_t(b)];
    return va.depth != vb.depth ? va.depth < vb.depth : a < b;
  };
  // Within a view the lower sorting order goes first, then the farther item, then the one met
  // first. Images and texts have order 0. Since std::sort is not stable, the last test is what
  // stops equal items from swapping places between frames.
  std::sort(items_.begin(), items_.end(), [&](const Item& a, const Item& b) {
    if (a.view != b.view) return viewBefore(a.view, b.view);
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
  });
  viewOrder_.clear();
  for (int i = 0; i < int(views_.size()); ++i) viewOrder_.push_back(i);
  std::sort(viewOrder_.begin(), viewOrder_.end(), viewBefore);

  // The bars: not needed where the first camera clears the whole output anyway (every pixel
  // filled twice costs the software renderer a full-screen pass).
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const View& first = views_[size_t(viewOrder_.front())];
  SDL_Rect whole{0, 0, outW, outH}, firstClip;
  const bool covered = first.clear && SDL_IntersectRect(&first.rect, &screen_, &firstClip) &&
                       SDL_RectEquals(&firstClip, &whole);
  if (!covered) {
    const Color& bar = config_.barColor;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(bar.r), Byte(bar.g), Byte(bar.b), 255);
    SDL_RenderClear(renderer_);
  }

  // One cursor serves all views, because the items were sorted with the same view order as this
  // loop.
  size_t next = 0;
  for (int vi : viewOrder_) {
    const View& v = views_[size_t(vi)];
    SDL_Rect clip;
    if (!SDL_IntersectRect(&v.rect, &screen_, &clip)) clip = {0, 0, 0, 0};
    // Opaque pictures over the whole rectangle (the terrain) hide the clear and all before them.
    size_t end = next;
    while (end < items_.size() && items_[end].view == vi) ++end;
    // Gives the first item that still has to be drawn. When a cover is found, the items before it
    // and the view's clear are both skipped.
    size_t shown = FirstUncovered(v, next, end, clip);
    if (shown != kNotCovered) {
      // Skipped items still count as drawn, so the number does not depend on whether a cover was
      // found.
      drawn_ += int(shown - next);
      next = shown;
    } else if (v.clear) {
      SDL_RenderSetClipRect(renderer_, &clip);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, Byte(v.background.r), Byte(v.background.g), Byte(v.background.b), 255);
      SDL_RenderFillRect(renderer_, &clip);
    }
    for (; next < end; ++next) {
      const Item& item = items_[next];
      // Set again for each item, since an image or text before it may have narrowed the clip to
      // its scroll view.
      SDL_RenderSetClipRect(renderer_, &clip);
      switch (item.kind) {
        case Kind::Sprite: DrawSprite(v, *static_cast<SpriteRenderer*>(item.component)); break;
        case Kind::Line: DrawLine(v, *static_cast<LineRenderer*>(item.component)); break;
        case Kind::Particles: DrawParticles(v, *static_cast<ParticleSystem*>(item.component)); break;
        case Kind::Image:
          ClipToScrollView(v, clip, *item.component->Object());
          DrawImage(v, *static_cast<Image*>(item.component));
          break;
        case Kind::Text:
          ClipToScrollView(v, clip, *item.component->Object());
          DrawText(v, *static_cast<Text*>(item.component));
          break;
      }
      ++drawn_;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.Sweep();
  sprites_.Sweep();
}

// Corners run bottom left, bottom right, top right, top left as seen in the object's own space.
// UprightRect and the triangle indices in DrawQuad depend on that order. Each corner is scaled,
// rotated and moved into the world before it is turned into pixels.
void SceneRenderer::MakeQuad(const View& v, const SceneObject& o, const Quad& q, SDL_Color c, SDL_Vertex quad[4]) const {
  const Vector3 p = o.Position(), s = o.LossyScale();
  const Quaternion r = o.Rotation();
  auto corner = [&](float x, float y, float u, float tv) {
    Vector3 px = ToPixels(v, p + r * Vector3{x * s.x, y * s.y, 0});
    return SDL_Vertex{{px.x, px.y}, c, {u, tv}};
  };
  // Texture v runs down the picture, world y up: the bottom edge takes v1.
  quad[0] = corner(q.min.x, q.min.y, q.u0, q.v1);
  quad[1] = corner(q.max.x, q.min.y, q.u1, q.v1);
  quad[2] = corner(q.max.x, q.max.y, q.u1, q.v0);
  quad[3] = corner(q.min.x, q.max.y, q.u0, q.v0);
}

bool SceneRenderer::UprightRect(const SDL_Vertex quad[4], const Quad& q, SDL_FRect& dst) {
  // Upright and not mirrored (nearly everything): a plain copy, which every renderer does fastest.
  const SDL_FPoint &bl = quad[0].position, &br = quad[1].position, &tr = quad[2].position;
  const float eps = 0.01f;
  // Three corners are enough, as the fourth follows from them. A negative scale or a turned object
  // fails the position tests, and a flipped picture fails the texture tests because a plain copy
  // cannot mirror.
  if (!(std::fabs(bl.y - br.y) < eps && std::fabs(br.x - tr.x) < eps && bl.x < br.x && tr.y < br.y &&
        q.u0 <= q.u1 && q.v0 <= q.v1))
    return false;
  dst = {bl.x, tr.y, br.x - bl.x, br.y - tr.y};
  return true;
}

SceneRenderer::Quad SceneRenderer::SpriteQuad(const SpriteRenderer& s) {
  // The flips swap texture coordinates and leave the corners alone, so the sprite stays where it
  // is.
  Quad q{{-s.size.x * 0.5f, -s.size.y * 0.5f}, {s.size.x * 0.5f, s.size.y * 0.5f}};
  if (s.flipX) std::swap(q.u0, q.u1);
  if (s.flipY) std::swap(q.v0, q.v1);
  return q;
}

// Accepts only a sprite that DrawQuad would paint as one unblended copy: opaque picture, full
// alpha, not additive, upright. Anything else could let something behind it show.
bool SceneRenderer::OpaqueRect(const View& v, const Item& item, SDL_FRect& dst) {
  if (item.kind != Kind::Sprite) return false;
  const auto& s = *static_cast<const SpriteRenderer*>(item.component);
  const SpriteTextures::Entry& e = sprites_.Get(s.sprite, s.style);
  SDL_Color c = ToSdl(s.color);
  if (!e.texture || !e.opaque || c.a != 255 || Additive(s.material)) return false;
  // A shifted picture is drawn in pieces whose whole-pixel edges may leave a seam: not a cover.
  const Vector2 offset = s.material.MainTextureOffset();
  // A whole-number offset wraps round to the unshifted picture, so 2.0 passes and 0.25 does not.
  if (offset.x != std::floor(offset.x) || offset.y != std::floor(offset.y)) return false;
  Quad q = SpriteQuad(s);
  SDL_Vertex quad[4];
  MakeQuad(v, *s.Object(), q, c, quad);
  return UprightRect(quad, q, dst);
}

size_t SceneRenderer::FirstUncovered(const View& v, size_t begin, size_t end, const SDL_Rect& clip) {
  // Only where it pays and the pixels are known: the software renderer truncates a copy's float
  // rectangle to whole pixels (position and size), and that rectangle is what must cover.
  if (!software_ || SDL_RectEmpty(&clip)) return kNotCovered;
  // Opaque pictures as wide as the rectangle (terrain pieces), latest first, until together they
  // cover it from top to bottom: nothing drawn before the last one added can show.
  const int bottom = clip.y + clip.h;
  spans_.clear();
  // Counts down from end - 1 to begin; comparing before the decrement keeps the unsigned index
  // from running below zero.
  for (size_t i = end; i-- > begin;) {
    SDL_FRect f;
    if (!OpaqueRect(v, items_[i], f)) continue;
    const int x = int(f.x), y = int(f.y), w = int(f.w), h = int(f.h);
    // A piece must span the full width of the clip and touch its height, since only vertical gaps
    // are tracked from here on.
    if (x > clip.x || x + w < clip.x + clip.w || y >= bottom || y + h <= clip.y) continue;
    spans_.push_back({y, y + h});
    int reached = clip.y;
    // The spans are in no order, so the passes repeat until one adds nothing. For a clip from 0 to
    // 100 with spans 60-100 and 0-60, the first pass reaches 60 and the second 100.
    for (bool grew = true; grew && reached < bottom;) {
      grew = false;
      for (const auto& [y0, y1] : spans_)
        if (y0 <= reached && y1 > reached) reached = y1, grew = true;
    }
    // This is the earliest picture the cover needs, so drawing has to start with it and not after
    // it.
    if (reached >= bottom) return i;
  }
  return kNotCovered;
}

// Draws one textured or plain quad. No picture, or an entry without a texture, means a shape
// filled with the colour. An upright quad becomes a fill or a copy and any other one becomes two
// triangles.
void SceneRenderer::DrawQuad(const View& v, const SceneObject& o, const Quad& q, const SpriteTextures::Entry* picture,
                             Color color, bool additive) {
  SDL_Texture* texture = picture ? picture->texture : nullptr;
  // Kept because a scaled copy may take the place of texture below, and the blend mode of both is
  // changed.
  SDL_Texture* const original = texture;
  const bool opaque = picture && picture->opaque;
  SDL_Color c = ToSdl(color);
  // Fully transparent (a faded overlay, a hidden circle): blending it is a full-size no-op.
  if (c.a == 0 || (additive && c.r == 0 && c.g == 0 && c.b == 0)) return;
  SDL_Vertex quad[4];
  MakeQuad(v, o, q, c, quad);
  // Blending costs the software renderer dearly; an opaque picture drawn opaque needs none.
  const bool solid = !additive && c.a == 255 && (opaque || !texture);
  SDL_BlendMode mode = additive ? SDL_BLENDMODE_ADD : solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (texture) SDL_SetTextureBlendMode(texture, mode);
  else SDL_SetRenderDrawBlendMode(renderer_, mode);

  SDL_FRect dst;
  if (UprightRect(quad, q, dst)) {
    if (!texture) {
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    SDL_Rect clip{0, 0, 0, 0};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    else SDL_GetRendererOutputSize(renderer_, &clip.w, &clip.h);
    const SDL_FRect seen{float(clip.x), float(clip.y), float(clip.w), float(clip.h)};
    SDL_FRect both;
    // Leaving here also means that no scaled copy is asked for when nothing of the picture can be
    // seen.
    if (!SDL_IntersectFRect(&dst, &seen, &both)) return;  // off screen
    // A whole picture scaled: a copy made at the drawn size is copied 1:1, SDL's fast path.
    if (picture && q.u0 == 0 && q.v0 == 0 && q.u1 == 1 && q.v1 == 1) {
      // Without such a copy the full picture is scaled while drawing. With one, the target size is
      // cut to whole pixels to match it, as any fraction left would force scaling again.
      if (SDL_Texture* exact = sprites_.AtSize(*picture, int(dst.w), int(dst.h))) {
        texture = exact;
        dst.w = float(int(dst.w)), dst.h = float(int(dst.h));
        SDL_SetTextureBlendMode(texture, mode);
      }
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Texture fractions become texels: on a texture 64 wide, 0.25 to 0.75 gives a start of 16 and
    // a width of 32. A very thin slice still takes at least one texel.
    SDL_Rect src{int(std::lround(q.u0 * tw)), int(std::lround(q.v0 * th)), 0, 0};
    src.w = std::max(1, int(std::lround(q.u1 * tw)) - src.x);
    src.h = std::max(1, int(std::lround(q.v1 * th)) - src.y);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
  } else {
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // Here the tint travels in the vertex colours from MakeQuad, so the texture's own tint is set
    // back to white.
    if (texture) SDL_SetTextureColorMod(texture, 255, 255, 255), SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, quad, 4, kIndices, 6);
  }
  if (texture && mode != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (original != texture && mode != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(original, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::DrawSprite(const View& v, const SpriteRenderer& s) {
  const SpriteTextures::Entry& e = sprites_.Get(s.sprite, s.style);
  // The main texture offset (scrolling water, the warp zone) wraps the picture round: the rectangle is
  // drawn as up to four pieces, each showing its part of the shifted picture. Offsets count up the
  // picture (y) and to the right (x); the texture's own v runs down it.
  const Vector2 offset = s.material.MainTextureOffset();
  // Taking away the floor leaves a fraction from 0 up to 1 for negative offsets as well: -0.25
  // becomes 0.75.
  const float ou = offset.x - std::floor(offset.x), ov = offset.y - std::floor(offset.y);
  // The cuts lie where the shifted picture wraps. With ou at 0.25 the first piece covers 0 to 0.75
  // of the width and shows u from 0.25 to 1, and the second covers the rest and shows u from 0 to
  // 0.25.
  const float xs[3] = {0, 1 - ou, 1}, ys[3] = {0, 1 - ov, 1};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      const float fx0 = xs[i], fx1 = xs[i + 1], fy0 = ys[j], fy1 = ys[j + 1];
      // Without an offset the second column and row have no size, so just one piece is drawn.
      if (fx1 - fx0 <= 1e-6f || fy1 - fy0 <= 1e-6f) continue;
      Quad q{{(fx0 - 0.5f) * s.size.x, (fy0 - 0.5f) * s.size.y}, {(fx1 - 0.5f) * s.size.x, (fy1 - 0.5f) * s.size.y}};
      const float du = i ? ou - 1 : ou, dv = j ? ov - 1 : ov;
      q.u0 = fx0 + du, q.u1 = fx1 + du;
      q.v1 = 1 - (fy0 + dv), q.v0 = 1 - (fy1 + dv);
      // An unshifted sprite gets u from 1 to 0 here, the same result as the swap in SpriteQuad.
      if (s.flipX) q.u0 = 1 - q.u0, q.u1 = 1 - q.u1;
      if (s.flipY) q.v0 = 1 - q.v0, q.v1 = 1 - q.v1;
      DrawQuad(v, *s.Object(), q, &e, s.color, Additive(s.material));
    }
}

// Each segment becomes its own four-cornered strip, and all strips go to SDL in one call.
// Neighbouring strips share no corners, so a sharp bend is not filled in.
void SceneRenderer::DrawLine(const View& v, const LineRenderer& l) {
  const SceneObject& o = *l.Object();
  const Vector3 p = o.Position(), s = o.LossyScale();
  const Quaternion r = o.Rotation();
  const size_t n = l.positions.size();
  const float ppu = v.PixelsPerUnit();
  vertices_.clear();
  auto at = [&](size_t i) {
    Vector3 w = l.useWorldSpace ? l.positions[i] : p + r * s.Scaled(l.positions[i]);
    return ToPixels(v, w);
  };
  Vector3 a = at(0);
  for (size_t i = 0; i + 1 < n; ++i) {
    Vector3 b = at(i + 1);
    // Width and colour follow the point's index and not the distance along the line: the middle
    // one of three points takes the halfway value wherever it lies.
    float t0 = float(i) / float(n - 1), t1 = float(i + 1) / float(n - 1);
    float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Two points on the same pixel have no direction, and dividing by their distance would spoil
    // the corners.
    if (len > 1e-4f) {
      float nx = -dy / len, ny = dx / len;
      float h0 = 0.5f * Lerp(l.startWidth, l.endWidth, t0) * ppu, h1 = 0.5f * Lerp(l.startWidth, l.endWidth, t1) * ppu;
      h0 = std::max(h0, 0.5f), h1 = std::max(h1, 0.5f);  // a hair-thin line still shows
      SDL_Color c0 = ToSdl(Color::Lerp(l.startColor, l.endColor, t0));
      SDL_Color c1 = ToSdl(Color::Lerp(l.startColor, l.endColor, t1));
      SDL_Vertex q[4] = {{{a.x + nx * h0, a.y + ny * h0}, c0, {0, 0}},
                         {{a.x - nx * h0, a.y - ny * h0}, c0, {0, 0}},
                         {{b.x - nx * h1, b.y - ny * h1}, c1, {0, 0}},
                         {{b.x + nx * h1, b.y + ny * h1}, c1, {0, 0}}};
      for (int k : {0, 1, 2, 0, 2, 3}) vertices_.push_back(q[k]);
    }
    a = b;
  }
  if (vertices_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, Additive(l.material) ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

// Draws the particles as squares that stay upright on the screen, batched into one call. The
// object's scale and rotation move local particles but do not change the size of the squares.
void SceneRenderer::DrawParticles(const View& v, const ParticleSystem& ps) {
  const SceneObject& o = *ps.Object();
  const Vector3 p = o.Position(), s = o.LossyScale();
  const Quaternion r = o.Rotation();
  const float ppu = v.PixelsPerUnit();
  const SpriteTextures::Entry& e = sprites_.Get(kParticleSprite);
  vertices_.clear();
  for (const ParticleSystem::Particle& part : ps.Particles()) {
    Vector3 w = ps.worldSpace ? part.position : p + r * s.Scaled(part.position);
    Vector3 c = ToPixels(v, w);
    // Half a pixel each way keeps a tiny or distant particle at least one pixel wide.
    float h = std::max(0.5f * part.size * ppu, 0.5f);
    Color pc = part.color;
    // A particle fades out over the last half of its life instead of blinking away.
    if (part.startLifetime > 0) pc.a *= std::clamp(2 * part.remainingLifetime / part.startLifetime, 0.0f, 1.0f);
    SDL_Color col = ToSdl(pc);
    SDL_Vertex q[4] = {{{c.x - h, c.y - h}, col, {0, 0}},
                       {{c.x + h, c.y - h}, col, {1, 0}},
                       {{c.x + h, c.y + h}, col, {1, 1}},
                       {{c.x - h, c.y + h}, col, {0, 1}}};
    for (int k : {0, 1, 2, 0, 2, 3}) vertices_.push_back(q[k]);
  }
  if (vertices_.empty()) return;
  bool additive = Additive(ps.material);
  // The particle picture is shared by all systems, additive or not, so the mode is set before each
  // batch.
  if (e.texture) SDL_SetTextureBlendMode(e.texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, e.texture, vertices_.data(), int(vertices_.size()), nullptr, 0);
  if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::DrawImage(const View& v, const Image& image) {
  const SceneObject& o = *image.Object();
  const RectTransform* rt = o.GetComponent<RectTransform>();
  // An image without a RectTransform is a unit square around its object.
  Quad q{{-0.5f, -0.5f}, {0.5f, 0.5f}};
  if (rt) q.min = rt->LocalMin(), q.max = rt->LocalMax();
  float fill = Clamp01(image.fillAmount);
  // The rectangle and the texture are cut by the same share, so the picture is uncovered and not
  // squeezed. Horizontal keeps the left part. Vertical keeps the lower part: a fill of 0.25 starts
  // at v0 = 0.75, because v runs down.
  if (image.fill == Image::Fill::Horizontal) {
    q.max.x = q.min.x + (q.max.x - q.min.x) * fill;
    q.u1 = fill;
  } else if (image.fill == Image::Fill::Vertical) {
    q.max.y = q.min.y + (q.max.y - q.min.y) * fill;
    q.v0 = 1 - fill;
  }
  if (image.fill != Image::Fill::None && fill <= 0) return;
  Color c = image.color;
  c.a *= CanvasGroup::AlphaOf(o);
  const SpriteTextures::Entry* e = image.sprite.empty() ? nullptr : &sprites_.Get(image.sprite, image.style);
  DrawQuad(v, o, q, e, c, false);
  // A solid panel hides the labels drawn before it (a dialog over a list).
  if (c.a >= 0.95f && (!e || e->opaque)) {
    SDL_FRect r = RectOf(v, o);
    // Only labels whose box lies wholly inside the panel are hidden; one that sticks out stays
    // listed as visible. Labels drawn later are not in the list yet and so are not touched.
    for (DrawnLabel& l : labels_)
      if (l.box.x >= r.x && l.box.y >= r.y && l.box.x + l.box.w <= r.x + r.w && l.box.y + l.box.h <= r.y + r.h)
        l.hidden = true;
  }
}

// Gives the upright pixel box round all four corners, so for a turned object it is larger than the
// object itself. The limits start inside out so that the first corner sets them all.
SDL_FRect SceneRenderer::RectOf(const View& v, const SceneObject& o) const {
  const RectTransform* rt = o.GetComponent<RectTransform>();
  Vector2 lo{-0.5f, -0.5f}, hi{0.5f, 0.5f};
  if (rt) lo = rt->LocalMin(), hi = rt->LocalMax();
  const Vector3 p = o.Position(), s = o.LossyScale();
  const Quaternion r = o.Rotation();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (float x : {lo.x, hi.x})
    for (float y : {lo.y, hi.y}) {
      Vector3 px = ToPixels(v, p + r * Vector3{x * s.x, y * s.y, 0});
      x0 = std::min(x0, px.x), x1 = std::max(x1, px.x), y0 = std::min(y0, px.y), y1 = std::max(y1, px.y);
    }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Places a ready-made text texture inside the object's box and notes where it landed. The text
// itself is never turned: a rotation only changes the box it is aligned in.
void SceneRenderer::DrawText(const View& v, const Text& text) {
  const SceneObject& o = *text.Object();
  const Vector3 scale = o.LossyScale();
  if (std::fabs(scale.x) < 1e-4f || std::fabs(scale.y) < 1e-4f) return;  // shrunk away (a closed screen)
  SDL_FRect box = RectOf(v, o);
  float px = text.fontSize * std::fabs(scale.y) * v.PixelsPerUnit();
  // The nine alignments count row by row, three to a row: 5 gives column 2 and row 1, which is
  // right and middle.
  int column = int(text.alignment) % 3, row = int(text.alignment) / 3;  // left/centre/right, upper/middle/lower
  auto align = column == 0 ? TextTextures::Align::Left
               : column == 1 ? TextTextures::Align::Center
                             : TextTextures::Align::Right;
  const TextTextures::Line* line =
      texts_.Get(&text, text.text, int(std::lround(px)), int(box.w > 1 ? box.w : 0), align, text.richText);
  if (!line) return;
  float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - line->width) * 0.5f : box.x + box.w - line->width;
  float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - line->height) * 0.5f : box.y + box.h - line->height;
  // Whole pixels keep the letters sharp, as a position between two pixels would blur or shift
  // them.
  SDL_FRect dst{std::round(x), std::round(y), float(line->width), float(line->height)};
  Color c = text.color;
  c.a *= CanvasGroup::AlphaOf(o);
  SDL_Color sc = ToSdl(c);
  SDL_SetTextureColorMod(line->texture, sc.r, sc.g, sc.b);
  SDL_SetTextureAlphaMod(line->texture, sc.a);
  SDL_RenderCopyF(renderer_, line->texture, nullptr, &dst);
  // An alpha of 12 out of 255 is about 5 percent; fainter text is drawn but not listed as a label.
  if (sc.a > 12) {  // what shows of it: a scroll view's viewport cuts it
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_FRect fclip{float(clip.x), float(clip.y), float(clip.w), float(clip.h)}, shown;
    if (SDL_RectEmpty(&clip)) labels_.push_back({&text, dst, false});
    else if (SDL_IntersectFRect(&dst, &fclip, &shown)) labels_.push_back({&text, shown, false});
  }
}

// Narrows the clip for an image or text to the nearest enabled scroll view above it. The search
// starts at the parent, so the scroll view's own image is not cut by it, and outer scroll views
// are not looked at. With none found, the view's own clip is set. The clip comes by value, which
// leaves the caller's copy whole for the next item.
void SceneRenderer::ClipToScrollView(const View& v, SDL_Rect clip, const SceneObject& o) {
  for (const SceneObject* a = o.Parent(); a; a = a->Parent()) {
    const ScrollRect* sr = a->GetComponent<ScrollRect>();
    if (!Usable(sr)) continue;
    const RectTransform* port = sr->viewport.get();
    // A scroll view without a viewport cuts to its own rectangle.
    SDL_FRect r = RectOf(v, port ? *port->Object() : *a);
    SDL_Rect ri{int(std::floor(r.x)), int(std::floor(r.y)), int(std::ceil(r.w)), int(std::ceil(r.h))};
    SDL_Rect both;
    clip = SDL_IntersectRect(&clip, &ri, &both) ? both : SDL_Rect{0, 0, 0, 0};
    break;
  }
  SDL_RenderSetClipRect(renderer_, &clip);
}
