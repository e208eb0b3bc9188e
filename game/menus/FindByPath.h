#pragma once
// A path whose first part is an object's name anywhere in the loaded scenes ("ButtonShop/AnimationHolder"),
// as the menu screens name their parts: a path from a root first, then the first active object of
// that name and the rest below it (active or not). Null when there is none.
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/World.h"

inline engine::SceneObject* FindByPath(std::string_view path) {
  if (engine::SceneObject* o = engine::World::Find(path)) return o;
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) return nullptr;
  engine::SceneObject* first = engine::World::Find(path.substr(0, slash));
  return first ? first->FindChild(path.substr(slash + 1)) : nullptr;
}
