#pragma once
// Draws the loaded scene through an SDL renderer into a view rectangle (the game's screen, kept at
// its aspect with bars around it).
//
// - Cameras draw in order of depth; one that clears fills its rectangle with its background colour.
// - Each active, enabled sprite, line, particle system, image and text label is drawn by the camera
//   Camera::DrawnBy gives it: the interface (under "GUICamera") by the interface camera, the rest by
//   the main camera. Without any camera a default view (10 units high, centred on the origin) is used.
// - Within a camera: by sorting order (images and labels count as 0), then farther from the camera
//   first, then in scene order (later objects over earlier ones).
// - Colours tint and fade; canvas groups fade what is below them; shaders named "...Additive" add.
// - A sprite's main texture offset ("_MainTex") shifts its picture, wrapping round.
// - Images and labels inside a scroll view are clipped to its viewport.
// A steady-state frame allocates nothing: the lists are kept between frames.
#include <SDL.h>

#include <utility>
#include <vector>

#include "app/AppConfig.h"
#include "app/SpriteTextures.h"
#include "app/TextTextures.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class Component;
class SceneObject;
class SpriteRenderer;
class LineRenderer;
class ParticleSystem;
class Image;
class Text;
}  // namespace engine

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, const AppConfig& config);

  // The largest rectangle of the aspect that fits the output, centred.
  static SDL_Rect FitView(int outputWidth, int outputHeight, int aspectWidth, int aspectHeight);

  void Draw(const SDL_Rect& view);
  int DrawnLastFrame() const { return drawn_; }
  // The labels drawn last frame, each with the box its letters covered (output pixels), for layout
  // checks. Faded-out labels (alpha near 0) are left out; those under a solid panel are marked.
  struct DrawnLabel {
    const engine::Text* text;
    SDL_FRect box;
    bool hidden = false;  // a solid panel drawn later covers it
  };
  const std::vector<DrawnLabel>& LabelsDrawnLastFrame() const { return labels_; }

 private:
  enum class Kind { Sprite, Line, Particles, Image, Text };
  struct Item {
    Kind kind;
    engine::Component* component;
    int view;  // index into views_
    int order;
    float depth;
    int sequence;
  };
  // Where a camera puts the world: its rectangle in output pixels and the scale.
  struct View {
    engine::Camera* camera = nullptr;  // null: the default view
    SDL_Rect rect{};
    int depth = 0;
    bool clear = true;
    engine::Color background{0.16f, 0.2f, 0.28f, 1};
    engine::Vector3 position{0, 0, -10};
    engine::Quaternion inverseRotation;
    float halfWidth = 5 * 9.0f / 16.0f, halfHeight = 5;
    float PixelsPerUnit() const { return rect.h / (2 * halfHeight); }
  };
  // A rectangle in an object's own space, drawn as two triangles.
  struct Quad {
    engine::Vector2 min, max;        // in the object's own units
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // texture corners at min (bottom-left) and max
  };

  void Collect(engine::SceneObject& o);
  int ViewFor(engine::Camera* camera);  // index into views_, made on first use; null: the default view
  // x, y in output pixels; z the distance in front of the camera.
  engine::Vector3 ToPixels(const View& v, engine::Vector3 world) const;
  void MakeQuad(const View& v, const engine::SceneObject& o, const Quad& q, SDL_Color c, SDL_Vertex quad[4]) const;
  // The quad's pixel rectangle when it is upright and not mirrored (drawn as a plain copy).
  static bool UprightRect(const SDL_Vertex quad[4], const Quad& q, SDL_FRect& dst);
  // The sprite's whole rectangle and texture corners, without its texture offset.
  static Quad SpriteQuad(const engine::SpriteRenderer& s);
  // The pixel rectangle of an item that is an opaque, upright picture.
  bool OpaqueRect(const View& v, const Item& item, SDL_FRect& dst);
  // The first of items [begin, end) that can show when opaque pictures among them hide the rest of
  // the clip rectangle's earlier drawing; kNotCovered when they do not cover it.
  static constexpr size_t kNotCovered = ~size_t(0);
  size_t FirstUncovered(const View& v, size_t begin, size_t end, const SDL_Rect& clip);
  // picture null: a plain rectangle of the colour.
  void DrawQuad(const View& v, const engine::SceneObject& o, const Quad& q, const SpriteTextures::Entry* picture,
                engine::Color color, bool additive);

  void DrawSprite(const View& v, const engine::SpriteRenderer& s);
  void DrawLine(const View& v, const engine::LineRenderer& l);
  void DrawParticles(const View& v, const engine::ParticleSystem& p);
  void DrawImage(const View& v, const engine::Image& image);
  void DrawText(const View& v, const engine::Text& text);
  // The pixel rectangle of an interface object (RectTransform, or 1 x 1 around its position).
  SDL_FRect RectOf(const View& v, const engine::SceneObject& o) const;
  // Clips to the camera's rectangle and the viewport of the scroll view o is in, if any.
  void ClipToScrollView(const View& v, SDL_Rect clip, const engine::SceneObject& o);

  SDL_Renderer* renderer_;
  const AppConfig& config_;
  SpriteTextures sprites_;
  TextTextures texts_;
  SDL_Rect screen_{};
  std::vector<Item> items_;
  std::vector<View> views_;
  std::vector<int> viewOrder_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<std::pair<int, int>> spans_;
  std::vector<DrawnLabel> labels_;  // FirstUncovered's rows, top and bottom
  bool software_ = false;  // SDL's software renderer
  int drawn_ = 0;
};
