/*
 * Holds the scene tree in play and runs it frame by frame, with the State behind S() as the shared
 * store. New objects are linked into the tree, entered in the phase lists and then switched on by
 * Activate, which leads to OnCreate and OnEnable and queues Start. Step advances the clocks and
 * takes the world through starts, physics, updates, sequences, delayed calls and late updates.
 * What ends during a frame is marked or queued and swept after the loops over it, so their indexes
 * stay valid; object memory goes in RemoveDestroyed.
 */
#include "engine/World.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/ClassInfo.h"
#include "engine/Content.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Time.h"

namespace engine {
namespace {

// One running root coroutine. The entry owns the frame behind root, but by hand: whoever drops an
// entry must destroy the frame first, as the sweeps and Reset do.
struct Sequence {
  Task::Handle root;
  Ref<Component> owner;
  // The owner's lifeEpoch_ at the start. Deactivation and destruction raise the owner's count, so
  // a sequence begun at 3 is over once the owner stands at 4, even if the object is active again
  // by then.
  uint32_t epoch;
  std::string name;
  Ref<Task::promise_type> parent;  // a child's: the root of the sequence that started it
  bool child = false;
  bool dead = false;
};

struct DelayedCall {
  Ref<Component> target;
  const OpInfo* op;
  double due;
  float rate;  // < 0: once
  bool dead = false;
};

struct DelayedDestroy {
  Ref<SceneObject> object;
  double due;
};

struct State {
  std::vector<SceneObject*> roots;
  std::vector<Component*> live;
  std::vector<Component*> update, lateUpdate, fixedUpdate;
  std::vector<Component*> unstarted;
  std::vector<Sequence> sequences;
  std::vector<DelayedCall> calls;
  std::vector<DelayedDestroy> delayedDestroys;
  std::vector<Ref<SceneObject>> removals;  // destroyed this frame, callbacks not yet run
  std::vector<SceneObject*> toFree;        // detached, callbacks run
  std::vector<Component*> componentRemovals;
  // A nested walk starts at the present end and cuts the vector back to that size when done, which
  // leaves the outer walk's entries in place.
  std::vector<SceneObject*> scratch;       // activation walks, used as a stack
  std::vector<Subsystem*> subsystems;
  double fixedAccumulator = 0;
  bool deadComponents = false;
  bool deadSequences = false;
  bool deadCalls = false;
  size_t objectCount = 0;
};

// Built on first use, so a call made during static initialisation already finds it.
State& S() {
  static State s;
  return s;
}

// The tolerance absorbs rounding in summed frame times: something due at 0.5 counts as reached at
// 0.4999995 and does not wait one more frame.
bool Due(double due, double now) { return now + kTimeEpsilon >= due; }

bool Runnable(const Component* c) { return c->IsActiveAndEnabled(); }

// The handle is null once the parent's frame is destroyed, while ended covers the time between the
// parent's end and the sweep. Both must count, or a child would outlive its parent.
bool ParentEnded(const Sequence& q) {
  if (!q.child) return false;
  const Task::promise_type* p = q.parent.get();
  return !p || p->ended;
}

// Children come after their parents in the list, so one pass in order ends a whole family.
void End(Sequence& q) {
  // Only marks. The frame has to stay, since the sequence being ended may be the one now running,
  // and callers still read its stored exception.
  q.dead = true;
  S().deadSequences = true;
  if (q.root) q.root.promise().ended = true;
}

// An error thrown inside a sequence ends the frame as any other would; the log says where it came from.
[[noreturn]] void Rethrow(const Sequence& q, std::exception_ptr e) {
  const Component* c = q.owner.get();
  Log::Line("a timed sequence" + (q.name.empty() ? std::string() : " " + q.name) + " of " +
            (c && c->Object() ? c->Object()->Path() : std::string("?")) + " ended on an error");
  std::rethrow_exception(e);
}

}  // namespace

std::vector<SceneObject*>& World::MutableRoots() { return S().roots; }
const std::vector<SceneObject*>& World::Roots() { return S().roots; }
size_t World::ObjectCount() { return S().objectCount; }
size_t World::PendingSequenceCount() {
  size_t n = 0;
  for (auto& s : S().sequences) n += !s.dead;
  return n;
}
size_t World::PendingCallCount() {
  size_t n = 0;
  for (auto& c : S().calls) n += !c.dead;
  return n;
}

// Adding the same pointer twice has no effect. The list holds plain pointers that Step calls
// through, so a subsystem must be removed before it is deleted.
void World::AddSubsystem(Subsystem* s) {
  if (std::find(S().subsystems.begin(), S().subsystems.end(), s) == S().subsystems.end()) S().subsystems.push_back(s);
}
void World::RemoveSubsystem(Subsystem* s) {
  auto& v = S().subsystems;
  v.erase(std::remove(v.begin(), v.end(), s), v.end());
}

// ---- objects entering the world ----

void World::Register(Component* c) {
  State& s = S();
  c->live_ = true;
  s.live.push_back(c);
  unsigned phases = c->class_->phases;
  if (phases & kPhaseUpdate) s.update.push_back(c);
  if (phases & kPhaseLateUpdate) s.lateUpdate.push_back(c);
  if (phases & kPhaseFixedUpdate) s.fixedUpdate.push_back(c);
  if (c->object_->activeInHierarchy_) EnableComponent(c);
}

// OnCreate comes once, even for a component that is itself disabled. The state is tested only
// after it, because OnCreate may switch the component or its object off. queuedStart_ keeps a
// component that is toggled before its Start from entering the queue twice.
void World::EnableComponent(Component* c) {
  if (!c->created_) {
    c->created_ = true;
    c->OnCreate();
  }
  if (c->enabled_ && !c->onEnabled_ && !c->dead_ && c->object_->activeInHierarchy_) {
    c->onEnabled_ = true;
    c->OnEnable();
    if (!c->started_ && !c->queuedStart_) {
      c->queuedStart_ = true;
      S().unstarted.push_back(c);
    }
  }
}

void World::MarkLive(SceneObject* o) {
  o->live_ = true;
  ++S().objectCount;
  for (SceneObject* c : o->children_) MarkLive(c);
}

void World::RegisterTree(SceneObject* o) {
  for (Component* c : o->components_) Register(c);
  for (SceneObject* c : o->children_) RegisterTree(c);
}

// With an inactive parent the new tree is linked and registered but gets no callbacks; it is
// switched on when an Activate from above reaches it.
void World::TakeIn(SceneObject* root, SceneObject* parent) {
  root->parent_ = parent;
  if (parent) parent->children_.push_back(root);
  else S().roots.push_back(root);
  MarkLive(root);
  RegisterTree(root);  // objects are still inactive here: no callbacks yet
  if (root->activeSelf_ && (!parent || parent->activeInHierarchy_)) Activate(root);
}

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
  auto* o = new SceneObject(std::move(name));
  TakeIn(o, parent);
  return o;
}

