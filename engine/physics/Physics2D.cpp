#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "engine/Layers.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// A jump longer than this in one step is a teleport (a pooled object put back), not a motion to
// predict: the tree box is not stretched along it.
constexpr float kTeleportDistance = 2.0f;
// How far ahead a moving proxy's tree box reaches, in steps of its last motion (Box2D's own
// prediction is doubled by this factor): fewer re-insertions for bullets.
constexpr float kPredictionFactor = 2.0f;

int LayerOf(const SceneObject* o) {
  return o->layer >= 0 && o->layer < LayerCollisions::kMaxLayers ? o->layer : 0;
}

// Tells one object's components that its collider self touched or stopped touching other.
void TellObject(Collider2D* self, Collider2D* other, bool entered) {
  SceneObject* o = self->Object();
  for (size_t i = 0; i < o->Components().size(); ++i) {  // a receiver may add components
    Component* c = o->Components()[i];
    if (!c->IsActiveAndEnabled()) continue;
    if (entered) c->OnTriggerEnter(*other);
    else c->OnTriggerExit(*other);
  }
}

}  // namespace

struct Physics2D::TreeQuery {
  Physics2D& physics;
  const b2DynamicTree* tree = nullptr;
  int self = 0;

  bool QueryCallback(int32 proxy) {
    int other = int(reinterpret_cast<intptr_t>(tree->GetUserData(proxy)));
    const Slot& a = physics.slots_[self];
    const Slot& b = physics.slots_[other];
    if (other == self || (a.layer == b.layer && other < self)) return true;  // each pair once
    if (a.collider->Object() == b.collider->Object()) return true;
    if (!b2TestOverlap(a.box, b.box) || !ColliderShape::Overlap(a.shape, a.xf, b.shape, b.xf)) return true;
    if (a.serial < b.serial) physics.found_.push_back({a.serial, b.serial, self, other, false, false});
    else physics.found_.push_back({b.serial, a.serial, other, self, false, false});
    return true;
  }
};

struct Physics2D::RayQuery {
  const Physics2D& physics;
  const b2DynamicTree* tree = nullptr;
  int best = -1;
  float fraction = 1;
  b2Vec2 normal{0, 0};

  float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
    int index = int(reinterpret_cast<intptr_t>(tree->GetUserData(proxy)));
    const Slot& s = physics.slots_[index];
    float f;
    b2Vec2 n;
    if (!s.shape.RayCast(input, s.xf, f, n)) return input.maxFraction;  // missed: go on unclipped
    if (best < 0 || f < fraction || (f == fraction && s.serial < physics.slots_[best].serial)) {
      best = index;
      fraction = f;
      normal = n;
    }
    return f;
  }
};

Physics2D::Physics2D() { World::AddSubsystem(this); }

Physics2D& Physics2D::Instance() {
  static Physics2D physics;
  return physics;
}

// ---- colliders and bodies switching on and off ----

