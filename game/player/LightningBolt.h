#pragma once
// One lightning picture of the tesla: each bolt gets its own seed for its shader, so no two look alike.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"

class LightningBolt : public engine::Component {
 public:
  static constexpr float kSeedRange = 1000;

  void OnCreate() override;
};
