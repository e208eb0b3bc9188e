/*
 * Types a dialog line into a label as a waiting sequence, and plays clips on the dialog boxes. The
 * message is taken by value, so the sequence keeps its own text across the waits.
 */
#include "game/bosses/DialogTyping.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/audio_text/SoundManager.h"
#include "game/bosses/DialogBoss.h"
#include "game/bosses/DialogRiziv.h"
#include "game/bosses/FindInScene.h"

using namespace engine;

namespace DialogTyping {

Task Type(std::string message, Ref<Text> label, float letterPause) {
  for (char letter : message) {
    const bool fast = DialogRiziv::dialogPressed;
    if (!fast)
      if (SoundManager* sound = SoundManager::Instance()) {
        // Starts the sound only when it is not running, so quick letters do not restart it each
        // time.
        const AudioSource* typing = sound->dialogTextTyping.get();
        if (!typing || !typing->IsPlaying()) sound->Play_DialogTextTyping();
      }
    if (Text* text = label.get()) text->text.push_back(letter);
    co_await WaitSeconds(fast ? DialogBoss::kFastLetter : letterPause);
  }
}

void PlayOnBox(std::string_view box, std::string_view clip) {
  if (SceneObject* o = FindInScene(box))
    if (auto* a = o->GetComponent<Animation>()) a->Play(clip);
}

}  // namespace DialogTyping
