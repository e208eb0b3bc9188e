#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/Layers.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/input/Screen.h"
#include "game/player/PlaneManager.h"
#include "game/player/PopUpHandler.h"

using namespace engine;

namespace {
constexpr float kFingerLead = 4.75f;   // the plane flies this far above the finger (finger control)
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFollowRate = 8;       // finger control: share of the way to the target per second
constexpr float kNear = 14;            // threats farther than this from the plane are left for later
constexpr float kPlaneHalfWidth = 0.8f, kPlaneHalfHeight = 1.0f;  // the plane's trigger box
constexpr float kBulletMargin = 0.8f;  // world units of air kept between the plane and a bullet's outline
constexpr float kEnemyMargin = 1.6f;   // more for enemy bodies: ramming one costs the most
constexpr float kLookAhead[Autopilot::kSteps] = {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.27f, 0.35f, 0.45f, 0.6f, 0.8f};  // s
constexpr int kColumns = 15, kRows = 5;
constexpr float kLowShare = 0.45f;     // stay in the lower part of the play area: more time to dodge
constexpr float kDangerWeight = 200, kAimWeight = 0.5f, kStarWeight = 0.6f, kMoveWeight = 0.25f;
constexpr float kAimAbove = 5;        // an enemy closer above than this is dodged, not chased
constexpr float kStarReach = 6;        // stars farther than this are not worth a detour
constexpr int kIdleFramesToLift = 45;  // a held finger the game ignores this long is lifted and put back

bool Before(const SceneObject* a, const SceneObject* b) { return std::less<const SceneObject*>()(a, b); }

Vector2 ScreenPoint(const SceneObject& o, Vector3 world) {
  const Camera* camera = Camera::DrawnBy(o);
  if (!camera) camera = Camera::Main();
  if (!camera) return {};
  Vector3 s = camera->WorldToScreenPoint(world);
  return {std::clamp(s.x, 0.0f, float(Screen::width)), std::clamp(s.y, 0.0f, float(Screen::height))};
}
}  // namespace

Autopilot::Autopilot() {
  for (size_t k = 0; k < kSteps; ++k) eased_[k] = 1 - std::exp(-kFollowRate * kLookAhead[k]);
  ahead_.reserve(512 * kSteps);
  radius2_.reserve(512);
  threats_.reserve(512);
  lastThreats_.reserve(512);
  velocities_.reserve(512);
  near_.reserve(512);
  enemies_.reserve(256);
  collectables_.reserve(256);
}

void Autopilot::Look(Vector3 view) {
  if (bulletLayer_ < 0) {
    bulletLayer_ = Layers::Index("EnemyBullet");
    enemyLayer_ = Layers::Index("EnemyPlane");
    collectableLayer_ = Layers::Index("Collectable");
    bossLayer_ = Layers::Index("BossPart");
  }
  std::swap(threats_, lastThreats_);
  threats_.clear();
  enemies_.clear();
  collectables_.clear();
  // Depth first in child order: the same order every run.
  auto visit = [&](auto& self, const SceneObject& o) -> void {
    if (!o.ActiveInHierarchy() || o.Destroyed()) return;
    if (o.layer == bulletLayer_ || o.layer == enemyLayer_) {
      // Only what can touch the plane, by its outline: walls, lanes and beams are long and turned.
      Vector3 centre = o.Position();
      Vector2 half{-1, -1};
      const Vector3 scale = o.LossyScale();
      const Quaternion turn = o.Rotation();
      float angle = 0;
      if (const auto* box = o.GetComponent<BoxCollider2D>(); box && box->Enabled()) {
        half = {std::fabs(box->size.x * scale.x) / 2, std::fabs(box->size.y * scale.y) / 2};
        centre = centre + turn * Vector3{box->offset.x * scale.x, box->offset.y * scale.y, 0};
        angle = o.EulerAngles().z * 3.14159265f / 180;
      } else if (const auto* circle = o.GetComponent<CircleCollider2D>(); circle && circle->Enabled()) {
        const float r = circle->radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        half = {r, r};
        centre = centre + turn * Vector3{circle->offset.x * scale.x, circle->offset.y * scale.y, 0};
      }
      if (half.x >= 0) threats_.push_back({&o, centre - view, half, std::cos(angle), std::sin(angle)});
    }
    if (o.layer == enemyLayer_ || o.layer == bossLayer_) enemies_.push_back({&o, o.Position(), {}, 1, 0});
    else if (o.layer == collectableLayer_) collectables_.push_back({&o, o.Position(), {}, 1, 0});
    for (const SceneObject* c : o.Children()) self(self, *c);
  };
  for (const SceneObject* root : World::Roots()) visit(visit, *root);

  // Velocities from the last frame's positions, matched by object; only looked up, never iterated in
  // address order, so the choice does not depend on where objects live in memory.
  std::sort(lastThreats_.begin(), lastThreats_.end(), [](const Seen& a, const Seen& b) { return Before(a.object, b.object); });
  velocities_.clear();
  for (Seen& t : threats_) {
    auto it = std::lower_bound(lastThreats_.begin(), lastThreats_.end(), t.object,
                               [](const Seen& s, const SceneObject* o) { return Before(s.object, o); });
    Vector3 v{};
    if (it != lastThreats_.end() && it->object == t.object) {
      v = (t.position - it->position) * (1.0f / kFrame);
      if (v.Length() > 60) v = {};  // teleported (a pooled bullet fired again)
    }
    velocities_.push_back({t.object, v, {}, 1, 0});
  }
  view_ = view;
}

