#include "engine/animation/AnimationSystem.h"

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animated.h"

namespace engine {

AnimationSystem& AnimationSystem::Instance() {
  static AnimationSystem system;
  return system;
}

void AnimationSystem::Add(Animated* a) {
  World::AddSubsystem(this);  // once; the world ignores a second add
  int slot = a->animSlot_;
  if (slot >= 0 && size_t(slot) < items_.size() && items_[slot] == a) return;
  a->animSlot_ = int(items_.size());
  items_.push_back(a);
  ++count_;
}

void AnimationSystem::Remove(Animated* a) {
  int slot = a->animSlot_;
  a->animSlot_ = -1;
  if (slot < 0 || size_t(slot) >= items_.size() || items_[slot] != a) return;
  items_[slot] = nullptr;
  holes_ = true;
  --count_;
}

void AnimationSystem::Compact() {
  size_t n = 0;
  for (Animated* a : items_)
    if (a) {
      a->animSlot_ = int(n);
      items_[n++] = a;
    }
  items_.resize(n);
  holes_ = false;
}

void AnimationSystem::Animate() {
  if (holes_) Compact();
  const float scaled = Time::deltaTime, unscaled = Time::unscaledDeltaTime;
  // Events may enable (appended, first moved next frame) or disable (left null) others.
  for (size_t i = 0, n = items_.size(); i < n; ++i)
    if (Animated* a = items_[i]) a->Advance(scaled, unscaled);
  if (holes_) Compact();
}

void AnimationSystem::Clear() {
  // The world is being emptied without disable callbacks: forget everyone.
  items_.clear();
  count_ = 0;
  holes_ = false;
}

}  // namespace engine
