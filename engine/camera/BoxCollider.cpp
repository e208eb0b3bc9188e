/*
 * Keeps the list of boxes that ray casts walk: enabling a box adds its handle at the end,
 * disabling it takes the handle out.
 */
#include "engine/camera/BoxCollider.h"

#include "engine/ComponentTypes.h"

#include <algorithm>

namespace engine {

void BoxCollider::Describe(ClassBuilder<BoxCollider>& c) {
  c.Field("center", &BoxCollider::center);
  c.Field("size", &BoxCollider::size);
}

std::vector<Ref<BoxCollider>>& BoxCollider::Live() {
  static std::vector<Ref<BoxCollider>> live;
  return live;
}

void BoxCollider::ResetStatics() { Live().clear(); }

void BoxCollider::OnEnable() {
  auto& v = Live();
  // A box enabled twice must not be listed twice.
  if (std::find(v.begin(), v.end(), Ref<BoxCollider>(this)) == v.end()) v.push_back(this);
}

void BoxCollider::OnDisable() {
  auto& v = Live();
  v.erase(std::remove(v.begin(), v.end(), Ref<BoxCollider>(this)), v.end());
}

}  // namespace engine
