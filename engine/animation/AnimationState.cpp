/*
 * Moves one clip's time along by a frame, fires the events that time crosses and then poses the
 * bound objects. Begin resolves the tracks to objects, which has to come before a Step. Step cuts
 * the frame into spans at the clip's ends, hands each span to FireSpan, and calls Apply once for
 * the time it arrives at. Event handlers and active flags run outside code in the middle of a
 * step, and that code may call back into this state. Plays, stops and time changes therefore bump
 * serial_, and a step that sees another number than it began with gives up without touching the
 * state again.
 */
#include "engine/animation/AnimationState.h"

#include <cmath>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Colorable.h"

namespace engine {
namespace {
// Clip times are sums of float frame lengths: a time this close to an event or an end has reached it.
constexpr float kEps = 1e-4f;
// A frame longer than this many loops of a clip skips the whole loops (a stall, not a game state).
constexpr float kMaxLoopsPerStep = 1000;
}  // namespace

AnimationState::AnimationState(std::string name, const AnimationClip& clip)
    : name_(std::move(name)), clip_(&clip), wrap_(clip.Wrap()) {}

// The bump of serial_ makes a step in progress stop, so a handler that sets the time isn't
// overwritten by the step that called it.
void AnimationState::SetTime(float seconds) {
  time_ = seconds < 0 ? 0 : (seconds > clip_->Length() ? clip_->Length() : seconds);
  includeStart_ = true;
  ++serial_;
}

// Leaves time_ alone, so a play can start from a time set beforehand. With showFirst the next Step
// has a delta of 0 but includeStart_ set, which is enough to fire the events at the start and show
// the pose there.
void AnimationState::Begin(SceneObject* root, bool showFirst) {
  playing_ = true;
  includeStart_ = true;
  holdFirst_ = showFirst;
  ++serial_;
  Bind(root);
}

// Fires nothing and poses nothing: the objects keep the pose they were last given.
void AnimationState::Halt() {
  playing_ = false;
  time_ = 0;
  includeStart_ = holdFirst_ = false;
  ++serial_;
}

// Targets are looked up once per Begin, so a child added or renamed during a play is not noticed
// until the next one. bindings_ runs parallel to the clip's tracks, and Apply relies on the shared
// index. root must not be null.
void AnimationState::Bind(SceneObject* root) {
  const auto& tracks = clip_->Tracks();
  bindings_.resize(tracks.size());
  for (size_t i = 0; i < tracks.size(); ++i) {
    const AnimationClip::Track& t = tracks[i];
    Binding& b = bindings_[i];
    SceneObject* o = t.path.empty() ? root : root->FindChild(t.path);
    b.object = o;
    b.colorOwner = nullptr;
    b.color = nullptr;
    if (o && t.property == AnimationClip::Property::Color) {
      for (Component* c : o->Components())
        if (auto* col = dynamic_cast<Colorable*>(c); col && !c->Destroyed()) {
          b.colorOwner = c;
          b.color = col;
          break;
        }
    }
    // warned_ is not reset by a later Begin, so a state logs its first missing target and stays
    // quiet about others.
    bool missing = !o || (t.property == AnimationClip::Property::Color && !b.color);
    if (missing && !warned_) {
      warned_ = true;
      Log::Warning("clip \"" + clip_->Name() + "\" on " + root->Path() + ": " +
                   (o ? "no colourable component on \"" + t.path + "\"" : "no child \"" + t.path + "\"") +
                   "; that track is skipped");
    }
  }
}

AnimationState::StepResult AnimationState::Step(float dt, const Component& owner, bool holdAtEnd, float& leftover) {
  leftover = 0;
  if (!playing_) return StepResult::Running;
  float delta = holdFirst_ ? 0 : dt * speed_;
  bool includeStart = includeStart_;
  holdFirst_ = includeStart_ = false;
  // Returning before Apply leaves the objects alone while paused, so other code can move them
  // meanwhile.
  if (delta == 0 && !includeStart) return StepResult::Running;  // paused or held: nothing moves

  const float length = clip_->Length();
  const bool forward = speed_ >= 0;
  const uint32_t serial = serial_;
  AnimationClip::WrapMode wrap = wrap_;
  // Changes this step's copy only; wrap_ keeps what was asked for. The Animator uses this to hold
  // a finished state's last pose until a transition.
  if (holdAtEnd && wrap == AnimationClip::WrapMode::Once) wrap = AnimationClip::WrapMode::ClampForever;

  float t = time_;
  float rest = std::fabs(delta);  // clip time still to travel
  // With a length of 1.5 the limit is 1500 seconds of clip time: a rest of 1501 becomes 1, and
  // events in the skipped loops don't fire.
  if (wrap == AnimationClip::WrapMode::Loop && rest > kMaxLoopsPerStep * length) rest = std::fmod(rest, length);
  bool ended = false;
  // One turn per stretch up to an end. Looping with length 1.5, t 1.4 and rest 0.2: the first turn
  // fires 1.4 to 1.5 and leaves 0.1, the second fires 0 to 0.1 with its start included, and t ends
  // at 0.1.
  while (true) {
    float toEnd = forward ? length - t : t;
    if (rest < toEnd - kEps) {
      float target = forward ? t + rest : t - rest;
      if (!FireSpan(t, target, includeStart, forward, owner, serial)) return StepResult::Interrupted;
      t = target;
      break;
    }
    float end = forward ? length : 0;
    // A held clip has toEnd 0 in each later step and must not report its end again. A play begun
    // at its end has includeStart set and does report it, as does a backwards once-play begun at
    // time 0.
    bool alreadyThere = toEnd <= kEps && !includeStart;
    if (!FireSpan(t, end, includeStart, forward, owner, serial)) return StepResult::Interrupted;
    rest = toEnd > 0 ? rest - toEnd : rest;
    if (wrap == AnimationClip::WrapMode::Loop) {
      t = forward ? 0 : length;
      includeStart = true;  // the new pass starts at its first moment
      continue;
    }
    t = end;
    ended = !alreadyThere;  // a clamp-forever play reports its end once
    break;
  }
  // Fire moved time_ to the events' times, so the real time is put back before Apply runs enable
  // callbacks that may read it.
  time_ = t;
  if (!Apply(t, serial)) return StepResult::Interrupted;
  if (!ended) return StepResult::Running;
  // Comes after Apply, so the last pose stays on the objects while the time rewinds for the next
  // play. The rest is clip time and is turned back into frame time: 0.1 left at speed 2 gives a
  // leftover of 0.05.
  if (wrap == AnimationClip::WrapMode::Once) {
    playing_ = false;
    time_ = 0;
    ++serial_;
    leftover = speed_ != 0 ? rest / std::fabs(speed_) : 0;
  }
  return StepResult::Ended;
}

bool AnimationState::FireSpan(float from, float to, bool includeFrom, bool forward, const Component& owner,
                              uint32_t serial) {
  const auto& events = clip_->Events();
  if (forward) {
    for (size_t i = 0; i < events.size(); ++i) {
      const auto& e = events[i];
      if (e.time > to + kEps) break;
      // The start is left out because the span before it already fired its events. If a frame
      // stops at 0.49995, an event at 0.5 is within kEps and fires; the next span starts at
      // 0.49995 and skips it, since 0.5 is not above 0.50005.
      if (includeFrom ? e.time >= from - kEps : e.time > from + kEps)
        if (!Fire(e, owner, serial)) return false;
    }
  } else {
    for (size_t i = events.size(); i-- > 0;) {
      const auto& e = events[i];
      if (e.time < to - kEps) break;
      if (includeFrom ? e.time <= from + kEps : e.time < from - kEps)
        if (!Fire(e, owner, serial)) return false;
    }
  }
  return true;
}

bool AnimationState::Fire(const AnimationClip::Event& e, const Component& owner, uint32_t serial) {
  SceneObject* o = owner.Object();
  time_ = e.time;  // a handler that reads the time sees the event's
  // As SendMessage, but noting whether anyone took it.
  bool taken = false;
  const auto& comps = o->Components();
  for (size_t i = 0; i < comps.size(); ++i)
    if (!comps[i]->Destroyed()) taken |= comps[i]->Call(e.op, e.arg);
  // The flag sits on the clip's event, which objects playing the same clip share, so one warning
  // covers them together.
  if (!taken && !e.warned) {
    e.warned = true;
    Log::Warning("clip \"" + clip_->Name() + "\" on " + o->Path() + ": no component takes the event " + e.op);
  }
  // False ends the whole step: later events of the frame are dropped and no pose is applied.
  return serial_ == serial && owner.IsActiveAndEnabled();
}

bool AnimationState::Apply(float t, uint32_t serial) {
  const auto& tracks = clip_->Tracks();
  for (size_t i = 0; i < tracks.size(); ++i) {
    const AnimationClip::Track& tr = tracks[i];
    // Null when the child was not found by Bind or is gone since; the other tracks go on.
    SceneObject* o = bindings_[i].object.get();
    if (!o) continue;
    float v[4];
    AnimationClip::Sample(tr, t, v);
    // A track that sets three components needs no old value. Others read it first to keep what
    // they don't drive: "position.y" has first 1 and count 1, so x and z survive. Components are
    // written by offset from the first, which relies on x, y, z and r, g, b, a lying in that order
    // as floats.
    const bool whole = tr.first == 0 && tr.count == 3;
    switch (tr.property) {
      case AnimationClip::Property::Position: {
        Vector3 p = whole ? Vector3{} : o->LocalPosition();
        for (int k = 0; k < tr.count; ++k) (&p.x)[tr.first + k] = v[k];
        o->SetLocalPosition(p);
        break;
      }
      case AnimationClip::Property::Rotation: {
        Vector3 e = whole ? Vector3{} : o->LocalEulerAngles();
        for (int k = 0; k < tr.count; ++k) (&e.x)[tr.first + k] = v[k];
        o->SetLocalEulerAngles(e);
        break;
      }
      case AnimationClip::Property::Scale: {
        Vector3 s = whole ? Vector3{} : o->LocalScale();
        for (int k = 0; k < tr.count; ++k) (&s.x)[tr.first + k] = v[k];
        o->SetLocalScale(s);
        break;
      }
      case AnimationClip::Property::Active: {
        bool on = v[0] > 0.5f;
        // Calling SetActive only on a change keeps a held flag from switching the object again
        // each frame.
        if (o->ActiveSelf() != on) {
          o->SetActive(on);  // runs enable callbacks, which may stop this play
          if (serial_ != serial) return false;
        }
        break;
      }
      case AnimationClip::Property::Color: {
        // The raw Colorable pointer is valid only while its owner lives, so the owner is tested
        // first.
        if (!bindings_[i].colorOwner.get()) break;
        Color c = bindings_[i].color->GetColor();
        for (int k = 0; k < tr.count; ++k) (&c.r)[tr.first + k] = v[k];
        bindings_[i].color->SetColor(c);
        break;
      }
    }
  }
  return true;
}

}  // namespace engine
