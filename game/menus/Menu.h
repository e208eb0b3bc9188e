#pragma once
// One screen of a scene, opened and closed by the MenuManager. Opening sets the bool "IsOpen" of the
// screen's animator (when its controller has one) and raises its canvas group; closing lowers both and
// switches the screen's object off, so a closed screen neither draws nor takes taps. A screen with a
// background sprite shows it at openAlpha while open and at 0 when closed: the interface reads that
// alpha to tell whether the slow-time screen is up.
#include <string>

#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Handle.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

class Menu : public engine::Component {
 public:
  float openAlpha = 1;  // alpha of the screen's background sprite while open
  // A screen whose components must set up when the scene loads (the shop) starts active and, unless
  // its manager opened it meanwhile, hides itself before the first frame.
  bool hideUnlessOpened = false;
  engine::Ref<engine::Animator> _animtor;        // the screen's own animator, if any
  engine::Ref<engine::CanvasGroup> _cancvasGroup;  // the screen's own canvas group, if any

  static void Describe(engine::ClassBuilder<Menu>& c);

  void OnCreate() override;  // takes the animator and canvas group, stretches over the parent
  void Start() override;

  bool IsOpen() const { return isOpen_; }
  void SetIsOpen(bool open);
  void ResetObject();  // deactivates the screen's object
  void LoadScene(std::string levelName);
  void LoadSceneAsync(std::string levelName);
  void DisableObject(std::string gameObjectName);  // the named scene object, if active

 private:
  void TakeComponents();
  bool isOpen_ = false;
};
