#include "game/bosses/BossPlane.h"

#include "engine/ComponentTypes.h"

void BossPlane::Describe(engine::ClassBuilder<BossPlane>& c) { DescribeVehicle(c); }
