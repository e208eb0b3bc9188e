#pragma once
// A scene object: name, tag, collision layer, active flag, transform, children and components.
// Objects are made by the world (from content or templates) and removed at the end of a frame.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Arg.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

struct ClassInfo;
template <class T> ClassInfo& InfoOf();

class SceneObject : public Tracked {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // index into Layers
  const std::string& LayerName() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool Destroyed() const { return destroyed_; }
  bool Persistent() const { return persistent_; }

  // Transform. Rotations are quaternions; the Euler forms are in degrees.
  // The world pose is cached: computed on first read after this object or a parent moved.
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    RejectNonFinite(p, "SetLocalPosition");
    localPosition_ = p;
    PoseMoved();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    PoseMoved();
  }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    PoseMoved();
  }

  Vector3 Position() const { return WorldPose().position; }
  void SetPosition(Vector3 world);
  Quaternion Rotation() const { return WorldPose().rotation; }
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
  Vector3 LossyScale() const { return WorldPose().scale; }
  // Changes whenever the world pose may have changed: a reader that keeps something derived from
  // the pose (a physics proxy, a drawn box) redoes it only when this differs from what it saw.
  uint32_t PoseGeneration() const {
    WorldPose();  // a generation read while dirty could miss a second move before the next read
    return poseGeneration_;
  }
  void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  // Hierarchy.
  SceneObject* Parent() const { return parent_; }
  void SetParent(SceneObject* parent, bool keepWorldPosition = true);
  int ChildCount() const { return int(children_.size()); }
  SceneObject* Child(int index) const;  // null when out of range
  const std::vector<SceneObject*>& Children() const { return children_; }
  [[nodiscard]] SceneObject* FindChild(std::string_view path) const;  // "A/B/C", active or not
  // The first object of that name at any depth below this one (depth first), active or not.
  [[nodiscard]] SceneObject* FindBelow(std::string_view name) const;
  int SiblingIndex() const;
  std::string Path() const;  // "Root/Child/Grandchild"
  SceneObject* Root();

  // Components.
  const std::vector<Component*>& Components() const { return components_; }
  template <class T> T* GetComponent() const {
    for (Component* c : components_)
      if (!c->Destroyed())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (T* t = GetComponent<T>()) return t;
    for (SceneObject* c : children_)
      if (includeInactive || c->activeInHierarchy_)
        if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && !c->Destroyed()) out.push_back(t);
    for (SceneObject* c : children_)
      if (includeInactive || c->activeInHierarchy_) c->GetComponentsInChildren(out, includeInactive);
  }
  Component* GetComponent(std::string_view className) const;
  template <class T> T* GetComponentAt(int index) const {
    return index >= 0 && index < int(components_.size()) ? dynamic_cast<T*>(components_[index]) : nullptr;
  }
  int IndexOfComponent(const Component* c) const;
  template <class T> T* AddComponent() { return static_cast<T*>(AddComponent(new T(), InfoOf<T>())); }
  Component* AddComponent(Component* c, const ClassInfo& info);

  // Messages by name, to every component that registered the operation. Inactive objects ignore them.
  void SendMessage(std::string_view op, const Arg& arg = {});
  void BroadcastMessage(std::string_view op, const Arg& arg = {});  // this object and all below

 private:
  friend class World;
  friend class ContentBuilder;
  friend class Content;
  void RefreshActive(bool parentActive);
  // Positions come from arithmetic that can go wrong (a division by zero); a NaN would hide the
  // object and poison everything placed relative to it, so it is refused where it enters.
  void RejectNonFinite(Vector3 p, const char* setter) const {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) ThrowNonFinite(p, setter);
  }
  [[noreturn]] void ThrowNonFinite(Vector3 p, const char* setter) const;
  struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
  };
  const Pose& WorldPose() const {
    if (poseDirty_) ComputePose();
    return pose_;
  }
  void ComputePose() const;
  // Marks this object and everything below it as moved. A dirty object's children are dirty too,
  // so the walk stops at the first one already marked.
  void PoseMoved() {
    if (!poseDirty_) PoseMovedBelow();
  }
  void PoseMovedBelow();

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_{1, 1, 1};
  mutable Pose pose_;
  mutable bool poseDirty_ = true;
  uint32_t poseGeneration_ = 0;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;   // owned
  std::vector<Component*> components_;  // owned
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // false until the world takes the object in
  bool live_ = false;               // in the world; template objects are not
  bool destroyed_ = false;
  bool persistent_ = false;
  int sceneId_ = 0;
  // Scratch for copying templates.
  mutable unsigned cloneEpoch_ = 0;
  mutable int cloneIndex_ = 0;
};

}  // namespace engine
