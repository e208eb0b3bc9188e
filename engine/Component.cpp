/*
 * Forwards delayed calls and timed sequences to World under this component and a name, and finds
 * operations called by name in the component's ClassInfo. Changing the enabled flag reaches the
 * callbacks only for a live component on an active object.
 */
#include "engine/Component.h"

#include "engine/ClassInfo.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!live_ || !object_->ActiveInHierarchy()) return;
  if (on) World::EnableComponent(this);
  else if (onEnabled_) {
    // Cleared before the callback, and tested above, so OnDisable answers only an OnEnable that
    // was really called.
    onEnabled_ = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !dead_ && object_ && object_->ActiveInHierarchy(); }

void Component::Invoke(std::string_view op, float delay) { World::AddCall(this, op, delay, -1); }
void Component::InvokeRepeating(std::string_view op, float delay, float rate) { World::AddCall(this, op, delay, rate); }
void Component::CancelInvoke(std::string_view op) { World::CancelCalls(this, op, false); }
// The true flag selects all calls of this component, so the name is left empty.
void Component::CancelInvoke() { World::CancelCalls(this, {}, true); }
bool Component::IsInvoking(std::string_view op) const { return World::HasCall(this, op); }

void Component::StartSequence(Task task) { World::AddSequence(this, {}, std::move(task)); }
void Component::StartSequence(std::string_view name, Task task) { World::AddSequence(this, name, std::move(task)); }

bool Component::StartSequence(std::string_view op, Arg arg) {
  const OpInfo* info = class_ ? class_->FindOp(op) : nullptr;
  // A plain operation is refused here too, whereas Call accepts both kinds.
  if (!info || !info->sequence) {
    Log::Warning(std::string(class_ ? class_->name : "component") + " has no timed sequence " + std::string(op));
    return false;
  }
  bool ok = false;
  Task t = info->sequence(*this, arg, ok);
  if (!ok) return false;
  // The registered name lives with the ClassInfo, while op may view a shorter-lived string.
  World::AddSequence(this, info->name, std::move(t));
  return true;
}

void Component::StopSequence(std::string_view name) { World::StopSequences(this, name, false); }
void Component::StopAllSequences() { World::StopSequences(this, {}, true); }
bool Component::IsRunningSequence(std::string_view name) const { return World::HasSequence(this, name); }

bool Component::Call(std::string_view op, const Arg& arg) {
  const OpInfo* info = class_ ? class_->FindOp(op) : nullptr;
  if (!info) return false;
  if (info->call) return info->call(*this, arg);
  bool ok = false;
  // The builder gives an operation either call or sequence, so without call there must be a
  // sequence.
  Task t = info->sequence(*this, arg, ok);
  if (ok) World::AddSequence(this, info->name, std::move(t));
  return ok;
}

}  // namespace engine