// Threats near the plane's path to a goal: both are followed through the next moments, the plane
// easing toward the goal as the finger control moves it, each threat at its current velocity.
float Autopilot::Danger(Vector3 from, Vector3 goal) const {
  float danger = 0;
  const size_t n = near_.size();
  for (size_t k = 0; k < kSteps; ++k) {
    const Vector3 planeAt = from + (goal - from) * eased_[k] - view_;
    const Vector3* ahead = &ahead_[k * n];
    for (size_t i = 0; i < n; ++i) {
      const Seen& t = threats_[near_[i]];
      // Into the threat's own axes; the plane's box is taken as if turned with it.
      const float rx = ahead[i].x - planeAt.x, ry = ahead[i].y - planeAt.y;
      const float ux = rx * t.cos + ry * t.sin, uy = -rx * t.sin + ry * t.cos;
      float dx = std::max(0.0f, std::fabs(ux) - t.half.x - kPlaneHalfWidth);
      float dy = std::max(0.0f, std::fabs(uy) - t.half.y - kPlaneHalfHeight);
      float d2 = dx * dx + dy * dy;
      if (d2 < radius2_[i]) danger += 1 - d2 / radius2_[i];
    }
  }
  return danger;
}

Autopilot::Touch Autopilot::Decide() {
  PlaneManager* plane = PlaneManager::Instance();
  if (!plane || !plane->Object()->ActiveInHierarchy()) return {};
  SceneObject* rig = plane->Object();
  const Vector3 p = rig->Position();
  auto fingerFor = [&](Vector3 planeAt) { return ScreenPoint(*rig, planeAt - Vector3{0, kFingerLead, 0}); };

  // The start circle: a tap, then the finger stays down.
  SceneObject* circle = plane->gameActive ? nullptr : World::Find("StartCircleHolder");
  if (circle && circle->ActiveInHierarchy()) {
    if (held_) {
      held_ = false;
      return {Touch::Up, {}};
    }
    held_ = true;
    return {Touch::Down, ScreenPoint(*circle, circle->Position())};
  }
  const PopupType screen = PopUpHandler::popupType;
  if (screen == PopupType::KeepPlaying || screen == PopupType::GameOver) return {};  // the run is over
  if (!held_) {
    if (!plane->gameActive && !plane->bossTimePart) return {};
    held_ = true;
    idleFrames_ = 0;
    return {Touch::Down, fingerFor(p)};
  }
  if (!plane->gameActive) {
    // Between stages, or after a dialog that wants a fresh touch: lift and press again.
    if (plane->bossTimePart || ++idleFrames_ < kIdleFramesToLift) return {};
    held_ = false;
    return {Touch::Up, {}};
  }
  idleFrames_ = 0;

  // Threats move relative to the view, which climbs with the camera rig; so does the plane.
  const SceneObject* cameraRig = plane->cameraParent.get();
  Look(cameraRig ? Vector3{0, cameraRig->Position().y, 0} : Vector3{});
  near_.clear();
  for (size_t i = 0; i < threats_.size(); ++i)
    if ((threats_[i].position + view_ - p).xy().Length() < kNear + std::max(threats_[i].half.x, threats_[i].half.y))
      near_.push_back(i);
  // Where each near threat will be at each moment looked at, once for all the goals weighed.
  ahead_.clear();
  radius2_.clear();
  for (size_t i : near_) {
    const float r = threats_[i].object->layer == enemyLayer_ ? kEnemyMargin : kBulletMargin;
    radius2_.push_back(r * r);
  }
  for (size_t k = 0; k < kSteps; ++k)
    for (size_t i : near_) ahead_.push_back(threats_[i].position + velocities_[i].position * kLookAhead[k]);
  // The enemy to line up under: the lowest one above the plane, else the nearest.
  float aimX = p.x;
  float best = 1e9f;
  for (const Seen& e : enemies_) {
    float dy = e.position.y - p.y;
    float d = dy > kAimAbove ? dy : 100 + std::fabs(dy);
    if (d < best) best = d, aimX = e.position.x;
  }
  const Seen* star = nullptr;
  float starDistance = kStarReach;
  for (const Seen& c : collectables_) {
    float d = (c.position - p).xy().Length();
    if (d < starDistance) starDistance = d, star = &c;
  }

  const float left = plane->planeBoundsLeft, right = plane->planeBoundsRight;
  // The finger stays on the screen, so the plane gets no lower than the finger's lead above its bottom.
  float down = plane->boundDown;
  if (const Camera* camera = Camera::DrawnBy(*rig))
    down = std::max(down, camera->ScreenToWorldPoint({0, 0, 0}).y + kFingerLead);
  const float up = plane->boundDown + (plane->boundUp - plane->boundDown) * kLowShare;
  Vector3 goal = p;
  float bestScore = -1e30f;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col <= kColumns; ++col) {
      Vector3 c{left + (right - left) * float(col) / float(kColumns), down + (up - down) * float(row) / float(kRows - 1), 0};
      float score = -kDangerWeight * Danger(p, c) - kAimWeight * std::fabs(c.x - aimX) -
                    kMoveWeight * (c - p).xy().Length();
      if (star) score -= kStarWeight * (c - star->position).xy().Length();
      if (score > bestScore) bestScore = score, goal = c;
    }
  }
  return {Touch::Move, fingerFor(goal)};
}
