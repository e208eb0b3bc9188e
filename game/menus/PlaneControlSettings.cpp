/*
 * Lets the player choose the steering and switch sound and music. The live values are statics of
 * PlaneManager and SoundManager, so they outlast this screen; a press changes the static, updates
 * the picture and writes the settings. OnCreate restores the steering from the settings itself,
 * while the sound switches are taken from SoundManager as they stand when Start runs.
 */
#include "game/menus/PlaneControlSettings.h"

#include "engine/ComponentTypes.h"

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "game/audio_text/SoundManager.h"
#include "game/player/PlaneManager.h"

using namespace engine;

void PlaneControlSettings::Describe(ClassBuilder<PlaneControlSettings>& c) {
  c.Field("FullColor", &PlaneControlSettings::FullColor);
  c.Field("HalfTransparentColor", &PlaneControlSettings::HalfTransparentColor);
  c.Op("ActivateFingerControl", &PlaneControlSettings::ActivateFingerControl);
  c.Op("ActivateParallelControl", &PlaneControlSettings::ActivateParallelControl);
  c.Op("RefreshState", &PlaneControlSettings::RefreshState);
  c.Op("InitialiseSoundSettings", &PlaneControlSettings::InitialiseSoundSettings);
  c.Op("SoundOnOff", &PlaneControlSettings::SoundOnOff);
  c.Op("MusicOnOff", &PlaneControlSettings::MusicOnOff);
}

void PlaneControlSettings::OnCreate() {
  // Without a stored choice, the value already in PlaneManager stays.
  if (Settings::HasKey("ControlType")) PlaneManager::controlType = Settings::GetInt("ControlType");
  // Looks below this object first, so a button of this screen wins over one of the same name
  // elsewhere in the scene.
  auto image = [this](const char* name) -> Ref<Image> {
    SceneObject* o = Object()->FindBelow(name);
    if (!o) o = World::Find(name);
    return o ? o->GetComponent<Image>() : nullptr;
  };
  FingerControl = image("ButtonFingerControl");
  ParallelControl = image("ButtonParallelControl");
  RefreshState();
}

// After the sound manager's own start, which reads the stored switches when it is new in this scene.
void PlaneControlSettings::Start() {
  if (Scenes::ActiveName() == "MainScene") InitialiseSoundSettings();
}

void PlaneControlSettings::RefreshState() {
  // Anything but 1 shows as parallel control, so one button is full colour and the other is not,
  // whatever was stored.
  bool finger = PlaneManager::controlType == 1;
  if (Image* f = FingerControl.get()) f->color = finger ? FullColor : HalfTransparentColor;
  if (Image* p = ParallelControl.get()) p->color = finger ? HalfTransparentColor : FullColor;
}

void PlaneControlSettings::SetControl(int type) {
  PlaneManager::controlType = type;
  RefreshState();
  Settings::SetInt("ControlType", type);
  (void)Settings::Flush();  // a failed write has warned; the choice holds for this run
}

void PlaneControlSettings::ActivateFingerControl() { SetControl(1); }
void PlaneControlSettings::ActivateParallelControl() { SetControl(2); }

// The mark stands for "off": passing true shows that the sound or music is switched off.
void PlaneControlSettings::SetMark(const char* name, bool on) {
  SceneObject* o = Object()->FindBelow(name);
  if (!o) o = World::Find(name);
  if (auto* mark = o ? o->GetComponent<Image>() : nullptr) mark->SetEnabled(on);
}

// Only turns marks on. For a switch that is on, the mark stays as the scene has it.
void PlaneControlSettings::InitialiseSoundSettings() {
  if (SoundManager::soundOn == 0) SetMark("SoundOnOff", true);
  if (SoundManager::musicOn == 0) SetMark("MusicOnOff", true);
}

void PlaneControlSettings::StoreSwitches() {
  Settings::SetInt("SoundOn", SoundManager::soundOn);
  Settings::SetInt("MusicOn", SoundManager::musicOn);
  (void)Settings::Flush();  // a failed write has warned; the switches hold for this run
}

void PlaneControlSettings::SoundOnOff() {
  if (SoundManager::soundOn == 1) {
    SoundManager::soundOn = 0;
    SetMark("SoundOnOff", true);
  } else {
    // The switch goes on before the click is requested; switching off requests none.
    SoundManager::soundOn = 1;
    if (SoundManager* s = SoundManager::Instance()) s->Play_ButtonClick();
    SetMark("SoundOnOff", false);
  }
  StoreSwitches();
}

void PlaneControlSettings::MusicOnOff() {
  SoundManager* s = SoundManager::Instance();
  if (SoundManager::musicOn == 1) {
    // Stopped while musicOn is still 1, and started below once it is 1 again, so both calls see
    // the switch on.
    if (s) s->Stop_MenuMusic();
    SoundManager::musicOn = 0;
    SetMark("MusicOnOff", true);
  } else {
    SoundManager::musicOn = 1;
    if (s) s->Play_MenuMusic();
    SetMark("MusicOnOff", false);
  }
  StoreSwitches();
}
