/*
 * Keeps one state per clip name and moves the playing one on by the frame's time. Build turns the
 * content fields into states once, on first need; current_, default_ and the queue are indices
 * into that list, which is only appended to, so an index stays good. Enabling joins the animation
 * step, which then calls Advance, and a clip that ends there gives way to the next queued index
 * within the same frame. Play and PlayQueued refuse while the component is not active and enabled.
 */
#include "engine/animation/Animation.h"

#include "engine/ComponentTypes.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {

void Animation::Describe(ClassBuilder<Animation>& c) {
  c.Field("clip", &Animation::clip);
  c.Field("clips", &Animation::clips);
  c.Field("playAutomatically", &Animation::playAutomatically);
  c.Field("unscaledTime", &Animation::unscaledTime);
  c.Op("Play", &Animation::PlayOp);
  c.Op("PlayQueued", &Animation::PlayQueuedOp);
  c.Op("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

// The content fields are copied; the play state starts afresh on the copy.
Animation::Animation(const Animation& o)
    : Component(o),
      Animated(o),
      clip(o.clip),
      clips(o.clips),
      playAutomatically(o.playAutomatically),
      unscaledTime(o.unscaledTime) {}

Animation::~Animation() {
  if (Listed()) AnimationSystem::Instance().Remove(this);
}

void Animation::Build() {
  if (built_) return;
  built_ = true;
  // The first clip of a name wins: a later one with the same name, or a ref without a clip, gets
  // no state.
  for (const ClipRef& r : clips)
    if (r.clip && Find(r.name) < 0) states_.push_back(std::make_unique<AnimationState>(r.name, *r.clip));
  if (clip.clip) {
    default_ = Find(clip.name);
    // A default clip whose name is already listed shares that state, so Play() and Play(name) act
    // on the same one.
    if (default_ < 0) {
      default_ = int(states_.size());
      states_.push_back(std::make_unique<AnimationState>(clip.name, *clip.clip));
    }
  }
}

int Animation::Find(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i]->Name() == name) return int(i);
  return -1;
}

const ClipRef* Animation::FindRef(std::string_view name) const {
  if (clip.clip && clip.name == name) return &clip;
  for (const ClipRef& r : clips)
    if (r.clip && r.name == name) return &r;
  return nullptr;
}

void Animation::Missing(std::string_view name) const {
  Log::Warning("the animation on " + (Object() ? Object()->Path() : std::string("?")) + " has no clip \"" +
               std::string(name) + "\"");
}

void Animation::OnCreate() { Build(); }

void Animation::OnEnable() {
  Build();
  AnimationSystem::Instance().Add(this);
  if (playAutomatically && default_ >= 0) Play();
}

void Animation::OnDisable() {
  Stop();
  AnimationSystem::Instance().Remove(this);
}

bool Animation::Play() {
  Build();
  if (default_ < 0) {
    Log::Warning("the animation on " + (Object() ? Object()->Path() : std::string("?")) + " has no default clip");
    return false;
  }
  return Play(states_[default_]->Name());
}

bool Animation::Play(std::string_view name) {
  Build();
  int i = Find(name);
  if (i < 0) {
    Missing(name);
    return false;
  }
  if (!IsActiveAndEnabled()) return false;
  // Tested before the queue is cleared: with A playing and B queued, Play("A") leaves both as they
  // are.
  if (current_ == i) return true;
  queue_.clear();
  if (current_ >= 0) states_[current_]->Halt();
  current_ = i;
  states_[i]->Begin(Object(), true);
  return true;
}

bool Animation::PlayQueued(std::string_view name) {
  Build();
  int i = Find(name);
  if (i < 0) {
    Missing(name);
    return false;
  }
  if (!IsActiveAndEnabled()) return false;
  // Indices enter the queue only while a clip plays, since the end of that clip is what starts
  // them.
  if (current_ < 0) return Play(name);
  queue_.push_back(i);
  return true;
}

void Animation::PlayOp(std::string_view name) {
  if (name.empty()) Play();
  else Play(name);
}

void Animation::PlayQueuedOp(std::string_view name) { PlayQueued(name); }

void Animation::Stop() {
  queue_.clear();
  if (current_ < 0) return;
  states_[current_]->Halt();
  current_ = -1;
}

void Animation::Stop(std::string_view name) {
  int i = Find(name);
  if (i < 0) return;
  // Drops each queued entry of this clip. If it is also the one playing, Stop() empties the rest:
  // with A playing and B, C queued, stopping A starts neither, while stopping B leaves A, then C.
  std::erase(queue_, i);
  if (current_ == i) Stop();
}

bool Animation::IsPlaying() const { return current_ >= 0; }

bool Animation::IsPlaying(std::string_view name) const { return current_ >= 0 && states_[current_]->Name() == name; }

AnimationState* Animation::State(std::string_view name) {
  Build();
  int i = Find(name);
  return i < 0 ? nullptr : states_[i].get();
}

AnimationState* Animation::DefaultState() {
  Build();
  return default_ < 0 ? nullptr : states_[default_].get();
}

float Animation::ClipLength() const { return clip.clip ? clip.clip->Length() : 0; }

float Animation::ClipLength(std::string_view name) const {
  if (const ClipRef* r = FindRef(name)) return r->clip->Length();
  Missing(name);
  return 0;
}

void Animation::AddClip(const AnimationClip& c, std::string name, bool asDefault) {
  if (name.empty()) name = c.Name();
  ClipRef ref{name, c.Name(), &c};
  bool listed = false;
  for (const ClipRef& r : clips) listed = listed || r.name == name;
  if (!listed) clips.push_back(ref);
  if (asDefault) clip = ref;
  // Before Build the fields are enough, as the states are made from them. Afterwards a new name
  // gets its state here, and a known name keeps the one it has.
  if (!built_) return;
  int i = Find(name);
  if (i < 0) {
    i = int(states_.size());
    states_.push_back(std::make_unique<AnimationState>(name, c));
  }
  if (asDefault) default_ = i;
}

void Animation::Advance(float scaledSeconds, float unscaledSeconds) {
  float dt = unscaledTime ? unscaledSeconds : scaledSeconds;
  // A once-clip that ends hands the rest of the frame to the next queued clip.
  for (int chain = 0; current_ >= 0 && chain < 8; ++chain) {
    // Events run by Step can call back into this component. The index is kept so that the test
    // below can tell whether one of them switched clips; s.IsPlaying() covers the same clip being
    // started again.
    int index = current_;
    AnimationState& s = *states_[index];
    float leftover = 0;
    AnimationState::StepResult r = s.Step(dt, *this, false, leftover);
    if (r != AnimationState::StepResult::Ended || current_ != index || s.IsPlaying()) return;
    current_ = -1;
    if (queue_.empty()) return;
    current_ = queue_.front();
    queue_.erase(queue_.begin());
    states_[current_]->Begin(Object(), false);
    // If 0.06 s of a 0.1 s step is left over, the next clip moves 0.06 s in this frame. After
    // eight steps the remainder is dropped, and the clip begun last waits for the next frame.
    dt = leftover;
  }
}

}  // namespace engine
