#pragma once
// One screen of a scene, opened and closed by the MenuManager. Its open state will drive the
// screen's animator ("IsOpen") once screens have one; until then the screen simply shows while open
// (a sprite on its object at openAlpha) and is switched off when closed.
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
