#include "game/bosses/BossTank.h"

#include "engine/ComponentTypes.h"
#include "game/audio_text/SoundManager.h"

void BossTank::Describe(engine::ClassBuilder<BossTank>& c) {
  DescribeVehicle(c);
  c.Field("cannonHealth", &BossTank::cannonHealth);
  c.Field("turretBottomHealth", &BossTank::turretBottomHealth);
  c.Field("turretMiddleHealth", &BossTank::turretMiddleHealth);
  c.Field("turretTopHealth", &BossTank::turretTopHealth);
  c.Field("laserGunHealth", &BossTank::laserGunHealth);
  c.Field("mainGunHealth", &BossTank::mainGunHealth);
}

void BossTank::StartMovementSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_BossTankMovement();
}

void BossTank::StopMovementSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Stop_BossTankMovement();
}

int BossTank::PartFields(PartField* out) {
  const PartField fields[] = {{&cannonHealth, 1, false}, {&turretBottomHealth, 2, false}, {&turretMiddleHealth, 2, false}, {&turretTopHealth, 2, false}, {&laserGunHealth, 2, false}, {&mainGunHealth, 1, true}};
  int n = 0;
  for (const PartField& f : fields) out[n++] = f;
  return n;
}

BossVehicle::WaveSizes BossTank::WaveSizesOf(int level) const {
  switch (level) {
    case 1: return {2, 3, 1};
    case 2: return {2, 5, 2};
    default: return {2, 7, 2};
  }
}