void Physics2D::Add(Collider2D* c) {
  if (c->slot_ >= 0) return;
  int index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = int(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[index];
  s.collider = c;
  s.serial = nextSerial_++;
  s.layer = s.proxy = -1;
  s.built = false;
  s.pairs = 0;
  c->slot_ = index;
}

void Physics2D::Remove(Collider2D* c) {
  int index = c->slot_;
  if (index < 0) return;
  Slot& s = slots_[index];
  if (s.pairs > 0) {
    // Only this slot's own pairs: they are marked gone and skipped until the next step drops them.
    for (int k = pairsOf_[index]; k < pairsOf_[index + 1]; ++k) {
      Pair& p = touching_[pairList_[k]];
      if (p.gone) continue;
      p.gone = true;
      --liveContacts_;
      --slots_[p.a == index ? p.b : p.a].pairs;
      if (p.reported) ended_.push_back({false, p.first, p.second, slots_[p.a].collider, slots_[p.b].collider});
    }
  }
  if (s.proxy >= 0) DropProxy(s);
  s.collider = nullptr;  // the shape keeps its storage for the next collider in this slot
  s.proxy = s.layer = -1;
  s.pairs = 0;
  freeSlots_.push_back(index);
  c->slot_ = -1;
}

void Physics2D::ReportEndedNow(Collider2D* c) {
  Remove(c);
  size_t begin = telling_.size();
  for (const Event& e : ended_)
    if (e.a == c || e.b == c) telling_.push_back(e);
  if (telling_.size() == begin) return;
  std::erase_if(ended_, [c](const Event& e) { return e.a == c || e.b == c; });
  size_t end = telling_.size();
  Tell(begin, end);
  telling_.resize(begin);
}

void Physics2D::Add(Rigidbody2D* b) {
  if (b->index_ >= 0) return;
  b->index_ = int(bodies_.size());
  bodies_.push_back(b);
}

void Physics2D::Remove(Rigidbody2D* b) {
  if (b->index_ < 0) return;
  bodies_[b->index_] = bodies_.back();
  bodies_[b->index_]->index_ = b->index_;
  bodies_.pop_back();
  b->index_ = -1;
}

// ---- the step ----

void Physics2D::PhysicsStep(float dt) {
  MoveBodies(dt);
  Sync();
  FindTouching();
  size_t begin = telling_.size();
  CompareContacts();
  size_t end = telling_.size();
  Tell(begin, end);
  telling_.resize(begin);
}

void Physics2D::MoveBodies(float dt) {
  for (Rigidbody2D* b : bodies_) {
    SceneObject* o = b->Object();
    if (b->velocity.x != 0 || b->velocity.y != 0) {
      Vector3 p = o->Position();
      o->SetPosition({p.x + b->velocity.x * dt, p.y + b->velocity.y * dt, p.z});
    }
    if (b->angularVelocity != 0) o->SetRotation(Quaternion::AngleAxis(b->angularVelocity * dt, {0, 0, 1}) * o->Rotation());
  }
}

void Physics2D::Sync() {
  for (size_t index = 0; index < slots_.size(); ++index) {
    Slot& s = slots_[index];
    Collider2D* c = s.collider;
    if (!c) continue;
    SceneObject* o = c->Object();
    bool changed = c->ShapeChanged();  // every step: it remembers the fields it compares
    int layer = LayerOf(o);
    uint32_t generation = o->PoseGeneration();
    if (s.built && !changed && s.proxy >= 0 && layer == s.layer && generation == s.poseGeneration) continue;
    s.poseGeneration = generation;
    Vector3 p = o->Position(), scale = o->LossyScale();
    Quaternion r = o->Rotation();

    // The object's 2D map is turn x frame: the turn goes into the body transform, the rest
    // (scale, mirror, skew) into the shapes. Its columns are the rotation's first two, scaled.
    Vector2 ax{(1 - 2 * (r.y * r.y + r.z * r.z)) * scale.x, 2 * (r.x * r.y + r.w * r.z) * scale.x};
    Vector2 ay{2 * (r.x * r.y - r.w * r.z) * scale.y, (1 - 2 * (r.x * r.x + r.z * r.z)) * scale.y};
    b2Rot q;
    float lx = std::sqrt(ax.x * ax.x + ax.y * ax.y), ly = std::sqrt(ay.x * ay.x + ay.y * ay.y);
    if (lx > 0) {
      q.c = ax.x / lx;
      q.s = ax.y / lx;
    } else if (ly > 0) {
      q.c = ay.y / ly;
      q.s = -ay.x / ly;
    } else {
      q.SetIdentity();
    }
    ColliderShape::Frame f{q.c * ax.x + q.s * ax.y, q.c * ay.x + q.s * ay.y, -q.s * ay.x + q.c * ay.y};
    if (!s.built || changed || !f.Near(s.shape.BuiltFrame())) {
      s.shape.Begin(f);
      c->Outline(s.shape);
      s.built = true;
    }

    b2Vec2 before = s.xf.p;
    s.xf.p.Set(p.x, p.y);
    s.xf.q = q;
    s.box = s.shape.UpdateBoxes(s.xf);

    if (s.proxy >= 0 && layer != s.layer) DropProxy(s);
    if (s.proxy < 0) {
      s.proxy = trees_[layer].CreateProxy(s.box, reinterpret_cast<void*>(intptr_t(index)));
      s.layer = layer;
      ++layerCount_[layer];
      usedLayers_ |= 1u << layer;
    } else if (!trees_[layer].GetFatAABB(s.proxy).Contains(s.box)) {
      b2Vec2 d = s.xf.p - before;
      if (d.LengthSquared() > kTeleportDistance * kTeleportDistance) d.SetZero();
      trees_[layer].MoveProxy(s.proxy, s.box, kPredictionFactor * d);
    }
  }
}

void Physics2D::DropProxy(Slot& s) {
  trees_[s.layer].DestroyProxy(s.proxy);
  if (--layerCount_[s.layer] == 0) usedLayers_ &= ~(1u << s.layer);
  s.proxy = -1;
}

void Physics2D::FindTouching() {
  found_.clear();
  TreeQuery query{*this};
  for (size_t index = 0; index < slots_.size(); ++index) {
    const Slot& s = slots_[index];
    if (!s.collider || s.proxy < 0 || s.shape.Empty()) continue;
    int la = s.layer;
    query.self = int(index);
    for (uint32_t mask = LayerCollisions::Mask(la) & usedLayers_; mask; mask &= mask - 1) {
      int lb = std::countr_zero(mask);
      // Between two layers, the one with fewer colliders asks the other's tree.
      if (lb != la && (layerCount_[la] > layerCount_[lb] || (layerCount_[la] == layerCount_[lb] && la > lb))) continue;
      query.tree = &trees_[lb];
      trees_[lb].Query(&query, s.box);
    }
  }
  std::sort(found_.begin(), found_.end());
}

void Physics2D::CompareContacts() {
  for (const Event& e : ended_) telling_.push_back(e);
  ended_.clear();
  auto event = [this](const Pair& p, bool entered) {
    telling_.push_back({entered, p.first, p.second, slots_[p.a].collider, slots_[p.b].collider});
  };
  size_t i = 0, k = 0;
  while (i < touching_.size() || k < found_.size()) {
    if (i < touching_.size() && touching_[i].gone) {
      ++i;  // its collider was switched off: "left" is already in ended_
    } else if (k == found_.size() || (i < touching_.size() && touching_[i] < found_[k])) {
      if (touching_[i].reported) event(touching_[i], false);
      ++i;
    } else if (i == touching_.size() || found_[k] < touching_[i]) {
      ++k;
    } else {
      found_[k++].reported = touching_[i++].reported;
    }
  }
  for (const Pair& p : found_)
    if (!p.reported) event(p, true);
  touching_.swap(found_);
  liveContacts_ = touching_.size();
  // Each slot's pairs as one run of pairList_ (offsets in pairsOf_), so removing a collider
  // visits only its own contacts.
  for (Slot& s : slots_) s.pairs = 0;
  for (const Pair& p : touching_) {
    ++slots_[p.a].pairs;
    ++slots_[p.b].pairs;
  }
  pairsOf_.resize(slots_.size() + 1);
  pairsOf_[0] = 0;
  for (size_t i = 0; i < slots_.size(); ++i) pairsOf_[i + 1] = pairsOf_[i] + slots_[i].pairs;
  pairList_.resize(touching_.size() * 2);
  for (size_t i = 0; i < touching_.size(); ++i) {
    const Pair& p = touching_[i];
    pairList_[pairsOf_[p.a]++] = int(i);
    pairList_[pairsOf_[p.b]++] = int(i);
  }
  // The fill moved each start to the next slot's; shift back.
  for (size_t i = slots_.size(); i > 0; --i) pairsOf_[i] = pairsOf_[i - 1];
  pairsOf_[0] = 0;
}

Physics2D::Pair* Physics2D::FindPair(uint64_t first, uint64_t second) {
  Pair key{first, second, 0, 0, false, false};
  auto it = std::lower_bound(touching_.begin(), touching_.end(), key);
  return it != touching_.end() && it->first == first && it->second == second && !it->gone ? &*it : nullptr;
}

void Physics2D::Tell(size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i) {
    Event e = telling_[i];  // a copy: telling may push more events
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (!a || !b) continue;
    if (e.entered) {
      Pair* p = FindPair(e.first, e.second);
      if (!p || p->reported) continue;  // one side was switched off by an earlier callback
      p->reported = true;
    }
    TellObject(a, b, e.entered);
    TellObject(b, a, e.entered);
  }
}

