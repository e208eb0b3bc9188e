/*
 * Plays the arrival clip on the boss's dialog box when the banner's animation raises the event,
 * with the popup sound alongside. The sound is skipped when there is no SoundManager; the box is
 * not.
 */
#include "game/bosses/StartBossDialogAnimEvent.h"

#include "engine/ComponentTypes.h"
#include "game/audio_text/SoundManager.h"
#include "game/bosses/DialogTyping.h"

void StartBossDialogAnimEvent::Describe(engine::ClassBuilder<StartBossDialogAnimEvent>& c) {
  c.Op("StartConversationBetweenBossAndRiziv", &StartBossDialogAnimEvent::StartConversationBetweenBossAndRiziv);
}

void StartBossDialogAnimEvent::StartConversationBetweenBossAndRiziv() {
  DialogTyping::PlayOnBox("BossDialogHolder/AnimationHolder", "DialogArrivalBoss");
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_DialogPopupArrival();
}