SceneObject* World::Place(SceneObject* copy, Vector3 position, Quaternion rotation, SceneObject* parent) {
  // A copy of an object kept across scene loads is not itself kept.
  copy->persistent_ = false;
  // Position and rotation are world values; set them once the copy hangs under its parent.
  copy->parent_ = parent;
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  // The parent link was set only for the conversion above. TakeIn makes the real one, which also
  // enters the copy among the parent's children.
  copy->parent_ = nullptr;
  TakeIn(copy, parent);
  return copy;
}

SceneObject* World::Instantiate(std::string_view templatePath, Vector3 position, Quaternion rotation,
                                SceneObject* parent) {
  return Place(Content::CopyTree(Content::Template(templatePath)), position, rotation, parent);
}

SceneObject* World::Instantiate(std::string_view templatePath, SceneObject* parent) {
  const SceneObject& t = Content::Template(templatePath);
  SceneObject* copy = Content::CopyTree(t);
  TakeIn(copy, parent);
  return copy;
}

SceneObject* World::Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                SceneObject* parent) {
  return Place(Content::CopyTree(original), position, rotation, parent);
}

// ---- activation ----

void World::Activate(SceneObject* o) {
  // Flags first, for the whole subtree, then the callbacks: a parent's OnEnable sees its children active.
  State& s = S();
  // Callbacks in the second loop may start walks of their own. If this walk fills slots 0 to 2, a
  // nested one uses slot 3 onwards and shrinks the vector back to 3. Entries are read by index
  // because such growth can move the storage.
  size_t base = s.scratch.size();
  s.scratch.push_back(o);
  for (size_t i = base; i < s.scratch.size(); ++i) {
    SceneObject* x = s.scratch[i];
    x->activeInHierarchy_ = true;
    for (SceneObject* c : x->children_)
      if (c->activeSelf_ && !c->destroyed_ && !c->activeInHierarchy_) s.scratch.push_back(c);
  }
  for (size_t i = base; i < s.scratch.size(); ++i) {
    SceneObject* x = s.scratch[i];
    if (!x->activeInHierarchy_) continue;  // switched off again by an earlier callback
    // The size is read again on each turn, since a callback may add components to this object.
    for (size_t k = 0; k < x->components_.size(); ++k) EnableComponent(x->components_[k]);
  }
  s.scratch.resize(base);
}

