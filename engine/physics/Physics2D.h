#pragma once
// The 2D physics: trigger contacts between colliders, bodies with a velocity, and ray casts.
//
// - It joins the world's frame the first time anything uses it (a collider or body switched on, or
//   a query), so there is nothing to set up. World::Step calls PhysicsStep once per fixed step of
//   scaled time: none while the time scale is 0, fewer in slow time.
// - A step: bodies move their objects by their velocity; every collider that is on takes its
//   object's world place, turn and scale; Box2D's AABB tree (one per layer, so pairs the layer
//   table rules out are never looked at) and its overlap tests find the touching pairs; the pairs
//   that began or ended are told to the components of both objects, each given the other collider.
// - Telling happens after the step, from copies: first the contacts ended by colliders that were
//   switched off since the last step, then the contacts that ended, then those that began, each
//   group in a stable order (by the order in which the two colliders were switched on). "Left"
//   before "entered", so a beam replaced by another in one step leaves its target touched.
// - Only active and enabled components are told. A callback may switch off, deactivate or destroy
//   anything: a contact whose collider was switched off before its "entered" was told is never told,
//   and one that was told is told "left" at the next step, or at once when its collider is destroyed
//   (the other side then gets the dying collider, still readable). So each contact is entered and
//   left once.
#include <box2d/box2d.h>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Subsystem.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerCollisions.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class Physics2D : public Subsystem {
 public:
  static constexpr uint32_t kAllLayers = ~0u;

  static Physics2D& Instance();

  // The first collider the ray enters within length world units, on a layer in layerMask (bit
  // 1 << layer index). Colliders are where the last physics step put them (SyncTransforms brings
  // them up to date now); a collider that contains the origin is not hit.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float length, uint32_t layerMask = kAllLayers);
  static uint32_t LayerMask(std::initializer_list<std::string_view> layerNames);  // unknown names add nothing
  static void SyncTransforms();
  static size_t ContactCount();  // touching pairs now

  void PhysicsStep(float dt) override;
  void Clear() override;

  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  struct Slot {
    Collider2D* collider = nullptr;  // null: a free slot
    uint64_t serial = 0;             // order of switching on: the order of telling
    int layer = -1;                  // the tree its proxy is in
    int proxy = -1;                  // none until its first step
    bool built = false;
    int pairs = 0;                   // live entries of touching_ that name it
    uint32_t poseGeneration = 0;     // its object's pose generation at the last sync
    b2Transform xf;
    b2AABB box;
    ColliderShape shape;
  };
  struct Pair {
    uint64_t first, second;  // serials, first < second
    int a, b;                // slots of first and second
    bool reported;           // "entered" was told, so "left" is owed
    bool gone;               // a collider was switched off since the step that found it
    bool operator<(const Pair& o) const { return first != o.first ? first < o.first : second < o.second; }
  };
  struct Event {
    bool entered;
    uint64_t first, second;
    Ref<Collider2D> a, b;
  };
  struct TreeQuery;
  struct RayQuery;

  Physics2D();
  void Add(Collider2D* c);
  void Remove(Collider2D* c);
  void ReportEndedNow(Collider2D* c);
  void Add(Rigidbody2D* b);
  void Remove(Rigidbody2D* b);

  void MoveBodies(float dt);
  void Sync();
  void DropProxy(Slot& s);
  void FindTouching();
  void CompareContacts();
  void Tell(size_t begin, size_t end);
  Pair* FindPair(uint64_t first, uint64_t second);

  std::vector<Slot> slots_;
  std::vector<int> freeSlots_;
  uint64_t nextSerial_ = 1;
  b2DynamicTree trees_[LayerCollisions::kMaxLayers];
  int layerCount_[LayerCollisions::kMaxLayers] = {};
  uint32_t usedLayers_ = 0;  // layers with a collider in their tree
  std::vector<Pair> touching_;  // sorted; gone pairs stay until the next step
  size_t liveContacts_ = 0;     // touching_ less the gone pairs
  std::vector<int> pairsOf_;    // slot i's pairs are pairList_[pairsOf_[i] .. pairsOf_[i + 1])
  std::vector<int> pairList_;   // indices into touching_
  std::vector<Pair> found_;     // this step's, before it becomes touching_
  std::vector<Event> ended_;    // contacts of colliders switched off since the last step
  std::vector<Event> telling_;  // events being told, as a stack: telling may tell more
  std::vector<Rigidbody2D*> bodies_;
};

}  // namespace engine
