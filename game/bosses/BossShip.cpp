#include "game/bosses/BossShip.h"

#include "engine/ComponentTypes.h"
#include "game/audio_text/SoundManager.h"

void BossShip::Describe(engine::ClassBuilder<BossShip>& c) { DescribeVehicle(c); }

void BossShip::StartMovementSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossShipMovement();
}