// Clears the flags of the whole subtree before the first OnDisable, so a callback sees its
// children inactive already.
void World::Deactivate(SceneObject* o) {
  State& s = S();
  size_t base = s.scratch.size();
  s.scratch.push_back(o);
  for (size_t i = base; i < s.scratch.size(); ++i) {
    SceneObject* x = s.scratch[i];
    x->activeInHierarchy_ = false;
    for (SceneObject* c : x->children_)
      if (c->activeInHierarchy_) s.scratch.push_back(c);
  }
  for (size_t i = base; i < s.scratch.size(); ++i) {
    SceneObject* x = s.scratch[i];
    for (size_t k = 0; k < x->components_.size(); ++k) {
      Component* c = x->components_[k];
      // Raised for disabled components too, as they may own sequences. Delayed calls are not tied
      // to this count and still run while the object is inactive.
      ++c->lifeEpoch_;  // its sequences end
      if (c->onEnabled_) {
        c->onEnabled_ = false;
        c->OnDisable();
      }
    }
  }
  s.scratch.resize(base);
}

// ---- removal ----

void World::Destroy(SceneObject* object, float delay) {
  // An object may be queued more than once: the queues hold handles, and DestroyNow passes over
  // one already destroyed. A delay of 0 or less means the next RemoveDestroyed, in the usual case
  // at the end of this frame.
  if (!object || object->destroyed_) return;
  if (delay > 0) S().delayedDestroys.push_back({object, Time::time + delay});
  else S().removals.push_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->dead_) return;
  S().componentRemovals.push_back(component);
}

// The subtree is switched off first, so OnDisable comes before OnDestroy. destroyed_ is set ahead
// of the callbacks, which makes a repeated call from one of them return at once. Components that
// never had OnCreate get no OnDestroy, and a parent's callbacks come before its children's.
void World::RunDestroyCallbacks(SceneObject* o) {
  if (o->destroyed_) return;
  if (o->activeInHierarchy_) Deactivate(o);
  o->destroyed_ = true;
  for (size_t k = 0; k < o->components_.size(); ++k) {
    Component* c = o->components_[k];
    if (c->created_ && !c->dead_) c->OnDestroy();
  }
  for (size_t i = 0; i < o->children_.size(); ++i) RunDestroyCallbacks(o->children_[i]);
}

// Sends no component callbacks: it marks the subtree's components dead and raises the flags that
// make RemoveDestroyed sweep the lists. Subsystems are told here, while the object's memory is
// still there to read.
void World::KillObjectState(SceneObject* o) {
  State& s = S();
  for (Component* c : o->components_) {
    c->dead_ = true;
    ++c->lifeEpoch_;
  }
  s.deadComponents = true;
  s.deadSequences = true;
  s.deadCalls = true;
  if (o->live_) --s.objectCount;
  for (Subsystem* sub : s.subsystems) sub->ObjectRemoved(o);
  for (SceneObject* c : o->children_) KillObjectState(c);
}

// The object is detached now but freed later through toFree, so pointers held by the phase lists
// stay readable until RemoveDestroyed has swept them. An object with no parent that never went
// live is not among the roots, hence the test of live_.
void World::DestroyNow(SceneObject* o) {
  if (!o || o->destroyed_) return;
  RunDestroyCallbacks(o);
  KillObjectState(o);
  if (o->parent_) {
    auto& sib = o->parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), o));
    o->parent_ = nullptr;
  } else if (o->live_) {
    auto& r = S().roots;
    r.erase(std::find(r.begin(), r.end(), o));
  }
  S().toFree.push_back(o);
}

