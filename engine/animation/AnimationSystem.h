#pragma once
// The frame's animation step: moves every enabled Animation and Animator on by the frame time
// (scaled, or real time for those that ask for it) and fires their events. It joins the world by
// itself the first time a component enables, so nothing needs setting up.
#include <cstddef>
#include <vector>

#include "engine/Subsystem.h"

namespace engine {

class Animated;

class AnimationSystem : public Subsystem {
 public:
  static AnimationSystem& Instance();

  void Add(Animated* a);     // from OnEnable; also adds this step to the world
  void Remove(Animated* a);  // from OnDisable and destructors; safe to call twice
  size_t Count() const { return count_; }

  void Animate() override;
  void Clear() override;

 private:
  AnimationSystem() = default;
  void Compact();

  std::vector<Animated*> items_;  // null where one left; compacted outside the step
  size_t count_ = 0;
  bool holes_ = false;
};

}  // namespace engine
