/*
 * At death swaps the small wing's normal renderer for its damaged one and shows the damaged
 * turret.
 */
#include "game/bosses/SmallWingTurret.h"

#include "engine/ComponentTypes.h"

void SmallWingTurret::Describe(engine::ClassBuilder<SmallWingTurret>& c) {
  DescribeTurret(c);
  DescribePlane(c);
}

void SmallWingTurret::DeathLook() {
  Draw(normalWing, false);
  Draw(damagedTurret, true);
  Draw(damagedWing, true);
}
