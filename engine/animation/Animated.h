#pragma once
// What the animation step drives: a component that moves its clips on by the frame's time.
namespace engine {

class Animated {
 public:
  // Called once per frame while the component is enabled on an active object.
  virtual void Advance(float scaledSeconds, float unscaledSeconds) = 0;

 protected:
  Animated() = default;
  Animated(const Animated&) {}  // a copy is not in the animation step until it is enabled
  Animated& operator=(const Animated&) { return *this; }
  ~Animated() = default;
  bool Listed() const { return animSlot_ >= 0; }  // in the animation step (destructors check this)

 private:
  friend class AnimationSystem;
  int animSlot_ = -1;  // index in the animation step's list, -1 when not in it
};

}  // namespace engine
