#pragma once
// The laser beam: a vertical line 40 units long in the object's own space, and every frame a ray
// straight up from the object to a little past the top of the play area. The first collider the ray
// meets on `rayLayers`, if its object is tagged "Enemy", takes 100 damage (the message "TakeDamage").
// The beam's own trigger collider deals the laser's damage by its tag; the ray is extra.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"

namespace engine {
class LineRenderer;
}

class Laser2D : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> lr;  // its line renderer
  float z = -1;                          // depth of the line
  float startWidth = 0, endWidth = 0;    // set in the scene
  // Layers the ray sees. The plane's own bullets, stars and enemy shots would otherwise stop it
  // before it reaches an enemy.
  std::vector<std::string> rayLayers{"EnemyPlane"};

  static constexpr int kRayDamage = 100;
  static constexpr float kBeamLength = 40, kRayBeyondTop = 5;

  static void Describe(engine::ClassBuilder<Laser2D>& c);

  void OnCreate() override;
  void Update() override;

 private:
  uint32_t rayMask_ = 0;
};
