#include "engine/EngineComponents.h"

#include "engine/ComponentTypes.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterEngineComponents() {
  // One line per engine component class, grouped by service.
  ComponentTypes::Register<AudioSource>("AudioSource");
  ComponentTypes::Register<Animation>("Animation");
  ComponentTypes::Register<Animator>("Animator");
}

}  // namespace engine
