/*
 * Looks a path up from the root first, then through its first part, and gives null when neither
 * finds an active object.
 */
#include "game/bosses/FindInScene.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

using namespace engine;

SceneObject* FindInScene(std::string_view path) {
  if (SceneObject* o = World::Find(path)) return o;
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return nullptr;
  SceneObject* holder = World::Find(path.substr(0, slash));
  SceneObject* o = holder ? holder->FindChild(path.substr(slash + 1)) : nullptr;
  return o && o->ActiveInHierarchy() ? o : nullptr;
}
