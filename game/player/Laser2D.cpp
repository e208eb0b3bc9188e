/*
 * Sets up the beam's line once, then each frame looks straight up for an enemy to damage. Creation
 * turns the layer names into a bit mask; Update skips the ray when that mask is empty or there is
 * no PlaneManager.
 */
#include "game/player/Laser2D.h"

#include "engine/ComponentTypes.h"

#include <cmath>

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/LayerCollisions.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "game/player/PlaneManager.h"

using namespace engine;

void Laser2D::Describe(ClassBuilder<Laser2D>& c) {
  c.Field("z", &Laser2D::z);
  c.Field("startWidth", &Laser2D::startWidth);
  c.Field("endWidth", &Laser2D::endWidth);
  c.Field("rayLayers", &Laser2D::rayLayers);
}

void Laser2D::OnCreate() {
  lr = Object()->GetComponent<LineRenderer>();
  if (LineRenderer* line = lr.get()) {
    line->useWorldSpace = false;
    line->SetWidth(startWidth, endWidth);
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, z});
    line->SetPosition(1, {0, kBeamLength, z});
  }
  rayMask_ = 0;
  for (const std::string& name : rayLayers) {
    int layer = Layers::Index(name);
    // Shifting by a negative or too large count is undefined, so a bad index must not reach the
    // shift below.
    if (layer < 0 || layer >= LayerCollisions::kMaxLayers) {
      Log::Warning("Laser2D on " + Object()->Path() + ": rayLayers names an unknown layer \"" + name + "\"");
      continue;
    }
    rayMask_ |= 1u << layer;
  }
}

void Laser2D::Update() {
  PlaneManager* pm = PlaneManager::Instance();
  if (!pm || !rayMask_) return;
  const Vector3 from = Object()->Position();
  // With the top bound at 20 and the object at 5, the ray is 15 + 5 = 20 units long.
  const float length = std::fabs(pm->boundUp - from.y) + kRayBeyondTop;
  RaycastHit2D hit = Physics2D::Raycast(from.xy(), {0, 1}, length, rayMask_);
  if (hit && hit.object->tag == "Enemy") hit.object->SendMessage("TakeDamage", Arg{kRayDamage});
}
