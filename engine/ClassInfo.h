#pragma once
// What the engine knows of a component class: its name, how to make and copy one, its data fields
// (set by the content loader, written by the inspector dump), the operations that can be called by
// name, and which per-frame steps it overrides (so classes without an Update cost nothing per frame).
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Arg.h"
#include "engine/Task.h"

namespace engine {

class Component;
class SceneObject;
class LoadContext;
class CloneMap;

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  std::function<nlohmann::json(const Component&)> write;
  std::function<void(Component&, const CloneMap&)> remap;  // empty unless the field refers to objects
};

struct OpInfo {
  std::string name;
  // A plain operation runs now; a timed sequence returns its Task, which the caller starts.
  std::function<bool(Component&, const Arg&)> call;
  std::function<Task(Component&, const Arg&, bool& ok)> sequence;
};

enum Phase : unsigned {
  kPhaseUpdate = 1,
  kPhaseLateUpdate = 2,
  kPhaseFixedUpdate = 4,
};

struct ClassInfo {
  std::string name;
  unsigned phases = 0;
  std::function<Component*()> create;
  std::function<Component*(const Component&)> clone;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;

  const OpInfo* FindOp(std::string_view op) const {
    for (const auto& o : ops)
      if (o.name == op) return &o;
    return nullptr;
  }
  const FieldInfo* FindField(std::string_view field) const {
    for (const auto& f : fields)
      if (f.name == field) return &f;
    return nullptr;
  }
};

}  // namespace engine
