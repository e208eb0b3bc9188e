#pragma once
// Plays clips on its object by name, one at a time: a default clip, named clips, a queue, and per-clip
// speed, time and wrap mode (see AnimationState for the time rules). In content:
//   {"type": "Animation", "clip": "Boss/BossPlaneArrival", "clips": ["Boss/BossPlaneMovement1",
//    {"name": "Death", "clip": "Boss/PlaneDeath"}], "playAutomatically": true, "unscaledTime": false}
// Called by name: "Play" (a clip name, or none for the default), "PlayQueued" (a clip name), "Stop".
// Switching the component or its object off stops and rewinds the clip; switching it on again plays
// the default clip if playAutomatically. Speeds and wrap modes set on a clip's state are kept.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/animation/Animated.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/ClipRef.h"

namespace engine {

class Animation : public Component, public Animated {
 public:
  ClipRef clip;                   // the default clip: Play() and playAutomatically
  std::vector<ClipRef> clips;     // the clips played by name; the default one need not be listed
  bool playAutomatically = true;  // play the default clip whenever the component is enabled
  bool unscaledTime = false;      // move by real time, through pause and slow time (menus)

  static void Describe(ClassBuilder<Animation>& c);

  Animation() = default;
  Animation(const Animation& o);
  ~Animation() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Starts a clip from its current time, stopping any other and emptying the queue; a clip that is
  // already playing goes on undisturbed. False when there is no such clip or the object is inactive.
  bool Play();
  bool Play(std::string_view name);
  // Plays the clip once the one playing (and those queued before it) have ended; now if none plays.
  bool PlayQueued(std::string_view name);
  void Stop();  // stops and rewinds the playing clip, empties the queue
  void Stop(std::string_view name);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;

  // A clip's state (speed, time, wrap mode); null when there is no such clip. Valid while this lives.
  AnimationState* State(std::string_view name);
  AnimationState* DefaultState();
  float ClipLength() const;  // of the default clip; 0 without one
  float ClipLength(std::string_view name) const;

  // For components made in code: adds a clip, played by name (its file name unless given).
  void AddClip(const AnimationClip& c, std::string name = {}, bool asDefault = false);

  void Advance(float scaledSeconds, float unscaledSeconds) override;

 private:
  void PlayOp(std::string_view name);
  void PlayQueuedOp(std::string_view name);
  void Build();
  int Find(std::string_view name) const;
  const ClipRef* FindRef(std::string_view name) const;
  void Missing(std::string_view name) const;

  std::vector<std::unique_ptr<AnimationState>> states_;  // boxed: events may add clips mid-step
  std::vector<int> queue_;
  int current_ = -1;  // the playing state, -1 when none
  int default_ = -1;
  bool built_ = false;
};

}  // namespace engine
