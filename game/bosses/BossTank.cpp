#include "game/bosses/BossTank.h"

#include "engine/ComponentTypes.h"
#include "game/audio_text/SoundManager.h"

void BossTank::Describe(engine::ClassBuilder<BossTank>& c) { DescribeVehicle(c); }

void BossTank::StartMovementSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossTankMovement();
}
