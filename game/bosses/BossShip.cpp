#include "game/bosses/BossShip.h"

#include "engine/ComponentTypes.h"
#include "game/audio_text/SoundManager.h"

void BossShip::Describe(engine::ClassBuilder<BossShip>& c) {
  DescribeVehicle(c);
  c.Field("bottomGunHealth", &BossShip::bottomGunHealth);
  c.Field("turretBottomHealth", &BossShip::turretBottomHealth);
  c.Field("turretMiddleHealth", &BossShip::turretMiddleHealth);
  c.Field("turretTopHealth", &BossShip::turretTopHealth);
  c.Field("middleLaserGunHealth", &BossShip::middleLaserGunHealth);
  c.Field("mainGunHealth", &BossShip::mainGunHealth);
}

void BossShip::StartMovementSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossShipMovement();
}

void BossShip::StopMovementSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Stop_BossShipMovement();
}

int BossShip::PartFields(PartField* out) {
  const PartField fields[] = {{&bottomGunHealth, 1, false}, {&turretBottomHealth, 2, false}, {&turretMiddleHealth, 2, false}, {&turretTopHealth, 2, false}, {&middleLaserGunHealth, 2, false}, {&mainGunHealth, 1, true}};
  int n = 0;
  for (const PartField& f : fields) out[n++] = f;
  return n;
}

BossVehicle::WaveSizes BossShip::WaveSizesOf(int level) const {
  switch (level) {
    case 1: return {2, 2, 1};
    case 2: return {3, 4, 2};
    default: return {3, 6, 3};
  }
}
