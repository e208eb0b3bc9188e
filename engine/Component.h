#pragma once
// The base of every behaviour on a scene object. Override only the callbacks you need; overrides
// must be public so the engine can see which per-frame steps a class takes part in.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Arg.h"
#include "engine/Handle.h"
#include "engine/Task.h"

namespace engine {

class SceneObject;
class Collider2D;
struct ClassInfo;

class Component : public Tracked {
 public:
  virtual ~Component() = default;

  SceneObject* Object() const { return object_; }
  const ClassInfo& Class() const { return *class_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;
  bool Destroyed() const { return dead_; }

  // Lifecycle, called by the engine.
  virtual void OnCreate() {}  // the object was created active, or was first activated
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}  // once, before the first per-frame step
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnTriggerEnter(Collider2D&) {}
  virtual void OnTriggerExit(Collider2D&) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}
  virtual void OnDestroy() {}

  // Calls by name after a delay of scaled time. They still fire while the object is inactive
  // and are dropped when it is destroyed.
  void Invoke(std::string_view op, float delay);
  void InvokeRepeating(std::string_view op, float delay, float rate);
  void CancelInvoke(std::string_view op);
  void CancelInvoke();
  bool IsInvoking(std::string_view op) const;

  // Timed sequences. The named forms can be stopped by that name. Prefer StartSequence("Hit", Hit()):
  // the compiler checks the function; a registered operation started by name is false (and warns)
  // when there is none of that name, which must not go unnoticed.
  void StartSequence(Task task);
  void StartSequence(std::string_view name, Task task);
  [[nodiscard]] bool StartSequence(std::string_view op, Arg arg);
  [[nodiscard]] bool StartSequence(std::string_view op) { return StartSequence(op, Arg{}); }
  void StopSequence(std::string_view name);
  void StopAllSequences();
  bool IsRunningSequence(std::string_view name) const;

  // Runs a registered operation of this component by name; false when it has none.
  [[nodiscard]] bool Call(std::string_view op, const Arg& arg = {});

 protected:
  Component() = default;
  Component(const Component& o) : Tracked(o), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class SceneObject;
  friend class World;
  friend class ContentBuilder;
  SceneObject* object_ = nullptr;
  const ClassInfo* class_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;      // in the world (templates hold components that are not)
  bool onEnabled_ = false;  // OnEnable was called and OnDisable not yet
  bool dead_ = false;
  bool queuedStart_ = false;
  uint32_t lifeEpoch_ = 0;  // bumped on deactivation and destruction: ends the sequences started before
};

}  // namespace engine
