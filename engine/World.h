#pragma once
// The loaded scenes and the frame. One world per app; every call is static, as game code expects.
//
// The frame, in this order (World::Step):
//   0. subsystems' frame start (taps on interface buttons)
//   1. Start for components that have not started yet
//   2. physics steps: zero or more fixed steps of scaled time, each FixedUpdate then the physics
//      subsystems (which report trigger callbacks after the step)
//   3. Update
//   4. timed sequences that are due
//   5. delayed calls that are due
//   6. animations and their events
//   7. LateUpdate
//   8. visibility changes
//   9. removals (destroyed objects, delayed destroys that are due), then a requested scene load
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Subsystem.h"
#include "engine/Task.h"

namespace engine {

class World {
 public:
  static constexpr int kMaxPhysicsStepsPerFrame = 8;

  static void Step(float frameSeconds);
  // Empties the world and resets the time and the subsystems (a fresh launch; see AppStatics).
  static void Reset();

  // A new, empty, active object in the world.
  static SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  // A copy of a stored template ("Bullets/BulletPool3") at a world position and rotation.
  // A missing or bad template is a content fault: ContentError, which ends the run loudly.
  static SceneObject* Instantiate(std::string_view templatePath, Vector3 position, Quaternion rotation,
                                  SceneObject* parent = nullptr);
  static SceneObject* Instantiate(std::string_view templatePath, SceneObject* parent = nullptr);
  // A copy of a live object and everything below it.
  static SceneObject* Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                  SceneObject* parent = nullptr);
  // Removal at the end of the frame (or the end of the frame in which delay has passed).
  static void Destroy(SceneObject* object, float delay = 0);
  static void Destroy(Component* component);
  // Runs the destroy callbacks and detaches now; the memory goes at the end of the frame.
  static void DestroyNow(SceneObject* object);
  // The object (moved to the root) survives scene loads.
  static void KeepOnLoad(SceneObject* object);

  // The first active object of that name, or at that path from a root ("MenuHolder/Menu").
  [[nodiscard]] static SceneObject* Find(std::string_view nameOrPath);
  template <class T> [[nodiscard]] static T* FindObjectOf() {
    for (SceneObject* r : Roots())
      if (r->ActiveInHierarchy())
        if (T* t = r->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T> static void FindObjectsOf(std::vector<T*>& out) {
    for (SceneObject* r : Roots())
      if (r->ActiveInHierarchy()) r->GetComponentsInChildren<T>(out);
  }
  static const std::vector<SceneObject*>& Roots();

  static void SendAppPause(bool paused);
  static void SendAppQuit();

  static void AddSubsystem(Subsystem* s);
  static void RemoveSubsystem(Subsystem* s);

  // Counts, for reports and tests.
  static size_t ObjectCount();
  static size_t PendingSequenceCount();
  static size_t PendingCallCount();

 private:
  friend class Component;
  friend class SceneObject;
  friend class Scenes;
  friend class Content;
  friend void detail::StartChildOf(Task::Handle h, Task&& task);
  static std::vector<SceneObject*>& MutableRoots();
  static void TakeIn(SceneObject* root, SceneObject* parent);
  static SceneObject* Place(SceneObject* copy, Vector3 position, Quaternion rotation, SceneObject* parent);
  static void Register(Component* c);
  static void Activate(SceneObject* o);
  static void EnableComponent(Component* c);
  static void Deactivate(SceneObject* o);
  static void RunStarts();
  static void RunSequences();
  static void RunDelayedCalls();
  static void RunDestroyCallbacks(SceneObject* o);
  static void MarkLive(SceneObject* o);
  static void RegisterTree(SceneObject* o);
  static void KillObjectState(SceneObject* o);
  static void RemoveDestroyed();
  static void LoadSceneNow(int sceneIndex);

  // sequences and delayed calls
  static void AddSequence(Component* owner, std::string_view name, Task task,
                          Task::promise_type* parent = nullptr);
  static bool OwnerGone(const Component* owner, uint32_t epoch);
  static void StopSequences(const Component* owner, std::string_view name, bool all);
  static bool HasSequence(const Component* owner, std::string_view name);
  static void AddCall(Component* target, std::string_view op, float delay, float rate);
  static void CancelCalls(const Component* target, std::string_view op, bool all);
  static bool HasCall(const Component* target, std::string_view op);
};

}  // namespace engine
