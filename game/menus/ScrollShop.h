#pragma once
// The two buttons beside the shop's list move its scroll bar a step.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Scrollbar;
}

class ScrollShop : public engine::Component {
 public:
  static constexpr float kStep = 0.05f;  // of the whole list
  engine::Ref<engine::Scrollbar> SC;     // found by name "Scrollbar"

  static void Describe(engine::ClassBuilder<ScrollShop>& c);
  void OnCreate() override;
  void ScrollUp();
  void ScrollDown();
};
