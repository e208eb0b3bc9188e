#pragma once
// The base of everything drawn in the world (sprites, lines, particles). A renderer is switched off
// with SetEnabled(false). It knows whether it was inside the main camera's view at the last
// visibility phase; the Visibility subsystem tells its object's components when that changes.
#include <cstdint>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  int sortingOrder = 0;  // higher is drawn over lower
  Material material;

  void OnEnable() override;  // subclasses that override it call this one

  bool IsVisible() const { return visible_; }
  // The box in world x and y that holds what it draws; false when it draws nothing.
  virtual bool WorldBounds(Vector2& min, Vector2& max) const = 0;

 protected:
  Renderer() = default;
  Renderer(const Renderer&) = default;

  // The fields every renderer has, for the subclasses' Describe.
  template <class T>
  static void DescribeRenderer(ClassBuilder<T>& c) {
    c.template Field<int>("sortingOrder", &T::sortingOrder);
    c.template Field<Material>("material", &T::material);
  }
  // Helper for subclasses: grows a box to hold a point.
  static void Grow(Vector2& min, Vector2& max, Vector2 p);

 private:
  friend class Visibility;
  // Visibility's bookkeeping; a copy of a renderer starts untracked.
  struct Tracking {
    int index = -1;           // in Visibility's list, -1 when not in it
    uint64_t sinceFrame = 0;  // Time::frameCount when it was put in the list
    Tracking() = default;
    Tracking(const Tracking&) {}
    Tracking& operator=(const Tracking&) { return *this; }
  };
  Tracking tracking_;
  bool visible_ = false;
};

}  // namespace engine
