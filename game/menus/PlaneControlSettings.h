#pragma once
// The settings screen: finger or parallel control (the chosen button full colour, the other half
// transparent) and the sound and music switches with their "off" marks. All three are kept in the
// settings store.
#include "engine/ClassBuilderFwd.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Image;
}

class PlaneControlSettings : public engine::Component {
 public:
  engine::Ref<engine::Image> FingerControl;    // "ButtonFingerControl"
  engine::Ref<engine::Image> ParallelControl;  // "ButtonParallelControl"
  engine::Color FullColor{1, 1, 1, 1};
  engine::Color HalfTransparentColor{1, 1, 1, 0.5f};

  static void Describe(engine::ClassBuilder<PlaneControlSettings>& c);
  void OnCreate() override;
  void Start() override;

  void ActivateFingerControl();
  void ActivateParallelControl();
  void RefreshState();
  void InitialiseSoundSettings();
  void SoundOnOff();
  void MusicOnOff();

 private:
  void SetControl(int type);
  void SetMark(const char* name, bool on);
  static void StoreSwitches();
};
