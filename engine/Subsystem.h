#pragma once
// An engine service that takes part in the frame (physics, animation, visibility).
namespace engine {

class SceneObject;

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void FrameStart() {}               // before anything else of the frame (input dispatch)
  virtual void PhysicsStep(float /*dt*/) {}  // one fixed step, then its trigger callbacks
  virtual void Animate() {}                  // animations and their events
  virtual void UpdateVisibility() {}         // became visible / invisible
  virtual void ObjectRemoved(SceneObject*) {}  // before the object's memory goes
  virtual void Clear() {}                    // the world was reset
};

}  // namespace engine
