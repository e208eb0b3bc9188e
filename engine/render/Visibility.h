#pragma once
// Tells components when their object's renderer comes into the main camera's view or leaves it
// (Component::OnBecameVisible / OnBecameInvisible), in the visibility phase of the frame.
//
// - A renderer counts as visible when it is enabled, its object is active and its WorldBounds
//   overlap the main camera's view in x and y (depth is ignored). No main camera: nothing is visible.
// - A renderer is first tested in the frame after it was switched on, so its object's Start has
//   run before it hears "became visible".
// - Switching a renderer or its object off makes it invisible; the message goes only to components
//   that are active and enabled, so a deactivated object hears nothing, but comes back invisible.
// - Each change is one call to every active, enabled component of the renderer's object.
#include <cstddef>
#include <vector>

#include "engine/Handle.h"
#include "engine/Subsystem.h"

namespace engine {

class Renderer;

class Visibility : public Subsystem {
 public:
  static Visibility& Instance();
  static void Install();  // adds the subsystem to the world once; RegisterEngineComponents does it
  static void Track(Renderer* r);  // from Renderer::OnEnable

  void UpdateVisibility() override;
  void Clear() override;

  size_t TrackedCount() const { return tracked_.size(); }

 private:
  void Untrack(size_t i);
  std::vector<Ref<Renderer>> tracked_;
};

}  // namespace engine
