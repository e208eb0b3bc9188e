#include "game/GameComponents.h"

#include "engine/ComponentTypes.h"
#include "engine/EngineComponents.h"
#include "game/audio_text/LanguageManager.h"
#include "game/audio_text/SoundManager.h"
#include "game/audio_text/SoundManager_ComicScene.h"
#include "game/menus/AdCard.h"
#include "game/menus/TitleGUI.h"
#include "game/player/Zorvik.h"
#include "game/sample/SampleMover.h"
#include "game/sample/SampleSpawner.h"

using engine::ComponentTypes;

void RegisterGameComponents() {
  engine::RegisterEngineComponents();
  ComponentTypes::Register<SampleSpawner>("SampleSpawner");
  ComponentTypes::Register<SampleMover>("SampleMover");
  ComponentTypes::Register<SoundManager>("SoundManager");
  ComponentTypes::Register<SoundManager_ComicScene>("SoundManager_ComicScene");
  ComponentTypes::Register<LanguageManager>("LanguageManager");
  ComponentTypes::Register<Zorvik>("Zorvik");
  ComponentTypes::Register<TitleGUI>("TitleGUI");
  ComponentTypes::Register<AdCard>("AdCard");
}