void World::KeepOnLoad(SceneObject* object) {
  if (!object) return;
  // LoadSceneNow looks at persistent_ on roots only, so a kept object has to become one.
  if (object->parent_) object->SetParent(nullptr, true);
  object->persistent_ = true;
}

// The order matters: callbacks first, then the lists are swept, and memory is freed last, because
// the sweeps read dead_ through plain component pointers.
void World::RemoveDestroyed() {
  State& s = S();
  for (size_t i = 0; i < s.delayedDestroys.size();) {
    if (!s.delayedDestroys[i].object) {
      // The last entry fills the gap and i stays, so the moved entry is looked at next: in [A, B,
      // C] with A gone, slot 0 holds C and is tested again.
      s.delayedDestroys[i] = s.delayedDestroys.back();
      s.delayedDestroys.pop_back();
    } else if (Due(s.delayedDestroys[i].due, Time::time)) {
      s.removals.push_back(s.delayedDestroys[i].object);
      s.delayedDestroys[i] = s.delayedDestroys.back();
      s.delayedDestroys.pop_back();
    } else {
      ++i;
    }
  }
  // Index loops: OnDestroy may destroy more.
  for (size_t i = 0; i < s.componentRemovals.size(); ++i) {
    Component* c = s.componentRemovals[i];
    if (c->dead_) continue;
    if (c->onEnabled_) {
      c->onEnabled_ = false;
      c->OnDisable();
    }
    if (c->created_) c->OnDestroy();
    c->dead_ = true;
    ++c->lifeEpoch_;
    s.deadComponents = s.deadSequences = s.deadCalls = true;
  }
  for (size_t i = 0; i < s.removals.size(); ++i)
    if (SceneObject* o = s.removals[i].get()) DestroyNow(o);
  s.removals.clear();

  if (s.deadSequences) {
    // Frames are destroyed before their owners, as the destructors of a sequence's locals may
    // still reach the component. A parent destroyed earlier in this loop leaves its child a null
    // handle, so the child ends in the same pass.
    for (auto& q : s.sequences) {
      if (!q.dead && (OwnerGone(q.owner.get(), q.epoch) || ParentEnded(q))) End(q);
      if (q.dead && q.root) {
        q.root.destroy();
        q.root = {};
      }
    }
    std::erase_if(s.sequences, [](const Sequence& q) { return q.dead; });
    s.deadSequences = false;
  }
  if (s.deadCalls) {
    std::erase_if(s.calls, [](const DelayedCall& c) { return c.dead || !c.target || c.target->dead_; });
    s.deadCalls = false;
  }
  if (s.deadComponents) {
    auto dead = [](Component* c) { return c->dead_; };
    std::erase_if(s.live, dead);
    std::erase_if(s.update, dead);
    std::erase_if(s.lateUpdate, dead);
    std::erase_if(s.fixedUpdate, dead);
    std::erase_if(s.unstarted, dead);
    s.deadComponents = false;
  }
  // Components of a destroyed object are left to that object. This loop reads their object_, so it
  // must come before toFree is emptied.
  for (Component* c : s.componentRemovals) {
    if (SceneObject* o = c->object_; o && !o->destroyed_) {
      auto& v = o->components_;
      v.erase(std::find(v.begin(), v.end(), c));
      delete c;
    }
  }
  s.componentRemovals.clear();
  for (SceneObject* o : s.toFree) delete o;
  s.toFree.clear();
}

// ---- find ----

SceneObject* World::Find(std::string_view nameOrPath) {
  State& s = S();
  // With a slash, the first part must name a root and the rest is looked up below it: a/b/c asks
  // each root called a for b/c. If one of them has no active match, the next root of that name is
  // tried.
  size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view first = nameOrPath.substr(0, slash);
    for (SceneObject* r : s.roots)
      if (r->name == first && !r->destroyed_)
        if (SceneObject* o = r->FindChild(nameOrPath.substr(slash + 1)); o && o->activeInHierarchy_) return o;
    return nullptr;
  }
  // Breadth-first, so a root of that name wins over a deep child.
  size_t base = s.scratch.size();
  for (SceneObject* r : s.roots)
    if (r->activeInHierarchy_) s.scratch.push_back(r);
  SceneObject* found = nullptr;
  for (size_t i = base; i < s.scratch.size() && !found; ++i) {
    SceneObject* x = s.scratch[i];
    if (x->name == nameOrPath) found = x;
    for (SceneObject* c : x->children_)
      if (c->activeInHierarchy_) s.scratch.push_back(c);
  }
  s.scratch.resize(base);
  return found;
}

