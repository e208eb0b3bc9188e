#pragma once
// Plays one state of its controller at a time and moves between states on triggers, bool parameters
// or a clip's end (see AnimatorController). Transitions are instant. Whenever the component is
// enabled it starts over: the default state, parameters at their starting values. In content:
//   {"type": "Animator", "controller": "Menus/Screen", "unscaledTime": true}
// Called by name: "Play" (a state), "SetTrigger", "ResetTrigger" (a parameter).
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/animation/Animated.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

class Animator : public Component, public Animated {
 public:
  const AnimatorController* controller = nullptr;
  bool unscaledTime = false;  // move by real time, through pause and slow time (menus)

  static void Describe(ClassBuilder<Animator>& c);

  Animator() = default;
  Animator(const Animator& o);
  ~Animator() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Enters the state from its start; a state that is playing and has not reached its end goes on.
  bool Play(std::string_view state);
  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  bool IsInState(std::string_view state) const;
  const std::string& CurrentStateName() const;  // "" when none
  AnimationState* CurrentState();               // its time and speed; null when none

  void Advance(float scaledSeconds, float unscaledSeconds) override;

 private:
  void PlayOp(std::string_view state) { Play(state); }
  void SetTriggerOp(std::string_view name) { SetTrigger(name); }
  void ResetTriggerOp(std::string_view name) { ResetTrigger(name); }
  void Build();
  int Parameter(std::string_view name, bool trigger) const;  // warns and returns -1 when absent
  void Enter(int state);
  void TakeTransition();

  std::vector<AnimationState> states_;  // one per controller state; never resized once built
  std::vector<char> values_;            // per parameter: a bool's value, or whether a trigger is set
  int current_ = -1;
  bool ended_ = false;  // the current state's clip reached its end
  bool built_ = false;
};

}  // namespace engine
