/*
 * Plays one controller state at a time and decides each frame whether to move to another. Between
 * OnEnable and OnDisable the AnimationSystem calls Advance, which takes at most one parameter
 * transition, steps the current state's clip, and then looks for a transition on the clip's end.
 * Setting a parameter only stores a value, which the next Advance reads. State and parameter
 * indices are the controller's own, so states_ and values_ must match its lists, and current_ is
 * -1 while nothing plays.
 */
#include "engine/animation/Animator.h"

#include "engine/ComponentTypes.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {

// The names given to Op can be called by a clip's events too, so a clip may change the state of
// the animator that plays it.
void Animator::Describe(ClassBuilder<Animator>& c) {
  c.Field("controller", &Animator::controller);
  c.Field("unscaledTime", &Animator::unscaledTime);
  c.Op("Play", &Animator::PlayOp);
  c.Op("SetTrigger", &Animator::SetTriggerOp);
  c.Op("ResetTrigger", &Animator::ResetTriggerOp);
}

// The content fields are copied; the play state starts afresh on the copy.
Animator::Animator(const Animator& o)
    : Component(o), Animated(o), controller(o.controller), unscaledTime(o.unscaledTime) {}

// The system holds a plain pointer, so an animator still listed has to leave before its memory
// goes.
Animator::~Animator() {
  if (Listed()) AnimationSystem::Instance().Remove(this);
}

// Does its work once, on the first call that finds a controller. Other methods call it first, so
// one assigned after creation is still picked up.
void Animator::Build() {
  if (built_ || !controller) return;
  built_ = true;
  states_.reserve(controller->States().size());
  for (const auto& s : controller->States()) states_.emplace_back(s.name, *s.clip.clip);
  values_.assign(controller->Parameters().size(), 0);
}

void Animator::OnCreate() { Build(); }

void Animator::OnEnable() {
  Build();
  AnimationSystem::Instance().Add(this);
  if (!built_) return;
  const auto& params = controller->Parameters();
  for (size_t i = 0; i < params.size(); ++i) values_[i] = params[i].value;
  Enter(controller->DefaultState());
}

// Halt makes a step in progress return Interrupted, and current_ at -1 stops Advance from going on
// with a state that was left.
void Animator::OnDisable() {
  if (current_ >= 0) states_[current_].Halt();
  current_ = -1;
  AnimationSystem::Instance().Remove(this);
}

// Halting first rewinds the old state, which also makes entering the current state again a
// restart. The index must be valid.
void Animator::Enter(int state) {
  if (current_ >= 0) states_[current_].Halt();
  current_ = state;
  ended_ = false;
  states_[state].Begin(Object(), true);
}

bool Animator::Play(std::string_view state) {
  Build();
  int i = controller ? controller->FindState(state) : -1;
  if (i < 0) {
    Log::Warning("the animator on " + (Object() ? Object()->Path() : std::string("?")) + " has no state \"" +
                 std::string(state) + "\"");
    return false;
  }
  // A disabled animator drops the request, as enabling it enters the default state anyway.
  if (!IsActiveAndEnabled()) return false;
  // A looping clip doesn't report an end, so playing its state again leaves it running.
  if (current_ == i && !ended_) return true;
  Enter(i);
  return true;
}

// The kind has to match as well: SetBool on a trigger's name warns and changes nothing.
int Animator::Parameter(std::string_view name, bool trigger) const {
  int i = controller ? controller->FindParameter(name) : -1;
  if (i < 0 || controller->Parameters()[i].trigger != trigger) {
    Log::Warning("the animator on " + (Object() ? Object()->Path() : std::string("?")) + " has no " +
                 (trigger ? "trigger \"" : "bool \"") + std::string(name) + "\"");
    return -1;
  }
  return i;
}

void Animator::SetTrigger(std::string_view name) {
  Build();
  if (int i = Parameter(name, true); i >= 0) values_[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  Build();
  if (int i = Parameter(name, true); i >= 0) values_[i] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  Build();
  if (int i = Parameter(name, false); i >= 0) values_[i] = value;
}

bool Animator::GetBool(std::string_view name) const {
  int i = Parameter(name, false);
  // Being const, this can't build; before that values_ is empty, and the answer is false.
  return i >= 0 && built_ && values_[i];
}

bool Animator::IsInState(std::string_view state) const {
  return current_ >= 0 && states_[current_].Name() == state;
}

const std::string& Animator::CurrentStateName() const {
  static const std::string none;
  return current_ >= 0 ? states_[current_].Name() : none;
}

AnimationState* Animator::CurrentState() { return current_ >= 0 ? &states_[current_] : nullptr; }

// The controller's order is the priority: the first match wins. A negative from matches whichever
// state is current, and transitions without a parameter are left to Advance.
void Animator::TakeTransition() {
  for (const auto& t : controller->Transitions()) {
    if (t.parameter < 0 || (t.from >= 0 && t.from != current_)) continue;
    if (controller->Parameters()[t.parameter].trigger) {
      if (!values_[t.parameter]) continue;
      // Cleared only when a transition uses it, so a trigger set in a state that has no use for it
      // waits for one that does. Unlike a bool, it may lead to the current state and restart it.
      values_[t.parameter] = 0;  // used up
      Enter(t.to);
      return;
    }
    // A bool holds: entering the state it leads to again every frame would freeze it at its start.
    if (bool(values_[t.parameter]) == t.value && t.to != current_) {
      Enter(t.to);
      return;
    }
  }
}

void Animator::Advance(float scaledSeconds, float unscaledSeconds) {
  if (current_ < 0) return;
  // Comes before the step, so a trigger set since the last frame acts before the old clip moves
  // on.
  TakeTransition();
  int index = current_;
  float leftover = 0;
  AnimationState::StepResult r =
      states_[index].Step(unscaledTime ? unscaledSeconds : scaledSeconds, *this, true, leftover);
  // An event in the step may have changed the state or disabled the animator; its choice stands.
  if (r != AnimationState::StepResult::Ended || current_ != index) return;
  ended_ = true;
  // The end is reported in one step only, so these transitions get their chance then. The new
  // state shows its first pose in the next step, after the old clip's last pose had its frame.
  for (const auto& t : controller->Transitions())
    if (t.parameter < 0 && t.from == index) {
      Enter(t.to);
      return;
    }
}

}  // namespace engine