// ---- sequences and delayed calls ----

bool World::OwnerGone(const Component* c, uint32_t epoch) { return !c || c->dead_ || c->lifeEpoch_ != epoch; }

// owner must not be null. A refused task has not run at all, since a Task starts suspended; its
// frame goes with the parameter.
void World::AddSequence(Component* owner, std::string_view name, Task task, Task::promise_type* parent) {
  if (!task.Valid()) return;
  if (!owner->object_ || !owner->object_->activeInHierarchy_ || owner->dead_) {
    Log::Warning("a timed sequence was started on an inactive object (" +
                 (owner->object_ ? owner->object_->Path() : std::string("?")) + "); it does not run");
    return;
  }
  State& s = S();
  Task::Handle h = task.Release();
  h.promise().leaf = h;
  // Entered in the list before it first runs: a StartChild in that first stretch looks for its
  // root there, and children must come after their parent.
  s.sequences.push_back({h, owner, owner->lifeEpoch_, std::string(name), parent, parent != nullptr});
  // An index and not a reference, because the resumed code may add sequences and move the vector's
  // storage.
  size_t index = s.sequences.size() - 1;
  h.resume();  // runs now up to its first wait
  if (h.done()) {
    End(s.sequences[index]);
    if (std::exception_ptr e = h.promise().exception) Rethrow(s.sequences[index], e);
  }
}

void detail::StartChildOf(Task::Handle h, Task&& task) {
  Task::promise_type* parent = h.promise().root;
  for (auto& q : S().sequences)
    if (!q.dead && q.root && &q.root.promise() == parent) {
      World::AddSequence(q.owner.get(), {}, std::move(task), parent);
      // Leaves the loop at once, since AddSequence may have moved the list being walked.
      return;
    }
  throw std::logic_error("StartChild: the awaiting sequence is not run by the world");
}

// A sequence that stops itself this way runs on to its next wait and is then not resumed.
void World::StopSequences(const Component* owner, std::string_view name, bool all) {
  for (auto& q : S().sequences)
    if (!q.dead && q.owner == owner && (all || q.name == name)) End(q);
}

// Comparing epochs leaves out sequences whose owner was switched off but which no sweep has marked
// yet.
bool World::HasSequence(const Component* owner, std::string_view name) {
  for (auto& q : S().sequences)
    if (!q.dead && q.owner == owner && q.name == name && q.owner->lifeEpoch_ == q.epoch) return true;
  return false;
}

void World::RunSequences() {
  State& s = S();
  for (size_t i = 0, n = s.sequences.size(); i < n; ++i) {
    Sequence& q = s.sequences[i];
    if (q.dead) continue;
    if (OwnerGone(q.owner.get(), q.epoch) || ParentEnded(q)) {
      End(q);
      continue;
    }
    auto& p = q.root.promise();
    const Wait& w = p.wait;
    // A WaitSeconds(0) made in frame 10 is passed over here in frame 10 and resumes in frame 11.
    if (Time::frameCount <= w.afterFrame) continue;
    bool due = false;
    switch (w.kind) {
      case Wait::Kind::Frame: due = true; break;
      case Wait::Kind::Scaled: due = Due(w.until, Time::time); break;
      case Wait::Kind::Real: due = Due(w.until, Time::unscaledTime); break;
      case Wait::Kind::Until: due = !w.condition || w.condition(); break;
    }
    if (!due) continue;
    Task::Handle root = q.root;
    // Only the innermost coroutine is resumed. When it finishes, its final awaiter goes straight
    // on into the one awaiting it, so this single call may carry the whole chain to its end, which
    // is why root is tested next.
    p.leaf.resume();  // may add sequences: q is not used after this
    if (root.done()) {
      End(s.sequences[i]);
      if (std::exception_ptr e = root.promise().exception) Rethrow(s.sequences[i], e);
    }
  }
  // Waits until the loop is over because erasing would shift its indexes. If Rethrow leaves the
  // loop early, the flag stays set and a later sweep does the work.
  if (s.deadSequences) {
    for (auto& q : s.sequences) {
      if (!q.dead && ParentEnded(q)) End(q);  // started by a sequence that ended in this pass
      if (q.dead && q.root) {
        q.root.destroy();
        q.root = {};
      }
    }
    std::erase_if(s.sequences, [](const Sequence& q) { return q.dead; });
    s.deadSequences = false;
  }
}

