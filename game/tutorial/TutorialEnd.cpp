#include "game/tutorial/TutorialEnd.h"

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "game/audio_text/SoundManager.h"
#include "game/bosses/DialogRiziv.h"

using namespace engine;

namespace TutorialEnd {

void CloseCurtain() {
  if (SceneObject* curtain = World::Find("LoadingHolder 1"))
    if (SceneObject* first = curtain->Child(0)) {
      first->SetActive(true);
      if (auto* a = first->GetComponent<Animation>()) a->Play("LoadingArrival2New");
    }
  if (SoundManager* s = SoundManager::Instance()) s->Play_DoorClosing();
}

void LoadComic() {
  // The tutorial held the regular boss's dialog back; the stages must get it again.
  DialogRiziv::rizivCanSpeak = true;
  DialogRiziv::noTutorial = true;
  // Stored here as well as by the menu, so leaving during the comic does not bring the lesson back.
  if (!Settings::HasKey("TutorialCompleted")) {
    Settings::SetInt("TutorialCompleted", 1);
    (void)Settings::Flush();  // a failed write has warned; the menu stores it again
  }
  Scenes::Load(kComicScene);
}

}  // namespace TutorialEnd
