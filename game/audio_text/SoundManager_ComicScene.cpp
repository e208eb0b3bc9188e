/*
 * Plays the intro comic's sounds by handing this object's own sources to the static helpers of
 * SoundManager, so the switch rules and the fade exist in one place. OnCreate comes first and
 * binds the sources; the play and stop operations then work on whatever was bound. Nothing here
 * needs a SoundManager instance, only the class's static functions.
 */
#include "game/audio_text/SoundManager_ComicScene.h"

#include "engine/ComponentTypes.h"

using namespace engine;

void SoundManager_ComicScene::Describe(ClassBuilder<SoundManager_ComicScene>& c) {
  c.Field("comicMusicFadeStep", &SoundManager_ComicScene::comicMusicFadeStep);
  c.Field("beepSound", &SoundManager_ComicScene::beepSound);
  c.Field("swoosh1", &SoundManager_ComicScene::swoosh1);
  c.Field("swoosh2", &SoundManager_ComicScene::swoosh2);
  c.Field("swoosh3", &SoundManager_ComicScene::swoosh3);
  c.Field("swoosh4", &SoundManager_ComicScene::swoosh4);
  c.Field("clickToAnswer", &SoundManager_ComicScene::clickToAnswer);
  c.Field("comicMusic", &SoundManager_ComicScene::comicMusic);
  c.Op("Play_BeepSound", &SoundManager_ComicScene::Play_BeepSound);
  c.Op("Play_Swoosh1", &SoundManager_ComicScene::Play_Swoosh1);
  c.Op("Play_Swoosh2", &SoundManager_ComicScene::Play_Swoosh2);
  c.Op("Play_Swoosh3", &SoundManager_ComicScene::Play_Swoosh3);
  c.Op("Play_Swoosh4", &SoundManager_ComicScene::Play_Swoosh4);
  c.Op("Play_ClickToAnswer", &SoundManager_ComicScene::Play_ClickToAnswer);
  c.Op("Play_ComicMusic", &SoundManager_ComicScene::Play_ComicMusic);
  c.Op("Stop_ComicMusic", &SoundManager_ComicScene::Stop_ComicMusic);
}

void SoundManager_ComicScene::OnCreate() {
  // BindSources matches by place, so the rows must keep the order of the object's children:
  // beepSound goes with the first and comicMusic with the seventh. Each row holds the address of a
  // member, which lets the helper fill that member directly.
  const SoundManager::SourceSlot slots[] = {
      {"beepSound", &beepSound}, {"swoosh1", &swoosh1}, {"swoosh2", &swoosh2},
      {"swoosh3", &swoosh3},     {"swoosh4", &swoosh4}, {"clickToAnswer", &clickToAnswer},
      {"comicMusic", &comicMusic},
  };
  SoundManager::BindSources(*this, slots);
}

void SoundManager_ComicScene::Play_BeepSound() { SoundManager::PlayEffect(beepSound); }
void SoundManager_ComicScene::Play_Swoosh1() { SoundManager::PlayEffect(swoosh1); }
void SoundManager_ComicScene::Play_Swoosh2() { SoundManager::PlayEffect(swoosh2); }
void SoundManager_ComicScene::Play_Swoosh3() { SoundManager::PlayEffect(swoosh3); }
void SoundManager_ComicScene::Play_Swoosh4() { SoundManager::PlayEffect(swoosh4); }
void SoundManager_ComicScene::Play_ClickToAnswer() { SoundManager::PlayEffect(clickToAnswer); }
void SoundManager_ComicScene::Play_ComicMusic() { SoundManager::PlayMusic(comicMusic); }

void SoundManager_ComicScene::Stop_ComicMusic() {
  // When music is not allowed no fade is started at all. Otherwise the volume falls a little each
  // frame: from 1 at 0.0035 a frame it takes about 286 frames to reach 0.
  if (SoundManager::MusicAllowed(comicMusic.get()))
    StartSequence(SoundManager::FadeOut(comicMusic, comicMusicFadeStep));
}