void World::AddCall(Component* target, std::string_view op, float delay, float rate) {
  const OpInfo* info = target->class_ ? target->class_->FindOp(op) : nullptr;
  if (!info || !info->call) {
    Log::Warning(std::string(target->class_ ? target->class_->name : "component") + " has no operation " +
                 std::string(op) + " to call by name");
    return;
  }
  S().calls.push_back({target, info, Time::time + delay, rate});
}

void World::CancelCalls(const Component* target, std::string_view op, bool all) {
  for (auto& c : S().calls)
    if (!c.dead && c.target == target && (all || c.op->name == op)) c.dead = S().deadCalls = true;
}

bool World::HasCall(const Component* target, std::string_view op) {
  for (auto& c : S().calls)
    if (!c.dead && c.target == target && c.op->name == op) return true;
  return false;
}

void World::RunDelayedCalls() {
  State& s = S();
  // Calls added during this pass lie beyond n and wait for the next frame, even with delay 0. One
  // added with delay 0 in Update still runs in the same frame.
  for (size_t i = 0, n = s.calls.size(); i < n; ++i) {
    if (s.calls[i].dead) continue;
    Component* c = s.calls[i].target.get();
    if (!c || c->dead_) {
      s.calls[i].dead = s.deadCalls = true;
      continue;
    }
    if (!Due(s.calls[i].due, Time::time)) continue;
    const OpInfo* op = s.calls[i].op;
    // Settled before the call, so the operation may cancel or re-add itself. The period is added
    // to the due time, not to the clock, so lateness does not build up: due at 1.0 with rate 0.5
    // and run at 1.02, it is next due at 1.5.
    if (s.calls[i].rate > 0) s.calls[i].due += s.calls[i].rate;
    else s.calls[i].dead = s.deadCalls = true;
    op->call(*c, {});  // may add calls: no reference into the list is held
  }
  if (s.deadCalls) {
    std::erase_if(s.calls, [](const DelayedCall& c) { return c.dead; });
    s.deadCalls = false;
  }
}

// ---- the frame ----

void World::RunStarts() {
  State& s = S();
  if (s.unstarted.empty()) return;
  for (size_t i = 0; i < s.unstarted.size(); ++i) {  // Start may enable more components
    Component* c = s.unstarted[i];
    // Cleared even if the component is skipped below: one switched off before its Start can then
    // be queued again when it is next enabled.
    c->queuedStart_ = false;
    if (c->dead_ || c->started_ || !Runnable(c)) continue;
    c->started_ = true;
    c->Start();
  }
  s.unstarted.clear();
}

template <void (Component::*Step)()>
static void RunPhase(std::vector<Component*>& list) {
  // The length is fixed up front, so components registered during the phase get their first turn
  // next frame.
  for (size_t i = 0, n = list.size(); i < n; ++i) {
    Component* c = list[i];
    if (c->Destroyed() || !c->IsActiveAndEnabled()) continue;
    (c->*Step)();
  }
}

