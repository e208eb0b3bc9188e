#pragma once
// One clip as played on one object: its time, speed and wrap mode, and the objects its tracks drive.
// Owned by an Animation or an Animator; a pointer to one stays valid while its component lives.
//
// Time rules (the Parts rely on them):
// - A play starts at the state's current time (0 unless set, or after a finished once-play) and is
//   shown at that time in the frame's animation step; time moves from the next frame on.
// - Events fire once when the time crosses them, in either direction; the starting time of a play or
//   of a time that was set counts as crossed. A long frame fires every event it crosses, each loop.
// - Once: at the end (the start, when playing backwards) the clip shows its last pose, stops and
//   rewinds to 0. Loop: wraps around. Clamp-forever: holds the last pose and keeps playing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

class Colorable;
class Component;
class SceneObject;

class AnimationState {
 public:
  AnimationState(std::string name, const AnimationClip& clip);

  const std::string& Name() const { return name_; }
  const AnimationClip& Clip() const { return *clip_; }
  float Length() const { return clip_->Length(); }
  bool IsPlaying() const { return playing_; }

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }  // 1 normal, 0 holds, negative plays backwards
  float Time() const { return time_; }            // seconds into the clip
  void SetTime(float seconds);                    // clamped to the clip; events at that time fire
  float NormalizedTime() const { return time_ / clip_->Length(); }
  void SetNormalizedTime(float t) { SetTime(t * clip_->Length()); }
  AnimationClip::WrapMode Wrap() const { return wrap_; }
  void SetWrap(AnimationClip::WrapMode w) { wrap_ = w; }

 private:
  friend class Animation;
  friend class Animator;
  enum class StepResult {
    Running,      // still playing (or nothing to do)
    Ended,        // reached the end this step: a once-play stopped, a clamp-forever play holds
    Interrupted,  // an event (or a flag track) stopped, restarted or moved this state, or switched its owner off
  };

  void Begin(SceneObject* root, bool showFirst);  // showFirst: no time passes in the first step
  void Halt();                                    // stop and rewind
  // Moves by dt seconds of frame time; leftover is the frame time beyond a once-play's end.
  StepResult Step(float dt, const Component& owner, bool holdAtEnd, float& leftover);

  void Bind(SceneObject* root);
  bool FireSpan(float from, float to, bool includeFrom, bool forward, const Component& owner, uint32_t serial);
  bool Fire(const AnimationClip::Event& e, const Component& owner, uint32_t serial);
  bool Apply(float t, uint32_t serial);

  struct Binding {
    Ref<SceneObject> object;
    Ref<Component> colorOwner;
    Colorable* color = nullptr;  // colorOwner as a Colorable, used only while colorOwner is alive
  };

  std::string name_;
  const AnimationClip* clip_;
  float time_ = 0;
  float speed_ = 1;
  AnimationClip::WrapMode wrap_;
  bool playing_ = false;
  bool includeStart_ = false;  // the next step fires events at its starting time
  bool holdFirst_ = false;     // the next step moves no time
  bool warned_ = false;        // missing track targets are logged once
  uint32_t serial_ = 0;        // bumped by every play, stop and time change
  std::vector<Binding> bindings_;
};

}  // namespace engine
