/*
 * Implements the scene tree: cached world poses, active state, reparenting, lookups and messages
 * by name. Setters change local values and mark the pose dirty downwards; the next read recomputes
 * it, parents first. Activation, the root list and component registration go through World, and
 * only for live objects, so templates can be edited without World being told. An object owns its
 * components and children, and parent_ must always mirror the parent's children_.
 */
#include "engine/SceneObject.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Layers.h"
#include "engine/World.h"

namespace engine {

SceneObject::SceneObject(std::string n) : name(std::move(n)) {}

// Deletes the whole subtree but does not unlink this object from its parent's children_ or the
// world's roots; whoever deletes it must do that.
SceneObject::~SceneObject() {
  for (Component* c : components_) delete c;
  for (SceneObject* c : children_) delete c;
}

const std::string& SceneObject::LayerName() const { return Layers::Name(layer); }

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A template only remembers the flag.
  if (!live_) return;
  // The flag takes effect only under an active parent: switching on a child of an inactive object
  // records activeSelf_ and stops there.
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  if (active && parentActive) World::Activate(this);
  else if (!active && activeInHierarchy_) World::Deactivate(this);
}

// Passes its own result down as the children's parentActive, so one inactive or destroyed object
// turns off everything below it.
void SceneObject::RefreshActive(bool parentActive) {
  activeInHierarchy_ = live_ && !destroyed_ && parentActive && activeSelf_;
  for (SceneObject* c : children_) c->RefreshActive(activeInHierarchy_);
}

void SceneObject::ComputePose() const {
  if (!parent_) {
    pose_ = {localPosition_, localRotation_, localScale_};
  } else {
    // Reading the parent's pose cleans the parent first, so a clean object never has a dirty
    // ancestor. With an unrotated parent at (10, 0, 0) of scale 2, local (1, 0, 0) becomes (12, 0,
    // 0).
    const Pose& p = parent_->WorldPose();
    pose_.position = p.position + p.rotation * p.scale.Scaled(localPosition_);
    pose_.rotation = p.rotation * localRotation_;
    pose_.scale = p.scale.Scaled(localScale_);
  }
  poseDirty_ = false;
}

void SceneObject::PoseMovedBelow() {
  poseDirty_ = true;
  // Runs only on the change from clean to dirty, so several moves between two reads count as one
  // generation.
  ++poseGeneration_;
  for (SceneObject* c : children_) c->PoseMoved();
}

// A zero divisor gives 0 instead of infinity, so an axis flattened by zero scale maps back to 0.
static Vector3 Divide(Vector3 a, Vector3 b) {
  return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

void SceneObject::ThrowNonFinite(Vector3 p, const char* setter) const {
  throw std::invalid_argument(std::string(setter) + " on " + Path() + ": the position is not finite (" +
                              std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
}

void SceneObject::SetPosition(Vector3 world) {
  RejectNonFinite(world, "SetPosition");
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  PoseMoved();
}

void SceneObject::SetRotation(Quaternion world) {
  // The parent's inverse goes on the left, undoing the product parent * local in ComputePose.
  SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * world : world);
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
  const Pose& p = WorldPose();
  return p.position + p.rotation * p.scale.Scaled(local);
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
  const Pose& p = WorldPose();
  return Divide(p.rotation.Inverse() * (world - p.position), p.scale);
}

// Relinks this object, then restores its world pose if asked, then settles its active state.
// Without keepWorldPosition the local values stay and the object moves with its new parent. Calls
// that would change nothing or make a cycle return silently.
void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  if (parent == parent_ || parent == this) return;
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Must be read before relinking, as the pose would otherwise be computed from the new parent.
  Pose world = keepWorldPosition ? WorldPose() : Pose{};
  bool wasActive = activeInHierarchy_;
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
  }
  SceneObject* oldParent = parent_;
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  PoseMoved();
  // The roots hold live objects without a parent, so only gaining a first parent or losing the
  // last one touches them; moving between two parents does not.
  if (live_) {
    if (!oldParent && parent) {
      auto& roots = World::MutableRoots();
      roots.erase(std::find(roots.begin(), roots.end(), this));
    } else if (oldParent && !parent) {
      World::MutableRoots().push_back(this);
    }
  }
  if (keepWorldPosition) {
    SetPosition(world.position);
    SetRotation(world.rotation);
    // The new parent's scale is divided out: world scale 4 under a parent of scale 2 gives local
    // scale 2.
    Vector3 ps = parent ? parent->LossyScale() : Vector3{1, 1, 1};
    SetLocalScale(Divide(world.scale, ps));
  }
  // Comes last so that World gets the object with its final parent and pose, and only if its
  // effective state flips.
  if (live_) {
    bool nowActive = activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (nowActive && !wasActive) {
      activeInHierarchy_ = false;
      World::Activate(this);
    } else if (!nowActive && wasActive) {
      World::Deactivate(this);
    }
  }
}

SceneObject* SceneObject::Child(int index) const {
  return index >= 0 && index < int(children_.size()) ? children_[index] : nullptr;
}

// Takes the first match at each level and never backtracks: with two children named A, "A/B" fails
// if only the second has a B. An empty path returns this object.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (SceneObject* c : at->children_)
      if (!c->destroyed_ && c->name == part) { next = c; break; }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

// Searches a child's whole subtree before its next sibling, and skips destroyed children with all
// below them.
SceneObject* SceneObject::FindBelow(std::string_view name) const {
  for (SceneObject* c : children_) {
    if (c->destroyed_) continue;
    if (c->name == name) return c;
    if (SceneObject* o = c->FindBelow(name)) return o;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  // Destroyed siblings still in the list are counted.
  return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

SceneObject* SceneObject::Root() {
  SceneObject* r = this;
  while (r->parent_) r = r->parent_;
  return r;
}

// Matches the exact class name; a base class name finds nothing, unlike the template form, which
// uses dynamic_cast.
Component* SceneObject::GetComponent(std::string_view className) const {
  for (Component* c : components_)
    if (!c->Destroyed() && c->Class().name == className) return c;
  return nullptr;
}

int SceneObject::IndexOfComponent(const Component* c) const {
  auto it = std::find(components_.begin(), components_.end(), c);
  return it == components_.end() ? -1 : int(it - components_.begin());
}

// Takes ownership of c. The owner and class are set before Register so that World receives a
// complete component; on a template it is only attached.
Component* SceneObject::AddComponent(Component* c, const ClassInfo& info) {
  c->object_ = this;
  c->class_ = &info;
  components_.push_back(c);
  if (live_) World::Register(c);
  return c;
}

void SceneObject::SendMessage(std::string_view op, const Arg& arg) {
  if (!activeInHierarchy_) return;
  // Index loop: a receiver may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->Destroyed()) continue;
    (void)c->Call(op, arg);  // a message goes to whichever components have the operation
  }
}

void SceneObject::BroadcastMessage(std::string_view op, const Arg& arg) {
  if (!activeInHierarchy_) return;
  SendMessage(op, arg);
  // Each child tests its own active flag, so an inactive branch is skipped whole.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->BroadcastMessage(op, arg);
}

}  // namespace engine
