/*
 * Passes a renderer to Visibility::Track when it is enabled, and gives subclasses the
 * point-by-point box growth for their WorldBounds.
 */
#include "engine/render/Renderer.h"

#include "engine/ComponentTypes.h"

#include <algorithm>

#include "engine/render/Visibility.h"

namespace engine {

void Renderer::OnEnable() { Visibility::Track(this); }

void Renderer::Grow(Vector2& min, Vector2& max, Vector2 p) {
  min = {std::min(min.x, p.x), std::min(min.y, p.y)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

}  // namespace engine
