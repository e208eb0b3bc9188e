#include "game/GameComponents.h"

#include "engine/ComponentTypes.h"
#include "engine/EngineComponents.h"
#include "game/player/Zorvik.h"
#include "game/sample/SampleMover.h"
#include "game/sample/SampleSpawner.h"

using engine::ComponentTypes;

void RegisterGameComponents() {
  engine::RegisterEngineComponents();
  ComponentTypes::Register<SampleSpawner>("SampleSpawner");
  ComponentTypes::Register<SampleMover>("SampleMover");
  ComponentTypes::Register<Zorvik>("Zorvik");
}
