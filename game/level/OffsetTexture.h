#pragma once
// Scrolls the main texture of its object's renderer: each speed is the number of seconds (of frame
// time) for one full wrap along that axis, 0 for none. When either offset reaches 1 both start over.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"

class OffsetTexture : public engine::Component {
 public:
  float offsetSpeedX = 0;
  float offsetSpeedY = 25;

  static void Describe(engine::ClassBuilder<OffsetTexture>& c);

  void OnCreate() override;
  void Update() override;
};