// ---- queries ----

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float length, uint32_t layerMask) {
  Physics2D& physics = Instance();
  float dl = direction.Length();
  if (!(dl > 0) || !(length > 0)) return {};
  Vector2 unit = direction * (1 / dl);
  b2RayCastInput input;
  input.p1.Set(origin.x, origin.y);
  input.p2.Set(origin.x + unit.x * length, origin.y + unit.y * length);
  input.maxFraction = 1;
  RayQuery query{physics};
  for (uint32_t layers = layerMask & physics.usedLayers_; layers; layers &= layers - 1) {
    int layer = std::countr_zero(layers);
    query.tree = &physics.trees_[layer];
    input.maxFraction = query.fraction;
    physics.trees_[layer].RayCast(&query, input);
  }
  if (query.best < 0) return {};
  RaycastHit2D hit;
  hit.collider = physics.slots_[query.best].collider;
  hit.object = hit.collider->Object();
  hit.distance = query.fraction * length;
  hit.point = origin + unit * hit.distance;
  hit.normal = {query.normal.x, query.normal.y};
  return hit;
}

uint32_t Physics2D::LayerMask(std::initializer_list<std::string_view> layerNames) {
  uint32_t mask = 0;
  for (std::string_view name : layerNames) {
    int i = Layers::Index(std::string(name));
    if (i >= 0 && i < LayerCollisions::kMaxLayers) mask |= 1u << i;
  }
  return mask;
}

void Physics2D::SyncTransforms() { Instance().Sync(); }

size_t Physics2D::ContactCount() { return Instance().liveContacts_; }

void Physics2D::Clear() {
  for (Slot& s : slots_) {
    if (s.collider) s.collider->slot_ = -1;
    if (s.proxy >= 0) trees_[s.layer].DestroyProxy(s.proxy);
  }
  for (Rigidbody2D* b : bodies_) b->index_ = -1;
  slots_.clear();
  freeSlots_.clear();
  std::fill(std::begin(layerCount_), std::end(layerCount_), 0);
  usedLayers_ = 0;
  touching_.clear();
  liveContacts_ = 0;
  pairsOf_.clear();
  pairList_.clear();
  found_.clear();
  ended_.clear();
  telling_.clear();
  bodies_.clear();
  nextSerial_ = 1;
}

}  // namespace engine
