/*
 * Hands out the plane a part belongs to, calling StartComputation on it first; null when the
 * reference is empty.
 */
#include "game/bosses/BossPlanePart.h"

BossPlane* BossPlanePart::Plane() const {
  BossPlane* p = bossPlane.get();
  if (p) p->StartComputation();
  return p;
}
