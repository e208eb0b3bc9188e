#pragma once
// The intro comic's own sounds, under the same effect and music switches as SoundManager. Its
// sources are the children of its object, in the order declared below.
#include "engine/Component.h"
#include "engine/ClassBuilderFwd.h"
#include "engine/Singleton.h"
#include "game/audio_text/SoundManager.h"

class SoundManager_ComicScene : public engine::Component, public engine::Singleton<SoundManager_ComicScene> {
 public:
  float comicMusicFadeStep = 0.0035f;  // volume per frame of Stop_ComicMusic

  SoundManager::Source beepSound, swoosh1, swoosh2, swoosh3, swoosh4, clickToAnswer, comicMusic;

  static void Describe(engine::ClassBuilder<SoundManager_ComicScene>& c);

  void OnCreate() override;

  void Play_BeepSound();
  void Play_Swoosh1();
  void Play_Swoosh2();
  void Play_Swoosh3();
  void Play_Swoosh4();
  void Play_ClickToAnswer();
  void Play_ComicMusic();
  void Stop_ComicMusic();
};
