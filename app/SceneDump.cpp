/*
 * Builds a JSON picture of the running scene for inspection. Snapshot walks the root objects, and
 * Add appends each object to one flat array before going on to its children, so nesting shows only
 * in the paths.
 */
#include "app/SceneDump.h"

#include "engine/ClassInfo.h"
#include "engine/FieldCodec.h"
#include "engine/Inspector.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {
void Add(const SceneObject& o, nlohmann::json& out) {
  nlohmann::json components = nlohmann::json::array();
  for (const Component* c : o.Components()) {
    // Destroyed components can still be in the list and are left out; disabled ones stay in,
    // marked by their flag.
    if (c->Destroyed()) continue;
    nlohmann::json fields = nlohmann::json::object();
    for (const FieldInfo& f : c->Class().fields) fields[f.name] = f.write(*c);
    components.push_back({{"type", c->Class().name}, {"enabled", c->Enabled()}, {"fields", std::move(fields)}});
  }
  out.push_back({{"path", o.Path()},
                 {"active", o.ActiveSelf()},
                 {"activeInHierarchy", o.ActiveInHierarchy()},
                 {"position", FieldCodec<Vector3>::Write(o.Position())},
                 {"components", std::move(components)}});
  // Skipping a destroyed child leaves out everything below it too, while inactive children are
  // still listed.
  for (const SceneObject* child : o.Children())
    if (!child->Destroyed()) Add(*child, out);
}
}  // namespace

nlohmann::json SceneDump::Snapshot() {
  nlohmann::json objects = nlohmann::json::array();
  for (const SceneObject* root : World::Roots())
    if (!root->Destroyed()) Add(*root, objects);
  return {{"frame", Time::frameCount},
          {"time", Time::time},
          {"timeScale", Time::timeScale},
          {"scene", Scenes::ActiveName()},
          {"objects", std::move(objects)},
          {"statics", Inspector::Statics()}};
}
