#include "engine/render/Visibility.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

Visibility& Visibility::Instance() {
  static Visibility v;
  return v;
}

void Visibility::Install() { World::AddSubsystem(&Instance()); }

void Visibility::Track(Renderer* r) {
  if (r->tracking_.index >= 0) return;  // still listed from before it was switched off
  auto& list = Instance().tracked_;
  r->tracking_.index = int(list.size());
  r->tracking_.sinceFrame = Time::frameCount;
  list.push_back(r);
}

void Visibility::Untrack(size_t i) {
  if (Renderer* r = tracked_[i].get()) r->tracking_.index = -1;
  tracked_[i] = tracked_.back();
  tracked_.pop_back();
  if (i < tracked_.size())
    if (Renderer* moved = tracked_[i].get()) moved->tracking_.index = int(i);
}

void Visibility::UpdateVisibility() {
  Vector2 viewMin, viewMax;
  Camera* cam = Camera::Main();
  if (cam) cam->ViewBounds(viewMin, viewMax);
  // Index loop: a callback may switch renderers on (appending) or off.
  for (size_t i = 0; i < tracked_.size();) {
    Renderer* r = tracked_[i].get();
    if (!r || r->Destroyed()) {
      Untrack(i);
      continue;
    }
    bool on = r->IsActiveAndEnabled();
    if (on && r->tracking_.sinceFrame >= Time::frameCount) {
      ++i;  // switched on this frame: first tested next frame, after its Start
      continue;
    }
    bool visible = false;
    Vector2 lo, hi;
    if (on && cam && r->WorldBounds(lo, hi))
      visible = lo.x <= viewMax.x && hi.x >= viewMin.x && lo.y <= viewMax.y && hi.y >= viewMin.y;
    if (visible != r->visible_) {
      r->visible_ = visible;
      SceneObject* o = r->Object();
      for (size_t k = 0; k < o->Components().size(); ++k) {
        Component* c = o->Components()[k];
        if (c->Destroyed() || !c->IsActiveAndEnabled()) continue;
        if (visible) c->OnBecameVisible();
        else c->OnBecameInvisible();
      }
    }
    // Off and known to be invisible: nothing to watch until it is switched on again.
    if (!on && !r->visible_ && i < tracked_.size() && tracked_[i].get() == r) {
      Untrack(i);
      continue;
    }
    ++i;
  }
}

void Visibility::Clear() {
  for (auto& ref : tracked_)
    if (Renderer* r = ref.get()) r->tracking_.index = -1;
  tracked_.clear();
}

}  // namespace engine
