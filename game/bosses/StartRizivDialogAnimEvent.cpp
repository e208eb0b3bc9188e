/*
 * Plays the arrival clip and popup sound for the second dialog box when the first one's animation
 * raises the event. While rizivCanSpeak is false, the early return skips both the clip and the
 * sound.
 */
#include "game/bosses/StartRizivDialogAnimEvent.h"

#include "engine/ComponentTypes.h"
#include "game/audio_text/SoundManager.h"
#include "game/bosses/DialogRiziv.h"
#include "game/bosses/DialogTyping.h"

void StartRizivDialogAnimEvent::Describe(engine::ClassBuilder<StartRizivDialogAnimEvent>& c) {
  c.Op("StartRizivAnswer", &StartRizivDialogAnimEvent::StartRizivAnswer);
}

void StartRizivDialogAnimEvent::StartRizivAnswer() {
  if (!DialogRiziv::rizivCanSpeak) return;
  DialogTyping::PlayOnBox("RizivDialogHolder/AnimationHolder", "DialogArrivalRiziv");
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_DialogPopupArrival();
}
