#pragma once
// A trigger outline on its object, on the object's collision layer. It follows the object's world
// position, turn and scale (however they change: by code, a parent, an animation) and is seen at its
// new place at the next physics step. While it is on (component enabled, object active) it touches
// other colliders as the layer table allows; the components of both objects are told "trigger
// entered" and "trigger left" after the step (see Physics2D). Switching it off, deactivating or
// destroying its object ends its contacts, and each is reported as left.
// Colliders on the same object never touch each other.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Math.h"
#include "engine/physics/ShapeSink.h"

namespace engine {

class Collider2D : public Component {
 public:
  Vector2 offset;  // the outline's centre in the object's own space (scaled and turned with it)

  void OnEnable() override;   // joins the physics
  void OnDisable() override;  // leaves it: its contacts end
  void OnDestroy() override;  // contacts that ended and are not yet reported are reported now

  bool InPhysics() const { return slot_ >= 0; }

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& o) : Component(o), offset(o.offset) {}  // a copy is not in the physics yet

  template <class T>
  static void DescribeCollider(ClassBuilder<T>& c) {
    c.template Field<Vector2>("offset", &T::offset);
  }

  // The outline in the object's own space, offset included.
  virtual void Outline(ShapeSink& out) const = 0;
  // True when a field that shapes the outline changed since the last call (which remembers them).
  virtual bool OutlineChanged() = 0;

 private:
  friend class Physics2D;
  bool ShapeChanged();

  int slot_ = -1;  // index in the physics while on
  Vector2 builtOffset_;
};

}  // namespace engine
