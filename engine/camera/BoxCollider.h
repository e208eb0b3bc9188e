#pragma once
// A 3D box on an interface object, for picking it with a ray (Picking). Not part of the 2D physics:
// it has no contacts and no callbacks. Switching the component off takes it out of ray casts.
#include <vector>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Math.h"

namespace engine {

class BoxCollider : public Component {
 public:
  Vector3 center{0, 0, 0};  // in the object's own space
  Vector3 size{1, 1, 1};    // in the object's own space (the object's scale applies)

  static void Describe(ClassBuilder<BoxCollider>& c);
  static void ResetStatics();

  void OnEnable() override;
  void OnDisable() override;

  // The enabled boxes on active objects, in the order they were enabled. May hold handles of
  // objects destroyed since; Picking skips those.
  static std::vector<Ref<BoxCollider>>& Live();
};

}  // namespace engine