void World::Step(float frameSeconds) {
  State& s = S();
  // Raised before anything runs, so waits made in the previous frame may now resume.
  ++Time::frameCount;
  Time::unscaledDeltaTime = frameSeconds;
  Time::deltaTime = frameSeconds * Time::timeScale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += frameSeconds;

  for (Subsystem* sub : s.subsystems) sub->FrameStart();
  RunStarts();

  // Carries unused time over. With frames of 1/60 s and a step of 0.02, the first frame leaves
  // 0.0167 and runs no step, the second reaches 0.0333, runs one and leaves 0.0133.
  s.fixedAccumulator += Time::deltaTime;
  float frameDelta = Time::deltaTime;
  for (int steps = 0; s.fixedAccumulator + kTimeEpsilon >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0;) {
    s.fixedAccumulator -= Time::fixedDeltaTime;
    if (steps++ >= kMaxPhysicsStepsPerFrame) {
      s.fixedAccumulator = 0;  // a stall: drop the backlog rather than spiral
      break;
    }
    // Code in a physics step reads the fixed length from deltaTime; the frame's own length is put
    // back before RunStarts and the later phases.
    Time::deltaTime = Time::fixedDeltaTime;
    for (size_t i = 0, n = s.fixedUpdate.size(); i < n; ++i) {
      Component* c = s.fixedUpdate[i];
      if (c->started_ && !c->Destroyed() && c->IsActiveAndEnabled()) c->FixedUpdate();
    }
    for (Subsystem* sub : s.subsystems) sub->PhysicsStep(Time::fixedDeltaTime);
    Time::deltaTime = frameDelta;
    // Components that appeared during this step get Start before the next one, since FixedUpdate
    // is withheld until started_ is set.
    RunStarts();
  }

  RunStarts();
  RunPhase<&Component::Update>(s.update);
  RunSequences();
  RunDelayedCalls();
  for (Subsystem* sub : s.subsystems) sub->Animate();
  RunPhase<&Component::LateUpdate>(s.lateUpdate);
  for (Subsystem* sub : s.subsystems) sub->UpdateVisibility();
  // Comes after all phases, so objects queued for destruction stay usable through the frame. A
  // pending scene load follows, when no list is being walked.
  RemoveDestroyed();
  Scenes::ApplyPendingLoad();
}

void World::LoadSceneNow(int sceneIndex) {
  State& s = S();
  // Collected first because DestroyNow erases from the roots.
  std::vector<SceneObject*> leaving;
  for (SceneObject* r : s.roots)
    if (!r->persistent_) leaving.push_back(r);
  for (SceneObject* r : leaving) DestroyNow(r);
  s.delayedDestroys.clear();
  RemoveDestroyed();
  std::vector<SceneObject*> copies = Content::CopyTrees(Content::SceneRoots(Scenes::NameOf(sceneIndex)));
  for (SceneObject* copy : copies) {
    copy->sceneId_ = sceneIndex;
    MarkLive(copy);
    copy->parent_ = nullptr;
    s.roots.push_back(copy);
    // The copies are still inactive, so this fills the lists without callbacks.
    RegisterTree(copy);
  }
  // Every object of the scene exists before the first OnCreate runs.
  for (SceneObject* copy : copies)
    if (copy->activeSelf_) Activate(copy);
}

void World::SendAppPause(bool paused) {
  // The length is read anew each turn, so components added by a callback are told as well.
  for (size_t i = 0; i < S().live.size(); ++i)
    if (Component* c = S().live[i]; !c->dead_ && c->IsActiveAndEnabled()) c->OnAppPause(paused);
}

void World::SendAppQuit() {
  for (size_t i = 0; i < S().live.size(); ++i)
    if (Component* c = S().live[i]; !c->dead_ && c->IsActiveAndEnabled()) c->OnAppQuit();
}

// Drops everything without calling OnDisable or OnDestroy itself. Sequence frames go first and
// subsystems are cleared next, while the objects both may refer to still exist. Subsystems stay
// registered.
void World::Reset() {
  State& s = S();
  for (auto& q : s.sequences)
    if (q.root) q.root.destroy();
  s.sequences.clear();
  s.calls.clear();
  for (Subsystem* sub : s.subsystems) sub->Clear();
  for (SceneObject* r : s.roots) delete r;
  for (SceneObject* o : s.toFree) delete o;
  s.roots.clear();
  s.toFree.clear();
  s.live.clear();
  s.update.clear();
  s.lateUpdate.clear();
  s.fixedUpdate.clear();
  s.unstarted.clear();
  s.delayedDestroys.clear();
  s.removals.clear();
  s.componentRemovals.clear();
  s.fixedAccumulator = 0;
  s.objectCount = 0;
  s.deadComponents = s.deadSequences = s.deadCalls = false;
  Time::Reset();
  Scenes::Reset();
}

}  // namespace engine
