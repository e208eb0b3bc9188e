/*
 * Builds each wall from its corner children in one pass, giving LineRenderers the edges to draw
 * and the EdgeCollider2D the points to collide with. The public fields hold the wall being built,
 * so after creation they keep the last one.
 */
#include "game/level/AirLavirint.h"

#include "engine/ComponentTypes.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

void AirLavirint::Describe(ClassBuilder<AirLavirint>& c) {
  c.Field("newVerticies", &AirLavirint::newVerticies);
  c.Field("currentAirHolder", &AirLavirint::currentAirHolder);
}

void AirLavirint::OnCreate() {
  for (SceneObject* holder : Object()->Children()) {
    currentAirHolder = holder;
    col = holder->GetComponent<EdgeCollider2D>();
    newVerticies.clear();
    const int corners = holder->ChildCount();
    for (int i = 0; i < corners; ++i) {
      SceneObject* corner = holder->Child(i);
      // Local to the holder, which is the collider's own space, so the wall may be moved as a
      // whole.
      newVerticies.push_back(corner->LocalPosition().xy());
      // The last corner has no next one to draw to.
      if (i + 1 == corners) break;
      if (auto* line = corner->GetComponent<LineRenderer>()) {
        line->SetPositionCount(2);
        // A line in its corner's own space rides along with the labyrinth; a world-space one stays put.
        const Vector3 from = corner->Position(), to = holder->Child(i + 1)->Position();
        line->SetPosition(0, line->useWorldSpace ? from : Vector3{});
        line->SetPosition(1, line->useWorldSpace ? to : corner->InverseTransformPoint(to));
      }
    }
    if (EdgeCollider2D* edge = col.get()) edge->points = newVerticies;
    else Log::Warning(holder->Path() + ": a labyrinth wall has no edge collider");
  }
}
