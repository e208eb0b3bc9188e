/*
 * Ties a collider's life to the physics: enabling adds it, disabling removes it, destroying also
 * delivers its pending exits.
 */
#include "engine/physics/Collider2D.h"

#include "engine/ComponentTypes.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/SceneObject.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void Collider2D::OnEnable() { Physics2D::Instance().Add(this); }
void Collider2D::OnDisable() { Physics2D::Instance().Remove(this); }
void Collider2D::OnDestroy() { Physics2D::Instance().ReportEndedNow(this); }

bool Collider2D::ShapeChanged() {
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y))
    throw std::invalid_argument("collider on " + Object()->Path() + ": the offset is not finite (" +
                                std::to_string(offset.x) + ", " + std::to_string(offset.y) + ")");
  bool moved = !(offset == builtOffset_);
  builtOffset_ = offset;
  // Called before the || so that it runs even when the offset moved; skipped, it would keep old
  // values and report the change a step late.
  bool changed = OutlineChanged();
  return moved || changed;
}

}  // namespace engine
