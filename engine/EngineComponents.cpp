#include "engine/EngineComponents.h"

#include "engine/ComponentTypes.h"

namespace engine {

void RegisterEngineComponents() {
  // One line per engine component class, grouped by service.
}

}  // namespace engine
