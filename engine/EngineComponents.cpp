#include "engine/EngineComponents.h"

#include "engine/ComponentTypes.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterEngineComponents() {
  // One line per engine component class, grouped by service.
  ComponentTypes::Register<AudioSource>("AudioSource");
}

}  // namespace engine
