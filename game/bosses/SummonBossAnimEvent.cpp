/*
 * Passes an animation event on to the level generator's CallBoss. Nothing happens while noTutorial
 * is false or when no LevelGenerator exists.
 */
#include "game/bosses/SummonBossAnimEvent.h"

#include "engine/ComponentTypes.h"
#include "game/bosses/DialogRiziv.h"
#include "game/level/LevelGenerator.h"

void SummonBossAnimEvent::Describe(engine::ClassBuilder<SummonBossAnimEvent>& c) {
  c.Op("SummonBoss", &SummonBossAnimEvent::SummonBoss);
}

void SummonBossAnimEvent::SummonBoss() {
  if (!DialogRiziv::noTutorial) return;
  if (LevelGenerator* level = LevelGenerator::Instance()) level->CallBoss();
}
