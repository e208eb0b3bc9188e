#pragma once
// One screen of a scene, opened and closed by the MenuManager. Its open state will drive the
// screen's animator ("IsOpen") once screens have one; until then a sprite on the screen's object
// stands in for the open and close clips: it shows at openAlpha while open and is clear while closed.
#include "engine/Component.h"
#include "engine/ComponentTypes.h"

class Menu : public engine::Component {
 public:
  float openAlpha = 1;  // alpha of the screen's sprite while open

  static void Describe(engine::ClassBuilder<Menu>& c);

  bool IsOpen() const { return isOpen_; }
  void SetIsOpen(bool open);
  void ResetObject();  // deactivates the screen's object

 private:
  bool isOpen_ = false;
};
