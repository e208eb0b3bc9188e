#pragma once
// Finds "Holder/Child" whether Holder is a root or sits deeper (the interface's boxes live under the
// interface camera): the path from a root first, else the first active object named like the path's
// first part, and the rest below it.
#include <string_view>

namespace engine {
class SceneObject;
}

engine::SceneObject* FindInScene(std::string_view path);
